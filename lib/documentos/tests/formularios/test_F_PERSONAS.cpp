// The persons form of the three documents: what it shows (handed-in records the first time, the stored
// document afterwards), the bank row of the appeal only, the NIF boxes put right on leaving, and one
// acceptance stored as one transaction: the persons by NIF and the document's row, all or nothing.

#include "entorno_formularios.h"

#include "documentos/F_PERSONAS.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/BaseSqlite.h"
#include "tests/soporte/caja_delante.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

using namespace pruebas_formularios;
using acciones_ventanas::Escribir;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;
using documentos::RegistroPersona;
using gestor_pantallas::ctlTextBox;

constexpr char kVentana[] = "F_PERSONAS";
// The blue background of the box that has the focus, as lngBackColor gives it (blue in the high byte).
constexpr qint32 kColorFoco = 0xFF0000;

RegistroPersona Persona(std::initializer_list<std::pair<const char*, const char*>> p_lst) {
    RegistroPersona col;
    for (const auto& [szClave, szValor] : p_lst) col.Add(strU(szValor), QString::fromLatin1(szClave));
    documentos::PRINCIPAL::CompletarPersona(col);
    return col;
}

ctlTextBox* Caja(QDialog& p_dlg, int p_int) {
    return Control<ctlTextBox>(p_dlg, QStringLiteral("txt_%1").arg(p_int).toLatin1().constData());
}

template <typename C>
class Personas {
public:
    Ejecucion<C> run;
    RegistroPersona colRecurrente;
    RegistroPersona colRepresentante;
    QString strTipo;
    int intAlto = 0;

    explicit Personas(const char* p_szTipo) : strTipo(QString::fromLatin1(p_szTipo)) {}
    bool Mostrar(std::initializer_list<plataforma::AccionVentana> p_lst, bool p_booAlta = true, const char* p_szIdioma = "C") {
        run.Actuar(p_lst);
        documentos::F_PERSONAS frm;
        frm.strIdioma(QString::fromLatin1(p_szIdioma));
        frm.booAlta(p_booAlta);
        frm.PasarClase(run.ctl, strTipo);
        frm.colRecurrente(colRecurrente);
        frm.colRepresentante(colRepresentante);
        frm.MostrarModal();
        intAlto = frm.height();
        return frm.booAceptar();
    }
    QString Persona(const char* p_szNIF) {
        return run.strValor(QStringLiteral("SELECT NOMBRE || '|' || IFNULL(CPO, '') FROM PERSONAS WHERE NIF = '%1'")
                                .arg(QString::fromLatin1(p_szNIF)));
    }
    QString Contar(const char* p_szTabla) {
        return run.strValor(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(p_szTabla));
    }
};

