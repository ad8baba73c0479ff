/*
 * Prepares databases and managers for the validation tests and turns results into plain text that
 * one assertion can compare. A test takes the reference database or makes its own with booCrear,
 * then hands the path to the loaders. The loaders for objects and lists connect through a local
 * store that ends with the call, while the error manager gets its table names and path first and
 * is then initialized.
 */
#include "ayuda_errores.h"

#include "plataforma/BaseSqlite.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <QDir>
#include <QFile>

namespace pruebas_errores {

QString strBaseReferencia() { return QStringLiteral(BASE_REFERENCIA); }

QString strEsquema(const char* p_strScript) {
    QFile fic(QDir(QStringLiteral(DIR_ESQUEMA_REFERENCIA)).filePath(QString::fromUtf8(p_strScript)));
    // An unreadable script gives an empty text with no error of its own, so the failure shows
    // later, when SQL that needs its tables runs.
    if (!fic.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(fic.readAll());
}

bool BasePrueba::booCrear(const QString& p_strSql) {
    if (!m_dir.isValid()) {
        m_strError = QStringLiteral("no temporary folder");
        return false;
    }
    // The file name can be constant because each BasePrueba has its own temporary folder.
    m_strRuta = m_dir.filePath(QStringLiteral("QH582R05.MDB"));
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    // The statements run after a successful open, so strError() tells about the step that failed.
    if (!con.booAbrir(m_strRuta, modo) || !con.booEjecutar(p_strSql)) {
        m_strError = con.strError();
        return false;
    }
    return true;
}

bool booCargarGestorErrores(gestor_errores::clsGestorErrores& p_objGestor, const QString& p_strBase,
                            const QString& p_strTablaCampos) {
    p_objGestor.strTablaErrores(QStringLiteral("LISTA_ERRORES"));
    p_objGestor.strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
    p_objGestor.strTablaObjetos(p_strTablaCampos);
    p_objGestor.strBDL(p_strBase);
    return p_objGestor.booInicializar();
}

bool booCargarObjetos(gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strBase) {
    gestor_datos::clsInterfazAlmacDAO36 almacen;
    // almacen ends with this function, so p_objGestor must have taken what it needs from it when
    // the load returns.
    return almacen.booConectar(p_strBase, false, true) && p_objGestor.booCargarGestorObjetos(&almacen);
}

bool booCargarListas(gestor_datos::ColeccionListas& p_colListas, const QString& p_strBase) {
    gestor_datos::clsInterfazAlmacDAO36 almacen;
    // The chain stops at the first failure, so a false result can leave p_colListas with just the
    // first list.
    return almacen.booConectar(p_strBase, false, true) &&
           almacen.booAgregarLista(QStringLiteral("SIGLAS"), QStringLiteral("CODIGO"), false, QStringLiteral("TXT_CAS"),
                                   QStringLiteral("TXT_EUS"), QStringLiteral("CODIGO"), QStringLiteral("LISTA_SIGLAS"),
                                   p_colListas) &&
           almacen.booAgregarLista(QStringLiteral("PROVINCIAS"), QStringLiteral("CODIGO"), true,
                                   QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"), QStringLiteral("CODIGO"),
                                   QStringLiteral("LISTA_PROVINCIAS"), p_colListas);
}

QStringList lstRegistros(const gestor_errores::clsListaErrores& p_objLista) {
    QStringList lst;
    // Each record must hold a field object, since it is used without a test. The three texts go in
    // with one arg call, so a percent sign inside a value is not taken for a marker.
    for (const std::shared_ptr<gestor_errores::clsRegError>& obj : p_objLista.colErrores())
        lst << QStringLiteral("%1 %2.%3=%4")
                   .arg(obj->lngCodigo())
                   .arg(obj->strObjeto(), obj->objCampo()->strNombre(), obj->objCampo()->strValor());
    return lst;
}

QStringList lstCajas(const plataforma::RegistroMensajes& p_registro) {
    QStringList lst;
    for (const plataforma::Mensaje& msg : p_registro.Mensajes()) lst << msg.strTitulo + QLatin1Char('|') + msg.strTexto;
    return lst;
}

bool booAsignar(const gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                const QString& p_strPropiedad, const plataforma::Variante& p_var, gestor_objetos::ObjetoMemoria& p_obj) {
    return p_objGestor.AsignarValor(p_strObjeto, p_strPropiedad, p_var, p_obj);
}

}  // namespace pruebas_errores
