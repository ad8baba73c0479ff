/*
 * Gathers the helpers the tests share: value printers for GoogleTest, conversions to plain lists,
 * file and folder access, runs of outside processes, and waiting. The process helpers start a
 * program, wait up to kMsGuardaCuelgue and turn its output into text or parsed words, giving an
 * empty result on failure, except for the screen run, which returns its output and exit code.
 * Compuerta is a named pipe that holds a reader back until Abrir puts a line in it.
 */
#include "soporte_pruebas.h"

#include "plataforma/ConversionRegional.h"
#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so each overload must sit in the
// namespace of its type: global for the Qt types, plataforma for its own.
void PrintTo(const QString& p_str, std::ostream* p_os) { *p_os << '"' << p_str.toStdString() << '"'; }

// Bytes are shown in hex, so unprintable content stays readable: 0x41 0x0A prints as "41 0a".
void PrintTo(const QByteArray& p_byt, std::ostream* p_os) { *p_os << '"' << p_byt.toHex(' ').toStdString() << '"'; }

namespace plataforma {

void PrintTo(const Moneda& p_cur, std::ostream* p_os) { *p_os << p_cur.strTextoPunto().toStdString(); }

void PrintTo(const Variante& p_var, std::ostream* p_os) {
    *p_os << "[" << p_var.intTipo() << "] " << p_var.strTexto().toStdString();
}

}  // namespace plataforma

namespace soporte_pruebas {

plataforma::Moneda cur(const char* p_strPunto) {
    plataforma::Moneda curValor;
    // The reader is given a decimal comma, so a test can write "12.50" and "12,50" is what gets
    // parsed.
    plataforma::regional::booLeerMoneda(QString::fromUtf8(p_strPunto).replace(u'.', u','), &curValor);
    return curValor;
}

QStringList lstTextos(const plataforma::Coleccion<QString>& p_col) {
    QStringList lst;
    for (const QString& str : p_col) lst << str;
    return lst;
}

QStringList lstTitulos(const plataforma::RegistroMensajes& p_registro) {
    QStringList lst;
    for (const plataforma::Mensaje& msg : p_registro.Mensajes()) lst << msg.strTitulo;
    return lst;
}

QByteArray bytLeerFichero(const QString& p_strRuta) {
    QFile fic(p_strRuta);
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!fic.open(QIODevice::ReadOnly)) return {};
    return fic.readAll();
}

bool booEscribirFichero(const QString& p_strRuta, const QByteArray& p_bytDatos) {
    QFile fic(p_strRuta);
    if (!fic.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return fic.write(p_bytDatos) == p_bytDatos.size();
}

// The screen layout is fixed when the application object is created, so a case that needs another
// screen runs in a second process of this same test program.
SalidaCaso EjecutarCasoEnPantalla(const QString& p_strCaso, const QRect& p_rectPantalla, const QString& p_strCarpeta) {
    SalidaCaso salida;
    // The geometry is part of the name, so runs on different screens can share a folder: 1024 by
    // 768 at 0,0 uses pantalla_1024x768_0_0.json.
    const QString strConfig = QDir(p_strCarpeta).filePath(QStringLiteral("pantalla_%1x%2_%3_%4.json")
                                                              .arg(p_rectPantalla.width())
                                                              .arg(p_rectPantalla.height())
                                                              .arg(p_rectPantalla.x())
                                                              .arg(p_rectPantalla.y()));
    const QString strPantalla =
        QStringLiteral(R"({"screens": [{"name": "pantalla", "x": %1, "y": %2, "width": %3, "height": %4, )"
                       R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(p_rectPantalla.x())
            .arg(p_rectPantalla.y())
            .arg(p_rectPantalla.width())
            .arg(p_rectPantalla.height());
    if (!booEscribirFichero(strConfig, strPantalla.toUtf8())) {
        salida.strSalida = QStringLiteral("cannot write ") + strConfig;
        return salida;
    }
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's main keeps a platform that is already set, so this value reaches Qt there.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + strConfig);
    proc.setProcessEnvironment(env);
    // The filter must not match the calling test, or each child would start another one.
    proc.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + p_strCaso});
    const bool booTerminado = proc.waitForFinished(kMsGuardaCuelgue);
    salida.strSalida = QString::fromUtf8(proc.readAll());
    // After a crash or a timeout intCodigo keeps its initial value, while strSalida still holds
    // what was printed.
    if (booTerminado && proc.exitStatus() == QProcess::NormalExit) salida.intCodigo = proc.exitCode();
    return salida;
}

