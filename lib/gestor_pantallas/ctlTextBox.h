#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

namespace gestor_pantallas {

// The entry field of the entry windows: a text box whose field format decides which characters may be
// typed (or pasted), that turns letters to capitals when asked, cuts over-long numbers when the focus
// leaves, carries a code beside its text and shows white on blue while it has the focus. The screen
// manager configures, fills, reads, enables and disables it through these members.
//
// Its length limit is its own (lngMaxLength): a limit of 0 refuses every typed character unless text is
// selected, and texts written by the program are never cut by it.
class ctlTextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ctlTextBox(QWidget* p_padre = nullptr);
    ~ctlTextBox() override;

    const QString& strValorGotFocus() const { return m_strValorGotFocus; }
    void strValorGotFocus(const QString& p_str) { m_strValorGotFocus = p_str; }
    qint32 lngNumeroMaximoDigitos() const { return m_lngNumeroMaximoDigitos; }
    void lngNumeroMaximoDigitos(qint32 p_lng) { m_lngNumeroMaximoDigitos = p_lng; }
    qint32 lngDecimales() const { return m_lngDecimales; }
    void lngDecimales(qint32 p_lng) { m_lngDecimales = p_lng; }
    bool booCualquierCaracter() const { return m_booCualquierCaracter; }
    void booCualquierCaracter(bool p_boo) { m_booCualquierCaracter = p_boo; }
    bool booAlfabeticos() const { return m_booAlfabeticos; }
    void booAlfabeticos(bool p_boo) { m_booAlfabeticos = p_boo; }
    bool booDigitos() const { return m_booDigitos; }
    void booDigitos(bool p_boo) { m_booDigitos = p_boo; }
    bool booEspacios() const { return m_booEspacios; }
    void booEspacios(bool p_boo) { m_booEspacios = p_boo; }
    const QString& strOtrosCaracteres() const { return m_strOtrosCaracteres; }
    void strOtrosCaracteres(const QString& p_str) { m_strOtrosCaracteres = p_str; }
    const QString& strProhibidos() const { return m_strProhibidos; }
    void strProhibidos(const QString& p_str) { m_strProhibidos = p_str; }
    bool booTabStop() const;
    void booTabStop(bool p_boo);
    // The characters that may be typed now; empty means no restriction.
    QString strCaracteresAceptados() const;
    // Takes the focus and shows it at once, as on receiving it.
    void Enfocar();
    const QString& strCodigo() const { return m_strCodigo; }
    void strCodigo(const QString& p_str);
    qint32 lngCodigo() const;
    QString Text() const;
    void Text(const QString& p_str);
    qint32 lngMaxLength() const { return m_lngMaxLength; }
    void lngMaxLength(qint32 p_lng) { m_lngMaxLength = p_lng; }
    void strToolTipText(const QString& p_str) { setToolTip(p_str); }
    qint16 intAlineacion() const { return m_intAlineacion; }
    void intAlineacion(qint16 p_int);
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool p_boo);
    // Colour with red in the lowest byte, green in the next and blue in the third.
    qint32 lngBackColor() const;
    void lngBackColor(qint32 p_lng);
    bool booSigno() const { return m_booSigno; }
    void booSigno(bool p_boo) { m_booSigno = p_boo; }
    const QString& strFormato() const { return m_strFormato; }
    void strFormato(const QString& p_str);
    bool booMayusculas() const { return m_booMayusculas; }
    void booMayusculas(bool p_boo) { m_booMayusculas = p_boo; }

signals:
    // Every change of the text, typed or written.
    void Change();

protected:
    void keyPressEvent(QKeyEvent* p_evento) override;
    void inputMethodEvent(QInputMethodEvent* p_evento) override;
    void focusInEvent(QFocusEvent* p_evento) override;
    void focusOutEvent(QFocusEvent* p_evento) override;
    void contextMenuEvent(QContextMenuEvent* p_evento) override;
    void mouseReleaseEvent(QMouseEvent* p_evento) override;

private:
    // What survives of characters typed one after the other at the caret.
    QString strFiltrarTecleo(const QString& p_strTecleado) const;
    void Pegar(QClipboard::Mode p_modo);
    void MostrarFoco();
    // Leaving the field: no selection, the plain colours, the number cut to its digits.
    void Salir();
    void CortarNumero();
    void Colores(const QColor& p_colFondo, const QColor& p_colTexto);

    QString m_strFormato = QStringLiteral("TEXTO");
    bool m_booSigno = false;
    bool m_booMayusculas = false;
    QString m_strCodigo;
    QString m_strValorGotFocus;
    qint32 m_lngNumeroMaximoDigitos = 0;
    qint32 m_lngDecimales = 0;
    bool m_booCualquierCaracter = true;
    bool m_booAlfabeticos = false;
    bool m_booDigitos = false;
    bool m_booEspacios = false;
    QString m_strOtrosCaracteres;
    QString m_strProhibidos;
    qint32 m_lngMaxLength = 0;
    qint16 m_intAlineacion = 0;
    // The field was entered and not left yet, though its window may have lost the focus meanwhile.
    bool m_booEnCampo = false;
    QMetaObject::Connection m_conFocoVentana;
};

}  // namespace gestor_pantallas
