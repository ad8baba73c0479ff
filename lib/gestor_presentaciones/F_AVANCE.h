#pragma once

#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class F_AVANCE;
}

namespace gestor_presentaciones {

// The small modeless progress window: a bold title, a message line, a bar along the bottom and a cancel
// button whose press the caller polls. The caller sets the fields and texts, shows the window, moves the
// bar and unloads it; a timer can step the bar by itself, and a full bar can start again.
class F_AVANCE : public QWidget {
    Q_OBJECT

public:
    // Passed as a message, it keeps the message on screen.
    static inline const QString kMantenerTexto = QStringLiteral("@@##~%");

    explicit F_AVANCE(QWidget* p_padre = nullptr);
    ~F_AVANCE() override;

    // The bar's range, applied when the window loads.
    qint32 lngMinimo() const { return m_lngMinimo; }
    void lngMinimo(qint32 p_lng) { m_lngMinimo = p_lng; }
    qint32 lngMaximo() const { return m_lngMaximo; }
    void lngMaximo(qint32 p_lng) { m_lngMaximo = p_lng; }
    // The step of Avanzar, of the timer and of the fast finish.
    qint32 lngIncremento() const { return m_lngIncremento; }
    void lngIncremento(qint32 p_lng) { m_lngIncremento = p_lng; }
    // Whether the cancel button is enabled when the window loads.
    bool booHabilitarCancelar() const { return m_booHabilitarCancelar; }
    void booHabilitarCancelar(bool p_boo) { m_booHabilitarCancelar = p_boo; }
    // Set when the user presses the cancel button.
    bool booCancelarPulsado() const { return m_booCancelarPulsado; }
    void booCancelarPulsado(bool p_boo) { m_booCancelarPulsado = p_boo; }
    // A full bar starts again from its minimum at the next step.
    bool booAutoReverse() const { return m_booAutoReverse; }
    void booAutoReverse(bool p_boo) { m_booAutoReverse = p_boo; }
    // The timer steps the bar; its period (dblSegundos) is taken when the window loads.
    bool booAutoIncremento() const { return m_booAutoIncremento; }
    void booAutoIncremento(bool p_boo) { m_booAutoIncremento = p_boo; }
    double dblSegundos() const { return m_dblSegundos; }
    void dblSegundos(double p_dbl) { m_dblSegundos = p_dbl; }

    // Stored for the next load and, while loaded, shown at once.
    void strTitulo(const QString& p_strValor);
    void strCancelar(const QString& p_strValor);
    void strMensaje(const QString& p_strValor);

    void Avanzar(const QString& p_strMensaje);
    // One step of the bar, never beyond its maximum; nothing before the window has loaded. A bar whose
    // maximum is not above its minimum shows full and does not move.
    void Incrementar(qint32 p_lngValor, const QString& p_strMensaje);
    // With the fast finish the bar first runs to full (at once with a step of 0 or less); then the window
    // unloads. Its fields and texts survive for the next show.
    void Descargar(bool p_booAvanceRapido = false);
    // Every field and text back to its creation value; a window on screen ignores texts and steps until
    // it is shown again after an unload.
    void Clear();

    // Showing a window that is not loaded loads it first.
    void setVisible(bool p_booVisible) override;

protected:
    void keyPressEvent(QKeyEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;
    // A modal window (a box) shown while the progress window is on screen: the progress window, which
    // stays on top, steps aside until the last such window has gone, so that it covers none of them.
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Cargar();
    void Posicionar();
    void AlDescargar();
    void Bombear() const;
    void Timer_Timer();

    std::unique_ptr<Ui::F_AVANCE> m_ui;
    QTimer* m_Timer = nullptr;
    qint32 m_lngMinimo = 1;
    qint32 m_lngMaximo = 100;
    qint32 m_lngIncremento = 1;
    bool m_booHabilitarCancelar = false;
    bool m_booCancelarPulsado = false;
    bool m_booAutoReverse = false;
    bool m_booAutoIncremento = false;
    double m_dblSegundos = 0.3;
    QString m_strTitulo;
    QString m_strCancelar;
    QString m_strMensaje;
    // From load to unload, unless Clear drops it.
    bool m_booCargado = false;
    // The window itself is loaded: from load to unload, whatever Clear does.
    bool m_booVentanaCargada = false;
    bool m_booBarraLlena = false;
    // Hidden while the modal windows shown over it are on screen, to be shown again after the last.
    bool m_booApartada = false;
    QSet<QObject*> m_setEncima;
};

}  // namespace gestor_presentaciones
