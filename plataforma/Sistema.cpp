#include "Sistema.h"

#include <QThread>

#include <unistd.h>

namespace plataforma {

QString strNombreEquipo() {
    char buffer[256] = {};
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

std::unique_ptr<IReloj>& relojEnUso() {
    static std::unique_ptr<IReloj> reloj = std::make_unique<RelojSistema>();
    return reloj;
}

}  // namespace

const IReloj& Reloj() { return *relojEnUso(); }

std::unique_ptr<IReloj> InstalarReloj(std::unique_ptr<IReloj> p_reloj) {
    if (!p_reloj) p_reloj = std::make_unique<RelojSistema>();
    std::swap(relojEnUso(), p_reloj);
    return p_reloj;
}

QDateTime Ahora() { return Reloj().Ahora(); }
QDate Hoy() { return Reloj().Ahora().date(); }

RelojFijoEnUso::RelojFijoEnUso(const QDateTime& p_fecAhora) {
    auto reloj = std::make_unique<RelojFijo>(p_fecAhora);
    m_pReloj = reloj.get();
    m_anterior = InstalarReloj(std::move(reloj));
}

RelojFijoEnUso::~RelojFijoEnUso() { InstalarReloj(std::move(m_anterior)); }

}  // namespace plataforma
