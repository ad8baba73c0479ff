// The filing run: options, the returns rendered into the data file, the parameter and marks files, the
// print module run and waited for, its verdict read from the errors file, the recording of the returns
// and the diagnostic copies of the four run files.
#include "programa/ClsPresentacion.h"

#include "programa/IniPrograma.h"
#include "programa/QH582_MAIN.h"
#include "programa/Trampas.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclaracion.h"
#include "programa/clsDeclarante.h"
#include "programa/ClsObjGrabarDatosBanco.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "generales/clsFicheroTemporal.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_presentaciones/F_AVANCE.h"
#include "gestor_presentaciones/F_AVISOFORMAPAGO.h"
#include "gestor_presentaciones/F_IMPRESORA.h"
#include "gestor_presentaciones/clsArbolErrores.h"
#include "gestor_presentaciones/clsGesMSG.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Moneda.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/Version.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <sys/stat.h>

namespace programa {

namespace {

// Runs one filing from start to end for either a selection of rows or a single value set, and both
// public entry points meet in booEjecutar. That method keeps going through its stages with a
// sticky failure flag, so a stage is skipped once something has failed while the closing work
// still runs. Each return passes from stored data to an in-memory value set, then to one shared
// data file which an external process reads through the parameter file. Only the errors file left
// by that process decides whether the returns are recorded in the database. The order matters:
// options before rendering, rendering before the parameter file, verdict before recording, and the
// moving of the run files last.
const QString kTitulo = QStringLiteral("Realizar Presentacion");
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDeclaracion = QStringLiteral("DEC582");
const QString kOtros = QStringLiteral("OTROS");
const QString kParametros = QStringLiteral("Parametros");

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;

const gestor_objetos::clsgestorObjetos& objObjetos() { return objGlobal(Globales().goGestorObjetos); }

// p_var goes in as the default and comes back as whatever RecuperarValor left in it; the call's
// own result is not looked at. Callers pass a default of the type they read afterwards, such as
// qint32(0) before lngValor().
plataforma::Variante varLeer(const ObjetoMemoria& p_obj, const QString& p_strObjeto, const QString& p_strPropiedad,
                             plataforma::Variante p_var) {
    objObjetos().RecuperarValor(p_strObjeto, p_strPropiedad, p_var, p_obj);
    return p_var;
}
// Turns a refused assignment into an exception, so a step that sets several properties stops at
// the first one refused instead of going on with a half-filled object.
void Asignar(ObjetoMemoria& p_obj, const QString& p_strObjeto, const QString& p_strPropiedad,
             const plataforma::Variante& p_var) {
    if (!objObjetos().AsignarValor(p_strObjeto, p_strPropiedad, p_var, p_obj))
        throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
}

// A missing column is an error here, not an empty text. The result is a reference to the text
// found through the row, so it must not outlive that row.
const QString& strColumna(const gestor_datos::FilaDatos& p_Fila, const QString& p_strColumna) {
    const QString* p = p_Fila.Item(p_strColumna);
    if (!p) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
    return *p;
}

// Row amounts arrive as text; they are converted before being compared with a zero Moneda, because
// comparing the texts would not order them by value.
plataforma::Moneda curPantalla(const QString& p_strTexto) {
    return conversiones::FuncConversionYColecciones().curPAN_MEM_Currency(p_strTexto, 2);
}

// Lets pending window events run in the middle of a long loop, so the windows can repaint. Event
// handlers may therefore execute before the call returns, and code around it must tolerate that.
void Bombear() { QCoreApplication::processEvents(); }

// An absent entry and an entry holding a null pointer are treated alike. The reference is to the
// pointer kept in the set, so replacing that entry changes what the reference shows.
const std::shared_ptr<ObjetoMemoria>& objPuntero(const ConjuntoValores& p_Datos, const QString& p_strObjeto) {
    const std::shared_ptr<ObjetoMemoria>* pp = p_Datos.Item(p_strObjeto);
    if (!pp || !*pp) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *pp;
}
// The set is const but the object behind the pointer is not: changes made through this reference
// are seen by every holder of the same pointer.
ObjetoMemoria& objDe(const ConjuntoValores& p_Datos, const QString& p_strObjeto) { return *objPuntero(p_Datos, p_strObjeto); }

// The four files of a run, made empty for this user alone in the temporary folder.
struct FicherosEjecucion {
    // An empty name means that the file could not be created; the closing loop of booEjecutar
    // relies on this to skip it.
    QString strDatos, strParametros, strErrores, strMarcas;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Parameter file, verdict, recording, copies

void ClsPresentacion::GrabarFicheroParametros(const QString& p_strParametros, const QString& p_strDatos,
                                              const QString& p_strErrores, const QString& p_strInternet,
                                              qint16 p_intCopiasInteresado, qint16 p_intCopiasAdministracion,
                                              const QString& p_strImpresora) {
    namespace Util = utilidades_comun::B_Utilidades_Comun;
    // The presence of an Internet file name, not the type of filing, decides here whether paper
    // copies are asked for.
    const bool booInternet = !p_strInternet.isEmpty();
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("FICHERODATOS"), p_strDatos);
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("FICHEROERRORES"), p_strErrores);
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("FICHEROINTERNET"), p_strInternet);
    // With an Internet file both copy counts are written as 0 whatever was passed in: 2 and 1
    // become 0 and 0. Without one they are written unchanged.
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("COPIASINTERESADO"),
                              QString::number(booInternet ? 0 : p_intCopiasInteresado));
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("COPIASADMINISTRACION"),
                              QString::number(booInternet ? 0 : p_intCopiasAdministracion));
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("IMPRESORA"), p_strImpresora);
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("ZRM"), QStringLiteral("S"));
    Util::EscribirINI_Fichero(p_strParametros, kParametros, QStringLiteral("IDIOMA"), m_strIdioma);
    gestor_ficheros::BFG_FINI::GrabarMarcaOrigenPrograma(p_strParametros);
}

