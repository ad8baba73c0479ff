/*
 * Holds a plain text box to a maximum stored length by stopping or cutting input before it reaches
 * the document. Typed keys, composed text and pasted or dropped data arrive through separate
 * overrides, which compare them with lngHueco, the room left once the selection is replaced. A key
 * that does not fit is swallowed; the other two kinds are cut by strRecortarA. The counting
 * helpers must agree that a line break weighs two, or the limit would drift.
 */
#include "documentos/ctlTextoLibre.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace documentos {

namespace {

constexpr char16_t kSeparadorParrafo = 0x2029;

// QTextCursor::selectedText() separates paragraphs with U+2029 instead of a newline, so both count
// as breaks.
bool booSaltoLinea(QChar p_c) { return p_c == QLatin1Char('\n') || p_c == QChar(kSeparadorParrafo); }

qsizetype lngLongitudGuardada(const QString& p_strTexto) {
    qsizetype lng = p_strTexto.size();
    for (const QChar c : p_strTexto)
        if (booSaltoLinea(c)) ++lng;
    return lng;
}

}  // namespace

ctlTextoLibre::ctlTextoLibre(QWidget* p_padre) : QPlainTextEdit(p_padre) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on as in every other box; a tab character has no place in these letters.
    setTabChangesFocus(true);
}

// Counted on the document (characters and lines) rather than on its text, so that typing into a long
// text costs nothing.
qsizetype ctlTextoLibre::lngLongitud() const {
    // characterCount() includes one separator per block, the last block too. Lines "ab" and "cd"
    // give 6 - 1 = 5, plus one for the break, so 6 stored characters.
    const QTextDocument* pDoc = document();
    const qsizetype lngCaracteres = pDoc->characterCount() - 1;  // without the closing separator
    const qsizetype lngSaltos = pDoc->blockCount() - 1;
    return lngCaracteres + lngSaltos;
}

qsizetype ctlTextoLibre::lngHueco() const {
    qsizetype lngOcupado = lngLongitud();
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) lngOcupado -= lngLongitudGuardada(cursor.selectedText());
    // Text set by the program may already exceed the maximum, hence the floor at zero.
    return qMax<qsizetype>(0, m_lngMaximo - lngOcupado);
}

QString ctlTextoLibre::strRecortarA(const QString& p_strTexto, qsizetype p_lngHueco) {
    qsizetype lngUsado = 0;
    // With room for 2, the text a, break, b reaches 3 at the break and returns just a.
    for (qsizetype i = 0; i < p_strTexto.size(); ++i) {
        lngUsado += booSaltoLinea(p_strTexto.at(i)) ? 2 : 1;
        if (lngUsado > p_lngHueco) return p_strTexto.left(i);
    }
    return p_strTexto;
}

void ctlTextoLibre::keyPressEvent(QKeyEvent* p_evento) {
    QString strEntra;
    if (p_evento->key() == Qt::Key_Return || p_evento->key() == Qt::Key_Enter)
        strEntra = QStringLiteral("\n");
    else if (!p_evento->text().isEmpty() && (p_evento->text().at(0).isPrint() || p_evento->text().at(0) == QLatin1Char('\t')) &&
             !(p_evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        strEntra = p_evento->text();
    // Backspace and the arrows leave strEntra empty, so they still work in a full box.
    if (!strEntra.isEmpty() && lngLongitudGuardada(strEntra) > lngHueco()) {
        p_evento->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(p_evento);
}

void ctlTextoLibre::inputMethodEvent(QInputMethodEvent* p_evento) {
    const QString strCorto = strRecortarA(p_evento->commitString(), lngHueco());
    if (strCorto.size() == p_evento->commitString().size()) {
        QPlainTextEdit::inputMethodEvent(p_evento);
        return;
    }
    QInputMethodEvent evento(p_evento->preeditString(), p_evento->attributes());
    evento.setCommitString(strCorto, p_evento->replacementStart(), p_evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&evento);
}

void ctlTextoLibre::insertFromMimeData(const QMimeData* p_datos) {
    if (!p_datos || !p_datos->hasText()) {
        QPlainTextEdit::insertFromMimeData(p_datos);
        return;
    }
    QString strTexto = p_datos->text();
    // CR LF goes first; otherwise the next line would turn each pair into two breaks.
    strTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    strTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    cursor.insertText(strRecortarA(strTexto, lngHueco()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace documentos
