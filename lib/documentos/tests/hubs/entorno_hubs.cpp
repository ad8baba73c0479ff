/*
 * Builds a disposable program folder for each test, runs one document controller against it and
 * reads back what was stored and printed. A test first queues window steps with Actuar and its
 * helpers, and form answers with Responder; nothing plays until Ejecutar shows the hub, which uses
 * up both queues. Printers made by the provider write into the shared m_impreso and m_lstImagenes,
 * while stored rows are read through separate database connections. Datos supplies the names in
 * which the three documents differ, so the same steps and answers can serve them all.
 */
#include "entorno_hubs.h"

#include "documentos/clsRecurso.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRequerimiento.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/ListaImpresoras.h"
#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/zrm_ini.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTableWidget>

namespace pruebas_hubs {

namespace {

using soporte_pruebas::strU;

// Personas falls back on a different NIF, 87654321X, so a stored NIF shows whether it came from
// the hub's record or from the scripted form.
const QString kNifContribuyente = QStringLiteral("12345678Z");
const QString kNombreContribuyente = QStringLiteral("GARCIA ORTIZ, MIREN");

// Reads the bytes as Latin-1, which is enough for the ASCII names in Datos; text to be typed into
// a window goes through strU instead.
QString S(const char* p_sz) { return QString::fromLatin1(p_sz); }

}  // namespace

// The rows are filled by position, so a field added to DatosDocumento must be added at the same
// place in all three. Property names are joined from the parts: "CONT_" + "CON_" + "NIF" gives
// CONT_CON_NIF, and for the appeal "RECU_" + "REC_" + "NIF" gives RECU_REC_NIF. The rows are
// static, so the returned reference and its char pointers stay valid in steps that play later.
const DatosDocumento& Datos(Documento p_doc) {
    static const DatosDocumento kReq{Documento::Requerimiento, "F_REQUER", "CONTESTACION", "REQUERIMIENTO", "CONT_", "CON_",
                                     "CON_NIF", "PERSONA_CONTRIBUYENTE_REQ", "CONTESTACION_REQUERIMIENTO",
                                     "CONT_CON_ALEG", "CONT_CON_DOC", "ALEGACION", "DOCUMENTACION", 4};
    static const DatosDocumento kRec{Documento::Rectificacion, "F_RECTIF", "RECTIFICACION", "RECTIFICACION", "RECT_", "CON_",
                                     "CON_NIF", "PERSONA_CONTRIBUYENTE_REC", "ESCRITO_RECTIFICACION",
                                     "RECT_CON_ALEG", "RECT_CON_DOC", "ALEGACION", "DOCUMENTACION", 4};
    // The appeal prints with button 5 where the others use 4, which shifts its exit and reopen
    // buttons by one as well.
    static const DatosDocumento kRecu{Documento::Recurso, "F_RECURSO", "RECURSO", "RECURSO", "RECU_", "REC_", "REC_NIF",
                                      "PERSONA_RECURRENTE_RECURSO", "RECURSO_REPOSICION", "RECU_ALEGACION", "RECU_DOC",
                                      "ALEGACION", "DOCUMENTACION", 5};
    switch (p_doc) {
    case Documento::Requerimiento: return kReq;
    case Documento::Rectificacion: return kRec;
    default: return kRecu;
    }
}

std::string strNombre(Documento p_doc) { return Datos(p_doc).szHub; }

// Converting to one format first makes equal pixels give equal digests whatever format the picture
// was loaded in. At four bytes a pixel the rows have no padding, so no stray bytes enter the hash.
QByteArray hashImagen(const QImage& p_img) {
    const QImage img = p_img.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    return h.result();
}

bool ImpresoraConImagenes::booImagen(const QImage& p_img, double a, double b, double c, double d) {
    // Noted before the base class draws, so the picture is kept even if the drawing returns false.
    // With 7 lines recorded so far it stores 7, which is also the index the next printed line will
    // have in lstLineas.
    m_lstImagenes.append({hashImagen(p_img), m_r.lstLineas.size()});
    return ImpresoraGrabadora::booImagen(p_img, a, b, c, d);
}

// An empty name means the default printer, and matching ignores case: "pdf" creates the printer
// under its listed spelling, "PDF". A name that is not listed gives null.
std::unique_ptr<plataforma::IImpresora> ProveedorConImagenes::Crear(const QString& p_strNombre) {
    // The name is logged as it was asked for, before the default replaces an empty one, so a test
    // can tell a request for "" from one for "Oficina".
    m_r.lstPedidas.append(p_strNombre);
    const QString strNombre = p_strNombre.isEmpty() ? strPredeterminada() : p_strNombre;
    for (const QString& str : lstImpresoras())
        if (str.compare(strNombre, Qt::CaseInsensitive) == 0)
            return std::make_unique<ImpresoraConImagenes>(m_r, m_lstImagenes, str, m_strCarpeta);
    return nullptr;
}

// A failed assertion here keeps the test body from running, so tests can rely on the folder being
// complete. The printer provider and the form factory are given references to m_impreso,
// m_lstImagenes and m_formas; those members are declared before them and so are destroyed after
// them.
void EntornoHubs::SetUp() {
    ASSERT_TRUE(m_dir.isValid() && m_dirPdf.isValid() && m_dirWindows.isValid());
    const QDir dir(m_dir.path());
    // QFile::copy does not create folders, so _DA and _DA/_PRN must exist before the database and
    // the layout are copied.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("_DA/_PRN")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BASE_DA), dir.filePath(QStringLiteral("_DA/DA.MDB"))));
    // The copy inherits the permissions of its source, and a read-only source would leave a
    // database that neither the documents nor booSql could write.
    QFile::setPermissions(dir.filePath(QStringLiteral("_DA/DA.MDB")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FORMATO_DA), dir.filePath(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))));
    ASSERT_TRUE(soporte_pruebas::booCopiarCarpeta(QStringLiteral(IMAGENES_DA), dir.filePath(QStringLiteral("_DA/_WMF"))));
    m_windir.emplace("ZRM_WINDIR", m_dirWindows.path());
    ASSERT_TRUE(soporte_pruebas::zrm_ini::booCopiar(m_dirWindows.path()));
    m_proveedor.emplace(m_impreso, m_lstImagenes, m_dirPdf.path());
    m_fabrica.emplace(m_formas);
}