// False means only that no GRV record was found. A missing, unreadable or unfinished errors file
// also gives false, so this cannot be used as proof that a run succeeded. The Internet file is
// left out of the question by the last argument.
bool ClsPresentacion::booHayErrorGrave(const QString& p_strErrores, const QString& p_strFLog) {
    return resComprobarEjecucion(p_strErrores, p_strFLog, QString(), false) == ResultadoEjecucion::Grave;
}

// Reads the errors file record by record and sorts the run into one of three outcomes. The result
// starts as Incompleta, and every early return leaves it so, except that a GRV record anywhere
// makes it Grave at once. Completa is reached only at the very end, after the last meaningful
// record and, for Internet, the output file have been checked.
ClsPresentacion::ResultadoEjecucion ClsPresentacion::resComprobarEjecucion(const QString& p_strErrores,
                                                                           const QString& p_strFLog,
                                                                           const QString& p_strInternet,
                                                                           bool p_booInternet) {
    ResultadoEjecucion res = ResultadoEjecucion::Incompleta;
    booPaso(QStringLiteral(" Hay Error Grave"), [&] {
        gestor_ficheros::clsProcesadorFicheros objFicheros;
        // This file supplies the record layout that strFTO_ExtraerCampo needs to find TIPO_ERROR
        // and CODIGO. Without it nothing can be judged, and the run counts as incomplete.
        if (!objFicheros.booFormatos_Cargar(p_strFLog)) return;
        QFile fic(p_strErrores);
        if (!fic.open(QIODevice::ReadOnly)) return;
        QString strCodigoCierre, strTipoCierre;
        while (!fic.atEnd()) {
            // Both line-end characters are removed, so files ending their lines with CR LF or with
            // LF alone give the same fields.
            const QString strLinea = plataforma::strDe1252(fic.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
            if (strLinea.trimmed().isEmpty()) continue;
            const QString strTipo = objFicheros.strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_ERROR"), QString(), 0).trimmed();
            // One grave record settles the matter, whatever closing record may follow, so the rest
            // of the file need not be read.
            if (strTipo == QLatin1String("GRV")) {
                res = ResultadoEjecucion::Grave;
                return;
            }
            const QString strCodigo = objFicheros.strFTO_ExtraerCampo(strLinea, QStringLiteral("CODIGO"), QString(), 0).trimmed();
            // A description that goes on over further records keeps the record it continues.
            if (strCodigo == QLatin1String("000")) continue;
            // Overwritten on every record that is not a continuation, so after the loop these hold
            // the last one. Codes 050, 101, 000 leave 101, because 000 is skipped; codes 101, 050
            // leave 050 and the run stays Incompleta.
            strCodigoCierre = strCodigo;
            strTipoCierre = strTipo;
        }
        // The print module writes its closing record last: a run that stopped half-way never has it.
        if (strCodigoCierre != QLatin1String("101") || strTipoCierre != QLatin1String("MEN")) return;
        // A proper closing record is not enough for Internet: the output file must also have
        // content. QFileInfo gives size 0 for a file that does not exist, so missing and empty are
        // caught together.
        if (p_booInternet && QFileInfo(p_strInternet).size() <= 0) return;
        res = ResultadoEjecucion::Completa;
    });
    return res;
}

// Stamps date, time and destination on every given return in a single transaction: either all of
// them are recorded or none is. Rows must carry NIF, EJERCICIO, PER_COD and CONTADOR, since
// strColumna throws when one is absent. An empty list would open and commit a transaction with no
// changes, and booEjecutar does not call it with one.
bool ClsPresentacion::booActualizarTabla(const QList<gestor_datos::FilaDatos>& p_colFilas, const QString& p_strDestino) {
    bool booBien = true;
    QStringList lstFallidas;
    booPaso(QStringLiteral("Actualizar Tabla"), booBien, [&] {
        const gestor_datos::BaseDatos Dtb = objGlobal(Globales().goBDEscritura).Dtb();
        plataforma::ConexionSqlite& con = objGlobal(Dtb);
        // The clock is read once, so date and time belong to the same instant even around midnight
        // and all returns of the run share one stamp.
        const QDateTime fecAhora = plataforma::Ahora();
        const QString strFecha = fecAhora.date().toString(QStringLiteral("dd/MM/yyyy"));
        const QString strHora = fecAhora.time().toString(QStringLiteral("HH:mm:ss"));
        if (!con.booComenzar()) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento, con.strError());
        bool booConfirmar = true;
        for (const gestor_datos::FilaDatos& fila : p_colFilas) {
            const QString strNif = strColumna(fila, QStringLiteral("NIF"));
            const QString strPeriodo = strColumna(fila, QStringLiteral("PER_COD"));
            plataforma::SentenciaSqlite sen;
            // The && chain stops at the first failure, so a statement that could not be prepared
            // is never bound or run. The bind numbers follow the order of the question marks,
            // counted from 1; changing the SQL means renumbering them.
            bool booHecha =
                con.booPreparar(QStringLiteral("UPDATE [DECLARACION 582] SET FECHA = ?, HORA = ?, DESTINO = ? WHERE NIF = ? "
                                               "AND EJERCICIO = ? AND PERIODO = ? AND CONTADOR = ?"),
                                &sen) &&
                sen.booEnlazarTexto(1, strFecha) && sen.booEnlazarTexto(2, strHora) && sen.booEnlazarTexto(3, p_strDestino) &&
                sen.booEnlazarTexto(4, strNif) &&
                sen.booEnlazarEntero(5, strColumna(fila, QStringLiteral("EJERCICIO")).trimmed().toLongLong()) &&
                sen.booEnlazarTexto(6, strPeriodo) &&
                sen.booEnlazarEntero(7, strColumna(fila, QStringLiteral("CONTADOR")).trimmed().toLongLong());
            // An UPDATE that matches no row still ends normally in SQL, so the affected-row count
            // is what shows that the return was there. Anything but exactly 1 counts as a failure.
            booHecha = booHecha && sen.resPaso() == plataforma::ResultadoPaso::Fin && con.lngFilasAfectadas() == 1;
            if (!booHecha) {
                // The loop goes on after a failure, although nothing will be committed any more,
                // so that the message can name every return that could not be recorded and not
                // just the first.
                lstFallidas << strNif.trimmed() + QLatin1Char(' ') + strColumna(fila, QStringLiteral("EJERCICIO")).trimmed() +
                                   QLatin1Char(' ') + strPeriodo.trimmed();
                booConfirmar = false;
            }
        }
        // A refused commit falls through to the rollback, just as a failed row does; only a
        // successful commit leaves booBien as it was.
        if (booConfirmar && con.booConfirmar()) return;
        con.booDeshacer();
        booBien = false;
    });
    // Shown after the transaction has ended, so the database is not kept waiting while the message
    // is on screen.
    if (!lstFallidas.isEmpty())
        plataforma::MsgBox(QStringLiteral("No se ha podido anotar la presentación de: ") + lstFallidas.join(QStringLiteral(", ")),
                           plataforma::Icono::Informacion, QStringLiteral("Actualizar Tabla"));
    return booBien;
}

