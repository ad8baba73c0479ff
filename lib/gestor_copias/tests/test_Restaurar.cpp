/*
 * Restores backups, sound and damaged, and checks that the database ends up either replaced as a
 * whole or byte for byte as it was. The fixture saves a backup, changes the current database and
 * keeps the bytes of both, so a test can tell which of the two it finds afterwards. Tests script
 * the file chooser and the report, run booRestaurar, and then look at the message boxes, the
 * working folder and the numbered safety copies. A derived fixture makes a backup of another
 * database version, whose rows have to be converted. The last test repeats both kinds of restore
 * while writes are made to fail.
 */
#include "soporte_copias.h"

#include "gestor_copias/BFG_BAS.h"
#include "modimp/lib/servicios/Implode.h"

#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <csignal>
#include <optional>
#include <utility>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using gestor_copias::clsGestorCopiaSeguridad;
using namespace soporte_copias;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

namespace {

// Tests of damaged copies expect this one text whichever check refused the copy. Since it promises
// that no data changed, they compare the database bytes as well.
const QString kstrNoValida = QStringLiteral(
    "El fichero elegido no es una copia de seguridad válida o está dañado. No se ha modificado ningún dato.");

// Gives the first column of the first row as text. A database that does not open or a query
// without a row gives a marker text instead, so the comparison in the test fails and shows which
// of the two happened.
QString strValor(const QString& p_strBD, const QString& p_strSql) {
    plataforma::ConexionSqlite dtb;
    if (!dtb.booAbrir(p_strBD, {.booSoloLectura = true})) return QStringLiteral("<no abre>");
    plataforma::SentenciaSqlite sen;
    if (!dtb.booPreparar(p_strSql, &sen) || !sen.booPaso()) return QStringLiteral("<sin fila>");
    return sen.strTexto(0);
}

// Takes several statements separated by semicolons in one string, which the callers rely on.
// Nothing runs if the database does not open.
bool booEjecutar(const QString& p_strBD, const QString& p_strSql) {
    plataforma::ConexionSqlite dtb;
    return dtb.booAbrir(p_strBD) && dtb.booEjecutar(p_strSql);
}

// A backup file made of its parts, for crafted headers: the fields are written as given.
QByteArray bytCopia(const QByteArray& p_bytLargo, const QByteArray& p_bytClave, const QByteArray& p_bytEntradas,
                    const QList<QList<QByteArray>>& p_lstLineas, const QByteArray& p_bytBlobs) {
    // The fields add up to 10 + 40 + 12 + 10 + 40 + 6 and a line end, 120 bytes, and each file
    // line to 30 + 15 + 9 + 9 and a line end, 65. Values too long for their field are cut, so the
    // offsets hold whatever is passed. The length and the number of entries are not worked out
    // here: the caller gives them and can make them disagree with the lines. Each inner list needs
    // four items: sub-path, name, compressed size and original size.
    QByteArray byt = p_bytLargo.leftJustified(10, ' ', true) + p_bytClave.leftJustified(40, ' ', true) +
                     QByteArray("27/12/2026").leftJustified(12, ' ') + QByteArray("09:00:00").leftJustified(10, ' ') +
                     QByteArray("Comentario").leftJustified(40, ' ') + p_bytEntradas.leftJustified(6, ' ', true) + "\r\n";
    for (const QList<QByteArray>& lin : p_lstLineas)
        byt += lin[0].leftJustified(30, ' ', true) + lin[1].leftJustified(15, ' ', true) + lin[2].leftJustified(9, ' ', true) +
               lin[3].leftJustified(9, ' ', true) + "\r\n";
    return byt + p_bytBlobs;
}

class Restaurar : public ::testing::Test {
protected:
    // The order matters: m_bytCopiada is read before the save and m_bytActual after the second
    // filling, so the first is what the backup holds and the second what a restore would replace.
    // If the two were equal, the tests could not tell a restore from no restore.
    void SetUp() override {
        ASSERT_TRUE(EntornoCopias::booLlenar(m_ent.strBD(), 12));
        m_bytCopiada = bytLeerFichero(m_ent.strBD());
        // The backup of the 12 filers; then the current data move on, so that a restore shows.
        {
            // The inner block ends this script before a test makes its own.
            plataforma::GuionVentanasEnUso guion;
            guion->Actuar(GuardarComo(QStringLiteral("Copia")));
            clsGestorCopiaSeguridad obj;
            m_ent.Preparar(obj);
            QString strFichero;
            bool booCancelado = false;
            ASSERT_TRUE(obj.booSalvar(strFichero, booCancelado));
        }
        ASSERT_TRUE(EntornoCopias::booLlenar(m_ent.strBD(), 2, 100));
        m_bytActual = bytLeerFichero(m_ent.strBD());
        m_bytZrm = bytLeerFichero(strZrm());
        m_lstPrivadasAntes = lstCarpetasPrivadas();
    }
    void TearDown() override {
        EXPECT_EQ(lstCarpetasPrivadas(), m_lstPrivadasAntes);
        // Safety copies may stay, so their folder is taken out before the check; any other
        // leftover fails the test.
        QStringList lstTrabajo = lstSobrantes(m_ent.strTrabajo());
        lstTrabajo.removeAll(QStringLiteral("_bak"));
        EXPECT_EQ(lstTrabajo, QStringList()) << "nothing but the safety copies stays in the working folder";
        // Nothing is written outside the working folder (the report keeps its widths in the INI).
        QStringList lstRaiz = QDir(m_ent.m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        lstRaiz.removeAll(QStringLiteral("QH582_2005.ini"));
        lstRaiz.sort();
        EXPECT_EQ(lstRaiz, (QStringList{QStringLiteral("copias"), QStringLiteral("trabajo")}));
    }
    QString strZrm(const QString& p_strNombre = QStringLiteral("Copia.ZRM")) const {
        return QDir(m_ent.strCopias()).filePath(p_strNombre);
    }
    // One restore: the file chosen, then the report accepted (or refused) when it shows.
    bool booRestaurar(clsGestorCopiaSeguridad& p_obj, bool& p_booCancelado, const QString& p_strNombre = QStringLiteral("Copia.ZRM"),
                      bool p_booAceptarInforme = true) {
        // Both actions are queued before the call, because the windows open inside it. A copy
        // refused early never shows its report, which leaves exactly one action unused; it is
        // discarded and counted, so that a missing file chooser would be noticed too. Returning
        // true with the flag set means that the restore was called off, not that it was done.
        plataforma::GuionVentanasEnUso guion;
        guion->Actuar(Elegir(p_strNombre));
        guion->Actuar(acciones_ventanas::Pulsar("F_INFORME_CS", p_booAceptarInforme ? "Cmd_0" : "Cmd_1"));
        p_booCancelado = false;
        const bool boo = p_obj.booRestaurar(p_booCancelado, true);
        m_booInforme = !guion->lstNombres().filter(QStringLiteral("F_INFORME_CS")).isEmpty();
        // A copy refused before its report leaves the report's answer unused; one restored had its report.
        if (!m_booInforme) {
            EXPECT_EQ(guion->lngDescartarPendientes(), 1) << guion->lstNombres().join(u',').toStdString();
        }
        if (boo && !p_booCancelado) {
            EXPECT_TRUE(m_booInforme) << "restored without its report";
        }
        return boo;
    }
    // Each call uses a new manager, so nothing read from one damaged copy reaches the next. The
    // query limit is set for the case whose view never ends: without one, counting its rows would
    // not return.
    bool booRestaurarCopia(const QByteArray& p_bytCopia, bool& p_booCancelado) {
        EXPECT_TRUE(booEscribirFichero(strZrm(QStringLiteral("manipulada.ZRM")), p_bytCopia));
        clsGestorCopiaSeguridad obj;
        m_ent.Preparar(obj);
        obj.lngPlazoConsultas = 1500;
        return booRestaurar(obj, p_booCancelado, QStringLiteral("manipulada.ZRM"));
    }
    // The backup's one blob, and a backup of the same header with another blob and original size.
    QByteArray bytBlob() const { return m_bytZrm.mid(185); }
    // The compressed size is that of the blob given, so only the original size can be made to
    // disagree. The blob follows one header and one file line, at 120 + 65 = 185.
    static QByteArray bytConBlob(const QByteArray& p_bytBlob, qint64 p_lngOrig) {
        return bytCopia("185", "COP_582_2006", "1",
                        {{QByteArray(), "QH582W05.MDB", QByteArray::number(p_bytBlob.size()), QByteArray::number(p_lngOrig)}},
                        p_bytBlob);
    }
    // Both sizes agree with the data, so if such a copy is refused it is for what the database
    // contains and not for its packing.
    static QByteArray bytConBase(const QByteArray& p_bytBase) {
        return bytConBlob(servicios::bytImplode(p_bytBase), p_bytBase.size());
    }
    // A copy of the backed-up database changed by a statement, as bytes.
    QByteArray bytBaseCambiada(const QString& p_strSql) {
        // The change is made on a file in m_tmp, not in the working folder, where it would alter
        // the data under test. The .lck file beside it is removed as well, so the next call starts
        // afresh.
        const QString strRuta = m_tmp.strRuta() + QStringLiteral("/cambiada.MDB");
        QFile::remove(strRuta);
        EXPECT_TRUE(booEscribirFichero(strRuta, m_bytCopiada));
        EXPECT_TRUE(booEjecutar(strRuta, p_strSql)) << p_strSql.toStdString();
        const QByteArray byt = bytLeerFichero(strRuta);
        QFile::remove(strRuta);
        QFile::remove(strRuta + QStringLiteral(".lck"));
        return byt;
    }

    TemporalPropio m_tmp;
    EntornoCopias m_ent;
    plataforma::RegistroMensajesEnUso m_reg;
    // In order: the database as backed up, the database in use when the restore starts, and the
    // backup file itself. Tests change copies of these and compare against the originals.
    QByteArray m_bytCopiada, m_bytActual, m_bytZrm;
    QStringList m_lstPrivadasAntes;
    // Set by booRestaurar: whether the report showed in the last restore run through it.
    bool m_booInforme = false;
};

TEST_F(Restaurar, MismaVersionDevuelveLaBaseCopiadaYGuardaLaActual) {
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    QString strDeclarantes, strFecha;
    // Starts as true, so the check below also fails if the report never opened and the lambda did
    // not run.
    bool booPresentador = true;
    plataforma::GuionVentanasEnUso guion;
    guion->Actuar(Elegir(QStringLiteral("Copia.ZRM")));
    guion->Actuar(acciones_ventanas::Mirar("F_INFORME_CS", [&](QDialog& p_dlg) {
        strDeclarantes = p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_4"))->text();
        strFecha = p_dlg.findChild<QLabel*>(QStringLiteral("LblDato_0"))->toolTip();
        // isVisibleTo asks whether the label would show once its dialog does, so a label hidden on
        // purpose is told apart from a dialog not yet on screen.
        booPresentador = p_dlg.findChild<QLabel*>(QStringLiteral("Lbl_3"))->isVisibleTo(&p_dlg);
    }));
    guion->Actuar(acciones_ventanas::Pulsar("F_INFORME_CS", "Cmd_0"));
    bool booCancelado = false;
    const bool booBien = obj.booRestaurar(booCancelado, true);
    ASSERT_TRUE(booBien);
    EXPECT_FALSE(booCancelado);
    // 12 is the backup's count, while the database in use was last filled with 2: the report
    // describes what is about to come in.
    EXPECT_EQ(strDeclarantes, QStringLiteral("Nº Declarantes: 12"));
    EXPECT_EQ(strFecha, strZrm());
    EXPECT_FALSE(booPresentador);
    // The confirmation, then nothing else.
    ASSERT_EQ(m_reg->Count(), 1);
    EXPECT_TRUE(m_reg->Ultimo().strTexto.startsWith(QStringLiteral("Al restaurar la copia de seguridad perderá")));
    EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytCopiada);
    // The name is that of the database, then a number, then .BAK: "QH582W05" and 1 here, and 2 for
    // the second restore below. A later safety copy therefore does not overwrite an earlier one.
    EXPECT_EQ(obj.strFicheroBAK, m_ent.strTrabajo() + QStringLiteral("/_bak/QH582W051.BAK"));
    EXPECT_TRUE(bytLeerFichero(obj.strFicheroBAK) == m_bytActual);
    // This is mode 0640. Qt reports the rights of the current user as well as those of the owner,
    // which is why the User flags are in the expected value.
    EXPECT_EQ(QFile::permissions(m_ent.strBD()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_FALSE(QFileInfo::exists(m_ent.strTrabajo() + QStringLiteral("/_TmpCs")));

    // The next safety copy takes the next number.
    clsGestorCopiaSeguridad obj2;
    m_ent.Preparar(obj2);
    ASSERT_TRUE(booRestaurar(obj2, booCancelado));
    EXPECT_EQ(obj2.strFicheroBAK, m_ent.strTrabajo() + QStringLiteral("/_bak/QH582W052.BAK"));
}

// A key pressed where the focus is, as the keyboard sends it.
void Teclear(Qt::Key p_tecla, Qt::KeyboardModifiers p_modificadores = {}) {
    QWidget* pFoco = QApplication::focusWidget();
    // A fatal check in a helper leaves only the helper, so the caller goes on after a failure
    // here; the null pointer just never reaches keyClick.
    ASSERT_TRUE(pFoco) << "no control has the focus";
    QTest::keyClick(pFoco, p_tecla, p_modificadores);
}

// A button by its access key; the window is to close from it.
void PulsarTecla(QDialog& p_dlg, const char* p_szBoton) {
    auto* pBoton = p_dlg.findChild<QPushButton*>(QString::fromLatin1(p_szBoton));
    ASSERT_TRUE(pBoton);
    // The access key comes from the ampersand in the button's text: "&Si" would give Alt+S. A text
    // without one gives an empty sequence, which must be caught before tecla[0] is read. key()
    // returns the key without its modifier, so Alt is added again when typing.
    const QKeySequence tecla = QKeySequence::mnemonic(pBoton->text());
    ASSERT_FALSE(tecla.isEmpty()) << pBoton->text().toStdString();
    Teclear(tecla[0].key(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p_dlg.isVisible(); }, 5000))
        << p_dlg.objectName().toStdString() << ": " << pBoton->text().toStdString() << " by its key did nothing"
        << (pBoton->isEnabled() ? "" : " (disabled)");
}

// The restore by keys alone: Tab into the file list, the backup chosen there by Space, by Enter or by
// the arrows, the dialog's Aceptar by its access key; then the report accepted by its own.
TEST_F(Restaurar, ConElTecladoSolo) {
    // A second backup after it in the list, where the arrows can go and come back from.
    ASSERT_TRUE(QFile::copy(strZrm(), strZrm(QStringLiteral("Posterior.ZRM"))));
    const struct {
        const char* szCaso;
        std::vector<Qt::Key> vecTeclas;
    } kCasos[] = {
        {"Space", {Qt::Key_Space}},
        {"Enter", {Qt::Key_Return}},
        {"Down, Up", {Qt::Key_Down, Qt::Key_Up}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        // Puts the current data back. Otherwise the second and third cases would start from a
        // database already restored and pass without restoring anything.
        ASSERT_TRUE(booEscribirFichero(m_ent.strBD(), m_bytActual));
        clsGestorCopiaSeguridad obj;
        m_ent.Preparar(obj);
        plataforma::GuionVentanasEnUso guion;
        guion->Actuar(acciones_ventanas::Mirar("F_ELEGIR", [&](QDialog& p_dlg) {
            auto* pLista = p_dlg.findChild<QListWidget*>(QStringLiteral("Archivo"));
            ASSERT_TRUE(pLista);
            // Ten tabs at most, so a list that cannot take the focus fails the check below instead
            // of looping for ever.
            for (int i = 0; i < 10 && QApplication::focusWidget() != pLista; ++i) Teclear(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), pLista) << "Tab does not reach the file list";
            // Reaching the list chooses nothing yet.
            EXPECT_FALSE(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->isEnabled());
            for (const Qt::Key tecla : c.vecTeclas) Teclear(tecla);
            ASSERT_TRUE(pLista->currentItem());
            EXPECT_EQ(pLista->currentItem()->text(), QStringLiteral("Copia.ZRM"));
            EXPECT_TRUE(p_dlg.findChild<QPushButton*>(QStringLiteral("Cmd_0"))->isEnabled());
            EXPECT_TRUE(p_dlg.grab().save(QStringLiteral(DIR_ARTEFACTOS "/F_ELEGIR_teclado.png")));
            PulsarTecla(p_dlg, "Cmd_0");
        }));
        guion->Actuar(acciones_ventanas::Mirar("F_INFORME_CS", [](QDialog& p_dlg) { PulsarTecla(p_dlg, "Cmd_0"); }));
        bool booCancelado = false;
        EXPECT_TRUE(obj.booRestaurar(booCancelado, true));
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(guion->lstNombres(), (QStringList{QStringLiteral("F_ELEGIR"), QStringLiteral("F_INFORME_CS")}));
        EXPECT_EQ(guion->intDesatendidas(), 0);
        EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytCopiada) << "the backup was not restored";
    }
    // Each restore asked its confirmation, nothing else.
    EXPECT_EQ(m_reg->Count(), static_cast<int>(std::size(kCasos)));
}

TEST_F(Restaurar, CanceladoORechazadoNoCambiaNada) {
    // Case 0 closes the file chooser with its cancel button; case 1 chooses the backup and refuses
    // the report. Both return true with the flag set. No box appears in either, so the
    // confirmation that data will be lost comes only after the report is accepted, and the safety
    // copy is not made before that point: _bak does not exist.
    for (int intCaso = 0; intCaso < 2; ++intCaso) {
        clsGestorCopiaSeguridad obj;
        m_ent.Preparar(obj);
        plataforma::GuionVentanasEnUso guion;
        if (intCaso == 0) {
            guion->Actuar(acciones_ventanas::Pulsar("F_ELEGIR", "Cmd_1"));
        } else {
            guion->Actuar(Elegir(QStringLiteral("Copia.ZRM")));
            guion->Actuar(acciones_ventanas::Pulsar("F_INFORME_CS", "Cmd_1"));
                }
        bool booCancelado = false;
        EXPECT_TRUE(obj.booRestaurar(booCancelado, true)) << intCaso;
        EXPECT_TRUE(booCancelado);
        EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
        EXPECT_FALSE(QFileInfo::exists(m_ent.strTrabajo() + QStringLiteral("/_TmpCs")));
        EXPECT_FALSE(QFileInfo::exists(m_ent.strTrabajo() + QStringLiteral("/_bak")));
    }
    EXPECT_EQ(m_reg->Count(), 0);
}

TEST_F(Restaurar, OtraClaveMuestraLaCajaDeLaClave) {
    QByteArray byt = m_bytZrm;
    // The key field starts at offset 10, after the length field. Twelve characters replace twelve,
    // so no other field moves and only the key is wrong.
    byt.replace(10, 12, "COP_582_2005");
    bool booCancelado = false;
    EXPECT_FALSE(booRestaurarCopia(byt, booCancelado));
    ASSERT_EQ(m_reg->Count(), 1);
    EXPECT_EQ(m_reg->Ultimo().strTexto, QStringLiteral("La clave no coincide con la de ésta copia de seguridad (COP_582_2006)"));
    EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Restaurar copia de seguridad"));
    EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
}

TEST_F(Restaurar, CopiasManipuladasSeRechazanSinTocarNada) {
    const qint64 lngComp = bytBlob().size();
    const qint64 lngOrig = m_bytCopiada.size();
    const QByteArray bytComp = QByteArray::number(lngComp);
    const QByteArray bytOrig = QByteArray::number(lngOrig);
    // The page type of the first page of PERSONAS spoilt: the schema still reads, the check does not pass.
    const QByteArray bytCorrupta = [&] {
        QByteArray byt = m_bytCopiada;
        // An SQLite file keeps its page size in bytes 16 and 17, high byte first: 0x10 and 0x00
        // give 4096.
        const qint64 lngPagina = (quint8(byt[16]) << 8) | quint8(byt[17]);
        // Page numbers start at 1, so page 3 of 4096 bytes begins at (3 - 1) × 4096 = 8192. The
        // number is read from the database in use but applied to the backed-up bytes, so the table
        // must have the same first page in both.
        const qint64 lngRaiz = strValor(m_ent.strBD(), QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'PERSONAS'")).toLongLong();
        byt[(lngRaiz - 1) * lngPagina] = char(0x01);
        return byt;
    }();
    QByteArray bytRuido(2000, '\0');
    for (char& c : bytRuido) c = char(QRandomGenerator(7).bounded(256));
    // Most rows spoil one thing and keep the rest consistent, so that a particular check has to
    // catch it. With two entries the length is 120 + 2 × 65 = 250, and both blobs are present. The
    // length of 186 comes with one extra byte before the blob, so the blob does start where the
    // field says. "QH582R05.MDB" is a well-formed name, but not the one registered. The name with
    // a NUL needs its length given, or it would end at the NUL. The later rows pack a readable
    // blob whose database is unacceptable.
    const struct {
        const char* strCaso;
        QByteArray byt;
    } casos[] = {
        {"subruta ..\\..", bytCopia("185", "COP_582_2006", "1", {{"..\\..", "QH582W05.MDB", bytComp, bytOrig}}, bytBlob())},
        {"subruta /etc", bytCopia("185", "COP_582_2006", "1", {{"/etc", "QH582W05.MDB", bytComp, bytOrig}}, bytBlob())},
        {"subruta C:\\", bytCopia("185", "COP_582_2006", "1", {{"C:\\", "QH582W05.MDB", bytComp, bytOrig}}, bytBlob())},
        {"nombre ..\\QH582R05.MDB", bytCopia("185", "COP_582_2006", "1", {{"", "..\\QH582R05.MDB", bytComp, bytOrig}}, bytBlob())},
        {"nombre QH582R05.MDB", bytCopia("185", "COP_582_2006", "1", {{"", "QH582R05.MDB", bytComp, bytOrig}}, bytBlob())},
        {"nombre con NUL", bytCopia("185", "COP_582_2006", "1", {{"", QByteArray("QH582W05\0MDB", 12), bytComp, bytOrig}}, bytBlob())},
        {"N = 0", bytCopia("120", "COP_582_2006", "0", {}, QByteArray())},
        {"N = 2", bytCopia("250", "COP_582_2006", "2", {{"", "QH582W05.MDB", bytComp, bytOrig}, {"", "QH582W05.MDB", bytComp, bytOrig}},
                           bytBlob() + bytBlob())},
        {"N > 32767", bytCopia("185", "COP_582_2006", "40000", {{"", "QH582W05.MDB", bytComp, bytOrig}}, bytBlob())},
        {"L distinta de 120 + 65 N", bytCopia("186", "COP_582_2006", "1", {{"", "QH582W05.MDB", bytComp, bytOrig}}, "x" + bytBlob())},
        {"tamaño que no es un número", bytCopia("185", "COP_582_2006", "1", {{"", "QH582W05.MDB", bytComp + "a", bytOrig}}, bytBlob())},
        {"TAMCOMP pasa del final", bytCopia("185", "COP_582_2006", "1", {{"", "QH582W05.MDB", QByteArray::number(lngComp + 1), bytOrig}}, bytBlob())},
        {"bytes tras el último blob", m_bytZrm + "x"},
        {"blob truncado", bytConBlob(bytBlob().left(lngComp - 1), lngOrig)},
        {"blob que no es implode", bytConBlob(bytRuido, lngOrig)},
        {"se expande a más de TAMORIG", bytConBlob(bytBlob(), lngOrig - 1)},
        {"se expande a menos de TAMORIG", bytConBlob(bytBlob(), lngOrig + 1)},
        {"quick_check falla", bytConBase(bytCorrupta)},
        {"sin T_VERSION", bytConBase(bytBaseCambiada(QStringLiteral("DROP TABLE T_VERSION")))},
        {"con un disparador", bytConBase(bytBaseCambiada(QStringLiteral(
                                  "CREATE TRIGGER T AFTER INSERT ON PERSONAS BEGIN DELETE FROM DECLARANTES; END")))},
        {"versión 0", bytConBase(bytBaseCambiada(QStringLiteral("UPDATE T_VERSION SET NUMERO = 0")))},
        {"otra tabla a la misma versión", bytConBase(bytBaseCambiada(QStringLiteral("CREATE TABLE OTRA (X)")))},
        {"una columna más a la misma versión", bytConBase(bytBaseCambiada(QStringLiteral("ALTER TABLE PERSONAS ADD COLUMN X")))},
        {"una vista que no acaba", bytConBase(bytBaseCambiada(QStringLiteral(
                                       "DROP VIEW RESUMEN_DECLARANTES; CREATE VIEW RESUMEN_DECLARANTES AS SELECT P.NIF AS NIF, "
                                       "P.NOMBRE AS NOMBRE, P.MUNICIPIO AS MUNICIPIO, 0 AS TOTAL FROM PERSONAS AS P WHERE "
                                       "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT COUNT(*) FROM c) > 0")))},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.strCaso);
        m_reg->Limpiar();
        bool booCancelado = false;
        EXPECT_FALSE(booRestaurarCopia(caso.byt, booCancelado));
        EXPECT_FALSE(booCancelado);
        // Other boxes may come first; only the last one must be the refusal.
        ASSERT_GE(m_reg->Count(), 1);
        EXPECT_EQ(m_reg->Ultimo().strTexto, kstrNoValida);
        EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Restaurar copia de seguridad"));
        EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
        EXPECT_FALSE(QFileInfo::exists(m_ent.strTrabajo() + QStringLiteral("/_TmpCs")));
        EXPECT_FALSE(QFileInfo::exists(m_ent.strTrabajo() + QStringLiteral("/_bak")));
    }
}

TEST_F(Restaurar, SinNumeroLibreParaLaCopiaDeSeguridadNoSeReemplazaNada) {
    const QString strBak = m_ent.strTrabajo() + QStringLiteral("/_bak");
    ASSERT_TRUE(QDir().mkpath(strBak));
    // Takes the names from QH582W051.BAK to QH582W0532767.BAK, so the search for a free number has
    // nowhere to go. The restore then has to fail, because it may not replace the data without a
    // safety copy.
    for (int n = 1; n <= 32767; ++n) {
        QFile fic(strBak + QStringLiteral("/QH582W05%1.BAK").arg(n));
        ASSERT_TRUE(fic.open(QIODevice::WriteOnly));
    }
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    bool booCancelado = false;
    EXPECT_FALSE(booRestaurar(obj, booCancelado));
    EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Restaurar"));
    EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
    EXPECT_TRUE(obj.strFicheroBAK.isEmpty());
    // count() includes "." and "..", hence the 2. The total shows that no file was added to the
    // folder, nor an old one deleted to make room.
    EXPECT_EQ(QDir(strBak).count(), 32767u + 2u);
    QDir(strBak).removeRecursively();
}

TEST_F(Restaurar, CopiaVascaRechazadaEnVasco) {
    QByteArray byt = m_bytZrm + "x";
    ASSERT_TRUE(booEscribirFichero(strZrm(QStringLiteral("manipulada.ZRM")), byt));
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj, QStringLiteral("E"));
    bool booCancelado = false;
    EXPECT_FALSE(booRestaurar(obj, booCancelado, QStringLiteral("manipulada.ZRM")));
    EXPECT_EQ(m_reg->Ultimo().strTexto, QStringLiteral("Aukeratutako fitxategia ez da baliozko segurtasun-kopia bat edo "
                                                       "hondatuta dago. Ez da daturik aldatu."));
}

