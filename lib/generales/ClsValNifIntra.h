#pragma once

#include <QList>
#include <QString>

namespace generales {

// Checks the form of an intra-EU VAT number of another member state: an allowed length for the country
// and, for the countries whose numbers are numeric, digits only. No check digit is computed.
class ClsValNifIntra {
public:
    bool booValidarNifIntracomunitario();
    void strCodPais(const QString& p_strCodPais) { m_strCodPais = p_strCodPais; }
    QString strCodPais() const { return m_strCodPais; }
    void strNifIntraComunitario(const QString& p_strNif) { m_strNifIntraComunitario = p_strNif; }
    QString strNifIntraComunitario() const { return m_strNifIntraComunitario; }

private:
    static bool ComprobarNumeroNif(const QString& p_strNumero);
    static bool booLongitudPermitida(const QString& p_strNumero, const QList<int>& p_lstLongitudes);

    QString m_strCodPais = QStringLiteral("DK");
    QString m_strNifIntraComunitario;
};

}  // namespace generales
