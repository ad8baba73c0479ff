#pragma once

#include "BaseSqlite.h"
#include "IInterfazAlmac.h"

namespace pruebas_datos {

// A storage over a built database for the loading tests: answers the request in parts with the
// SELECT DISTINCT that the database storage builds (bracketed names, conditions joined by AND,
// text values quoted with their quotes doubled), every value trimmed and NULL as the empty text.
class clsAlmacenSqlitePrueba : public gestor_datos::IInterfazAlmac {
public:
    explicit clsAlmacenSqlitePrueba(plataforma::ConexionSqlite& p_con) : m_con(p_con) {}

    bool booRecuperarDatos(const gestor_datos::ListaTextos& p_Campos, const gestor_datos::ListaTextos& p_Tablas,
                           const gestor_datos::ListaOpciones& p_Opciones,
                           const gestor_datos::ListaTextos& p_CamposOrdenacion,
                           gestor_datos::ListaFilas& p_Datos) override;

    // The statements answered so far, for the tests that check what the loaders asked.
    const QStringList& lstSentencias() const { return m_lstSentencias; }

private:
    plataforma::ConexionSqlite& m_con;
    QStringList m_lstSentencias;
};

}  // namespace pruebas_datos