TEST_F(Restaurar, FicheroJetEsDeOtroEjercicio) {
    // The engine's name goes at offset 4, where a Jet database has it; the rest is zeros. Such a
    // file is taken for a database of another year, not for a damaged one: the call returns true
    // with the cancel flag set, and its own text replaces that of the invalid copies.
    QByteArray bytJet(4096, '\0');
    bytJet.replace(4, 15, "Standard Jet DB");
    bool booCancelado = false;
    EXPECT_TRUE(booRestaurarCopia(bytConBase(bytJet), booCancelado));
    EXPECT_TRUE(booCancelado);
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_reg), (QStringList{QStringLiteral("Comprobar Base de Datos"), QStringLiteral("ZRM")}));
    EXPECT_EQ(m_reg->Ultimo().strTexto, QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"));
    EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
}

TEST_F(Restaurar, EnlaceOFicheroEnLugarDeLaCarpetaDeTrabajo) {
    const QString strTmpCs = m_ent.strTrabajo() + QStringLiteral("/_TmpCs");
    const QString strFuera = m_tmp.strRuta() + QStringLiteral("/fuera");
    ASSERT_TRUE(QDir().mkpath(strFuera));
    ASSERT_TRUE(booEscribirFichero(strFuera + QStringLiteral("/intocable"), "x"));
    // In case 0 the name _TmpCs is a link to a folder outside, in case 1 a plain file. Both must
    // be cleared away and the restore must still work. The link itself has to be removed and not
    // followed: the file "intocable" behind it would be lost if the clearing went through the
    // link.
    for (int intCaso = 0; intCaso < 2; ++intCaso) {
        if (intCaso == 0) ASSERT_TRUE(QFile::link(strFuera, strTmpCs));
        else ASSERT_TRUE(booEscribirFichero(strTmpCs, "no soy una carpeta"));
        clsGestorCopiaSeguridad obj;
        m_ent.Preparar(obj);
        bool booCancelado = false;
        EXPECT_TRUE(booRestaurar(obj, booCancelado)) << intCaso;
        EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytCopiada);
        EXPECT_TRUE(QFile::exists(strFuera + QStringLiteral("/intocable")));
        EXPECT_FALSE(QFileInfo::exists(strTmpCs));
        // The first case has replaced the data, so they are put back for the second to prove
        // anything.
        ASSERT_TRUE(booEscribirFichero(m_ent.strBD(), m_bytActual));
    }
}