// The answer started for a filer: the filer's record as handed in (its lower-case NIF as given), its NIF
// locked, the representative's frame empty, no bank row and a window the bank row shorter than the
// appeal's.
TEST(F_PERSONAS, PrimeraVezConContribuyenteMuestraSuRegistroSinFilaDeBanco) {
    Personas<documentos::clsRequerimiento> p("REQUERIMIENTO");
    ASSERT_TRUE(p.run.booIniciar()) << Titulos(p.run.msg).toStdString();
    p.colRecurrente = Persona({{"NIF", "12345678z"}, {"NOM", "PEREZ LOPEZ, ANA"}, {"CPO", "1005"}, {"EMAIL", "ana@correo.es"}});
    p.Mostrar({Mirar(kVentana,
                     [](QDialog& p_dlg) {
                         EXPECT_EQ(Caja(p_dlg, 4)->Text(), QStringLiteral("12345678z"));
                         EXPECT_FALSE(Caja(p_dlg, 4)->isEnabled());
                         EXPECT_EQ(Caja(p_dlg, 5)->Text(), QStringLiteral("PEREZ LOPEZ, ANA"));
                         EXPECT_EQ(Caja(p_dlg, 9)->Text(), QStringLiteral("1005"));
                         EXPECT_EQ(Caja(p_dlg, 13)->Text(), QStringLiteral("ana@correo.es"));
                         EXPECT_TRUE(Caja(p_dlg, 6)->Text().isEmpty());
                         for (int i : {14, 15, 19, 23}) EXPECT_TRUE(Caja(p_dlg, i)->Text().isEmpty()) << i;
                         for (int i = 0; i <= 3; ++i) EXPECT_FALSE(Caja(p_dlg, i)->isVisible()) << i;
                         EXPECT_FALSE(Control<QLabel>(p_dlg, "lbl_20")->isVisible());
                         EXPECT_EQ(Control<QGroupBox>(p_dlg, "fra_1")->title(), QStringLiteral("Contribuyente"));
                     }),
               Foto(QStringLiteral("F_REQ_PERSONAS_C")), Pulsar(kVentana, "cmd_1")});
    EXPECT_EQ(p.run.msg->Count(), 0) << Titulos(p.run.msg).toStdString();
    const int intAltoRequerimiento = p.intAlto;
    p.Mostrar({Foto(QStringLiteral("F_REQ_PERSONAS_E")), Pulsar(kVentana, "cmd_1")}, true, "E");

    Personas<documentos::clsRecurso> r("RECURSO");
    ASSERT_TRUE(r.run.booIniciar());
    r.Mostrar({Mirar(kVentana,
                     [](QDialog& p_dlg) {
                         EXPECT_TRUE(Caja(p_dlg, 4)->isEnabled());
                         for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Caja(p_dlg, i)->isVisible()) << i;
                         EXPECT_TRUE(Control<QLabel>(p_dlg, "lbl_20")->isVisible());
                         EXPECT_EQ(Control<QGroupBox>(p_dlg, "fra_1")->title(), QStringLiteral("Recurrente"));
                     }),
               Foto(QStringLiteral("F_RECU_PERSONAS_C")), Pulsar(kVentana, "cmd_1")});
    EXPECT_EQ(r.intAlto - intAltoRequerimiento, 30);
    r.Mostrar({Foto(QStringLiteral("F_RECU_PERSONAS_E")), Pulsar(kVentana, "cmd_1")}, true, "E");
    EXPECT_EQ(r.run.msg->Count(), 0) << Titulos(r.run.msg).toStdString();
}

// A typed NIF is trimmed, put in capitals and, up to eight characters, filled with zeros when its box
// is left; a valid or an invalid one alike, with no box.
TEST(F_PERSONAS, LosNIFTecleadosSeCompletanAlSalirDeSuCaja) {
    struct Caso {
        const char* szTecleado;
        const char* szMostrado;
    };
    const Caso kCasos[] = {
        {"1234567a", "01234567A"},  // seven digits and a letter: one zero
        {"12345", "00012345"},      // five digits: three zeros, eight digits
        {"x123y", "X0000123Y"},     // letter, three digits, letter: four zeros after the first letter
        {"12345678z", "12345678Z"}, // nine characters: only upper case
    };
    Personas<documentos::clsRectificacion> p("RECTIFICACION");
    ASSERT_TRUE(p.run.booIniciar());
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szTecleado);
        p.Mostrar({Activar(), Escribir(kVentana, "txt_4", QString::fromLatin1(c.szTecleado)),
                   Escribir(kVentana, "txt_14", QString::fromLatin1(c.szTecleado)),
                   Escribir(kVentana, "txt_5", QStringLiteral("X")),
                   Mirar(kVentana,
                         [&](QDialog& p_dlg) {
                             EXPECT_EQ(Caja(p_dlg, 4)->Text(), QString::fromLatin1(c.szMostrado));
                             EXPECT_EQ(Caja(p_dlg, 14)->Text(), QString::fromLatin1(c.szMostrado));
                         }),
                   Pulsar(kVentana, "cmd_1")});
    }
    EXPECT_EQ(p.run.msg->Count(), 0) << Titulos(p.run.msg).toStdString();
    for (const char* szIdioma : {"C", "E"})
        p.Mostrar({Foto(QStringLiteral("F_REC_PERSONAS_") + QString::fromLatin1(szIdioma)), Pulsar(kVentana, "cmd_1")}, true,
                  szIdioma);
}

