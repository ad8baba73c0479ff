#include "documentos/PRINCIPAL.h"

#include "documentos/F_IMPRESORA.h"
#include "documentos/VarGlobal.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <cmath>
#include <exception>

namespace documentos::PRINCIPAL {

namespace {

using plataforma::Variante;

const QChar kRetorno(13);

// Runs a step under its trap: a failure shows its text titled p_strTitulo and counts as false.
template <typename F>
bool booAtrapar(const QString& p_strTitulo, F&& p_fn) {
    try {
        return p_fn();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, p_strTitulo);
        return false;
    }
}

QString strCarpeta(const VarGlobal& p_Var) {
    return plataforma::strRecortar(p_Var.strCarpetaLibreria).isEmpty() ? plataforma::strCarpetaPrograma()
                                                                       : p_Var.strCarpetaLibreria;
}

QString strRuta(const VarGlobal& p_Var, const QString& p_strLiteral) {
    return gestor_ficheros::BFG_FIC::strComponerRuta(strCarpeta(p_Var), p_strLiteral);
}

template <typename T>
T& Gestor(const std::unique_ptr<T>& p_obj) {
    if (!p_obj) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

}  // namespace

QString strRutaBaseDatos(const VarGlobal& p_Var) { return strRuta(p_Var, QStringLiteral("_DA/DA.MDB")); }
QString strRutaFormato(const VarGlobal& p_Var) {
    return strRuta(p_Var, QStringLiteral("_DA/_PRN/DEF_IMP_DA") + QStringLiteral(".TXT"));
}
QString strRutaImagenes(const VarGlobal& p_Var) { return strRuta(p_Var, QStringLiteral("_DA/_WMF")); }
QString strRutaBorrador(const VarGlobal& p_Var) { return strRuta(p_Var, QStringLiteral("_DA/_WMF/BOR.BMP")); }

bool booInicializar(VarGlobal& p_Var, bool p_booPruebas) {
    const QString strTitulo = QStringLiteral("Inicializar");
    bool booError = false;
    auto Paso = [&](auto&& p_fn) {
        if (!booError && !booAtrapar(strTitulo, p_fn)) booError = true;
    };
    Paso([&] {
        p_Var.objInterfazAlmacenamiento = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
        return p_Var.objInterfazAlmacenamiento->booConectar(strRutaBaseDatos(p_Var), false, false);
    });
    Paso([&] {
        p_Var.objGestorMensajes = std::make_unique<gestor_datos::clsGestorMensajes>();
        return p_Var.objGestorMensajes->booInicializar(strRutaBaseDatos(p_Var), QStringLiteral("CON"),
                                                       QStringLiteral("CON"));
    });
    Paso([&] {
        p_Var.objGestorPantallas = std::make_unique<gestor_pantallas::clsGestorPantallas>();
        return p_Var.objGestorPantallas->booCargarGestorPantallas(p_Var.objInterfazAlmacenamiento.get());
    });
    Paso([&] {
        p_Var.objGestorObjetos = std::make_unique<gestor_objetos::clsgestorObjetos>();
        return p_Var.objGestorObjetos->booCargarGestorObjetos(p_Var.objInterfazAlmacenamiento.get());
    });
    Paso([&] {
        p_Var.objGestorConexSQL = std::make_unique<gestor_datos::clsGestorConexSQL>();
        return p_Var.objGestorConexSQL->booCargarConexiones(p_Var.objInterfazAlmacenamiento.get());
    });
    Paso([&] {
        p_Var.objProcesadorImpresion = std::make_unique<gestor_impresion::ClsProcesadorImpresion>();
        if (!p_Var.objProcesadorImpresion->booCargar(strRutaFormato(p_Var))) return false;
        if (p_booPruebas) p_Var.objProcesadorImpresion->strBorradorWMF(strRutaBorrador(p_Var));
        return true;
    });
    Paso([&] {
        p_Var.objProcesadorImpresion->strRutaArchivo(strRutaImagenes(p_Var));
        return true;
    });
    return !booError;
}

void LiberarObjetosGlobales(VarGlobal& p_Var) {
    p_Var.objGestorPantallas.reset();
    p_Var.objGestorObjetos.reset();
    p_Var.objGestorConexSQL.reset();
    p_Var.objInterfazAlmacenamiento.reset();
    p_Var.objProcesadorImpresion.reset();
    p_Var.objGestorMensajes.reset();
}

bool booRecuperarDatosConexion(VarGlobal& p_Var, const QString& p_strConexion, ConjuntoValores& p_Datos) {
    return booAtrapar(QStringLiteral("Recuperar datos conexion"), [&] {
        gestor_datos::ListaSQL colSQL;
        if (!Gestor(p_Var.objGestorConexSQL).booGenerarSELECT(p_strConexion, p_Datos, Gestor(p_Var.objGestorObjetos),
                                                                colSQL))
            return false;
        if (colSQL.Count() == 0) return false;
        almacen::ListaFilas colFilas;
        if (!Gestor(p_Var.objInterfazAlmacenamiento).booRecuperarDatosSQL(*colSQL.Item(1), colFilas, false))
            return false;
        if (colFilas.Count() == 0) return false;
        p_Var.objGestorConexSQL->booBAS_MEM(p_strConexion, *colFilas.Item(1), p_Datos, *p_Var.objGestorObjetos);
        return true;
    });
}

void MostrarError(VarGlobal& p_Var, const ListaErroresDocumento& p_colErrores, const QString& p_strObjeto,
                  const QString& p_strIdioma, const QString& p_strTitulo, QString& p_strCampo, bool p_booPreguntar,
                  bool& p_booRespuesta) {
    booAtrapar(QStringLiteral("Mostrar Error"), [&] {
        const RegistroErrorDocumento* pError = p_colErrores.Item(1);
        if (!pError) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        auto Valor = [&](const char* p_strClave) {
            const Variante* p = pError->Item(QString::fromLatin1(p_strClave));
            if (!p) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
            return *p;
        };
        QString strTexto =
            Gestor(p_Var.objGestorMensajes).strMensaje(Valor("TIP").strTexto(), Valor("COD").lngValor(), p_strIdioma);
        const QString strCampo = Valor("CMP1").strTexto();
        if (!strCampo.isEmpty())
            strTexto += QStringLiteral(":") + QChar(10) +
                        Gestor(p_Var.objGestorObjetos).strDescripcion(p_strObjeto, strCampo, p_strIdioma);
        p_strCampo = strCampo;
        if (p_booPreguntar) {
            p_booRespuesta = plataforma::MsgBox(strTexto, plataforma::Icono::Pregunta, p_strTitulo,
                                                plataforma::Botones::SiNo) == plataforma::Respuesta::Si;
        } else {
            plataforma::MsgBox(strTexto, plataforma::Icono::Informacion, p_strTitulo);
        }
        return true;
    });
}

void TextoAColeccion(ColeccionLineas& p_colLineas, const QString& p_strTexto, qint16 p_intMaxLineas, qint16 p_intAncho,
                     QString& p_strResto) {
    booAtrapar(QStringLiteral("Texto a colección"), [&] {
        QString strTrabajo = p_strTexto.endsWith(kRetorno) ? p_strTexto : p_strTexto + kRetorno;
        const qsizetype lngAncho = p_intAncho;
        while (p_colLineas.Count() < p_intMaxLineas && !plataforma::strRecortar(strTrabajo).isEmpty()) {
            const QString strCandidato = strTrabajo.left(lngAncho);
            QString strLinea;
            const qsizetype lngRetorno = strCandidato.indexOf(kRetorno);
            if (lngRetorno >= 0) {
                // The break and the character after it (the line feed) are dropped.
                strLinea = strCandidato.left(lngRetorno);
                strTrabajo = strTrabajo.mid(lngRetorno + 2);
            } else {
                const qsizetype lngBlanco = strCandidato.lastIndexOf(QLatin1Char(' '));
                if (lngBlanco >= 0) {
                    strLinea = strCandidato.left(lngBlanco + 1);
                    strTrabajo = strTrabajo.mid(lngBlanco + 1);
                } else {
                    strLinea = strCandidato;
                    strTrabajo = strTrabajo.size() > lngAncho ? strTrabajo.mid(lngAncho) : QString();
                }
            }
            p_colLineas.Add(strLinea);
        }
        p_strResto = plataforma::strRecortar(strTrabajo);
        return true;
    });
}

bool booExistePersona(VarGlobal& p_Var, const QString& p_strNIF, bool* p_booFallo) {
    if (p_booFallo) *p_booFallo = false;
    const QString strTitulo = QStringLiteral("Existe persona");
    bool booHay = false;
    const bool booBien = booAtrapar(strTitulo, [&] {
        almacen::ListaFilas colFilas;
        if (!Gestor(p_Var.objInterfazAlmacenamiento)
                 .booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?"),
                                       {Variante(p_strNIF)}, colFilas, strTitulo))
            return false;
        booHay = !colFilas.booVacia();
        return true;
    });
    if (!booBien && p_booFallo) *p_booFallo = true;
    return booBien && booHay;
}