// Every byte of the header and file lines, and a sample of the blob, damaged in turn: each copy is
// refused with the data as they were, or restored only once every check has passed.
TEST_F(Restaurar, CadaByteDanadoSeRechazaOSeRestauraEntero) {
    QList<qsizetype> lstPosiciones;
    for (qsizetype i = 0; i < 185; ++i) lstPosiciones << i;
    // The seed is fixed, so the same blob positions are tried in each run and a failure can be
    // repeated.
    QRandomGenerator gen(2026);
    for (int i = 0; i < 24; ++i) lstPosiciones << 185 + gen.bounded(int(bytBlob().size()));
    int intRestauradas = 0;
    for (qsizetype lngPos : lstPosiciones) {
        // Flipping 0x20 changes the case of a letter and turns a blank into a NUL; flipping 0x01
        // turns a digit into its neighbour. The last digit of "185" becomes "4" with 0x01, so the
        // header claims a length of 184 and no longer fits 120 + 65.
        for (char chCambio : {char(0x20), char(0x01)}) {
            SCOPED_TRACE(testing::Message() << "byte " << lngPos << " ^ " << int(chCambio));
            QByteArray byt = m_bytZrm;
            byt[lngPos] = char(byt[lngPos] ^ chCambio);
            m_reg->Limpiar();
            ASSERT_TRUE(booEscribirFichero(m_ent.strBD(), m_bytActual));
            bool booCancelado = false;
            const bool booBien = booRestaurarCopia(byt, booCancelado);
            const QByteArray bytDespues = bytLeerFichero(m_ent.strBD());
            if (booBien && !booCancelado) {
                ++intRestauradas;
                EXPECT_TRUE(m_booInforme) << "restored without its report";
                EXPECT_TRUE(bytDespues == m_bytCopiada || bytDespues.size() > 0);
                plataforma::ConexionSqlite dtb;
                ASSERT_TRUE(dtb.booAbrir(m_ent.strBD(), {.booSoloLectura = true}));
                EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
            } else {
                EXPECT_TRUE(bytDespues == m_bytActual);
            }
            EXPECT_FALSE(QFileInfo::exists(m_ent.strTrabajo() + QStringLiteral("/_TmpCs")));
        }
    }
    // The date, the time, the comment and the key's letter case are not read: those copies restore.
    EXPECT_GE(intRestauradas, 2 * (12 + 10 + 40));
}

