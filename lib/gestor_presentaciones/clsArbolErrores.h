#pragma once

#include "Libreria.h"
#include "clsGrupoErrores.h"

#include <QString>

#include <memory>

namespace gestor_presentaciones {

class IGesMSG;

// The findings of a long operation as a tree of groups holding errors, shown at the end in the error
// tree window: callers add groups (a parent before its children) and errors, then show it. It stores
// at most lngNumeroMaximoErrores errors and can prune the groups left without errors.
class clsArbolErrores {
public:
    // p_strLibreria titles the boxes that set no title of their own.
    explicit clsArbolErrores(const QString& p_strLibreria = strLibreria());

    qint32 lngNumErrores() const { return m_lngNumErrores; }
    void lngNumErrores(qint32 p_lng) { m_lngNumErrores = p_lng; }
    qint32 lngNumeroMaximoErrores() const { return m_lngNumeroMaximoErrores; }
    void lngNumeroMaximoErrores(qint32 p_lng) { m_lngNumeroMaximoErrores = p_lng; }
    // Every group of the tree, keyed by its stored key; the window shares it, not a copy.
    const std::shared_ptr<ColeccionGrupos>& colErrores() const { return m_colErrores; }
    void colErrores(std::shared_ptr<ColeccionGrupos> p_col);
    bool booDemasiadosErrores() const { return m_booDemasiadosErrores; }
    void booDemasiadosErrores(bool p_boo) { m_booDemasiadosErrores = p_boo; }
    // Printed in the header of the listing.
    void strModelo(const QString& p_str) { m_strModelo = p_str; }

    // Empties the tree; the maximum stays.
    void Inicializar();
    void AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                      bool p_booDesplegado, const QString& p_strTipoGrupo);
    // Each item is padded in place to three texts (message, field, value); the first one refused ends it.
    void AgregarColeccionErrores(const QString& p_strClaveGrupo, ListaErrores& p_colErrores);
    // True also when the error was turned away for the maximum (booDemasiadosErrores tells); false when
    // the group is not there.
    bool booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion, const QString& p_strCampo,
                         const QString& p_strValor);
    // Shows the tree in its window, modally, after pruning it when asked; a tree without groups shows
    // nothing. The catalogue gives the texts (nullptr: none).
    void MostrarVentana(IGesMSG* p_objGesMensajes, bool p_booEliminarNodosVacios);
    // Removes, pass after pass, the groups without children and without errors.
    void EliminarNodosVacios(IGesMSG* p_objGesMensajes);

private:
    QString m_strLibreria;
    qint32 m_lngNumErrores = 0;
    qint32 m_lngNumeroMaximoErrores = 500;
    std::shared_ptr<ColeccionGrupos> m_colErrores;
    bool m_booDemasiadosErrores = false;
    QString m_strModelo;
};

}  // namespace gestor_presentaciones
