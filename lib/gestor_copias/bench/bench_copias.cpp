// Times a backup with its verification and a restore with its report accepted, at equal versions and
// through a conversion, of a data database of 10,000 filers with four returns each. Run by hand (a
// Release build gives the figures that count), not by CTest.

#include "gestor_copias/clsGestorCopiaSeguridad.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// With four returns each, this makes 40,000 rows in [DECLARACION 582].
constexpr int kDeclarantes = 10000;

// Fills one database through three prepared statements inside a single transaction, which spares a
// commit per row. p_booConTelefono must agree with the table: main drops TELEFONO from one of the
// databases, and an INSERT naming it would not prepare there.
bool booLlenar(const QString& p_strBD, bool p_booConTelefono) {
    plataforma::ConexionSqlite dtb;
    if (!dtb.booAbrir(p_strBD) || !dtb.booComenzar()) return false;
    plataforma::SentenciaSqlite senP, senD, senR;
    if (!dtb.booPreparar(p_booConTelefono ? QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO, TELEFONO) VALUES (?1, ?2, ?3, '000')")
                                          : QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES (?1, ?2, ?3)"),
                         &senP) ||
        !dtb.booPreparar(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES (?1)"), &senD) ||
        !dtb.booPreparar(QStringLiteral("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR, GP10_TOTAL) "
                                        "VALUES (?1, 2006, ?2, ?3, ?4)"),
                         &senR))
        return false;
    for (int i = 0; i < kDeclarantes; ++i) {
        // Padded to seven digits, so that number 42 is "F0000042" and each filer has a different
        // key.
        const QString strNif = QStringLiteral("F%1").arg(i, 7, 10, QChar(u'0'));
        // SQLite takes no new bindings on a statement that has run until it is reset.
        senP.booReiniciar();
        senP.booEnlazarTexto(1, strNif);
        senP.booEnlazarTexto(2, QStringLiteral("DECLARANTE NUMERO %1").arg(i));
        senP.booEnlazarTexto(3, QStringLiteral("VITORIA-GASTEIZ"));
        // An INSERT returns no rows, so Fin is the only good outcome of the step.
        if (senP.resPaso() != plataforma::ResultadoPaso::Fin) return false;
        senD.booReiniciar();
        senD.booEnlazarTexto(1, strNif);
        if (senD.resPaso() != plataforma::ResultadoPaso::Fin) return false;
        for (int t = 1; t <= 4; ++t) {
            senR.booReiniciar();
            senR.booEnlazarTexto(1, strNif);
            senR.booEnlazarTexto(2, QStringLiteral("%1T").arg(t));
            // Gives each return its own number: filer 0 has 1 to 4, filer 1 has 5 to 8, and the
            // last one ends at 40000.
            senR.booEnlazarEntero(3, qint64(i) * 4 + t);
            senR.booEnlazarReal(4, 100.25 * t + i);
            if (senR.resPaso() != plataforma::ResultadoPaso::Fin) return false;
        }
    }
    return dtb.booConfirmar();
}

// Gives the same settings to the object that saves and to the one that restores, so that both work
// with the same tables, file and query.
void Preparar(gestor_copias::clsGestorCopiaSeguridad& p_obj, const QString& p_strTrabajo, const QString& p_strCopias,
              const QString& p_strIni) {
    p_obj.strClave = QStringLiteral("COP_582_2006");
    p_obj.strModelo = QStringLiteral("582");
    p_obj.intEjercicio = 2006;
    p_obj.strCarpetaTrabajo = p_strTrabajo;
    p_obj.strCarpetaSeleccionArchivos = p_strCopias;
    p_obj.strBDLectura = QStringLiteral(BASE_REFERENCIA);
    p_obj.strFIni = p_strIni;
    p_obj.colConsultas << QStringLiteral("RESUMEN_DECLARANTES");
    // The first entry spells out std::pair to fix the element type; the braced ones after it are
    // converted to that type.
    for (const auto& [strTabla, booDatos] : {std::pair{"T_VERSION", false}, {"T_DESTINOS", false}, {"PERSONAS", true},
                                             {"DECLARANTES", true}, {"DECLARACION 582", true}, {"MARCAS_IMPORTACION", true}})
        p_obj.objConversorBD().booAgregarTabla(QString::fromLatin1(strTabla), booDatos);
    p_obj.booAgregarFichero(QString(), QStringLiteral("QH582W05.MDB"));
}

// Presses a button by its object name, running the slots a user's click would run. A name that is
// not found does nothing.
void Pulsar(QDialog& p_dlg, const char* p_szBoton) {
    if (auto* p = p_dlg.findChild<QAbstractButton*>(QString::fromLatin1(p_szBoton))) p->click();
}

