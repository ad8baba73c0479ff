// The saved documents list over 5,000 answers to requirements: the time of opening the window (the
// list loaded in name order) and of one sort by NIF, best of five, on a run started over a copy of the
// built documents database. Run by hand (a Release build gives the figures worth quoting), not by CTest.

#include "documentos/F_LISTA.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/Mensajes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// QFile::copy never overwrites, so a name already present in the destination stops the copy and
// gives false, leaving the files copied so far. A source folder that is missing or empty lists
// nothing and gives true.
bool booCopiarImagenes(const QString& p_strOrigen, const QString& p_strDestino) {
    QDir().mkpath(p_strDestino);
    for (const QString& str : QDir(p_strOrigen).entryList(QDir::Files))
        if (!QFile::copy(QDir(p_strOrigen).filePath(str), QDir(p_strDestino).filePath(str))) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed;
    // offscreen lets the windows open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Built before the start so that a failed booInicializar can be explained from the last
    // message.
    plataforma::RegistroMensajesEnUso msg;
    QTemporaryDir dir;
    const QDir carpeta(dir.path());
    carpeta.mkpath(QStringLiteral("_DA/_PRN"));
    if (!QFile::copy(QStringLiteral(BASE_DA), carpeta.filePath(QStringLiteral("_DA/DA.MDB"))) ||
        !QFile::copy(QStringLiteral(FORMATO_DA), carpeta.filePath(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))) ||
        !booCopiarImagenes(QStringLiteral(IMAGENES_DA), carpeta.filePath(QStringLiteral("_DA/_WMF")))) {
        std::fprintf(stderr, "no se puede preparar la carpeta\n");
        return 1;
    }
    // QFile::copy carries the source's permissions over, so a read-only built database would give
    // a copy that refuses the inserts below.
    QFile::setPermissions(carpeta.filePath(QStringLiteral("_DA/DA.MDB")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    documentos::VarGlobal var;
    var.strCarpetaLibreria = dir.path();
    if (!documentos::PRINCIPAL::booInicializar(var, false)) {
        std::fprintf(stderr, "no arranca: %s\n", qPrintable(msg->Ultimo().strTexto));
        return 1;
    }
    // Yields the numbers 1 to 5000 as N(I); both inserts share it, so each requirement's CON_NIF
    // matches one person's NIF.
    const QString strSerie = QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5000) ");
    // 7919 and 5000 share no factor, so the 5,000 names are all different and scrambled against
    // the NIF: I = 1 gives 00000001A with NOMBRE 02919, I = 2 gives 00000002A with NOMBRE 00838.
    if (!var.objInterfazAlmacenamiento->booEjecutarSQL(
            QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) ") + strSerie +
                QStringLiteral("SELECT printf('%08dA', I), printf('NOMBRE %05d', (I * 7919) % 5000) FROM N"),
            true, true) ||
        !var.objInterfazAlmacenamiento->booEjecutarSQL(
            QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO, PERIODO, CON_NIF) ") + strSerie +
                QStringLiteral("SELECT I, 'HACIENDA', 2006, '1', printf('%08dA', I) FROM N"),
            true, true)) {
        std::fprintf(stderr, "no se pueden grabar los documentos\n");
        return 1;
    }
    // -1 means not measured yet, since 0 ms is a possible reading.
    qint64 lngAbrir = -1, lngOrdenar = -1;
    for (int intVez = 0; intVez < 5; ++intVez) {
        documentos::F_LISTA frm(var);
        frm.booRequerimiento = true;
        QElapsedTimer reloj;
        reloj.start();
        frm.show();
        // Runs the events that show() left pending, so that their cost falls inside the measured
        // time.
        QCoreApplication::processEvents();
        const qint64 lng = reloj.elapsed();
        lngAbrir = lngAbrir < 0 ? lng : std::min(lngAbrir, lng);
        // Read before the clock restarts, to keep the lookup out of the sort's time.
        const int intFilas = frm.findChild<QTableWidget*>(QStringLiteral("grdLista"))->rowCount();
        reloj.restart();
        frm.findChild<QPushButton*>(QStringLiteral("cmd_1"))->click();
        QCoreApplication::processEvents();
        const qint64 lngO = reloj.elapsed();
        lngOrdenar = lngOrdenar < 0 ? lngO : std::min(lngOrdenar, lngO);
        // Times over a list of another length would not be comparable, so the run ends without
        // printing figures.
        if (intFilas != 5000) {
            std::fprintf(stderr, "%d filas\n", intFilas);
            return 1;
        }
    }
    std::printf("F_LISTA, 5000 documentos: abrir %lld ms, ordenar %lld ms (mejor de 5)\n",
                static_cast<long long>(lngAbrir), static_cast<long long>(lngOrdenar));
    // Every window was built over var and is already destroyed here, at the end of its pass.
    documentos::PRINCIPAL::LiberarObjetosGlobales(var);
    return 0;
}