bool booCopiarCarpeta(const QString& p_strOrigen, const QString& p_strDestino) {
    const QDir dirOrigen(p_strOrigen);
    if (!dirOrigen.exists() || !QDir().mkpath(p_strDestino)) return false;
    const QDir dirDestino(p_strDestino);
    QDirIterator it(p_strOrigen, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString strDestino = dirDestino.filePath(dirOrigen.relativeFilePath(info.filePath()));
        // A link to a folder is not entered or recreated: it goes to QFile::copy, which fails on
        // it and ends the whole copy with false. QFile::copy also refuses to overwrite, so a file
        // already at the destination ends it too, leaving what was copied before.
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(strDestino)) return false;
        } else if (!QFile::copy(info.filePath(), strDestino)) {
            return false;
        }
    }
    return true;
}

QString strTextoPdf(const QString& p_strPdf) {
    QProcess proc;
    // The final "-" sends the text to standard output, so no file is left behind.
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strPdf, QStringLiteral("-")});
    if (!proc.waitForFinished(kMsGuardaCuelgue) || proc.exitCode() != 0) return {};
    return QString::fromUtf8(proc.readAllStandardOutput());
}

QList<PalabraPdf> lstPalabrasPdf(const QString& p_strPdf, QList<QSizeF>* p_lstPaginas) {
    // Cleared before anything can fail, so the caller does not see pages from an earlier call.
    if (p_lstPaginas) p_lstPaginas->clear();
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), p_strPdf, QStringLiteral("-")});
    if (!proc.waitForFinished(kMsGuardaCuelgue) || proc.exitCode() != 0) return {};
    const QString strHtml = QString::fromUtf8(proc.readAllStandardOutput());
    // One pattern matches both tags so that pages and words come in document order: groups 1 and 2
    // are a page's size, groups 3 to 7 a word's corners and text.
    static const QRegularExpression rePieza(QStringLiteral(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    QList<PalabraPdf> lst;
    int intPagina = 0;
    for (auto it = rePieza.globalMatch(strHtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 1 is empty for a word. Each page tag raises the counter, so the words that follow
        // carry page numbers from 1.
        if (!m.captured(1).isEmpty()) {
            ++intPagina;
            if (p_lstPaginas) p_lstPaginas->append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        QString strTexto = m.captured(7);
        strTexto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        strTexto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        strTexto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        strTexto.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        // The ampersand goes last: "&amp;lt;" must become "&lt;", and replacing it first would
        // turn it into "<".
        strTexto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        lst.append({intPagina, strTexto,
                    QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                           QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
    }
    return lst;
}

void ProcesarEventosPendientes() {
    // Handlers can post further events and deletions, hence several rounds; the fixed count keeps
    // events that repost themselves from looping for ever.
    for (int intRonda = 0; intRonda < 10; ++intRonda) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents does not by itself carry out every deleteLater, so those deletions are
        // sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Existence is tested before the deadline, so a file already there gives true even with 0 ms. It
// may still be being written, and no Qt events are processed during the wait.
bool booEsperarFichero(const QString& p_strRuta, int p_lngMs) {
    QDeadlineTimer plazo(p_lngMs);
    while (!QFileInfo::exists(p_strRuta)) {
        if (plazo.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

Compuerta::Compuerta(const QString& p_strRuta) : m_strRuta(p_strRuta) {
    // mkfifo fails if the path exists; the object is then invalid, Abrir does nothing and the
    // destructor leaves that path alone.
    m_booValida = ::mkfifo(QFile::encodeName(p_strRuta).constData(), 0600) == 0;
}

Compuerta::~Compuerta() {
    // Opening here releases a reader still waiting on the pipe when a test ends early.
    Abrir();
    // A child that has opened the pipe keeps the line in it after our end is closed.
    if (m_fd >= 0) ::close(m_fd);
    if (m_booValida) QFile::remove(m_strRuta);
}

void Compuerta::Abrir() {
    // A second call returns here, so one line is written at most.
    if (!m_booValida || m_fd >= 0) return;
    // Read and write: the open does not wait for a reader, and the line stays in the pipe until one
    // comes, because this end stays open.
    m_fd = ::open(QFile::encodeName(m_strRuta).constData(), O_RDWR | O_CLOEXEC);
    if (m_fd >= 0 && ::write(m_fd, "\n", 1) != 1) {
        ::close(m_fd);
        // Back to the closed state, so the destructor does not close the descriptor twice and a
        // later call can try again.
        m_fd = -1;
    }
}

}  // namespace soporte_pruebas
