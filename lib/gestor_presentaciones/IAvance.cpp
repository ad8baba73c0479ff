/*
 * Forwards the progress calls of IAvance to a real F_AVANCE window and supplies the factory that
 * the service uses by default. Callers reach it through FabricaAvance() and Crear(), and each
 * AvanceVentana has a window of its own.
 */
#include "IAvance.h"

#include "F_AVANCE.h"

namespace {

// The library's own progress window behind the interface.
class AvanceVentana : public gestor_presentaciones::IAvance {
public:
    void lngMinimo(qint32 p_lngValor) override { m_frm.lngMinimo(p_lngValor); }
    void lngMaximo(qint32 p_lngValor) override { m_frm.lngMaximo(p_lngValor); }
    void lngIncremento(qint32 p_lngValor) override { m_frm.lngIncremento(p_lngValor); }
    void booAutoReverse(bool p_booValor) override { m_frm.booAutoReverse(p_booValor); }
    void strTitulo(const QString& p_strValor) override { m_frm.strTitulo(p_strValor); }
    void strCancelar(const QString& p_strValor) override { m_frm.strCancelar(p_strValor); }
    void Mostrar() override { m_frm.show(); }
    void Avanzar(const QString& p_strMensaje) override { m_frm.Avanzar(p_strMensaje); }
    void Descargar(bool p_booAvanceRapido) override { m_frm.Descargar(p_booAvanceRapido); }

private:
    // Held by value: the window is destroyed with its AvanceVentana, so the caller must keep the
    // pointer from Crear() while progress is shown.
    gestor_presentaciones::F_AVANCE m_frm;
};

class FabricaAvanceVentana : public gestor_presentaciones::IFabricaAvance {
public:
    std::unique_ptr<gestor_presentaciones::IAvance> Crear() override { return std::make_unique<AvanceVentana>(); }
};

}  // namespace

// The header declares this specialization, so code that uses the service links to this body.
template <>
std::unique_ptr<gestor_presentaciones::IFabricaAvance>
plataforma::Servicio<gestor_presentaciones::IFabricaAvance>::Defecto() {
    return std::make_unique<FabricaAvanceVentana>();
}