// Moves by copying and deleting, and the source is deleted whatever becomes of the copy. If any
// step of the copy fails, an earlier copy under the target name stays as it was.
void ClsPresentacion::MoverFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    // The copy holds tax ids and accounts: written for this user alone beside its target and renamed
    // over it, so that a reader never sees half a copy.
    QFile origen(p_strOrigen);
    if (origen.open(QIODevice::ReadOnly)) {
        const QByteArray byt = origen.readAll();
        origen.close();
        const QString strTemporal = p_strDestino + QStringLiteral(".tmp");
        // NewOnly refuses to open a file that already exists, so a leftover from an interrupted
        // run has to go first or no copy could ever be made again.
        QFile::remove(strTemporal);
        QFile destino(strTemporal);
        // The owner-only permissions are given at creation, so the data is not exposed even for
        // the moment between creating the file and setting its mode.
        if (destino.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // A short write, for instance on a full disk, or a failed flush keeps booEscrito
            // false, and the rename is skipped, so a truncated copy does not replace a whole one.
            const bool booEscrito = destino.write(byt) == byt.size() && destino.flush();
            destino.close();
            if (booEscrito) {
                ::chmod(QFile::encodeName(strTemporal).constData(), 0600);
                ::rename(QFile::encodeName(strTemporal).constData(), QFile::encodeName(p_strDestino).constData());
            }
            // After a successful rename the temporary name no longer exists and this does nothing;
            // after a failure it clears the partial file.
            QFile::remove(strTemporal);
        }
    }
    // Outside the condition on purpose of the move: even when the source could not be read or
    // copied, the attempt is made to leave no run file behind in the temporary folder.
    QFile::remove(p_strOrigen);
}

// ---------------------------------------------------------------------------------------------------
// The run

QString ClsPresentacion::strNombrePropuesto(qint16 p_intEjercicio, const QString& p_strPeriodo, qint32 p_lngCantidad,
                                            const QString& p_strNif) {
    // Stays empty on every early return below; an empty name is then what the options window
    // receives as its proposal.
    QString strNombre;
    booPaso(QStringLiteral("Nombre de Fichero Internet"), [&] {
        const QString strModelo = QStringLiteral("582");
        if (p_strPeriodo.isEmpty()) return;
        // The last character of the period is its kind and what precedes it is its number: "03M"
        // splits into "03" and "M", giving 3 and "M". A single character such as "A" leaves no
        // number and gives 0.
        const QString strNumero = p_strPeriodo.left(p_strPeriodo.size() - 1);
        for (QChar c : strNumero)
            if (!c.isDigit()) return;
        // Two digits at most keeps the number within 0 to 99, so the narrowing to qint16 below
        // cannot lose anything.
        if (strNumero.size() > 2 || p_intEjercicio < 0) return;
        const qint16 intNumero = strNumero.isEmpty() ? 0 : qint16(strNumero.toInt());
        gestor_presentaciones::clsGesPresentacion objNombre;
        strNombre = objNombre.strNombreFicheroInternet(p_intEjercicio, p_strPeriodo.right(1), intNumero, p_lngCantidad,
                                                       p_strNif.trimmed(), strModelo,
                                                       plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(),
                                                                                   QStringLiteral("Internet")));
    });
    return strNombre;
}

bool ClsPresentacion::booRealizarPresentacion(const gestor_presentaciones::SeleccionFilas& p_Datos, const QString& p_strTipo,
                                              bool& p_booRefresh, gestor_presentaciones::clsGesPresentacion* p_Presentacion) {
    // Both outputs are cleared before anything can fail, so the caller never sees values left from
    // an earlier run.
    p_booRefresh = false;
    m_booZarviNetMostrado = false;
    bool booResultado = false;
    // This form works on the caller's presentation object and leaves it open. booResultado keeps
    // its false unless booEjecutar comes back with a result.
    booPaso(kTitulo, [&] { booResultado = booEjecutar(&p_Datos, nullptr, p_strTipo, p_booRefresh, objGlobal(p_Presentacion)); });
    return booResultado;
}

// Files a single return from its value set, with a presentation object made for this run alone.
// The set is also written to: booEjecutar puts language, options and its own OTROS into it, and
// possibly new bank details.
bool ClsPresentacion::booRealizarPresentacion(ConjuntoValores& p_Datos, const QString& p_strTipo, bool& p_booRefresh,
                                              gestor_presentaciones::clsGesPresentacion*& p_Presentacion) {
    p_booRefresh = false;
    m_booZarviNetMostrado = false;
    auto objPropio = std::make_unique<gestor_presentaciones::clsGesPresentacion>();
    // The caller gets a plain pointer for use while the run is in progress; ownership stays here.
    // It is set back to null below, so no copy of it may be kept after the return.
    p_Presentacion = objPropio.get();
    booPaso(kTitulo, [&] {
        objPropio->strIdioma(m_strIdioma);
        objPropio->strBD(plataforma::strCombinarRuta(Globales().gstrCarpetaTrabajo, QStringLiteral("QH582W05.MDB")));
        objPropio->strCaption(QString());
        objPropio->strConsulta(QStringLiteral("LST03"));
        objPropio->strFicConfiguracion(plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(),
                                                                   QString::fromUtf16(kIniPrograma)));
        objPropio->booExclusivo(false);
        objPropio->booCargarConfiguracion(
            plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QStringLiteral("QH582R05.MDB")));
    });
    const bool booResultado = booEjecutar(nullptr, &p_Datos, p_strTipo, p_booRefresh, *objPropio);
    // Closed first, then destroyed, and only then is the caller's pointer cleared. This happens
    // after booEjecutar has returned, whatever its result.
    booPaso(kTitulo, [&] { objPropio->Cerrar(); });
    objPropio.reset();
    p_Presentacion = nullptr;
    return booResultado;
}