// A blank representative's NIF writes the filer's row and the document's row only, even with text in the
// representative's staircase and door (the only boxes that validation lets through without a NIF); the
// filer's NIF already in PERSONAS updates its row. A second opening
// shows the stored document, not the records handed in.
TEST(F_PERSONAS, SinRepresentanteSoloElContribuyenteYElDocumentoYUnNIFExistenteSeActualiza) {
    Personas<documentos::clsRequerimiento> p("REQUERIMIENTO");
    ASSERT_TRUE(p.run.booIniciar());
    ASSERT_TRUE(p.run.booSql(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'NOMBRE VIEJO')")));
    p.colRecurrente = Persona({{"NIF", "12345678Z"}, {"NOM", "PEREZ LOPEZ, ANA"}});
    EXPECT_TRUE(p.Mostrar({Activar(), Escribir(kVentana, "txt_5", QStringLiteral("perez nuevo")),
                           Escribir(kVentana, "txt_26", QStringLiteral("b")),
                           Escribir(kVentana, "txt_27", QStringLiteral("izda")), Pulsar(kVentana, "cmd_0")}));
    EXPECT_EQ(p.run.msg->Count(), 0) << Titulos(p.run.msg).toStdString();
    EXPECT_EQ(p.Contar("PERSONAS"), QStringLiteral("1"));
    EXPECT_EQ(p.Persona("12345678Z"), QStringLiteral("PEREZ NUEVO|"));
    EXPECT_EQ(p.run.strValor(QStringLiteral("SELECT SECUENCIA || '|' || CON_NIF || '|' || IFNULL(REP_NIF, '-') FROM REQUERIMIENTO")),
              QStringLiteral("1|12345678Z|-"));
    EXPECT_FALSE(p.run.ctl.booPrimeraVez());

    p.colRecurrente = Persona({{"NIF", "12345678Z"}, {"NOM", "OTRO NOMBRE"}});
    p.Mostrar({Mirar(kVentana, [](QDialog& p_dlg) { EXPECT_EQ(Caja(p_dlg, 5)->Text(), QStringLiteral("PEREZ NUEVO")); }),
               Pulsar(kVentana, "cmd_1")},
              false);
}

// The representative's row goes in with the filer's; its postcode, a whole number, shows its leading
// zero again when the document is reopened. The appeal keeps the bank account in its own row.
TEST(F_PERSONAS, ElRepresentanteYElBancoDelRecursoSeGuardanYVuelven) {
    Personas<documentos::clsRecurso> p("RECURSO");
    ASSERT_TRUE(p.run.booIniciar());
    EXPECT_TRUE(p.Mostrar({Activar(), Escribir(kVentana, "txt_4", QStringLiteral("11111111H")),
                           Escribir(kVentana, "txt_5", QStringLiteral("GOMEZ")),
                           Escribir(kVentana, "txt_14", QStringLiteral("87654321X")),
                           Escribir(kVentana, "txt_15", QStringLiteral("ASESORIA")),
                           Escribir(kVentana, "txt_16", QStringLiteral("CALLE MAYOR")),
                           Escribir(kVentana, "txt_19", QStringLiteral("01005")),
                           Escribir(kVentana, "txt_20", QStringLiteral("GASTEIZ")),
                           Escribir(kVentana, "txt_21", QStringLiteral("ARABA")),
                           Escribir(kVentana, "txt_0", QStringLiteral("2095")), Escribir(kVentana, "txt_1", QStringLiteral("0611")),
                           Escribir(kVentana, "txt_2", QStringLiteral("06")),
                           Escribir(kVentana, "txt_3", QStringLiteral("1234567890")), Pulsar(kVentana, "cmd_0")}));
    EXPECT_EQ(p.run.msg->Count(), 0) << p.run.msg->Ultimo().strTexto.toStdString();
    EXPECT_EQ(p.Persona("87654321X"), QStringLiteral("ASESORIA|1005"));
    EXPECT_EQ(p.run.strValor(QStringLiteral("SELECT REC_NIF || '|' || REP_NIF || '|' || CODENT || CODSUC || DIGCON || NUMCTA "
                                            "FROM RECURSO WHERE SECUENCIA = 1")),
              QStringLiteral("11111111H|87654321X|20950611061234567890"));
    p.Mostrar({Mirar(kVentana,
                     [](QDialog& p_dlg) {
                         EXPECT_EQ(Caja(p_dlg, 14)->Text(), QStringLiteral("87654321X"));
                         EXPECT_EQ(Caja(p_dlg, 19)->Text(), QStringLiteral("01005"));
                         EXPECT_EQ(Caja(p_dlg, 3)->Text(), QStringLiteral("1234567890"));
                     }),
               Pulsar(kVentana, "cmd_1")},
              false);
}

// A document row that cannot be written undoes the persons' rows of the same acceptance: PERSONAS is as
// it was, the persons still come from the handed records next time, and the form stays open.
TEST(F_PERSONAS, SiLaFilaDelDocumentoFallaPERSONASQuedaComoEstaba) {
    Personas<documentos::clsRequerimiento> p("REQUERIMIENTO");
    ASSERT_TRUE(p.run.booIniciar());
    ASSERT_TRUE(p.run.booSql(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'NOMBRE VIEJO');"
        "CREATE TRIGGER sin_documentos BEFORE INSERT ON REQUERIMIENTO BEGIN SELECT RAISE(ABORT, 'prohibido'); END")));
    p.colRecurrente = Persona({{"NIF", "12345678Z"}, {"NOM", "NOMBRE NUEVO"}});
    bool booAbierta = false;
    EXPECT_FALSE(p.Mostrar({Activar(), Escribir(kVentana, "txt_14", QStringLiteral("87654321X")),
                            Escribir(kVentana, "txt_15", QStringLiteral("ASESORIA")), Pulsar(kVentana, "cmd_0"),
                            Mirar(kVentana, [&](QDialog& p_dlg) { booAbierta = p_dlg.isVisible(); }), Pulsar(kVentana, "cmd_1")}));
    EXPECT_TRUE(booAbierta);
    EXPECT_GE(p.run.msg->Count(), 1);
    EXPECT_EQ(p.Contar("PERSONAS"), QStringLiteral("1"));
    EXPECT_EQ(p.Persona("12345678Z"), QStringLiteral("NOMBRE VIEJO|"));
    EXPECT_EQ(p.Contar("REQUERIMIENTO"), QStringLiteral("0"));
    EXPECT_TRUE(p.run.ctl.booPrimeraVez());
    EXPECT_EQ(p.run.ctl.lngSecuencia(), 1);
}

