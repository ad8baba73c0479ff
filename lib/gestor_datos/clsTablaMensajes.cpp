/*
 * Keeps the texts of one message group in a single keyed collection, two entries for each number,
 * one per language. Adding and looking up build their keys with the same helper, so a change to
 * the key's form reaches both. Inicializar must come before the object is filled with another
 * group, or the old numbers would clash.
 */
#include "clsTablaMensajes.h"

#include "AvisosDatos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

namespace gestor_datos {

void clsTablaMensajes::Inicializar() {
    m_strNombre.clear();
    m_colMensajes.Clear();
}

bool clsTablaMensajes::booAgregarMensaje(qint32 p_lngIndice, const QString& p_strMensaje_CAS,
                                         const QString& p_strMensaje_EUS) {
    bool booBien = true;
    const QString strClaves[2] = {strClave(p_lngIndice, QStringLiteral("C")),
                                  strClave(p_lngIndice, QStringLiteral("E"))};
    const QString* strTextos[2] = {&p_strMensaje_CAS, &p_strMensaje_EUS};
    // A refused key does not stop the loop, so the other language is still tried.
    for (int i = 0; i < 2; ++i) {
        if (!m_colMensajes.Add(*strTextos[i], strClaves[i])) {
            avisos::Avisar(avisos::strClaveRepetida(strClaves[i]), QStringLiteral("Agregar Mensaje"));
            booBien = false;
        }
    }
    return booBien;
}

QString clsTablaMensajes::strMensaje(qint32 p_lngIndice, const QString& p_strIdioma) const {
    // A null pointer means that the key is absent; a stored empty text is returned without a
    // warning.
    const QString* pTexto = m_colMensajes.Item(strClave(p_lngIndice, strIdiomaMensaje(p_strIdioma)));
    if (pTexto) return *pTexto;
    plataforma::MsgBox(QStringLiteral("No se encuentra el mensaje número '") + QString::number(p_lngIndice) +
                           QStringLiteral("':'") + p_strIdioma + QStringLiteral("' en la tabla '") + m_strNombre +
                           QLatin1Char('\''),
                       plataforma::Icono::Exclamacion, QStringLiteral("Mensaje"));
    return QString();
}

QString clsTablaMensajes::strNumero(qint32 p_lngNumero) {
    // Widened to 64 bits first, because -2147483648 has no positive counterpart in 32. The sign is
    // added after the padding: -42 gives "-000042".
    const QString strDigitos = QString::number(qAbs(qint64(p_lngNumero))).rightJustified(6, QLatin1Char('0'));
    return p_lngNumero < 0 ? QLatin1Char('-') + strDigitos : strDigitos;
}

QString clsTablaMensajes::strIdiomaMensaje(const QString& p_strIdioma) {
    // " e " counts as "E", but "EUS" gives "C".
    return plataforma::strMayusculas(plataforma::strRecortar(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                                 : QStringLiteral("C");
}

QString clsTablaMensajes::strClave(qint32 p_lngIndice, const QString& p_strIdioma) {
    return QStringLiteral("K_") + strNumero(p_lngIndice) + QLatin1Char('_') + p_strIdioma;
}

}  // namespace gestor_datos