// Carries out the run for both entry points; exactly one of p_Filas and p_Valores is non-null, and
// which one decides how returns are loaded and recorded. Each stage goes through Paso and most are
// guarded by booFallo. Nothing returns early, so that closing the progress window, moving the run
// files and reactivating the selection window are reached after a failure too. p_booRefresh tells
// the caller to reload its data and can be true even when the result is false.
bool ClsPresentacion::booEjecutar(const gestor_presentaciones::SeleccionFilas* p_Filas, ConjuntoValores* p_Valores,
                                  const QString& p_strTipo, bool& p_booRefresh,
                                  gestor_presentaciones::clsGesPresentacion& p_objPres) {
    // Once true it is never reset, and its negation is the method's result.
    bool booFallo = false;
    // Kept apart from booFallo so that a filer with errors stops the rendering but not the
    // checking: the remaining returns are still validated, and their errors are shown together
    // after the loop.
    bool booErroresValidacion = false;
    const bool booInternet = p_strTipo == QLatin1String("I");
    // Turns a step reported as failed into booFallo. It does not look at booFallo first, so a step
    // that must not run after a failure needs its own guard.
    auto Paso = [&](auto&& p_fn) {
        if (!booPaso(kTitulo, std::forward<decltype(p_fn)>(p_fn))) booFallo = true;
    };

    // Run files.
    generales::clsFicheroTemporal tmpDatos, tmpParametros, tmpErrores, tmpMarcas;
    FicherosEjecucion fic;
    Paso([&] {
        fic.strDatos = tmpDatos.strCrear(QString(), QStringLiteral("ZRM"));
        fic.strParametros = tmpParametros.strCrear(QString(), QStringLiteral("ZRM"));
        fic.strErrores = tmpErrores.strCrear(QString(), QStringLiteral("ZRM"));
        fic.strMarcas = tmpMarcas.strCrear(QString(), QStringLiteral("ZRM"));
        // All four are required; one missing name fails the run. Those already created keep their
        // names in fic and are still moved away at the end.
        if (fic.strDatos.isEmpty() || fic.strParametros.isEmpty() || fic.strErrores.isEmpty() || fic.strMarcas.isEmpty())
            throw plataforma::ErrorEjecucion(plataforma::fallo::kRutaNoEncontrada);
    });

    // Header values.
    qint16 intEjercicio = 0;
    QString strPeriodo, strNif, strNombre;
    qint32 lngCantidad = 0;
    bool booDeudaAplaza = false;
    qint16 intDomiciliadas = 0, intCartaPago = 0;
    Paso([&] {
        if (p_Filas) {
            lngCantidad = qint32(p_Filas->size());
            if (lngCantidad > 0) {
                // Year and period come from the first row and stand for the whole selection, both
                // in the options window and in the proposed file name.
                const gestor_datos::FilaDatos& fila = *p_Filas->first();
                intEjercicio = qint16(strColumna(fila, QStringLiteral("EJERCICIO")).trimmed().toInt());
                strPeriodo = strColumna(fila, QStringLiteral("PER_COD"));
            }
            // Tax id and the debt options make sense for one return only. With several rows strNif
            // stays empty and booDeudaAplaza false.
            if (lngCantidad == 1) {
                strNif = strColumna(*p_Filas->first(), QStringLiteral("NIF"));
                booDeudaAplaza = curPantalla(strColumna(*p_Filas->first(), QStringLiteral("GP10_TOTAL"))) > plataforma::Moneda();
            }
            // Counts how the returns with an amount to pay will be paid, for the notice shown in
            // an Internet filing of several rows. Amounts 100 with a bank, 50 without and 0 give
            // one direct debit, one payment letter and nothing for the third. It uses booPaso
            // directly, so its result does not set booFallo.
            booPaso(QStringLiteral("Calculo Forma Pago"), [&] {
                for (const gestor_datos::FilaDatos* pFila : *p_Filas) {
                    if (!(curPantalla(strColumna(*pFila, QStringLiteral("GP10_TOTAL"))) > plataforma::Moneda())) continue;
                    if (strColumna(*pFila, QStringLiteral("ENTIDAD")).trimmed().isEmpty())
                        ++intCartaPago;
                    else
                        ++intDomiciliadas;
                }
            });
        } else {
            const ObjetoMemoria& objDec = objDe(*p_Valores, kDeclaracion);
            const ObjetoMemoria& objPer = objDe(*p_Valores, kDeclarante);
            intEjercicio = qint16(varLeer(objDec, kDeclaracion, QStringLiteral("EJERCICIO"), qint32(0)).lngValor());
            strPeriodo = varLeer(objDec, kDeclaracion, QStringLiteral("PERIODO"), QString()).strValor();
            strNif = varLeer(objPer, kDeclarante, QStringLiteral("NIF"), QString()).strValor();
            strNombre = varLeer(objPer, kDeclarante, QStringLiteral("NOMBRE"), QString()).strValor();
            lngCantidad = 1;
            booDeudaAplaza =
                varLeer(objDec, kDeclaracion, QStringLiteral("GP10_TOTAL"), plataforma::Moneda()).curValor() > plataforma::Moneda();
        }
    });

    // Options.
    QString strDEU = QStringLiteral("N"), strAPL = QStringLiteral("N"), strLOC, strIMP, strFIN;
    qint16 intINT = 0, intADM = 0;
    QDate datFecha;
    if (!booFallo) {
        Paso([&] {
            gestor_presentaciones::F_IMPRESORA& frm = objGlobal(p_objPres.frmImpresora());
            frm.strIdioma(m_strIdioma);
            frm.booHabilDeudaAplaza(booDeudaAplaza);
            frm.booImpresion(p_strTipo == QLatin1String("P"));
            // The proposal must be in place before the window is shown. It is empty when the
            // period cannot be taken apart, and the value is read back after acceptance, because
            // the user's answer replaces it.
            frm.strValorParametro(QStringLiteral("FIN"), strNombrePropuesto(intEjercicio, strPeriodo, lngCantidad, strNif));
            p_objPres.MostrarFormularioImpresion();
            // Cancelling is handled as a failure without a message: later stages are skipped and
            // the method returns false.
            if (!frm.booAceptarPulsado()) {
                booFallo = true;
                return;
            }
            if (frm.booImpresion()) {
                strDEU = frm.strValorParametro(QStringLiteral("DEU"));
                strAPL = frm.strValorParametro(QStringLiteral("APL"));
                strLOC = frm.strValorParametro(QStringLiteral("LOC"));
                // Only a real date in day/month/year form passes: 31/02/2024 is invalid and fails
                // the step. The month name and the OTROS fields further down depend on it being
                // valid.
                datFecha = QDate::fromString(frm.strValorParametro(QStringLiteral("FEC")).trimmed(), QStringLiteral("dd/MM/yyyy"));
                if (!datFecha.isValid()) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
                strIMP = frm.strValorParametro(QStringLiteral("IMP"));
                intINT = qint16(frm.strValorParametro(QStringLiteral("INT")).trimmed().toInt());
                intADM = qint16(frm.strValorParametro(QStringLiteral("ADM")).trimmed().toInt());
            } else {
                strFIN = frm.strValorParametro(QStringLiteral("FIN"));
                strIMP = frm.strValorParametro(QStringLiteral("IMP"));
            }
        });
    }

    // OTROS.
    auto objOtros = std::make_shared<ObjetoMemoria>();
    if (!booFallo) {
        Paso([&] {
            if (!objObjetos().booCrearObjeto(kOtros, *objOtros)) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
            Asignar(*objOtros, kOtros, QStringLiteral("MODELO"), QStringLiteral("582"));
            // Place and date belong to the printed form only. For 05/03/2024 the day is "5"
            // without a leading zero, the month name comes from item 3 of the list and the year is
            // "2024".
            if (p_strTipo == QLatin1String("P")) {
                const gestor_datos::ListaCodigos* pMeses = objGlobal(Globales().gcolListas).Item(QStringLiteral("MESES"));
                const gestor_datos::ItemCodigo* pMes = objGlobal(pMeses).Item(datFecha.month());
                // Language "C" takes the DES_CAS column; any other value takes DES_EUS.
                const QString* pNombreMes =
                    objGlobal(pMes).Item(m_strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
                Asignar(*objOtros, kOtros, QStringLiteral("LOCALIDAD"), strLOC);
                Asignar(*objOtros, kOtros, QStringLiteral("DIA"), QString::number(datFecha.day()));
                Asignar(*objOtros, kOtros, QStringLiteral("MES"), objGlobal(pNombreMes));
                Asignar(*objOtros, kOtros, QStringLiteral("ANYO"), QString::number(datFecha.year()).rightJustified(4, u'0'));
                Asignar(*objOtros, kOtros, QStringLiteral("PIE_PAG"), QString());
            }
        });
    }

    // Progress.
    gestor_presentaciones::F_AVANCE* frmAvance = nullptr;
    if (!booFallo) {
        Paso([&] {
            frmAvance = &objGlobal(p_objPres.frmAvance());
            frmAvance->lngIncremento(1);
            frmAvance->lngMaximo(10000);
            frmAvance->lngMinimo(1);
            frmAvance->booAutoReverse(true);
            frmAvance->booAutoIncremento(true);
            p_objPres.MostrarFormularioAvance();
        });
    }

    // Error tree.
    Paso([&] {
        gestor_presentaciones::clsArbolErrores& objArbol = objGlobal(p_objPres.objArbolErrores());
        objArbol.Inicializar();
        objArbol.strModelo(QStringLiteral("582"));
    });

    // Returns.
    QList<gestor_datos::FilaDatos> colRegistrar;
    if (!booFallo) {
        // Counts returns from 1. It makes the tree keys distinct and marks the first row, on which
        // the payment notice appears.
        qint32 lngFila = 0;
        // One return's turn: its value set is rendered when nothing failed and no filer failed so far.
        auto Procesar = [&](ConjuntoValores& p_col, const QString& p_strNifFila, const QString& p_strNombreFila,
                            qint32 p_lngContador, bool p_booAvisoBanco) {
            // These two lookups are outside any Paso, so a missing object throws out of the lambda
            // and ends in the catch around the loop.
            ObjetoMemoria& objDec = objDe(p_col, kDeclaracion);
            ObjetoMemoria& objPer = objDe(p_col, kDeclarante);
            if (!booFallo) Paso([&] { Asignar(objDec, kDeclaracion, QStringLiteral("IDIOMA"), m_strIdioma); });
            // The run's own OTROS, with its place and date, also over the blank one that a value set
            // read from the entry window brings along.
            if (!booFallo) Paso([&] {
                // Item gives access to the slot itself, so the assignment swaps the pointer inside
                // the set; Add is used only when there is no such slot.
                if (std::shared_ptr<ObjetoMemoria>* pOtros = p_col.Item(kOtros))
                    *pOtros = objOtros;
                else
                    p_col.Add(objOtros, kOtros);
            });
            if (!booFallo) Paso([&] {
                Asignar(objDec, kDeclaracion, QStringLiteral("DEUDA"), strDEU);
                Asignar(objDec, kDeclaracion, QStringLiteral("APLAZAMIENTO"), strAPL);
            });
            if (!booFallo) {
                Paso([&] {
                    // Must come before the validation, which would otherwise compare a province
                    // name in one language with the list in the other.
                    ProvinciaEnIdioma(objPer);
                    std::shared_ptr<gestor_errores::clsListaErrores> objLista =
                        objGlobal(Globales().goGestorErrores).objCrearListaErrores();
                    gestor_errores::clsGesVal582& objVal = objGlobal(Globales().goGestorValidaciones);
                    objVal.strIdioma(m_strIdioma);
                    if (objVal.booValidarDeclarante(objPer, objGlobal(objLista))) return;
                    // Set before the tree is filled, so the run is stopped even if building the
                    // messages fails.
                    booErroresValidacion = true;
                    booPaso(QStringLiteral("Mostrar mensajes Error"), [&] {
                        gestor_presentaciones::clsArbolErrores& objArbol = objGlobal(p_objPres.objArbolErrores());
                        // The key uses the row number and not the tax id, so two returns of the
                        // same filer get separate groups, K_1 and K_2.
                        const QString strClave = QStringLiteral("K_") + QString::number(lngFila);
                        objArbol.AgregarGrupo(p_strNifFila + QLatin1Char(' ') + p_strNombreFila, strClave, QString(), true,
                                              QStringLiteral("INFORMATIVO"));
                        QList<QStringList> colErrores;
                        if (QH582_MAIN::booObtenerColeccion(*objLista, m_strIdioma, colErrores))
                            objArbol.AgregarColeccionErrores(strClave, colErrores);
                    });
                });
            }
            // The reference goes into the OTROS object shared by all returns, so it is overwritten
            // for each one and has to be set before that return is rendered.
            if (!booFallo && !booErroresValidacion && plataforma::booVersionPrueba())
                Paso([&] { Asignar(*objOtros, kOtros, QStringLiteral("REFERENCIA"), QString::number(p_lngContador)); });
            if (!booFallo && !booErroresValidacion && booInternet) {
                bool booCancelado = false;
                // A lone return gets the detailed bank notice, where the account can be changed.
                // Several rows get one summary of the counts, on the first row only.
                if (p_booAvisoBanco)
                    AvisoDatosBancarios(p_col, p_objPres, frmAvance, p_booRefresh, booCancelado);
                else if (lngFila == 1)
                    Paso([&] { p_objPres.MostrarMensajeDomiciliacionCartaPago(intDomiciliadas, intCartaPago, booCancelado, frmAvance); });
                // A cancelled notice ends the whole run, not just this return.
                if (booCancelado) booFallo = true;
            }
            // Every return is rendered to the same data file, in the order of the loop. One that
            // cannot be rendered fails the run, so the data file is then not passed on.
            if (!booFallo && !booErroresValidacion && !booCrearFichero(p_col, fic.strDatos)) booFallo = true;
        };

        // Catches what is thrown outside the individual steps. Control then goes on below, so the
        // progress window is still closed and the run files are still moved.
        try {
            if (p_Filas) {
                for (const gestor_datos::FilaDatos* pFila : *p_Filas) {
                    ++lngFila;
                    QString strNifFila, strNombreFila, strPer;
                    qint32 lngEjer = 0, lngContador = 0;
                    Paso([&] {
                        strNifFila = strColumna(*pFila, QStringLiteral("NIF"));
                        lngEjer = strColumna(*pFila, QStringLiteral("EJERCICIO")).trimmed().toInt();
                        strPer = strColumna(*pFila, QStringLiteral("PER_COD"));
                        strNombreFila = strColumna(*pFila, QStringLiteral("NOMBRE"));
                        lngContador = strColumna(*pFila, QStringLiteral("CONTADOR")).trimmed().toInt();
                    });
                    auto objPer = std::make_shared<ObjetoMemoria>();
                    auto objDec = std::make_shared<ObjetoMemoria>();
                    ConjuntoValores col;
                    bool booCargado = false;
                    Paso([&] {
                        // The filer is loaded first because the return is read with a pointer to
                        // it. A false result gives no exception, so booFallo is set by hand.
                        if (!clsDeclarante().booBAS_MEM(*objPer, strNifFila)) {
                            booFallo = true;
                            return;
                        }
                        // The failure may come from reading the columns above or from an earlier
                        // row. Since booCargado then stays false, Procesar is not called for the
                        // rows that remain.
                        if (booFallo) return;
                        if (!clsDeclaracion().booBAS_MEM(*objDec, objPer, lngEjer, strPer, lngContador)) {
                            booFallo = true;
                            return;
                        }
                        col.Add(objPer, kDeclarante);
                        col.Add(objDec, kDeclaracion);
                        booCargado = true;
                    });
                    if (booCargado) Procesar(col, strNifFila, strNombreFila, lngContador, p_Filas->size() == 1);
                    // Added even if rendering has just failed. That has no effect on the database,
                    // because recording is reached only when booFallo is false and the verdict is
                    // Completa.
                    if (booCargado) colRegistrar << *pFila;
                    Paso([&] {
                        if (frmAvance) frmAvance->Avanzar(strNombreFila);
                    });
                    Bombear();
                }
            } else {
                lngFila = 1;
                const qint32 lngContador =
                    varLeer(objDe(*p_Valores, kDeclaracion), kDeclaracion, QStringLiteral("CONTADOR"), qint32(0)).lngValor();
                Procesar(*p_Valores, strNif, strNombre, lngContador, true);
                // Builds a row with the column names that booActualizarTabla reads, so a return
                // from the entry window is recorded by the same code as a selected one.
                gestor_datos::FilaDatos fila;
                fila.Add(strNif, QStringLiteral("NIF"));
                fila.Add(QString::number(intEjercicio), QStringLiteral("EJERCICIO"));
                fila.Add(strPeriodo, QStringLiteral("PER_COD"));
                fila.Add(QString::number(lngContador), QStringLiteral("CONTADOR"));
                colRegistrar << fila;
            }
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, kTitulo);
            booFallo = true;
        }
        // Placed after the try block, so the window is taken down after a normal loop and after an
        // exception alike, and before the error tree or any message appears.
        Paso([&] {
            if (frmAvance) frmAvance->Descargar(true);
        });
        Bombear();
    }

    // Only now do validation errors become a failure, when all returns have had their turn; the
    // tree then shows them all in one window.
    if (booErroresValidacion) {
        booFallo = true;
        Paso([&] { objGlobal(p_objPres.objArbolErrores()).MostrarVentana(p_objPres.objGestorMensajes(), true); });
    }

    // Parameter and marks files.
    if (!booFallo)
        Paso([&] { GrabarFicheroParametros(fic.strParametros, fic.strDatos, fic.strErrores, strFIN, intINT, intADM, strIMP); });
    if (!booFallo)
        Paso([&] {
            // Comes after the parameter file has been written, because that file's path is handed
            // over along with the marks file.
            gestor_importaciones::clsGestorMarImpPA().booGenerarFicheroMarcas(objGlobal(Globales().goBDEscritura).Dtb(),
                                                                             fic.strMarcas, fic.strParametros);
        });

    // Print module, verdict and recording.
    if (!booFallo) {
        plataforma::FinProceso fin;
        bool booLanzado = false;
        Paso([&] {
            // The process receives a single argument, the parameter file. The names of the data,
            // errors and Internet files reach it through the keys written there.
            booLanzado = p_objPres.booLlamarModuloImpresion(
                plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QStringLiteral("ModImp/XJM58205")),
                {fic.strParametros}, &fin);
        });
        // Starting from Incompleta means that a process which was launched but did not end
        // normally is never taken as a completed filing, whatever it wrote before stopping.
        ResultadoEjecucion res = ResultadoEjecucion::Incompleta;
        if (booLanzado && fin.booNormal)
            res = resComprobarEjecucion(fic.strErrores, plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(),
                                                                                     QStringLiteral("ModImp/_PRN/F_LOG.TXT")),
                                        strFIN, booInternet);
        if (!booLanzado) {
            booFallo = true;
        } else if (res != ResultadoEjecucion::Completa) {
            booFallo = true;
            Paso([&] {
                // If the errors file has content the user sees that content; an empty or missing
                // one would show nothing, so a message takes its place.
                if (QFileInfo(fic.strErrores).size() > 0)
                    p_objPres.booMostrarFichero(fic.strErrores);
                else
                    plataforma::MsgBox(QStringLiteral("El módulo de impresión ha terminado sin dejar completo su fichero de errores."),
                                       plataforma::Icono::Informacion, kTitulo);
            });
        } else {
            // Set before the recording, so the caller reloads its data even if booActualizarTabla
            // then fails.
            p_booRefresh = true;
            // A return from the entry window whose values differ from the stored ones is not
            // stamped as filed. The list is emptied, but the run itself still counts as
            // successful.
            if (p_Valores && !booDeclaracionGuardada(*p_Valores)) colRegistrar.clear();
            // The output has already been produced at this point; a failed recording changes only
            // the database side and makes the method return false.
            if (!colRegistrar.isEmpty() && !booActualizarTabla(colRegistrar, p_strTipo)) booFallo = true;
            if (p_Valores && booInternet) Paso([&] { m_booZarviNetMostrado = p_objPres.booMostrarConexionZarviNet(); });
        }
    }

    // Diagnostic copies, in any case.
    const QString strPrograma = plataforma::strCarpetaPrograma();
    const std::pair<QString, const char16_t*> copias[] = {
        {fic.strDatos, u"ZRMDAT.TXT"}, {fic.strErrores, u"ZRMERR.TXT"}, {fic.strParametros, u"ZRMPAR.TXT"}, {fic.strMarcas, u"ZRMMAR.TXT"}};
    // Runs after success, failure and cancellation. Each move also empties the temporary folder of
    // that file, and the copies of the previous run are replaced.
    for (const auto& [strOrigen, szCopia] : copias)
        if (!strOrigen.isEmpty()) MoverFichero(strOrigen, plataforma::strCombinarRuta(strPrograma, QString::fromUtf16(szCopia)));

    // Drops only this method's hold on the object. The value set passed in by the entry window
    // keeps its own pointer to it.
    objOtros.reset();
    if (p_Filas) Paso([&] { p_objPres.booActivarFormularioSeleccion(); });
    return !booFallo;
}

