#include "TextosQt.h"

#include "Mensajes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTranslator>

#include <atomic>

namespace plataforma {

namespace {

// Touched only on the application's thread, but for the switch, which a language change reads anywhere.
struct EstadoTraduccion {
    std::atomic<bool> booActiva{false};
    QString strCarpeta;
    QString strFichero;
    QPointer<QTranslator> traductor;
};

EstadoTraduccion& Estado() {
    static EstadoTraduccion estado;
    return estado;
}

// The file for the program's language; Basque takes Castilian while Qt has no Basque.
QString strFicheroIdioma(const QString& p_strCarpeta) {
    const QStringList lstIdiomas =
        booIdiomaEuskera() ? QStringList{QStringLiteral("eu"), QStringLiteral("es")} : QStringList{QStringLiteral("es")};
    for (const QString& strIdioma : lstIdiomas) {
        const QString strFichero = QDir(p_strCarpeta).filePath(QStringLiteral("qtbase_") + strIdioma + QStringLiteral(".qm"));
        if (QFileInfo(strFichero).isFile()) return strFichero;
    }
    return {};
}

void Quitar(EstadoTraduccion& p_estado) {
    if (p_estado.traductor) {
        QCoreApplication::removeTranslator(p_estado.traductor);
        delete p_estado.traductor.data();
    }
    p_estado.strFichero.clear();
}

void Cargar() {
    EstadoTraduccion& estado = Estado();
    if (!estado.booActiva || !QCoreApplication::instance()) return;
    const QString strFichero = strFicheroIdioma(estado.strCarpeta);
    // The same file again would only make every window retranslate.
    if (strFichero == estado.strFichero) return;
    Quitar(estado);
    if (strFichero.isEmpty()) return;
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(strFichero)) {
        delete traductor;
        return;
    }
    QCoreApplication::installTranslator(traductor);
    estado.traductor = traductor;
    estado.strFichero = strFichero;
}

}  // namespace

QString strCarpetaTraduccionesQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool booTraducirTextosQt(const QString& p_strCarpeta) {
    EstadoTraduccion& estado = Estado();
    Quitar(estado);
    estado.booActiva = true;
    estado.strCarpeta = p_strCarpeta;
    Cargar();
    return !estado.strFichero.isEmpty();
}

QString strTraduccionQtEnUso() { return Estado().strFichero; }

void DejarTextosQtSinTraducir() {
    EstadoTraduccion& estado = Estado();
    Quitar(estado);
    estado.booActiva = false;
}

namespace detalle {

void SeguirIdiomaEnTextosQt() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !Estado().booActiva) return;
    // Qt's translators belong to the application's thread; a change from another waits for its loop.
    if (QThread::currentThread() == app->thread())
        Cargar();
    else
        QMetaObject::invokeMethod(app, &Cargar, Qt::QueuedConnection);
}

}  // namespace detalle

}  // namespace plataforma
