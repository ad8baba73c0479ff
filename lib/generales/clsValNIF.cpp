#include "clsValNIF.h"

#include "plataforma/Textos.h"

namespace generales {

namespace {

const QString kLetrasNif = QStringLiteral("0KLXTMW");
const QString kLetrasCif = QStringLiteral("ABCDEFGHNPQSW");
const QString kControlNif = QStringLiteral("RWAGMYFPDXBNJZSQVHLCKET");
const QString kControlCif = QStringLiteral("JABCDEFGHI");
constexpr int kLongitud = 9;

bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

}  // namespace

clsValNIF::clsValNIF() : m_objValidacion(std::make_unique<clsValidacion>()) {}

clsValNIF::~clsValNIF() = default;

bool clsValNIF::booClase(const QString& p_strLetras, QChar p_chrLetra) const {
    const qsizetype i = p_strLetras.indexOf(p_chrLetra);
    return i >= 0 && i < m_strClasificacion.size() && m_strClasificacion[i] == QLatin1Char('X');
}

bool clsValNIF::booPFNormal() const { return booPF() && booClase(kLetrasNif, u'0'); }
bool clsValNIF::booPFMenorDeEdad() const { return booPF() && booClase(kLetrasNif, u'K'); }
bool clsValNIF::booPFResidenteEnExtranjero() const { return booPF() && booClase(kLetrasNif, u'L'); }
bool clsValNIF::booPFExtranjeroConNie() const { return booPF() && booClase(kLetrasNif, u'X'); }
bool clsValNIF::booPFExtranjeroConNieNoResidente() const { return booPF() && booClase(kLetrasNif, u'M'); }
bool clsValNIF::booPFExtranjeroSinNie() const { return booPF() && booClase(kLetrasNif, u'T'); }
bool clsValNIF::booPFProvisionalZrm() const { return booPF() && booClase(kLetrasNif, u'W'); }
bool clsValNIF::booPJSociedadAnonima() const { return booPJ() && booClase(kLetrasCif, u'A'); }
bool clsValNIF::booPJSociedadLimitada() const { return booPJ() && booClase(kLetrasCif, u'B'); }
bool clsValNIF::booPJSociedadColectiva() const { return booPJ() && booClase(kLetrasCif, u'C'); }
bool clsValNIF::booPJSociedadComanditaria() const { return booPJ() && booClase(kLetrasCif, u'D'); }
bool clsValNIF::booPJComunidadDeBienes() const { return booPJ() && booClase(kLetrasCif, u'E'); }
bool clsValNIF::booPJSociedadCooperativa() const { return booPJ() && booClase(kLetrasCif, u'F'); }
bool clsValNIF::booPJAsociacion() const { return booPJ() && booClase(kLetrasCif, u'G'); }
bool clsValNIF::booPJComunidadDePropietarios() const { return booPJ() && booClase(kLetrasCif, u'H'); }
bool clsValNIF::booPJEntidadNoResidente() const { return booPJ() && booClase(kLetrasCif, u'N'); }
bool clsValNIF::booPJCorporacionLocal() const { return booPJ() && booClase(kLetrasCif, u'P'); }
bool clsValNIF::booPJOrganismoAutonomo() const { return booPJ() && booClase(kLetrasCif, u'Q'); }
bool clsValNIF::booPJOrganoDeLaAdministracion() const { return booPJ() && booClase(kLetrasCif, u'S'); }
bool clsValNIF::booPJOrganismoEstatalLocal() const {
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
}
bool clsValNIF::booPJProvisionalZrm() const { return booPJ() && booClase(kLetrasCif, u'W'); }

void clsValNIF::booDesconocido(bool p_booDesconocido) {
    if (p_booDesconocido == m_booDesconocido) return;
    m_booDesconocido = p_booDesconocido;
    if (m_objValidacion->booValor_Iniciado()) {
        m_objValidacion->booValor_Cambiado(true);
        Asignar_Valor(m_objValidacion->strValor(), Disposicion::Ninguna);
    }
}

QString clsValNIF::strLetra_Control() const {
    return m_objValidacion->booFormato_Correcto() ? m_strLetra_Control : QString();
}

QString clsValNIF::strDigito_Control() const {
    return m_objValidacion->booFormato_Correcto() ? m_strDigito_Control : QString();
}

void clsValNIF::strValor(const QString& p_strValor) { Asignar_Valor(p_strValor, Disposicion::Ninguna); }
void clsValNIF::strValorNIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Disposicion::Nif); }
void clsValNIF::strValorCIF(const QString& p_strValor) { Asignar_Valor(p_strValor, Disposicion::Cif); }

bool clsValNIF::booFallo(qint16 p_intError) {
    m_objValidacion->intError(p_intError);
    return false;
}

void clsValNIF::Tratar_Error(const QString& p_strOperacion, const FalloEjecucion& p_fallo) {
    MostrarFallo(p_fallo, QStringLiteral("[ValNif] ") + p_strOperacion);
    m_objValidacion->intError(p_fallo.intNumero);
}