// Steps and answers must be queued before this call, because the hub is shown and finished inside
// it. Each run builds a new controller that is destroyed at the end of its case, so a second run
// in the same test shares only the folder, the database and the fixture's members with the first.
void EntornoHubs::Ejecutar(Documento p_doc, const char* p_szIdioma, bool p_booContribuyente, bool p_booPruebas) {
    QString strIdioma = S(p_szIdioma);
    QString strModelo = QStringLiteral("582");
    bool booPruebas = p_booPruebas;
    // A generic lambda, since the three controllers are separate classes that offer the same
    // calls. It has to run before the Mostrar call, which already works with the folder, the
    // printer and the filer.
    auto Preparar = [&](auto& p_obj) {
        p_obj.Var().strCarpetaLibreria = m_dir.path();
        // The current printer belongs to the fixture, so successive runs in one test work on the
        // same object.
        p_obj.Var().pImpresoraActual = &m_actual;
        if (p_booContribuyente) {
            p_obj.AsignarNIF(false, kNifContribuyente);
            p_obj.AsignarNombre(false, kNombreContribuyente);
            p_obj.AsignarDomicilio(false, QStringLiteral("CL MAYOR"));
        }
    };
    switch (p_doc) {
    case Documento::Requerimiento: {
        documentos::clsRequerimiento obj;
        Preparar(obj);
        obj.MostrarRequerimiento(strIdioma, strModelo, booPruebas);
        break;
    }
    case Documento::Rectificacion: {
        documentos::clsRectificacion obj;
        Preparar(obj);
        obj.MostrarRectificacion(strIdioma, strModelo, booPruebas);
        break;
    }
    case Documento::Recurso: {
        documentos::clsRecurso obj;
        Preparar(obj);
        obj.MostrarRecurso(strIdioma, strModelo, booPruebas);
        break;
    }
    }
    // Leftovers mean that the hub closed or took another path before the script was used up;
    // without these two checks such a test could still pass. Both only expect, so one run can
    // report both.
    EXPECT_EQ(m_guion->lngAccionesPendientes(), 0) << "script left over in " << strNombre(p_doc);
    EXPECT_TRUE(m_formas.colRespuestas.empty()) << "form answers left over in " << strNombre(p_doc);
}

