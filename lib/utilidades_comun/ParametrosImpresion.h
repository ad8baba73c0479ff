#pragma once

#include <QMap>
#include <QString>

#include <initializer_list>
#include <utility>

namespace utilidades_comun {

// The keyed values of a print-options window, on a fixed set of keys. A key from outside is found
// without regard to case; one that is not in the set is reported in a box and stores nothing, or reads
// as the empty text. The locality, the copies and the printer are remembered in [OPCIONES IMPRESION]
// of ZRM.INI in the Windows folder, which every print-options window shares.
class ParametrosImpresion {
public:
    static inline const QString kFicheroZRM = QStringLiteral("ZRM.INI");
    static inline const QString kSeccionZRM = QStringLiteral("OPCIONES IMPRESION");

    // The keys, in capitals, with their first values.
    ParametrosImpresion(std::initializer_list<std::pair<QString, QString>> p_lstValores);

    QString strValorParametro(const QString& p_strParametro) const;
    void strValorParametro(const QString& p_strParametro, const QString& p_strValor);

    // The window's own access, by a key of the set.
    QString& operator[](const QString& p_strClave) { return m_colValores[p_strClave]; }
    QString value(const QString& p_strClave) const { return m_colValores.value(p_strClave); }

    // LOC, INT, ADM and IMP from ZRM.INI ("", "1", "1" and "" where a key is missing), and back.
    void LeerZRM();
    void EscribirZRM() const;

private:
    QMap<QString, QString> m_colValores;
};

}  // namespace utilidades_comun
