/*
 * Decides whether a VAT number has the right form for its country. The two stored texts are
 * trimmed, the country code is looked up in a constant table, and the row found says whether to
 * demand digits only and which lengths to accept. An unknown country, a failed check or a caught
 * exception all give false; only the exception also shows a message.
 */
#include "ClsValNifIntra.h"

#include "Fallos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QList>

namespace generales {

namespace {

struct Pais {
    const char* szCodigos;  // blank-separated
    QList<int> lstLongitudes;
    // False leaves the length as the only check.
    bool booSoloDigitos;
};

const Pais kPaises[] = {
    {"DK FI LU SI HU MT", {8}, true},
    {"CZ", {8, 9, 10}, true},
    {"IE", {8}, false},
    {"AT CY", {9}, false},
    {"DE EL PT EE", {9}, true},
    {"SK BE", {9, 10}, true},
    {"LT", {9, 12}, true},
    {"PL", {10}, true},
    {"FR", {11}, false},
    {"IT LV", {11}, true},
    {"NL", {12}, false},
    {"SE", {12}, true},
    {"GB", {5, 9, 12}, false},
};

// Country codes are compared exactly: a lower-case code is not a country.
const Pais* pBuscarPais(const QString& p_strCodigo) {
    if (p_strCodigo.isEmpty()) return nullptr;
    for (const Pais& pais : kPaises) {
        const QStringList lstCodigos = QString::fromLatin1(pais.szCodigos).split(u' ');
        if (lstCodigos.contains(p_strCodigo, Qt::CaseSensitive)) return &pais;
    }
    return nullptr;
}

// Has to be called from inside a catch block, because falloActual() describes the failure being
// handled.
void MostrarDescripcion(const QString& p_strTitulo) {
    try {
        plataforma::MsgBox(falloActual().strDescripcion, plataforma::Icono::Informacion, p_strTitulo);
    } catch (...) {
    }
}

}  // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() {
    try {
        const QString strNumero = plataforma::strRecortar(m_strNifIntraComunitario);
        const Pais* pPais = pBuscarPais(plataforma::strRecortar(m_strCodPais));
        if (!pPais) return false;
        if (pPais->booSoloDigitos && !ComprobarNumeroNif(strNumero)) return false;
        // An empty number passes the digit test and is refused here, as no row allows length 0.
        return booLongitudPermitida(strNumero, pPais->lstLongitudes);
    } catch (...) {
        MostrarDescripcion(QStringLiteral("Validar nif intracomunitario"));
        return false;
    }
}

bool ClsValNifIntra::ComprobarNumeroNif(const QString& p_strNumero) {
    for (const QChar chr : p_strNumero) {
        if (chr < QLatin1Char('0') || chr > QLatin1Char('9')) return false;
    }
    return true;
}

bool ClsValNifIntra::booLongitudPermitida(const QString& p_strNumero, const QList<int>& p_lstLongitudes) {
    return p_lstLongitudes.contains(static_cast<int>(p_strNumero.size()));
}

}  // namespace generales