// A NIF that fails validation, or a database held by another run: the reason in a box, nothing
// written, the entries left as typed.
TEST(F_PERSONAS, ValidacionFallidaOBaseOcupadaNoEscribenNada) {
    Personas<documentos::clsRectificacion> p("RECTIFICACION");
    ASSERT_TRUE(p.run.booIniciar());
    QString strNombre;
    EXPECT_FALSE(p.Mostrar({Activar(), Escribir(kVentana, "txt_4", QStringLiteral("12345678A")),
                            Escribir(kVentana, "txt_5", QStringLiteral("GOMEZ")), Pulsar(kVentana, "cmd_0"),
                            Mirar(kVentana, [&](QDialog& p_dlg) { strNombre = Caja(p_dlg, 5)->Text(); }),
                            Pulsar(kVentana, "cmd_1")}));
    ASSERT_EQ(p.run.msg->Count(), 1) << Titulos(p.run.msg).toStdString();
    EXPECT_TRUE(p.run.msg->Ultimo().strTexto.startsWith(QStringLiteral("El NIF no es correcto")));
    EXPECT_EQ(strNombre, QStringLiteral("GOMEZ"));

    p.run.msg->Limpiar();
    plataforma::ConexionSqlite otra;
    ASSERT_TRUE(otra.booAbrir(p.run.inst.strBaseDatos()));
    ASSERT_TRUE(otra.booComenzar());
    p.run.ctl.Var().objInterfazAlmacenamiento->Dtb()->fijarEspera(50);
    EXPECT_FALSE(p.Mostrar({Activar(), Escribir(kVentana, "txt_4", QStringLiteral("12345678Z")),
                            Escribir(kVentana, "txt_5", QStringLiteral("GOMEZ")), Pulsar(kVentana, "cmd_0"),
                            Mirar(kVentana, [&](QDialog& p_dlg) { strNombre = Caja(p_dlg, 4)->Text(); }),
                            Pulsar(kVentana, "cmd_1")}));
    ASSERT_EQ(p.run.msg->Count(), 1) << Titulos(p.run.msg).toStdString();
    EXPECT_EQ(p.run.msg->Ultimo().strTitulo, QStringLiteral("Guardar persona"));
    EXPECT_EQ(strNombre, QStringLiteral("12345678Z"));
    ASSERT_TRUE(otra.booDeshacer());
    EXPECT_EQ(p.Contar("PERSONAS"), QStringLiteral("0"));
    EXPECT_EQ(p.Contar("RECTIFICACION"), QStringLiteral("0"));
    EXPECT_TRUE(p.run.ctl.booPrimeraVez());
}

