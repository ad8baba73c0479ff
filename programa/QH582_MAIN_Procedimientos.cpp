// The small procedures of the start-up module that the windows and objects of the main program call:
// completion from a code list, loading one record, messages, disabling a bound control, the error list
// turned into texts, and the check of a previous year's data database.
#include "QH582_MAIN.h"
#include "Trampas.h"

#include "VarGlobal.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QSet>

#include <limits>

namespace programa::QH582_MAIN {

namespace {

using plataforma::ErrorEjecucion;
using plataforma::strMayusculas;
using plataforma::strRecortar;

void AvisarFallo(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
}

bool booEuskera(const QString& p_strIdioma) { return p_strIdioma == QLatin1String("E"); }

// The tables that bringing in last year's filers copies, and the shipped data database whose columns
// they must hold.
constexpr const char16_t* kTablasAnterior[] = {u"PERSONAS", u"DECLARANTES"};
constexpr char16_t kBaseDatosVacia[] = u"QH582W05.MDB";

bool booContieneColumnas(const QStringList& p_lstColumnas, const QStringList& p_lstExigidas) {
    QSet<QString> setColumnas;
    for (const QString& str : p_lstColumnas) setColumnas.insert(str.toCaseFolded());
    for (const QString& str : p_lstExigidas) {
        if (!setColumnas.contains(str.toCaseFolded())) return false;
    }
    return true;
}

}  // namespace

bool booBuscarCampo(gestor_pantallas::ctlTextBox& p_txt, const QString& p_strLista, const QString& p_strIdioma) {
    try {
        const QString strCampo = booEuskera(p_strIdioma) ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
        const QString strTexto = strMayusculas(strRecortar(p_txt.Text()));
        p_txt.Text(strTexto);
        if (strTexto.isEmpty()) return true;

        const gestor_datos::ListaCodigos* pLista = objGlobal(Globales().gcolListas).Item(p_strLista);
        if (!pLista) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        for (const gestor_datos::ItemCodigo& objItem : *pLista) {
            const QString* pDescripcion = objItem.Item(strCampo);
            if (!pDescripcion) throw ErrorEjecucion(plataforma::fallo::kArgumento);
            const QString strDescripcion = strRecortar(*pDescripcion);
            if (strMayusculas(plataforma::strIzquierda(strDescripcion, strTexto.size())) == strTexto) {
                p_txt.Text(strMayusculas(strDescripcion));
                break;
            }
        }
        return true;
    } catch (...) {
        AvisarFallo(QStringLiteral("booBuscarCampo"));
        return false;
    }
}

bool booRecuperarDatosConexion(const QString& p_strConexion, gestor_objetos::ConjuntoValores& p_Valores,
                               const gestor_datos::clsGestorConexSQL& p_GestorSQL,
                               const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                               almacen::IInterfazAlmac* p_Almacen) {
    try {
        VarGlobal& g = Globales();
        gestor_datos::ListaSQL colSQL;
        if (!p_GestorSQL.booGenerarSELECT(p_strConexion, p_Valores, objGlobal(g.goGestorObjetos), colSQL))
            return false;
        almacen::IInterfazAlmac& objAlmacen = p_Almacen ? *p_Almacen : objGlobal(g.goBDEscritura);
        const QString* pSQL = colSQL.Item(1);
        if (!pSQL) throw ErrorEjecucion(plataforma::fallo::kSubindice);
        almacen::ListaFilas colDatos;
        if (!objAlmacen.booRecuperarDatosSQL(*pSQL, colDatos, false)) return false;
        // No row for the key: the caller decides what that means, so nothing is shown.
        if (colDatos.booVacia()) return false;
        return p_GestorSQL.booBAS_MEM(p_strConexion, *colDatos.Item(1), p_Valores, p_GestorObjetos).booValor();
    } catch (...) {
        AvisarFallo(QStringLiteral("Recuperar datos conexion"));
        return false;
    }
}

QString varObtenerMensaje(const QString& p_strGrupo, qint32 p_lngMensaje, const QString& p_strIdioma) {
    try {
        return objGlobal(Globales().goGestorMensajes).strMensaje(p_strGrupo, p_lngMensaje, p_strIdioma);
    } catch (...) {
        AvisarFallo(QStringLiteral("Obtener Mensaje"));
        return QString();
    }
}

bool booDesHabilitarControl(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                            const QString& p_strInterfaz) {
    try {
        objGlobal(Globales().goGestorPantallas).DesHabilitar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz);
        return true;
    } catch (...) {
        AvisarFallo(QStringLiteral("DesHabilitar Control"));
        return false;
    }
}