// The button name is captured by value and its c_str() taken when the step plays, since the local
// string is gone by then. The hub name can travel as a bare pointer because it is a literal.
void EntornoHubs::Pulsar(Documento p_doc, int p_intBoton) {
    const std::string strBoton = "cmd_" + std::to_string(p_intBoton);
    const char* szHub = Datos(p_doc).szHub;
    Actuar([szHub, strBoton](QDialog& p_dlg) { acciones_ventanas::Pulsar(szHub, strBoton.c_str())(p_dlg); });
}

// The list is captured by reference and filled only when the step plays, so it must outlive
// Ejecutar and is empty or stale until then. It is cleared first, so one list can serve several
// looks.
void EntornoHubs::MirarHabilitados(Documento p_doc, QList<int>& p_lstHabilitados) {
    const char* szHub = Datos(p_doc).szHub;
    // Print, exit and reopen are the last three buttons: 4 + 3 = 7 checks cmd_0 to cmd_6, and the
    // appeal's 5 + 3 = 8 goes up to cmd_7.
    const int intBotones = Datos(p_doc).intImprimir + 3;
    Actuar(acciones_ventanas::Mirar(szHub, [&p_lstHabilitados, intBotones](QDialog& p_dlg) {
        p_lstHabilitados.clear();
        for (int i = 0; i < intBotones; ++i) {
            auto* p = p_dlg.findChild<QAbstractButton*>(QStringLiteral("cmd_%1").arg(i));
            if (!p) ADD_FAILURE() << "no cmd_" << i;
            else if (p->isEnabled()) p_lstHabilitados.append(i);
        }
    }));
}

// Queues four steps that must play in this order, with the accepting button last, once both texts
// and the device are set.
void EntornoHubs::Opciones(const char* p_szLocalidad, const char* p_szCopias) {
    Actuar(acciones_ventanas::Escribir("F_IMPRESORA", "txt_0", strU(p_szLocalidad)));
    Actuar(acciones_ventanas::Escribir("F_IMPRESORA", "txt_1", strU(p_szCopias)));
    // The device is looked up in the combo instead of chosen by a fixed position. The assertion
    // leaves only this lambda, so the step that presses Cmd_0 still plays after a failure.
    Actuar(acciones_ventanas::Mirar("F_IMPRESORA", [](QDialog& p_dlg) {
        auto* cbo = p_dlg.findChild<QComboBox*>(QStringLiteral("cboImpresoras"));
        ASSERT_TRUE(cbo);
        cbo->setCurrentIndex(plataforma::intIndiceDispositivo(*cbo, plataforma::kImpresoraPdf));
    }));
    Actuar(acciones_ventanas::Pulsar("F_IMPRESORA", "Cmd_0"));
}

// The row is selected in one step and opened in the next, as cmd_2 acts on the selection. An empty
// list fails the test at the row count.
void EntornoHubs::ListaAbrirPrimero() {
    Actuar(acciones_ventanas::Mirar("F_LISTA", [](QDialog& p_dlg) {
        auto* grd = p_dlg.findChild<QTableWidget*>(QStringLiteral("grdLista"));
        ASSERT_TRUE(grd);
        ASSERT_GT(grd->rowCount(), 0);
        grd->selectRow(0);
    }));
    Actuar(acciones_ventanas::Pulsar("F_LISTA", "cmd_2"));
}

void EntornoHubs::ListaSalir() { Actuar(acciones_ventanas::Pulsar("F_LISTA", "cmd_3")); }

// Takes whichever dialog is in front when the step plays, without checking its name, so its place
// in the queue decides what is photographed.
void EntornoHubs::Fotografiar(const QString& p_strNombre) {
    Actuar([p_strNombre](QDialog& p_dlg) {
        const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"));
        EXPECT_TRUE(p_dlg.grab().save(strRuta)) << strRuta.toStdString();
    });
}

