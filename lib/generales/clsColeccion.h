#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Variante.h"

#include <QList>
#include <QString>

#include <memory>

namespace generales {

// A keyed collection that also answers the key of a position and the position of a key.
class clsColeccion {
public:
    clsColeccion() = default;
    ~clsColeccion() { Clear(); }
    clsColeccion(const clsColeccion&) = delete;
    clsColeccion& operator=(const clsColeccion&) = delete;

    // A blank key adds without key; a key that is taken (without regard to case) adds nothing.
    void Add(const plataforma::Variante& p_varItem, const QString& p_strClave = QString());
    // The elements in order.
    QList<plataforma::Variante> NewEnum() const;
    // By key (a text) or by position (a number); an absent one removes nothing.
    void Remove(const plataforma::Variante& p_varClave);
    // By key or position; an empty variant when absent.
    plataforma::Variante Item(const plataforma::Variante& p_varClave) const;
    // The key at a position; empty when it has none or the position is out of range.
    QString strClave(qint32 p_lngIndice) const;
    // The position of a key; 0 when absent.
    qint32 lngIndice(const QString& p_strClave) const;
    qint32 lngCount() const { return m_colElementos ? m_colElementos->Count() : 0; }
    void Clear();

private:
    void Crear();
    // The position a key or position variant denotes; 0 when none.
    qint32 lngPosicion(const plataforma::Variante& p_varClave) const;

    std::unique_ptr<plataforma::Coleccion<plataforma::Variante>> m_colElementos;
    std::unique_ptr<plataforma::Coleccion<QString>> m_colClaves;
    std::unique_ptr<plataforma::Coleccion<qint32>> m_colPosiciones;
};

}  // namespace generales
