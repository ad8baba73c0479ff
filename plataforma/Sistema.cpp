/*
 * Reads the machine's name, pauses the thread and supplies the default clock; Ahora and Hoy ask
 * whichever clock is installed, so replacing it changes both.
 */
#include "Sistema.h"

#include <QThread>

#include <unistd.h>

namespace plataforma {

QString strNombreEquipo() {
    char buffer[256] = {};
    // The byte held back keeps a final zero even after a name that fills the buffer.
    if (gethostname(buffer, sizeof(buffer) - 1) != 0) return QString();
    return QString::fromLocal8Bit(buffer);
}

void Parar(qint64 p_lngMilisegundos) {
    if (p_lngMilisegundos > 0) QThread::msleep(static_cast<unsigned long>(p_lngMilisegundos));
}

namespace {

class RelojSistema : public IReloj {
public:
    QDateTime Ahora() const override { return QDateTime::currentDateTime(); }
};

}  // namespace

template <>
std::unique_ptr<IReloj> Servicio<IReloj>::Defecto() {
    return std::make_unique<RelojSistema>();
}

QDateTime Ahora() { return Reloj().Ahora(); }
QDate Hoy() { return Reloj().Ahora().date(); }

}  // namespace plataforma
