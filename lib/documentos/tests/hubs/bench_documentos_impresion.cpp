// The print command of the answer to a requirement whose allegations and documentation hold 65,000
// characters each, three copies on the PDF device: the hub reopens the stored document through the saved
// list and prints it. Run by hand, not by CTest; prints the time of each of five runs and the best.

#include "documentos/ImpresoraActual.h"
#include "documentos/clsRequerimiento.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Impresora.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Prepares a temporary document folder, stores one long requirement in its database and times the
// print command over five scripted runs. The printer provider stands in for the system's and
// offers a single PDF device that writes to a temporary folder. In each run a new hub object is
// shown while a queue of four window steps opens the saved list, picks the document, presses print
// and fills in the print window. The provider and the script must be in place before the hub is
// shown. Only the click on the print button is timed.
class ProveedorPdf : public plataforma::IProveedorImpresoras {
public:
    explicit ProveedorPdf(QString p_strCarpeta) : m_strCarpeta(std::move(p_strCarpeta)) {}
    QStringList lstImpresoras() const override { return {QStringLiteral("PDF")}; }
    QString strPredeterminada() const override { return QStringLiteral("PDF"); }
    // The requested name is ignored, since only one device is offered. Each call returns a new
    // printer owned by the caller, already pointed at the PDF folder.
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override {
        auto imp = std::make_unique<plataforma::ImpresoraQt>();
        imp->FijarCarpetaPdf(m_strCarpeta);
        return imp;
    }

private:
    QString m_strCarpeta;
};

// 65,000 characters of words in lines of about 90, CR LF between them.
QString strTextoLargo(const QString& p_strPalabra) {
    QString str;
    int intLinea = 0;
    while (str.size() < 65000) {
        str += p_strPalabra + QLatin1Char(' ');
        intLinea += static_cast<int>(p_strPalabra.size()) + 1;
        // The break comes after the word that takes the line past 90. A nine-letter word counts 10
        // with its space: nine words make exactly 90, so the tenth goes in too and the line holds
        // 100 characters before the CR LF.
        if (intLinea > 90) {
            str += QStringLiteral("\r\n");
            intLinea = 0;
        }
    }
    // The loop stops at the first size of 65,000 or more, so the excess is cut off and the text
    // may end in the middle of a word.
    return str.left(65000);
}