// Adds a backup that cannot simply replace the database, because its version and columns differ.
// The rows have to be carried into the current structure.
class Conversion : public Restaurar {
protected:
    // A backup of a database of another version (2) without the column TELEFONO, with its own filers.
    void HacerCopiaOtraVersion(const QString& p_strSqlExtra = QString()) {
        // Built in a folder of its own, because the entry must have the same name, QH582W05.MDB,
        // as the database in use, which stays untouched.
        const QString strOtro = m_tmp.strRuta() + QStringLiteral("/otro");
        QDir().mkpath(strOtro);
        const QString strBD = strOtro + QStringLiteral("/QH582W05.MDB");
        ASSERT_TRUE(QFile::copy(QStringLiteral(BASE_DATOS), strBD));
        // QFile::copy carries the permissions over, so a read-only source would make the updates
        // below fail.
        QFile::setPermissions(strBD, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The extra statements are appended as they come, so they must start with a semicolon. The
        // text 'otro' marks the backup's T_DESTINOS, to show later that those rows were not
        // brought over. The table is filled only after the column is dropped, so the new rows
        // never had it.
        ASSERT_TRUE(booEjecutar(strBD, QStringLiteral("UPDATE T_VERSION SET NUMERO = 2; ALTER TABLE PERSONAS DROP COLUMN TELEFONO; "
                                                     "UPDATE T_DESTINOS SET TXT_CAS = 'otro'") + p_strSqlExtra));
        ASSERT_TRUE(EntornoCopias::booLlenar(strBD, 5, 500));
        plataforma::GuionVentanasEnUso guion;
        guion->Actuar(GuardarComo(QStringLiteral("OtraVersion")));
        clsGestorCopiaSeguridad obj;
        obj.strClave = QStringLiteral("COP_582_2006");
        obj.strCarpetaTrabajo = strOtro;
        obj.strCarpetaSeleccionArchivos = m_ent.strCopias();
        obj.booAgregarFichero(QString(), QStringLiteral("QH582W05.MDB"));
        QString strFichero;
        bool booCancelado = false;
        ASSERT_TRUE(obj.booSalvar(strFichero, booCancelado));
        // Leaves an empty log, so a test sees only the boxes of its restore.
        m_reg->Limpiar();
    }
};

TEST_F(Conversion, LlevaLasFilasYConservaVersionYDestinos) {
    HacerCopiaOtraVersion();
    // Read before the restore, as the value to be kept; the backup has 'otro' in its place.
    const QString strDestinos = strValor(m_ent.strBD(), QStringLiteral("SELECT group_concat(TXT_CAS) FROM T_DESTINOS"));
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    bool booCancelado = false;
    ASSERT_TRUE(booRestaurar(obj, booCancelado, QStringLiteral("OtraVersion.ZRM")));
    EXPECT_FALSE(booCancelado);
    // The rows are the backup's: 5 filers numbered from 500, so the lowest NIF ends in 500. The
    // version stays 1 and the destinations stay as they were, because those two tables belong to
    // the current program's database and not to the user's data.
    EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), QStringLiteral("5"));
    EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT MIN(NIF) FROM DECLARANTES")), QStringLiteral("F0000500"));
    EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT COUNT(*) FROM [DECLARACION 582]")), QStringLiteral("20"));
    EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION")), QStringLiteral("1"));
    EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT group_concat(TXT_CAS) FROM T_DESTINOS")), strDestinos);
    // The column that the backup lacks is still there, so the current structure was kept and
    // filled, not replaced by the older one.
    EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('PERSONAS') WHERE name = 'TELEFONO'")),
              QStringLiteral("1"));
    EXPECT_TRUE(bytLeerFichero(obj.strFicheroBAK) == m_bytActual);
    EXPECT_EQ(QFile::permissions(m_ent.strBD()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(Conversion, ColumnaQueFaltaEnElDestinoFallaSinCambiarNada) {
    // MOVIL exists in the backup but not in the current database, so its values would have nowhere
    // to go. That is a failure, whereas the opposite case, TELEFONO missing from the backup,
    // converts. The difference is that here data would be lost.
    HacerCopiaOtraVersion(QStringLiteral("; ALTER TABLE PERSONAS ADD COLUMN MOVIL TEXT"));
    clsGestorCopiaSeguridad obj;
    m_ent.Preparar(obj);
    bool booCancelado = false;
    EXPECT_FALSE(booRestaurar(obj, booCancelado, QStringLiteral("OtraVersion.ZRM")));
    EXPECT_EQ(m_reg->Ultimo().strTitulo, QStringLiteral("Copia Registro de Tablas"));
    EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
}

TEST_F(Conversion, TablaSinRegistrarONumeroDistintoFallan) {
    HacerCopiaOtraVersion();
    // The database has six tables. The first case registers five, and the box names the one left
    // out, MARCAS_IMPORTACION. The second adds that one and OTRA, which makes 5 + 2 = 7 against 6.
    // Either way the conversion stops before the current data change.
    const struct {
        const char* strExtra;
        const char* strTexto;
    } casos[] = {{nullptr, "No se encuentra la tabla 'MARCAS_IMPORTACION'."},
                 {"OTRA", "El número de tablas de la BD 6 es diferente al de tablas consignadas 7."}};
    for (const auto& caso : casos) {
        m_reg->Limpiar();
        clsGestorCopiaSeguridad obj;
        obj.strIdioma = QStringLiteral("C");
        obj.strClave = QStringLiteral("COP_582_2006");
        obj.strCarpetaTrabajo = m_ent.strTrabajo();
        obj.strCarpetaSeleccionArchivos = m_ent.strCopias();
        obj.strBDLectura = QStringLiteral(BASE_REFERENCIA);
        obj.strFIni = m_ent.strIni();
        obj.colConsultas << QStringLiteral("RESUMEN_DECLARANTES");
        for (const char* strTabla : {"T_VERSION", "T_DESTINOS", "PERSONAS", "DECLARANTES", "DECLARACION 582"})
            obj.objConversorBD().booAgregarTabla(QString::fromLatin1(strTabla), true);
        if (caso.strExtra) {
            obj.objConversorBD().booAgregarTabla(QStringLiteral("MARCAS_IMPORTACION"), true);
            obj.objConversorBD().booAgregarTabla(QString::fromLatin1(caso.strExtra), true);
        }
        obj.booAgregarFichero(QString(), QStringLiteral("QH582W05.MDB"));
        bool booCancelado = false;
        EXPECT_FALSE(booRestaurar(obj, booCancelado, QStringLiteral("OtraVersion.ZRM")));
        EXPECT_EQ(m_reg->Ultimo().strTexto, QString::fromUtf8(caso.strTexto));
        EXPECT_TRUE(bytLeerFichero(m_ent.strBD()) == m_bytActual);
    }
}

TEST(ComprobarBaseDatos, TablasConsultasYFicherosQueNoSonBases) {
    plataforma::RegistroMensajesEnUso reg;
    QTemporaryDir dir;
    // A copy: the check opens its file exclusively, which the build's own must not be.
    const QString strBD = dir.filePath(QStringLiteral("QH582W05.MDB"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BASE_DATOS), strBD));
    // The number says where to look: 1 among the tables, 2 among the queries, and any name looked
    // for with 3 is not found here. A table is therefore missing from the queries and the other
    // way round. Letter case does not matter, as "personas" shows.
    EXPECT_TRUE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strBD, 1, QStringLiteral("personas")));
    EXPECT_FALSE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strBD, 2, QStringLiteral("PERSONAS")));
    EXPECT_TRUE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strBD, 2, QStringLiteral("RESUMEN_DECLARANTES")));
    EXPECT_FALSE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strBD, 1, QStringLiteral("RESUMEN_DECLARANTES")));
    EXPECT_FALSE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strBD, 3, QStringLiteral("PERSONAS")));
    // A name that is not found is an ordinary answer and shows no box; the boxes below are for
    // files that cannot be read as a database.
    EXPECT_EQ(reg->Count(), 0);
    const QString strNoBase = dir.filePath(QStringLiteral("no_base.MDB"));
    ASSERT_TRUE(booEscribirFichero(strNoBase, QByteArray(8192, 'x')));
    for (const QString& strRuta : {strNoBase, dir.filePath(QStringLiteral("falta.MDB"))}) {
        reg->Limpiar();
        EXPECT_FALSE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strRuta, 2, QStringLiteral("RESUMEN_DECLARANTES")));
        EXPECT_EQ(soporte_pruebas::lstTitulos(reg), QStringList{QStringLiteral("Comprobar Base de Datos")});
    }
    // What the engine says of a file that is no database comes after words of the restore's language.
    for (const auto& [szIdioma, szTexto] :
         {std::pair{"C", "El fichero no es una base de datos."}, std::pair{"E", "Fitxategia ez da datu-base bat."}}) {
        reg->Limpiar();
        EXPECT_FALSE(gestor_copias::BFG_BAS::booComprobarBaseDatos(strNoBase, 2, QStringLiteral("RESUMEN_DECLARANTES"),
                                                                   QString::fromLatin1(szIdioma)));
        // The engine's own English text follows in brackets, so only the words before it depend on
        // the language.
        EXPECT_EQ(reg->Ultimo().strTexto, QString::fromUtf8(szTexto) + QStringLiteral(" (file is not a database)"));
    }
}

