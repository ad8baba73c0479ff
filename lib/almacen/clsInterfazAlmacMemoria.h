#pragma once

#include "IInterfazAlmac.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace almacen {

// A storage held in memory, over named tables of text rows, that answers requests as the database
// storage does (text compared without regard to case, number columns compared and sorted as numbers,
// NULL read as the empty text). Components use it where no database is at hand, and their tests use it
// to see what was asked and to make a request fail.
class clsInterfazAlmacMemoria : public IInterfazAlmac {
public:
    // A request as it arrived, for callers' tests.
    struct Peticion {
        QStringList lstCampos;
        QStringList lstTablas;
        QList<QStringList> lstOpciones;  // CAMPO, TIPO, VALOR of each condition
        QStringList lstOrden;
        QString strSQL;                  // the full-text request, otherwise empty
    };

    // Creates or replaces a table; the columns named in p_lstNumericas hold numbers.
    bool booCrearTabla(const QString& p_strTabla, const QStringList& p_lstColumnas,
                       const QStringList& p_lstNumericas = {});
    // Appends a row; values missing at its end, and null texts, are NULL.
    bool booAgregarFila(const QString& p_strTabla, const QStringList& p_lstValores);

    // The answer to one exact SELECT text; without any, full-text requests are not offered.
    void FijarRespuestaSQL(const QString& p_strSQL, const QStringList& p_lstColumnas,
                           const QList<QStringList>& p_lstFilas);
    // Lets p_lngCorrectas more requests succeed and makes the one after them fail.
    void FallarTrasPeticiones(int p_lngCorrectas) { m_lngFallarTras = p_lngCorrectas; }
    const QList<Peticion>& Peticiones() const { return m_lstPeticiones; }

    bool booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas, const ListaOpciones& p_Opciones,
                           const ListaTextos& p_CamposOrdenacion, ListaFilas& p_Datos) override;
    bool booRecuperarDatosSQL(const QString& p_strSQL, ListaFilas& p_Datos, bool p_booIndexar = false) override;

private:
    struct Tabla {
        QString strNombre;
        QStringList lstColumnas;
        QList<bool> lstNumericas;
        QList<QStringList> lstFilas;
    };
    struct Respuesta {
        QStringList lstColumnas;
        QList<QStringList> lstFilas;
    };
    // A column of the cross product: which table, which column.
    struct Columna {
        int intTabla = -1;
        int intColumna = -1;
        bool booNumerica = false;
    };

    bool booFalloSimulado();
    bool booResolverColumna(const QList<const Tabla*>& p_lstTablas, const QString& p_strNombre, Columna* p_col) const;

    QHash<QString, Tabla> m_hshTablas;  // by folded name
    QHash<QString, Respuesta> m_hshRespuestas;
    QList<Peticion> m_lstPeticiones;
    int m_lngFallarTras = -1;
};

}  // namespace almacen