// Shows the payment notice for one return with an amount to pay, filled with the filer's bank
// details, and takes back any change. When nothing is to be paid it returns at once, and
// p_booCancelado keeps the false its caller gave it.
void ClsPresentacion::AvisoDatosBancarios(ConjuntoValores& p_Datos, gestor_presentaciones::clsGesPresentacion& p_objPres,
                                          QWidget* p_frmAvance, bool& p_booRefresh, bool& p_booCancelado) {
    booPaso(QStringLiteral("Aviso Internet-Datos Bancarios"), [&] {
        ObjetoMemoria& objDec = objDe(p_Datos, kDeclaracion);
        ObjetoMemoria& objPer = objDe(p_Datos, kDeclarante);
        if (!(varLeer(objDec, kDeclaracion, QStringLiteral("GP10_TOTAL"), plataforma::Moneda()).curValor() > plataforma::Moneda()))
            return;
        auto strPer = [&](const char16_t* p_sz) { return varLeer(objPer, kDeclarante, QString::fromUtf16(p_sz), QString()).strValor(); };
        const QString strNifBanco = strPer(u"NIF"), strEntidad = strPer(u"ENTIDAD"), strSucursal = strPer(u"SUCURSAL"),
                      strDC = strPer(u"DC"), strCuenta = strPer(u"CUENTA");
        gestor_presentaciones::F_AVISOFORMAPAGO& frm = objGlobal(p_objPres.frmAvisoCartaPago());
        p_objPres.objGrabDatosBanco(std::make_shared<ClsObjGrabarDatosBanco>());
        frm.strEntidad(strEntidad);
        frm.strSucursal(strSucursal);
        frm.strDC(strDC);
        frm.strCuenta(strCuenta);
        frm.strNif(strNifBanco);
        // Tests whether there is any account at all: blank or all-zero parts add up to 0 and mean
        // no direct debit, while "1234", "0001", "00" and "0" give 1235 and mean there is one.
        // Text that is not a number counts as 0.
        const qint64 lngSuma = strEntidad.trimmed().toLongLong() + strSucursal.trimmed().toLongLong() +
                               strDC.trimmed().toLongLong() + strCuenta.trimmed().toLongLong();
        frm.booDomiciliacion(lngSuma != 0);
        frm.objGesPresentacion(&p_objPres);
        p_objPres.MostrarFormularioAvisoCartaPago(p_frmAvance);
        Bombear();
        // Checked before acceptance, so details changed in the window cause a refresh even when
        // the user then cancels.
        if (frm.booModificado()) p_booRefresh = true;
        p_booCancelado = !frm.booAceptar();
        if (!p_booCancelado && frm.booModificado()) {
            // The new details go into the same filer object that booCrearFichero uses next, so the
            // data file carries the account just accepted and not the one loaded earlier.
            Asignar(objPer, kDeclarante, QStringLiteral("ENTIDAD"), frm.strEntidad());
            Asignar(objPer, kDeclarante, QStringLiteral("SUCURSAL"), frm.strSucursal());
            Asignar(objPer, kDeclarante, QStringLiteral("DC"), frm.strDC());
            Asignar(objPer, kDeclarante, QStringLiteral("CUENTA"), frm.strCuenta());
        }
    });
}