void clsValNIF::Asignar_Valor(const QString& p_strValor, Disposicion p_disposicion) {
    try {
        QString strValor = plataforma::strMayusculas(plataforma::strRecortar(p_strValor));
        const qsizetype lngLong = strValor.size();
        if (!m_booDesconocido && m_booAutoFormato && lngLong >= 1 && lngLong < kLongitud) {
            // The zeros go where the number starts: after a leading letter, before a leading digit.
            const bool booPrimeroDigito = booDigito(strValor.front());
            if (booPrimeroDigito && booDigito(strValor.back()))
                strValor = strValor.rightJustified(kLongitud - 1, u'0');
            else if (booPrimeroDigito)
                strValor = strValor.rightJustified(kLongitud, u'0');
            else
                strValor = strValor.front() + strValor.mid(1).rightJustified(kLongitud - 1, u'0');
        }
        m_objValidacion->strValor(strValor);
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            m_booPF = false;
            m_booPJ = false;
            m_strLetra_Control.clear();
            m_strDigito_Control.clear();
            if (Analizar(p_disposicion)) Validar(p_disposicion);
            m_objValidacion->booValor_Cambiado(false);
        }
    } catch (...) {
        Tratar_Error(QStringLiteral("Asignar_Valor"), falloActual());
    }
}

bool clsValNIF::Analizar(Disposicion p_disposicion) {
    try {
        if (!m_objValidacion->booValor_Iniciado()) return false;
        if (p_disposicion != Disposicion::Cif && AnalizarComoNif()) {
            m_objValidacion->booFormato_Correcto(true);
            m_booPF = true;
        } else if (p_disposicion != Disposicion::Nif && AnalizarComoCif()) {
            m_objValidacion->booFormato_Correcto(true);
            m_booPJ = true;
        }
        if (m_booDesconocido) m_objValidacion->booFormato_Correcto(true);
        return m_objValidacion->booFormato_Correcto();
    } catch (...) {
        Tratar_Error(QStringLiteral("Analizar"), falloActual());
        return false;
    }
}

void clsValNIF::MarcarClasificacion(const QString& p_strLetras, QChar p_chrPrimero) {
    m_strClasificacion = QString(15, u' ');
    const qsizetype i = p_strLetras.indexOf(p_chrPrimero);
    if (i >= 0) m_strClasificacion[i] = u'X';
}

bool clsValNIF::AnalizarComoNif() {
    try {
        const QString strValor = m_objValidacion->strValor();
        if (strValor.size() > kLongitud) return booFallo(1);
        if (strValor.size() < kLongitud) return booFallo(2);

        const QChar chrPrimero = booDigito(strValor[0]) ? QChar(u'0') : strValor[0];
        MarcarClasificacion(kLetrasNif, chrPrimero);
        if (!kLetrasNif.contains(chrPrimero)) return booFallo(4);

        const int intInicio = booDigito(strValor[0]) ? 0 : 1;
        for (int i = intInicio; i < kLongitud - 1; ++i) {
            if (!booDigito(strValor[i])) return booFallo(5);
        }
        // The letters that may start the number count as zero, so only the digits make the number.
        const qint64 lngNumero = strValor.mid(intInicio, kLongitud - 1 - intInicio).toLongLong();
        const int intResto = static_cast<int>(lngNumero % 23);
        m_strLetra_Control = kControlNif[intResto == 0 ? 22 : intResto - 1];
        return true;
    } catch (...) {
        Tratar_Error(QStringLiteral("AnalizarComoNif"), falloActual());
        return false;
    }
}

bool clsValNIF::AnalizarComoCif() {
    try {
        const QString strValor = m_objValidacion->strValor();
        if (strValor.size() > kLongitud) return booFallo(1);
        if (strValor.size() < kLongitud) return booFallo(2);
        if (booDigito(strValor[0])) return booFallo(3);

        MarcarClasificacion(kLetrasCif, strValor[0]);
        if (!kLetrasCif.contains(strValor[0])) return booFallo(4);
        for (int i = 1; i < kLongitud - 1; ++i) {
            if (!booDigito(strValor[i])) return booFallo(5);
        }

        int intSuma = 0;
        for (int intLugar = 1; intLugar <= 7; ++intLugar) {
            const int intDigito = strValor[intLugar].digitValue();
            if (intLugar % 2 == 0) {
                intSuma += intDigito;
            } else {
                const int intDoble = intDigito * 2;
                intSuma += intDoble / 10 + intDoble % 10;
            }
        }
        const int intControl = (10 - intSuma % 10) % 10;
        // Foreign entities (N) carry the letter only.
        if (strValor[0] != QLatin1Char('N')) m_strDigito_Control = QString::number(intControl);
        m_strLetra_Control = kControlCif[intControl];
        return true;
    } catch (...) {
        Tratar_Error(QStringLiteral("AnalizarComoCif"), falloActual());
        return false;
    }
}

bool clsValNIF::Validar(Disposicion p_disposicion) {
    try {
        if (!m_objValidacion->booValor_Iniciado() || !m_objValidacion->booFormato_Correcto()) return false;
        const QString strValor = m_objValidacion->strValor();
        const QString strUltimo = strValor.right(1);
        if (p_disposicion != Disposicion::Cif && booPF() && m_strLetra_Control == strUltimo)
            m_objValidacion->booValor_Correcto(true);
        if (p_disposicion != Disposicion::Nif && booPJ()) {
            // Public bodies (P, Q, S) must carry the letter; the others may carry either.
            const bool booDigitoVale = m_strDigito_Control == strUltimo && !booPJOrganismoEstatalLocal();
            if (booDigitoVale || m_strLetra_Control == strUltimo) m_objValidacion->booValor_Correcto(true);
        }
        if (m_booDesconocido) m_objValidacion->booValor_Correcto(true);
        return m_objValidacion->booValor_Correcto();
    } catch (...) {
        Tratar_Error(QStringLiteral("Validar"), falloActual());
        return false;
    }
}

}  // namespace generales