// A check that fails on acceptance, taken by its access key from the last box typed: the box of the error
// has the focus and the focus colour once the form is active again after the message box, and no other
// box keeps it. The box in front stands for the real message box, which takes the activation away.
TEST(F_PERSONAS, TrasElAvisoDeUnaComprobacionSoloLaCajaEnfocadaTieneElColorDeFoco) {
    struct Caso {
        const char* szTipo;
        std::vector<std::pair<const char*, const char*>> lstTecleo;  // in order; the last keeps the focus
        const char* szCajaError;
        const char* szAviso;
    };
    const Caso kCasos[] = {
        {"RECTIFICACION", {{"txt_4", "12345678A"}, {"txt_5", "GOMEZ"}}, "txt_4", "El NIF no es correcto"},
        {"REQUERIMIENTO", {{"txt_4", "12345678Z"}, {"txt_6", "CALLE MAYOR"}}, "txt_5", "Falta un dato obligatorio"},
        {"RECURSO", {{"txt_4", "11111111H"}, {"txt_5", "GOMEZ"}, {"txt_14", "87654321A"}, {"txt_15", "ASESORIA"}},
         "txt_14", "El NIF no es correcto"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szTipo);
        soporte_pruebas::CajaDelante caja;
        std::vector<plataforma::AccionVentana> lst = {Activar()};
        for (const auto& [szCaja, szTexto] : c.lstTecleo) lst.push_back(Escribir(kVentana, szCaja, strU(szTexto)));
        lst.push_back(Hacer([&](QDialog& p_dlg) {
            // Aceptar by its access key, so that the box typed last keeps the focus until the check.
            const QKeySequence tecla = QKeySequence::mnemonic(Control<QPushButton>(p_dlg, "cmd_0")->text());
            // Through the window system, as a key pressed at the keyboard comes, so that the access key is found.
            QTest::keyClick(p_dlg.windowHandle(), tecla[0].key(), Qt::AltModifier);
            // The key presses the button, whose click follows.
            EXPECT_TRUE(QTest::qWaitFor([&] { return caja.booTapada(); }, soporte_pruebas::kMsGuardaCuelgue));
        }));
        lst.push_back(Hacer([&](QDialog& p_dlg) {
            ASSERT_TRUE(caja.booTapada()) << "no box was shown";
            caja.Destapar(p_dlg);
            auto* pEnfocada = qobject_cast<ctlTextBox*>(QApplication::focusWidget());
            ASSERT_TRUE(pEnfocada);
            EXPECT_EQ(pEnfocada->objectName(), QString::fromLatin1(c.szCajaError));
            for (ctlTextBox* pCaja : p_dlg.findChildren<ctlTextBox*>())
                EXPECT_EQ(pCaja->lngBackColor() == kColorFoco, pCaja == pEnfocada) << pCaja->objectName().toStdString();
        }));
        lst.push_back(Foto(QStringLiteral("F_PERSONAS_AVISO_") + QString::fromLatin1(c.szTipo)));
        lst.push_back(Pulsar(kVentana, "cmd_1"));
        const auto Mostrar = [&](auto& p) {
            ASSERT_TRUE(p.run.booIniciar());
            // Over the run's own recorder.
            plataforma::ServicioEnUso<plataforma::IServicioMensajes, soporte_pruebas::RegistroConPaso> cajas;
            cajas->fnAlMostrar = [&] { caja.Tapar(); };
            for (const plataforma::AccionVentana& accion : lst) p.run.guion->Actuar(accion);
            documentos::F_PERSONAS frm;
            frm.strIdioma(QStringLiteral("C"));
            frm.booAlta(true);
            frm.PasarClase(p.run.ctl, p.strTipo);
            frm.MostrarModal();
            EXPECT_FALSE(frm.booAceptar());
            ASSERT_EQ(cajas->Count(), 1) << soporte_pruebas::lstTitulos(*cajas).join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(cajas->Ultimo().strTexto.startsWith(QString::fromLatin1(c.szAviso)))
                << cajas->Ultimo().strTexto.toStdString();
        };
        if (qstrcmp(c.szTipo, "RECTIFICACION") == 0) {
            Personas<documentos::clsRectificacion> p(c.szTipo);
            Mostrar(p);
        } else if (qstrcmp(c.szTipo, "REQUERIMIENTO") == 0) {
            Personas<documentos::clsRequerimiento> p(c.szTipo);
            Mostrar(p);
        } else {
            Personas<documentos::clsRecurso> p(c.szTipo);
            Mostrar(p);
        }
    }
}