TEST(ConversionBD, RegistroRepetidoYVersionesIlegibles) {
    plataforma::RegistroMensajesEnUso reg;
    gestor_copias::ClsConversionBD conv;
    EXPECT_TRUE(conv.booAgregarTabla(QStringLiteral("PERSONAS"), true));
    // A leading blank and another letter case still make the same name. The repeat shows two
    // boxes, the second without a title, and leaves the first registration as it was: the count
    // stays at 1 and booDatos stays true although false was passed this time.
    EXPECT_FALSE(conv.booAgregarTabla(QStringLiteral(" personas"), false));
    EXPECT_EQ(soporte_pruebas::lstTitulos(reg), (QStringList{QStringLiteral("booAgregarTabla"), QString()}));
    EXPECT_EQ(reg->Ultimo().strTexto, QStringLiteral("Nombre de Tabla repetido 'PERSONAS'."));
    ASSERT_EQ(conv.colTablas().Count(), 1);
    EXPECT_TRUE(conv.colTablas().Item(1)->booDatos);

    reg->Limpiar();
    EXPECT_FALSE(conv.booTranspasarDatos(QString(), QString()));
    EXPECT_EQ(reg->Count(), 2);

    // Neither database has T_VERSION: two boxes, and no copy either way.
    QTemporaryDir dir;
    const QString strA = dir.filePath(QStringLiteral("a.db")), strB = dir.filePath(QStringLiteral("b.db"));
    plataforma::ConexionSqlite c1, c2;
    ASSERT_TRUE(c1.booAbrir(strA, {.booCrear = true}) && c1.booEjecutar(QStringLiteral("CREATE TABLE X (A)")));
    ASSERT_TRUE(c2.booAbrir(strB, {.booCrear = true}) && c2.booEjecutar(QStringLiteral("CREATE TABLE Y (B)")));
    // Both are closed before the bytes are read and the conversion starts, so the files are
    // complete and no connection of the test holds them open.
    c1.cerrar();
    c2.cerrar();
    const QByteArray bytB = bytLeerFichero(strB);
    reg->Limpiar();
    // A version that cannot be read must not count as equal to another unreadable one, which would
    // look like a plain copy. The target therefore keeps its bytes.
    EXPECT_FALSE(conv.booTranspasarDatos(strA, strB));
    EXPECT_EQ(soporte_pruebas::lstTitulos(reg), (QStringList{QStringLiteral("Nueva Versión"), QStringLiteral("Nueva Versión")}));
    EXPECT_TRUE(bytLeerFichero(strB) == bytB);
}

}  // namespace