template <typename T>
T* Control(QDialog& p_dlg, const char* p_szNombre) {
    return p_dlg.findChild<T*>(QString::fromLatin1(p_szNombre));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when QApplication is constructed, so this has to come first.
    // A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QTemporaryDir deletes its folder when destroyed, so the PDF files are gone once the program
    // ends.
    QTemporaryDir dir, dirPdf, dirWindows;
    const QDir d(dir.path());
    d.mkpath(QStringLiteral("_DA/_PRN"));
    // QFile::copy does not create folders, hence the mkpath before it.
    if (!QFile::copy(QStringLiteral(BASE_DA), d.filePath(QStringLiteral("_DA/DA.MDB"))) ||
        !QFile::copy(QStringLiteral(FORMATO_DA), d.filePath(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT")))) {
        std::fprintf(stderr, "no se pudo preparar la carpeta\n");
        return 1;
    }
    // The copy takes over the permissions of its source. If that is read-only, the inserts below
    // would fail without this.
    QFile::setPermissions(d.filePath(QStringLiteral("_DA/DA.MDB")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    d.mkpath(QStringLiteral("_DA/_WMF"));
    for (const QString& str : QDir(QStringLiteral(IMAGENES_DA)).entryList(QDir::Files))
        QFile::copy(QDir(QStringLiteral(IMAGENES_DA)).filePath(str), d.filePath(QStringLiteral("_DA/_WMF/") + str));
    qputenv("ZRM_WINDIR", dirWindows.path().toLocal8Bit());

    {
        // The connection and the statement live only in this block, so both are gone before the
        // hub starts working with the same database. The statement is declared second and
        // therefore destroyed first.
        plataforma::ConexionSqlite db;
        plataforma::SentenciaSqlite sen;
        if (!db.booAbrir(d.filePath(QStringLiteral("_DA/DA.MDB"))) ||
            !db.booEjecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA ORTIZ, MIREN')")) ||
            !db.booPreparar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, CONC_IMP, EJERCICIO, PERIODO, CON_NIF, "
                                           "ALEGACION, DOCUMENTACION) VALUES (1, 'HACIENDA FORAL', 'IRPF', 2006, '1', "
                                           "'12345678Z', ?, ?)"),
                            &sen)) {
            std::fprintf(stderr, "no se pudo guardar el documento\n");
            return 1;
        }
        // The two long texts are bound to the question marks, numbered from 1, and the row is
        // written only when the step runs. Fin is the expected result because an INSERT returns no
        // rows.
        if (!sen.booEnlazarTexto(1, strTextoLargo(QStringLiteral("alegacion"))) ||
            !sen.booEnlazarTexto(2, strTextoLargo(QStringLiteral("documento"))) ||
            sen.resPaso() != plataforma::ResultadoPaso::Fin) {
            std::fprintf(stderr, "no se pudo guardar el documento\n");
            return 1;
        }
    }

    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorPdf> impresoras(dirPdf.path());
    plataforma::RegistroMensajesEnUso mensajes;
    // Declared outside the loop because each run's hub receives its address; the five runs share
    // it.
    documentos::ImpresoraActual objActual;
    QList<qint64> lstMs;
    for (int intVez = 0; intVez < 5; ++intVez) {
        plataforma::GuionVentanasEnUso guion;
        // Stays at -1 if the print step never runs, so a negative time in the output means the
        // script did not get that far.
        qint64 lngMs = -1;
        guion->Actuar([](QDialog& p_dlg) { Control<QAbstractButton>(p_dlg, "cmd_6")->click(); });
        guion->Actuar([](QDialog& p_dlg) {
            // The new temporary database holds a single requirement, so the first row is the one
            // stored above.
            Control<QTableWidget>(p_dlg, "grdLista")->selectRow(0);
            Control<QAbstractButton>(p_dlg, "cmd_2")->click();
        });
        guion->Actuar([&lngMs](QDialog& p_dlg) {
            QElapsedTimer t;
            t.start();
            // click() returns only after the slots connected to the button have finished, so the
            // time covers all the work the command does before returning.
            Control<QAbstractButton>(p_dlg, "cmd_4")->click();
            lngMs = t.elapsed();
        });
        guion->Actuar([](QDialog& p_dlg) {
            Control<QLineEdit>(p_dlg, "txt_0")->setText(QStringLiteral("VITORIA-GASTEIZ"));
            Control<QLineEdit>(p_dlg, "txt_1")->setText(QStringLiteral("3"));
            auto* cbo = Control<QComboBox>(p_dlg, "cboImpresoras");
            // The device is looked up in the list instead of assuming its position.
            cbo->setCurrentIndex(plataforma::intIndiceDispositivo(*cbo, plataforma::kImpresoraPdf));
            Control<QAbstractButton>(p_dlg, "Cmd_0")->click();
        });
        documentos::clsRequerimiento obj;
        obj.Var().strCarpetaLibreria = dir.path();
        obj.Var().pImpresoraActual = &objActual;
        QString strIdioma = QStringLiteral("C"), strModelo = QStringLiteral("582");
        bool booPruebas = false;
        obj.MostrarRequerimiento(strIdioma, strModelo, booPruebas);
        // The PDF folder is shared by all the runs, so this count is a running total, not the
        // files of this run.
        const int intPdf = static_cast<int>(QDir(dirPdf.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
        std::printf("vez %d: %lld ms, %d PDF en total\n", intVez + 1, static_cast<long long>(lngMs), intPdf);
        lstMs.append(lngMs);
    }
    for (const auto& m : mensajes->Mensajes())
        std::printf("aviso: %s: %s\n", m.strTitulo.toUtf8().constData(), m.strTexto.toUtf8().constData());
    // The minimum is reported because it is the run least disturbed by first-time loading and
    // other load on the machine.
    std::printf("mejor: %lld ms (3 copias, dos textos de 65000 caracteres)\n",
                static_cast<long long>(*std::min_element(lstMs.begin(), lstMs.end())));
    return 0;
}