// Returns an answer that stores fixed header values when the form opens, passing on the booAlta
// flag the hub gave that form. The first two documents build their names from the prefix, as in
// CONT_ORGANO and RECT_ORGANO.
Respuesta EntornoHubs::Cabecera(Documento p_doc) {
    return Aceptar([p_doc](FormaVista& f) {
        const DatosDocumento& d = Datos(p_doc);
        const QString p = S(d.szPrefijo);
        switch (p_doc) {
        case Documento::Requerimiento:
            // The year is given as an int because booGuardar chooses the 32-bit value by the
            // variant's type; a quoted 2006 would be assigned as text.
            return booGuardar(f, S(d.szObjeto), QStringLiteral("CABECERA_REQUERIMIENTO"),
                              {{p + QStringLiteral("ORGANO"), QStringLiteral("HACIENDA FORAL")},
                               {p + QStringLiteral("NUM_REQ"), QStringLiteral("R-2006-77")},
                               {p + QStringLiteral("CONC_IMP"), QStringLiteral("IRPF PAGO FRACCIONADO")},
                               {p + QStringLiteral("EJERCICIO"), QVariant(2006)},
                               {p + QStringLiteral("PERIODO"), QStringLiteral("1")}},
                              f.booAlta);
        case Documento::Rectificacion:
            return booGuardar(f, S(d.szObjeto), QStringLiteral("CABECERA_RECTIFICACION"),
                              {{p + QStringLiteral("ORGANO"), QStringLiteral("HACIENDA FORAL")},
                               {p + QStringLiteral("CONC_IMP"), QStringLiteral("IRPF PAGO FRACCIONADO")},
                               {p + QStringLiteral("EJERCICIO"), QVariant(2006)},
                               {p + QStringLiteral("PERIODO"), QStringLiteral("1")}},
                              f.booAlta);
        default:
            return booGuardar(f, S(d.szObjeto), QStringLiteral("RECURSO_IDENTIFICACION"),
                              {{QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("S")},
                               {QStringLiteral("RECU_ORGANO"), QStringLiteral("HACIENDA FORAL")},
                               {QStringLiteral("RECU_NUM_LIQ"), QStringLiteral("L-2006-5")},
                               {QStringLiteral("RECU_CONC_IMP"), QStringLiteral("IRPF PAGO FRACCIONADO")},
                               {QStringLiteral("RECU_EJERCICIO"), QVariant(2006)},
                               {QStringLiteral("RECU_PERIODO"), QStringLiteral("1")}},
                              f.booAlta);
        }
    });
}

// Stores the filer, then the representative if asked for, then the document row that refers to
// them by NIF. The first store that fails makes the form answer false, and the later ones are not
// tried.
Respuesta EntornoHubs::Personas(Documento p_doc, bool p_booRepresentante) {
    return Aceptar([p_doc, p_booRepresentante](FormaVista& f) {
        const DatosDocumento& d = Datos(p_doc);
        const QString strPrimero = S(d.szPrefijo) + S(d.szPrimero);
        const QString strRepre = S(d.szPrefijo) + QStringLiteral("REP_");
        // A missing record, a missing key and an empty value all lead to the default. The record
        // belongs to the hub, so it is read here, while the form is open.
        auto Item = [&](const char* p_szClave, const QString& p_strDefecto) {
            const QString* p = f.pRecurrente ? f.pRecurrente->Item(S(p_szClave)) : nullptr;
            return p && !p->isEmpty() ? *p : p_strDefecto;
        };
        const QString strNif = Item("NIF", QStringLiteral("87654321X"));
        const QString strNom = Item("NOM", QStringLiteral("PEREZ LOPEZ, ANA"));
        // Persons are always stored with both flags true, whereas the document row below follows
        // the hub's own booAlta.
        if (!booGuardar(f, S(d.szObjeto), S(d.szConexionPersona),
                        {{strPrimero + QStringLiteral("NIF"), strNif},
                         {strPrimero + QStringLiteral("NOM"), strNom},
                         {strPrimero + QStringLiteral("VIA"), QStringLiteral("CL MAYOR")}},
                        true, true))
            return false;
        Valores v{{strPrimero + QStringLiteral("NIF"), strNif}};
        if (p_booRepresentante) {
            // The connection name is derived from the filer's: PERSONA_CONTRIBUYENTE_REQ becomes
            // PERSONA_REPRESENTANTE_REQ, and PERSONA_RECURRENTE_RECURSO becomes
            // PERSONA_REPRESENTANTE_RECURSO. Only one of the two replacements finds anything for a
            // given document.
            const QString strConexion = S(d.szConexionPersona).replace(QStringLiteral("CONTRIBUYENTE"), QStringLiteral("REPRESENTANTE"))
                                            .replace(QStringLiteral("RECURRENTE"), QStringLiteral("REPRESENTANTE"));
            if (!booGuardar(f, S(d.szObjeto), strConexion,
                            {{strRepre + QStringLiteral("NIF"), QStringLiteral("11111111H")},
                             {strRepre + QStringLiteral("NOM"), QStringLiteral("ASESORIA LANDA")}},
                            true, true))
                return false;
            v.append({strRepre + QStringLiteral("NIF"), QStringLiteral("11111111H")});
        }
        return booGuardar(f, S(d.szObjeto), S(d.szConexionDocPersonas), v, f.booAlta);
    });
}

