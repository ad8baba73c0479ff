#pragma once

#include "IPantallaInicio.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class F_INICIO;
}

namespace gestor_pantallas {

// The splash window of the start-up: the authority's name, the application text and year, and one
// progress line that the start-up rewrites before each step.
class F_INICIO : public QWidget, public IPantallaInicio {
    Q_OBJECT

public:
    explicit F_INICIO(QWidget* p_padre = nullptr);
    ~F_INICIO() override;

    const QString& strCaption() const { return m_strCaption; }
    void strCaption(const QString& p_str) { m_strCaption = p_str; }
    const QString& strAplicacion() const { return m_strAplicacion; }
    void strAplicacion(const QString& p_str) override { m_strAplicacion = p_str; }
    const QString& strEjercicio() const { return m_strEjercicio; }
    void strEjercicio(const QString& p_str) override { m_strEjercicio = p_str; }
    void strMensaje(const QString& p_str) override;
    void Show() override { show(); }
    void Descargar() override;

protected:
    void showEvent(QShowEvent* p_evento) override;

private:
    void Cargar();

    std::unique_ptr<Ui::F_INICIO> m_ui;
    QString m_strCaption;
    QString m_strAplicacion;
    QString m_strEjercicio;
    bool m_booCargado = false;
};

}  // namespace gestor_pantallas