bool booRecuperarDatosImpresion(VarGlobal& p_Var, const QString& p_strIdioma, QString& p_strLocalidad, QString& p_strFecha,
                                QString& p_strImpresora, qint16& p_intCopiasInteresado) {
    return booAtrapar(QStringLiteral("Recuperar Datos impresión"), [&] {
        F_IMPRESORA frm(p_Var.pImpresoraActual);
        frm.strIdioma = p_strIdioma;
        frm.booAdministracion = false;
        frm.MostrarModal();
        if (!frm.booAceptarPulsado) return false;
        p_strLocalidad = frm.strValorParametro(QStringLiteral("LOC"));
        p_strFecha = frm.strValorParametro(QStringLiteral("FEC"));
        p_strImpresora = frm.strValorParametro(QStringLiteral("IMP"));
        const double dblCopias = std::nearbyint(plataforma::dblVal(frm.strValorParametro(QStringLiteral("INT"))));
        if (dblCopias < -32768 || dblCopias > 32767) throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        p_intCopiasInteresado = static_cast<qint16>(dblCopias);
        return true;
    });
}

void CompletarPersona(RegistroPersona& p_colPersona) {
    for (const char* strClave : {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"})
        p_colPersona.Add(QString(), QString::fromLatin1(strClave));
}

QString strObtenerModelo(const QString& p_strTexto) {
    QString strModelo;
    for (const QChar c : plataforma::strRecortar(p_strTexto))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) strModelo += c;
    return strModelo;
}

QString strDescripcionPeriodo(VarGlobal& p_Var, const QString& p_strPeriodo, const QString& p_strIdioma) {
    QString strDescripcion;
    const QString strTitulo = QStringLiteral("Descripción período");
    booAtrapar(strTitulo, [&] {
        const QString strColumna = p_strIdioma == QStringLiteral("E") ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        const double dblOrden = plataforma::dblVal(p_strPeriodo);
        almacen::ListaFilas colFilas;
        if (!Gestor(p_Var.objInterfazAlmacenamiento)
                 .booRecuperarDatosSQL(QStringLiteral("SELECT ") + strColumna + QStringLiteral(" FROM LISTA_PERIODOS WHERE ORDEN = ?"),
                                       {Variante(dblOrden)}, colFilas, strTitulo))
            return false;
        const almacen::FilaDatos* pFila = colFilas.Item(1);
        if (pFila && pFila->Item(1)) strDescripcion = *pFila->Item(1);
        return true;
    });
    return strDescripcion;
}

}  // namespace documentos::PRINCIPAL
