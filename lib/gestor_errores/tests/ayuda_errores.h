#pragma once

#include "plataforma/Mensajes.h"
#include "gestor_datos/TiposBaseDatos.h"
#include "gestor_objetos/TiposObjetos.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace gestor_objetos {
class clsgestorObjetos;
}
namespace gestor_errores {
class clsGestorErrores;
class clsListaErrores;
}  // namespace gestor_errores

namespace pruebas_errores {

// The reference database the build made.
QString strBaseReferencia();
// The text of one schema script of the reference database ("objetos.sql", "listas.sql").
QString strEsquema(const char* p_strScript);

// A database made for one test from SQL text, in a folder of its own that goes with it.
class BasePrueba {
public:
    // False (with the reason in strError()) when a statement fails.
    bool booCrear(const QString& p_strSql);
    QString strRuta() const { return m_strRuta; }
    QString strError() const { return m_strError; }

private:
    QTemporaryDir m_dir;
    QString m_strRuta;
    QString m_strError;
};

// An error manager over a database as the main program sets it up, with p_strTablaCampos as the
// fields table; false when booInicializar fails.
bool booCargarGestorErrores(gestor_errores::clsGestorErrores& p_objGestor, const QString& p_strBase,
                            const QString& p_strTablaCampos = QStringLiteral("MAESTRO_CAMPOS"));
// The object model of a database.
bool booCargarObjetos(gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strBase);
// The code lists "SIGLAS" and "PROVINCIAS" of a database, as the start-up builds them.
bool booCargarListas(gestor_datos::ColeccionListas& p_colListas, const QString& p_strBase);

// The records of a list, one text each: "code OBJECT.FIELD=VALUE".
QStringList lstRegistros(const gestor_errores::clsListaErrores& p_objLista);
// The boxes shown, one text each: "title|text".
QStringList lstCajas(const plataforma::RegistroMensajes& p_registro);

// Sets a property of a memory object through the object manager; false when the manager refuses it.
bool booAsignar(const gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                const QString& p_strPropiedad, const plataforma::Variante& p_var, gestor_objetos::ObjetoMemoria& p_obj);

}  // namespace pruebas_errores