void ClsPresentacion::ProvinciaEnIdioma(ObjetoMemoria& p_objDeclarante) {
    // A filer entered in the other language keeps that language's province name; the check compares in
    // the run's, so the run's copy of the filer takes the run's name of the same code.
    const gestor_datos::ListaCodigos* pProvincias = objGlobal(Globales().gcolListas).Item(QStringLiteral("PROVINCIAS"));
    if (!pProvincias) return;
    // The list is searched by a key made from the numeric code: code 48 gives "K_48". A filer
    // without a code reads as 0, and when no such item exists the name is left alone.
    const QString strCodigo =
        QString::number(varLeer(p_objDeclarante, kDeclarante, QStringLiteral("PRO_COD"), qint32(0)).lngValor());
    const gestor_datos::ItemCodigo* pItem = pProvincias->Item(QStringLiteral("K_") + strCodigo);
    if (!pItem) return;
    const bool booCas = m_strIdioma == QLatin1String("C");
    const QString* pPropia = pItem->Item(booCas ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
    const QString* pOtra = pItem->Item(booCas ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"));
    if (!pPropia || !pOtra) return;
    const QString strProvincia = varLeer(p_objDeclarante, kDeclarante, QStringLiteral("PROVINCIA"), QString()).strValor();
    // Replaces the name only when it is exactly the other language's, ignoring case and outer
    // blanks. A name that fits neither language is kept, so the validation judges what was really
    // entered, and a name equal in both needs no change.
    if (strProvincia.trimmed().compare(pOtra->trimmed(), Qt::CaseInsensitive) == 0 &&
        strProvincia.trimmed().compare(pPropia->trimmed(), Qt::CaseInsensitive) != 0)
        Asignar(p_objDeclarante, kDeclarante, QStringLiteral("PROVINCIA"), *pPropia);
}

// Compares the return in memory with the one stored under the same filer, year, period and
// counter. Any doubt gives false: no counter, no stored return, a failed conversion or a single
// differing box.
bool ClsPresentacion::booDeclaracionGuardada(const ConjuntoValores& p_Datos) {
    // What was printed is what is on screen; it is recorded only when it is what is stored.
    bool booIgual = false;
    booPaso(kTitulo, [&] {
        const ObjetoMemoria& objDec = objDe(p_Datos, kDeclaracion);
        const qint32 lngContador = varLeer(objDec, kDeclaracion, QStringLiteral("CONTADOR"), qint32(0)).lngValor();
        // Without a positive counter there is no stored return to compare with, so it cannot be
        // recorded.
        if (lngContador <= 0) return;
        ObjetoMemoria objGuardada;
        if (!clsDeclaracion().booBAS_MEM(objGuardada, objPuntero(p_Datos, kDeclarante),
                                         varLeer(objDec, kDeclaracion, QStringLiteral("EJERCICIO"), qint32(0)).lngValor(),
                                         varLeer(objDec, kDeclaracion, QStringLiteral("PERIODO"), QString()).strValor(), lngContador))
            return;
        // Every box as the exchange file carries it.
        gestor_objetos::Mascara colPantalla, colGuardada;
        // Both sides go through the same conversion, so differences in how a value is held in
        // memory do not matter and plain text comparison is enough.
        if (!objObjetos().booObtenerMAC_FIC(objDec, kDeclaracion, colPantalla) ||
            !objObjetos().booObtenerMAC_FIC(objGuardada, kDeclaracion, colGuardada))
            return;
        gestor_objetos::ListaPropiedades colPropiedades;
        objObjetos().ObtenerListaPropiedades(kDeclaracion, colPropiedades);
        for (const QString& strPropiedad : colPropiedades) {
            // Only properties with a positive lngPartida take part; differences in the others do
            // not prevent the recording.
            if (objObjetos().lngPartida(kDeclaracion, strPropiedad) <= 0) continue;
            const QString strClave = QStringLiteral("K_") + QString::number(objObjetos().lngContador(kDeclaracion, strPropiedad));
            const QString* pPantalla = colPantalla.Item(strClave);
            const QString* pGuardado = colGuardada.Item(strClave);
            // A box missing on either side counts as a difference, even if the other side holds an
            // empty text.
            if (!pPantalla || !pGuardado || *pPantalla != *pGuardado) return;
        }
        // Reached only when no compared box differed, since each mismatch leaves the step early
        // with booIgual still false.
        booIgual = true;
    });
    return booIgual;
}

}  // namespace programa