bool booObtenerColeccion(gestor_errores::clsListaErrores& p_objLista, const QString& p_strIdioma,
                         QList<QStringList>& p_colResultado) {
    const QString strTitulo = QStringLiteral("booObtenerColeccion");
    bool booBien = true;
    const bool booVasco = booEuskera(p_strIdioma);
    // As many turns as records at the start, whatever fails on the way, so that the loop always ends.
    for (int n = p_objLista.colErrores().Count(); n > 0; --n) {
        std::shared_ptr<gestor_errores::clsRegError> objError;
        // Without a record nothing else of the turn can be done.
        if (!booPaso(strTitulo, booBien, [&] {
                objError = p_objLista.objPrimerError();
                if (!objError) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
            }))
            continue;

        QString strDesError, strDesCampo, strPropiedad, strValor;
        booPaso(strTitulo, booBien, [&] {
            const std::shared_ptr<gestor_errores::clsCampoRegError> objCampo = objError->objCampo();
            if (!objCampo) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
            strPropiedad = objCampo->strNombre();
            strValor = objCampo->strValor();
        });
        booPaso(strTitulo, booBien, [&] {
            const std::shared_ptr<gestor_errores::clsDefError> objDef =
                objGlobal(Globales().goGestorErrores).objDefError(objError->lngCodigo());
            if (!objDef) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
            strDesError = booVasco ? objDef->strDesEus() : objDef->strDesCas();
        });
        booPaso(strTitulo, booBien, [&] {
            // An error on the object as a whole names no field of it.
            if (strPropiedad == gestor_errores::kCampoGeneral || strPropiedad == gestor_errores::kCampoAviso) return;
            const std::shared_ptr<gestor_errores::clsDefCampo> objDef =
                objGlobal(Globales().goGestorErrores).objDefCampo(objError->strObjeto(), strPropiedad);
            if (!objDef) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
            strDesCampo = booVasco ? objDef->strDesEus() : objDef->strDesCas();
        });
        booPaso(strTitulo, booBien, [&] {
            QStringList lstTextos;
            for (const QString* pTexto : {&strDesError, &strDesCampo, &strValor}) {
                if (!pTexto->isEmpty()) lstTextos.append(*pTexto);
            }
            p_colResultado.append(lstTextos);
        });
        booPaso(strTitulo, booBien, [&] {
            const qint16 intPosicion = intPosicionError(p_objLista, objError->strObjeto(), strPropiedad,
                                                        objError->lngCodigo());
            if (!p_objLista.colErrores().Remove(intPosicion)) throw ErrorEjecucion(plataforma::fallo::kSubindice);
        });
    }
    return booBien;
}

qint16 intPosicionError(const gestor_errores::clsListaErrores& p_objLista, const QString& p_strObjeto,
                        const QString& p_strPropiedad, qint32 p_lngCodigo) {
    try {
        const gestor_errores::ColeccionRegErrores& colErrores = p_objLista.colErrores();
        for (int i = 1; i <= colErrores.Count(); ++i) {
            // The position is a 16-bit number.
            if (i > std::numeric_limits<qint16>::max()) throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
            const std::shared_ptr<gestor_errores::clsRegError>& objError = *colErrores.Item(i);
            if (!objError || !objError->objCampo()) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
            if (objError->strObjeto() == p_strObjeto && objError->objCampo()->strNombre() == p_strPropiedad &&
                objError->lngCodigo() == p_lngCodigo)
                return static_cast<qint16>(i);
        }
        return -1;
    } catch (...) {
        AvisarFallo(QStringLiteral("Clave Error"));
        return -1;
    }
}

void MostrarPrimerError(const gestor_errores::clsListaErrores& p_objLista, const QString& p_strIdioma,
                        const QString& p_strTitulo, QString& p_strPropiedad) {
    try {
        // Without a serious error the list has said so itself.
        const std::shared_ptr<gestor_errores::clsRegError> objError = p_objLista.objPrimerError();
        if (!objError) return;
        const QString strTexto =
            objError->strMsgBox(&objGlobal(Globales().goGestorErrores), p_strIdioma, p_strPropiedad);
        plataforma::MsgBox(strTexto, plataforma::Icono::Exclamacion, p_strTitulo);
    } catch (...) {
        AvisarFallo(QStringLiteral("Mostrar Error"));
    }
}

// The file comes from outside the program: it is opened read-only and defensively, so that nothing in
// it runs or is written, and only its design is read. It passes when PERSONAS and DECLARANTES are
// tables holding every column of the tables of those names in the data database the program ships,
// which is thus the one description of that design. Any failure is a refusal, which the caller words.
bool booValidarBDAnterior(const QString& p_strRuta) {
    try {
        if (plataforma::booBlanco(p_strRuta)) return false;

        plataforma::ConexionSqlite conModelo;
        plataforma::ModoApertura modoModelo;
        modoModelo.booSoloLectura = true;
        const QString strModelo = gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(),
                                                                            QString::fromUtf16(kBaseDatosVacia));
        if (!conModelo.booAbrir(plataforma::strRutaLocal(strModelo), modoModelo)) return false;

        plataforma::ConexionSqlite conAnterior;
        plataforma::ModoApertura modoExterno;
        modoExterno.booExterno = true;
        if (!conAnterior.booAbrir(plataforma::strRutaLocal(p_strRuta), modoExterno)) return false;

        for (const char16_t* szTabla : kTablasAnterior) {
            const QString strTabla = QString::fromUtf16(szTabla);
            const QStringList lstExigidas = conModelo.lstColumnas(strTabla);
            if (lstExigidas.isEmpty()) return false;
            QString strTipo;
            if (!conAnterior.booExisteObjeto(strTabla, &strTipo) || strTipo != QLatin1String("table")) return false;
            if (!booContieneColumnas(conAnterior.lstColumnas(strTabla), lstExigidas)) return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace programa::QH582_MAIN