// A kind that is not the controller's leaves the form without a document: it shows its failure and
// stores nothing.
TEST(F_PERSONAS, UnTipoQueNoEsElDelControladorSeIgnora) {
    Personas<documentos::clsRequerimiento> p("RECURSO");
    ASSERT_TRUE(p.run.booIniciar());
    EXPECT_FALSE(p.Mostrar({Pulsar(kVentana, "cmd_0"), Pulsar(kVentana, "cmd_1")}));
    EXPECT_GE(p.run.msg->Count(), 1);
    EXPECT_EQ(p.Contar("REQUERIMIENTO"), QStringLiteral("0"));
}

}  // namespace

namespace {

// A lookup of the person that fails stops the acceptance with the data layer's reason, before any row
// is written, rather than insert a row that may exist.
TEST(F_PERSONAS, SiNoSePuedeSaberSiLaPersonaExisteNoSeGuardaNada) {
    Personas<documentos::clsRequerimiento> p("REQUERIMIENTO");
    ASSERT_TRUE(p.run.booIniciar());
    ASSERT_TRUE(p.run.booSql(QStringLiteral("ALTER TABLE PERSONAS RENAME TO PERSONAS_APARTE")));
    p.colRecurrente = Persona({{"NIF", "12345678Z"}, {"NOM", "PEREZ"}});
    bool booAbierta = false;
    EXPECT_FALSE(p.Mostrar({Pulsar(kVentana, "cmd_0"), Mirar(kVentana, [&](QDialog& p_dlg) { booAbierta = p_dlg.isVisible(); }),
                            Pulsar(kVentana, "cmd_1")}));
    EXPECT_TRUE(booAbierta);
    ASSERT_EQ(p.run.msg->Count(), 1) << Titulos(p.run.msg).toStdString();
    EXPECT_EQ(p.run.msg->Ultimo().strTitulo, QStringLiteral("Existe persona"));
    EXPECT_TRUE(p.run.msg->Ultimo().strTexto.contains(QStringLiteral("PERSONAS"))) << p.run.msg->Ultimo().strTexto.toStdString();
    EXPECT_EQ(p.Contar("REQUERIMIENTO"), QStringLiteral("0"));
    EXPECT_EQ(p.Contar("PERSONAS_APARTE"), QStringLiteral("0"));
    EXPECT_TRUE(p.run.ctl.booPrimeraVez());
}

// The hubs reach the forms only through the library's factory, which makes the real ones.
TEST(FabricaFormularios, DaLosFormulariosDeLaLibreria) {
    documentos::IFabricaFormulariosDocumentos& fab = documentos::FabricaFormularios();
    QWidget hub;
    const auto Nombre = [](const auto& p_frm) {
        const auto* pDlg = dynamic_cast<const QDialog*>(p_frm.get());
        return pDlg ? pDlg->objectName() : QString();
    };
    EXPECT_EQ(Nombre(fab.F_CAB_REQ(&hub)), QStringLiteral("F_CAB_REQ"));
    EXPECT_EQ(Nombre(fab.F_CAB_REC(&hub)), QStringLiteral("F_CAB_REC"));
    EXPECT_EQ(Nombre(fab.F_IDENTIFICACION(&hub)), QStringLiteral("F_IDENTIFICACION"));
    EXPECT_EQ(Nombre(fab.F_SOL_SUSPENSION(&hub)), QStringLiteral("F_SOL_SUSPENSION"));
    EXPECT_EQ(Nombre(fab.F_PERSONAS(&hub)), QStringLiteral("F_PERSONAS"));
    const auto frmEditor = fab.F_ALEG_DOCU(&hub);
    EXPECT_EQ(Nombre(frmEditor), QStringLiteral("F_ALEG_DOCU"));
    EXPECT_EQ(dynamic_cast<const QDialog*>(frmEditor.get())->parentWidget(), &hub);
}

}  // namespace
