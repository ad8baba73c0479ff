/*
 * Keeps the values of a print-options window in a map from key to text and carries four of them to
 * and from ZRM.INI. The two strValorParametro overloads put the key into capitals before
 * searching, and neither adds a key to the map. LeerZRM and EscribirZRM run over the same table,
 * so what one writes the other finds again.
 */
#include "ParametrosImpresion.h"

#include "B_Utilidades_Comun.h"

#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

namespace utilidades_comun {

namespace {

namespace utl = B_Utilidades_Comun;

// The keys kept in ZRM.INI, with the store's key and the default of each.
struct ClaveZRM {
    const char* szClaveIni;
    const char* szParametro;
    const char* szDefecto;
};
// An entry added here is both read and written. The default serves only for reading.
constexpr ClaveZRM kClavesZRM[] = {
    {"Localidad", "LOC", ""},
    {"Interesado", "INT", "1"},
    {"Administracion", "ADM", "1"},
    {"Impresora", "IMP", ""},
};

}  // namespace

ParametrosImpresion::ParametrosImpresion(std::initializer_list<std::pair<QString, QString>> p_lstValores) {
    // Keys are stored as given: one entered as "Loc" would not be found later, because the search
    // is made for "LOC".
    for (const auto& [strClave, strValor] : p_lstValores) m_colValores.insert(strClave, strValor);
}

QString ParametrosImpresion::strValorParametro(const QString& p_strParametro) const {
    const auto it = m_colValores.constFind(plataforma::strMayusculas(p_strParametro));
    if (it == m_colValores.constEnd()) {
        plataforma::MsgBox(QStringLiteral("No existe la clave: ") + p_strParametro, plataforma::Icono::Informacion,
                           QStringLiteral("Get Parametros"));
        return QString();
    }
    return *it;
}

void ParametrosImpresion::strValorParametro(const QString& p_strParametro, const QString& p_strValor) {
    // find() is used because operator[] would add an unknown key instead of letting it be
    // reported.
    const auto it = m_colValores.find(plataforma::strMayusculas(p_strParametro));
    if (it == m_colValores.end()) {
        plataforma::MsgBox(
            QStringLiteral("Intentaba insertar una Clave ") + p_strParametro + QStringLiteral(" incorrecta"),
            plataforma::Icono::Informacion, QStringLiteral("Let Parametro"));
        return;
    }
    *it = p_strValor;
}

void ParametrosImpresion::LeerZRM() {
    const QString strCarpeta = QString::fromUtf16(utl::kCarpetaWindows);
    for (const ClaveZRM& c : kClavesZRM) {
        // operator[] adds the key if the constructor did not list it, so all four are in the map
        // after a read.
        m_colValores[QString::fromLatin1(c.szParametro)] = utl::strLeerINI_Carpeta(
            strCarpeta, kFicheroZRM, kSeccionZRM, QString::fromLatin1(c.szClaveIni), QString::fromLatin1(c.szDefecto));
    }
}

void ParametrosImpresion::EscribirZRM() const {
    const QString strCarpeta = QString::fromUtf16(utl::kCarpetaWindows);
    for (const ClaveZRM& c : kClavesZRM) {
        // A key that is not in the map is still passed on, with an empty text.
        utl::EscribirINI_Carpeta(strCarpeta, kFicheroZRM, kSeccionZRM, QString::fromLatin1(c.szClaveIni),
                                 m_colValores.value(QString::fromLatin1(c.szParametro)));
    }
}

}  // namespace utilidades_comun