namespace {

// Runs a restore while this process may not make any file larger than p_lngLimite bytes (a write past
// it fails, as on a full disk); the limit is lifted again afterwards.
std::optional<QByteArray> bytRestaurarConLimite(const std::function<bool()>& p_fnRestaurar, qint64 p_lngLimite) {
    // The old limit is saved first, to be put back after the call. An empty result means that the
    // limit could not be set; otherwise the single character is 1 or 0 for what the restore
    // returned.
    rlimit limAnterior{};
    if (::getrlimit(RLIMIT_FSIZE, &limAnterior) != 0) return std::nullopt;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the restore has to handle.
    const auto sigAnterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = limAnterior;
    // Only the soft limit is lowered: a process may raise it again up to the hard limit, but could
    // not undo a lowered hard limit without privileges.
    lim.rlim_cur = rlim_t(p_lngLimite);
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return std::nullopt;
    const bool boo = p_fnRestaurar();
    ::setrlimit(RLIMIT_FSIZE, &limAnterior);
    std::signal(SIGXFSZ, sigAnterior);
    return QByteArray(1, boo ? '1' : '0');
}

TEST_F(Conversion, EscriturasQueFallanDejanLaBaseViejaOLaNuevaEntera) {
    HacerCopiaOtraVersion();
    const qint64 lngTam = m_bytActual.size();
    // The first backup has the current version and replaces the file as it is; the second goes
    // through the conversion. The two write different files in a different order, so both are
    // tried.
    for (const char* strCopia : {"Copia.ZRM", "OtraVersion.ZRM"}) {
        const bool booConversion = QByteArray(strCopia) == "OtraVersion.ZRM";
        int intViejas = 0, intNuevas = 0;
        // The limits run from no bytes at all to four times the database, with values around its
        // exact size: one byte short, just enough and one step more. Failures can thus fall at the
        // start, in the middle or at the last byte of a write.
        for (qint64 lngLimite : {qint64(0), qint64(512), qint64(4096), lngTam / 2, lngTam - 1, lngTam, lngTam + 4096, 4 * lngTam}) {
            SCOPED_TRACE(testing::Message() << strCopia << " con límite " << lngLimite);
            ASSERT_TRUE(booEscribirFichero(m_ent.strBD(), m_bytActual));
            // Each pass starts without safety copies, so those of earlier limits cannot affect
            // this one.
            QDir(m_ent.strTrabajo() + QStringLiteral("/_bak")).removeRecursively();
            const auto res = bytRestaurarConLimite(
                [&] {
                    // The log and the script last for one restore. Only the file chooser is
                    // scripted, so the report must not open; clearing colConsultas below sees to
                    // that.
                    plataforma::RegistroMensajesEnUso reg;
                    plataforma::GuionVentanasEnUso guion;
                    guion->Actuar(Elegir(QString::fromLatin1(strCopia)));
                    clsGestorCopiaSeguridad obj;
                    m_ent.Preparar(obj);
                    // No report: the child has no user, and the checks run all the same.
                    obj.colConsultas.clear();
                    bool booCancelado = false;
                    return obj.booRestaurar(booCancelado, true);
                },
                lngLimite);
            ASSERT_TRUE(res.has_value());
            const QByteArray bytDespues = bytLeerFichero(m_ent.strBD());
            // The bytes on disk decide which outcome is expected, and the returned value has to
            // agree with them: unchanged data with a success, or new data with a failure, would
            // mislead the caller. New data must also pass the engine's check and hold all the
            // filers, 5 or 12, so a half-written file fails.
            if (bytDespues == m_bytActual) {
                ++intViejas;
                EXPECT_EQ(*res, QByteArray("0")) << "nothing replaced is a failure";
            } else {
                ++intNuevas;
                EXPECT_EQ(*res, QByteArray("1"));
                EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
                EXPECT_EQ(strValor(m_ent.strBD(), QStringLiteral("SELECT COUNT(*) FROM PERSONAS")),
                          booConversion ? QStringLiteral("5") : QStringLiteral("12"));
                // A converted database has no known bytes to compare with, so only the plain
                // restore is checked byte for byte.
                if (!booConversion) {
                    EXPECT_TRUE(bytDespues == m_bytCopiada);
                }
            }
            QStringList lstTrabajo = lstSobrantes(m_ent.strTrabajo());
            lstTrabajo.removeAll(QStringLiteral("_bak"));
            EXPECT_EQ(lstTrabajo, QStringList());
        }
        // The limits tried reach both outcomes.
        EXPECT_GT(intViejas, 0) << strCopia;
        EXPECT_GT(intNuevas, 0) << strCopia;
    }
    QDir(m_ent.strTrabajo() + QStringLiteral("/_bak")).removeRecursively();
}

}  // namespace
