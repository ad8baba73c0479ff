#pragma once

#include <QPlainTextEdit>

namespace documentos {

// The text box of the free texts: at most lngMaximo characters, whatever way they come in (typed,
// pasted, dropped or composed). A line break counts as the two characters it takes once stored (CR LF),
// so that what the user accepts always fits. A paste beyond the limit is cut at it. Texts written by the
// program are not cut. Tab moves to the next control, as in every other box.
class ctlTextoLibre : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kMaximo = 65000;

    explicit ctlTextoLibre(QWidget* p_padre = nullptr);

    qsizetype lngMaximo() const { return m_lngMaximo; }
    void lngMaximo(qsizetype p_lng) { m_lngMaximo = p_lng; }
    // The characters the text holds in its stored form.
    qsizetype lngLongitud() const;

protected:
    void keyPressEvent(QKeyEvent* p_evento) override;
    void inputMethodEvent(QInputMethodEvent* p_evento) override;
    void insertFromMimeData(const QMimeData* p_datos) override;

private:
    // How many characters may still come in, in place of the selection.
    qsizetype lngHueco() const;
    // The longest beginning of the text that fits in p_lngHueco stored characters.
    static QString strRecortarA(const QString& p_strTexto, qsizetype p_lngHueco);

    qsizetype m_lngMaximo = kMaximo;
};

}  // namespace documentos