// Tied to the appeal, so it takes no document. Completar does not queue it; a test that opens this
// form must add the answer itself.
Respuesta EntornoHubs::Suspension() {
    return Aceptar([](FormaVista& f) {
        return booGuardar(f, QStringLiteral("RECURSO"), QStringLiteral("RECURSO_SOLICITUD"),
                          {{QStringLiteral("RECU_AVAL"), QStringLiteral("N")}}, f.booAlta);
    });
}

// Answers are handed out in queue order, whichever form asks, so they must follow the order in
// which buttons 0 to 3 open the forms. The appeal opens the persons first and the others the
// header first; swapped answers would store a section from the wrong form.
void EntornoHubs::Completar(Documento p_doc, const QString& p_strAlegacion, const QString& p_strDocumentacion) {
    if (p_doc == Documento::Recurso) {
        Responder(Personas(p_doc));
        Responder(Cabecera(p_doc));
    } else {
        Responder(Cabecera(p_doc));
        Responder(Personas(p_doc));
    }
    Responder(AceptarTexto(p_strAlegacion));
    Responder(AceptarTexto(p_strDocumentacion));
    for (int i = 0; i < 4; ++i) Pulsar(p_doc, i);
}

// Opens its own writable connection for this one statement and drops it on return; false means
// that either the opening or the statement failed.
bool EntornoHubs::booSql(const QString& p_strSQL) const {
    plataforma::ConexionSqlite db;
    return db.booAbrir(m_dir.filePath(QStringLiteral("_DA/DA.MDB"))) && db.booEjecutar(p_strSQL);
}

// A failed opening, a failed statement and a missing row all give "<sin fila>", which keeps them
// apart from a stored empty text. The names go into the SQL unquoted, as in SELECT CON_NIF FROM
// CONTESTACION WHERE SECUENCIA = 1, so they must be plain identifiers.
QString EntornoHubs::strColumna(Documento p_doc, const char* p_szColumna, qint32 p_lngSecuencia) const {
    plataforma::ConexionSqlite db;
    plataforma::SentenciaSqlite sen;
    const QString strSQL = QStringLiteral("SELECT %1 FROM %2 WHERE SECUENCIA = %3")
                               .arg(S(p_szColumna), S(Datos(p_doc).szTabla))
                               .arg(p_lngSecuencia);
    if (!db.booAbrir(m_dir.filePath(QStringLiteral("_DA/DA.MDB")), {.booSoloLectura = true}) ||
        !db.booPreparar(strSQL, &sen) || !sen.booPaso())
        return QStringLiteral("<sin fila>");
    return sen.strTexto(0);
}

// Gives -1 when the count cannot be read, so that a failure is not taken for an empty table, which
// gives 0.
qint32 EntornoHubs::lngDocumentos(Documento p_doc) const {
    plataforma::ConexionSqlite db;
    plataforma::SentenciaSqlite sen;
    if (!db.booAbrir(m_dir.filePath(QStringLiteral("_DA/DA.MDB")), {.booSoloLectura = true}) ||
        !db.booPreparar(QStringLiteral("SELECT COUNT(*) FROM ") + S(Datos(p_doc).szTabla), &sen) || !sen.booPaso())
        return -1;
    return sen.strTexto(0).toInt();
}

// The final "-" sends the text to standard output. A program that cannot start or does not end
// within the time limit gives an empty string, so a test should look for expected text and not
// only for the absence of some.
QString EntornoHubs::strTextoPdf(const QString& p_strPdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strPdf, QStringLiteral("-")});
    if (!p.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Lines are trimmed, so comparisons ignore the indentation and padding of the layout.
QStringList EntornoHubs::lstLineasTrabajo(int p_intTrabajo) const {
    QStringList lst;
    for (const auto& l : m_impreso.lstLineas)
        if (l.intTrabajo == p_intTrabajo) lst.append(l.strTexto.trimmed());
    return lst;
}

}  // namespace pruebas_hubs