// Makes one backup and returns its seconds. The file window blocks inside booSalvar, so its answer
// is queued beforehand. The clock starts after Preparar and covers only booSalvar; a failure is
// told on stderr, and the time is still returned.
double dblSalvar(const QString& p_strTrabajo, const QString& p_strCopias, const QString& p_strIni, const QString& p_strNombre) {
    plataforma::GuionVentanasEnUso guion;
    guion->Actuar([p_strNombre](QDialog& p_dlg) {
        p_dlg.findChild<QLineEdit*>(QStringLiteral("txtArchivo"))->setText(p_strNombre);
        Pulsar(p_dlg, "Cmd_0");
    });
    gestor_copias::clsGestorCopiaSeguridad obj;
    Preparar(obj, p_strTrabajo, p_strCopias, p_strIni);
    QString strFichero;
    bool booCancelado = false;
    QElapsedTimer t;
    t.start();
    const bool boo = obj.booSalvar(strFichero, booCancelado);
    const double dbl = t.nsecsElapsed() / 1e9;
    if (!boo || booCancelado) std::fprintf(stderr, "la copia falló\n");
    return dbl;
}

// Restores one backup and returns its seconds. Two answers are queued in the order the windows
// appear: first the choice of file, then the report.
double dblRestaurar(const QString& p_strTrabajo, const QString& p_strCopias, const QString& p_strIni, const QString& p_strNombre) {
    plataforma::GuionVentanasEnUso guion;
    guion->Actuar([p_strNombre](QDialog& p_dlg) {
        auto* pLista = p_dlg.findChild<QListWidget*>(QStringLiteral("Archivo"));
        const auto lst = pLista->findItems(p_strNombre, Qt::MatchExactly);
        if (!lst.isEmpty()) {
            pLista->setCurrentItem(lst.first());
            lst.first()->setSelected(true);
            // Selecting an item from code does not emit itemClicked, so it is emitted by hand for
            // whatever the window has connected to it.
            emit pLista->itemClicked(lst.first());
        }
        Pulsar(p_dlg, "Cmd_0");
    });
    // Accepts the report. The question that follows is a message box, not a dialog of this script,
    // and ends up among the messages main goes through.
    guion->Actuar([](QDialog& p_dlg) { Pulsar(p_dlg, "Cmd_0"); });
    gestor_copias::clsGestorCopiaSeguridad obj;
    Preparar(obj, p_strTrabajo, p_strCopias, p_strIni);
    bool booCancelado = false;
    QElapsedTimer t;
    t.start();
    const bool boo = obj.booRestaurar(booCancelado, true);
    const double dbl = t.nsecsElapsed() / 1e9;
    if (!boo || booCancelado) std::fprintf(stderr, "la restauración falló o se canceló\n");
    return dbl;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Lives as long as main, so the messages of all the runs can be read at the end.
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strTrabajo = dir.filePath(QStringLiteral("trabajo"));
    const QString strOtro = dir.filePath(QStringLiteral("otro"));
    const QString strCopias = dir.filePath(QStringLiteral("copias"));
    const QString strIni = dir.filePath(QStringLiteral("QH582_2005.ini"));
    for (const QString& str : {strTrabajo, strOtro, strCopias}) QDir().mkpath(str);
    const QString strBD = strTrabajo + QStringLiteral("/QH582W05.MDB");
    // The same file name in another folder, because Preparar registers the backup's file by that
    // name.
    const QString strBDOtro = strOtro + QStringLiteral("/QH582W05.MDB");
    if (!QFile::copy(QStringLiteral(BASE_DATOS), strBD) || !QFile::copy(QStringLiteral(BASE_DATOS), strBDOtro)) return 1;
    // QFile::copy carries over the source's permissions, so a copy of a read-only file could not
    // be filled.
    QFile::setPermissions(strBD, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(strBDOtro, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // Gives the second database another version number and one column fewer, so that restoring
        // its backup over the first needs a conversion. The block ends the connection before
        // booLlenar opens the same file.
        plataforma::ConexionSqlite dtb;
        if (!dtb.booAbrir(strBDOtro) ||
            !dtb.booEjecutar(QStringLiteral("UPDATE T_VERSION SET NUMERO = 2; ALTER TABLE PERSONAS DROP COLUMN TELEFONO")))
            return 1;
    }
    if (!booLlenar(strBD, true) || !booLlenar(strBDOtro, false)) return 1;
    std::printf("base de datos: %lld bytes\n", static_cast<long long>(QFileInfo(strBD).size()));
    const double dblCopia = dblSalvar(strTrabajo, strCopias, strIni, QStringLiteral("Misma"));
    // Run only to produce "Otra.ZRM" for the restore with conversion; its time is not printed.
    dblSalvar(strOtro, strCopias, strIni, QStringLiteral("Otra"));
    std::printf("copia con verificación: %.3f s\n", dblCopia);
    // Both restores write to strTrabajo. This one brings back that folder's own backup, so the
    // versions agree. The name carries the ".ZRM" that the save window adds to "Misma".
    std::printf("restauración a la misma versión, informe aceptado: %.3f s\n",
                dblRestaurar(strTrabajo, strCopias, strIni, QStringLiteral("Misma.ZRM")));
    std::printf("restauración con conversión, informe aceptado: %.3f s\n",
                dblRestaurar(strTrabajo, strCopias, strIni, QStringLiteral("Otra.ZRM")));
    // The confirmation of each restore begins with "Al restaurar" and is expected; other boxes go
    // to stderr, where they do not mix with the figures.
    for (const auto& msg : registro->Mensajes())
        if (!msg.strTexto.startsWith(QStringLiteral("Al restaurar"))) std::fprintf(stderr, "caja: %s\n", qPrintable(msg.strTexto));
    return 0;
}
