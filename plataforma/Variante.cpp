/*
 * Holds one value of varying type as a tag, m_tipo, beside its content, m_valor, and converts it
 * to numbers, currency, Boolean, date or text. The constructors set tag and content together, and
 * the conversions choose by the tag, then fetch the content through the plain readers such as
 * intValor, which convert nothing beyond widening a float. A conversion that can fail returns
 * false, so callers must test the result before using the destination. Reading and writing text is
 * left to the functions in regional.
 */
#include "Variante.h"

#include "ConversionRegional.h"

#include <cmath>

namespace plataforma {

namespace {

// Rounds to a whole number with halves to the even neighbour; false when out of [p_dblMin, p_dblMax].
template <typename T>
bool booRedondearEntero(double p_dbl, T* p_destino) {
    // A NaN would pass the range test below, since its comparisons are all false, and casting it
    // to an integer is undefined.
    if (!std::isfinite(p_dbl)) return false;
    const double dbl = std::nearbyint(p_dbl);
    // The limits apply to the rounded number: for qint16, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and is refused.
    if (dbl < double(std::numeric_limits<T>::min()) || dbl > double(std::numeric_limits<T>::max())) return false;
    *p_destino = static_cast<T>(dbl);
    return true;
}

// Currency to a whole number: exact, halves to even.
template <typename T>
bool booMonedaAEntero(Moneda p_cur, T* p_destino) {
    const qint64 lng = p_cur.lngEscalado();
    qint64 q = lng / Moneda::kEscala;
    const qint64 r = lng % Moneda::kEscala;
    const qint64 a = r < 0 ? -r : r;
    // Division truncates toward zero, so the remainder decides whether to move one away from it.
    // Were the scale 10000, 2.5 would give q 2 and r 5000, a half on an even number, and stay 2;
    // 3.5 would become 4. The sign comes from lng because q may be 0: -0.75 has q 0 and must give
    // -1.
    if (a * 2 > Moneda::kEscala || (a * 2 == Moneda::kEscala && q % 2 != 0)) q += lng < 0 ? -1 : 1;
    if (q < std::numeric_limits<T>::min() || q > std::numeric_limits<T>::max()) return false;
    *p_destino = static_cast<T>(q);
    return true;
}

// Shared by both integer conversions. 16-bit and 32-bit integers pass through double without loss,
// so one range test serves them all; currency keeps to integer arithmetic. Null, dates and objects
// are refused, and on failure the destination keeps its old value.
template <typename T>
bool booAEntero(const Variante& p_var, T* p_destino) {
    switch (p_var.tipo()) {
        case TipoVariante::Vacio: *p_destino = 0; return true;
        case TipoVariante::Entero16: return booRedondearEntero<T>(p_var.intValor(), p_destino);
        case TipoVariante::Entero32: return booRedondearEntero<T>(p_var.lngValor(), p_destino);
        case TipoVariante::Simple:
        case TipoVariante::Doble: return booRedondearEntero<T>(p_var.dblValor(), p_destino);
        case TipoVariante::Moneda: return booMonedaAEntero<T>(p_var.curValor(), p_destino);
        // True is -1, not 1, here and in the conversions to double and currency.
        case TipoVariante::Booleano: *p_destino = p_var.booValor() ? T(-1) : T(0); return true;
        case TipoVariante::Texto: {
            double dbl = 0;
            return regional::booLeerNumero(p_var.strValor(), &dbl) && booRedondearEntero<T>(dbl, p_destino);
        }
        default: return false;
    }
}

}  // namespace

// Only the tag marks a null; m_valor stays as the default constructor leaves it. Code that must
// tell null apart has to look at tipo().
Variante Variante::nulo() {
    Variante var;
    var.m_tipo = TipoVariante::Nulo;
    return var;
}

Variante::Variante(qint16 p_int) : m_tipo(TipoVariante::Entero16), m_valor(p_int) {}
Variante::Variante(qint32 p_lng) : m_tipo(TipoVariante::Entero32), m_valor(p_lng) {}
Variante::Variante(float p_sng) : m_tipo(TipoVariante::Simple), m_valor(p_sng) {}
Variante::Variante(double p_dbl) : m_tipo(TipoVariante::Doble), m_valor(p_dbl) {}
Variante::Variante(Moneda p_cur) : m_tipo(TipoVariante::Moneda), m_valor(p_cur) {}
Variante::Variante(const FechaHora& p_fec) : m_tipo(TipoVariante::Fecha), m_valor(p_fec) {}
// A date alone is stored as that day at midnight, under the same tag as a full date and time.
Variante::Variante(const QDate& p_dat) : m_tipo(TipoVariante::Fecha), m_valor(FechaHora{p_dat, QTime(0, 0)}) {}
Variante::Variante(const QString& p_str) : m_tipo(TipoVariante::Texto), m_valor(p_str) {}
// Without this overload a string literal would choose the bool constructor, because a pointer
// converts to bool ahead of any class type.
Variante::Variante(const char* p_str) : m_tipo(TipoVariante::Texto), m_valor(QString::fromUtf8(p_str)) {}
Variante::Variante(bool p_boo) : m_tipo(TipoVariante::Booleano), m_valor(p_boo) {}
Variante::Variante(std::shared_ptr<ObjetoBase> p_obj) : m_tipo(TipoVariante::Objeto), m_valor(std::move(p_obj)) {}

// Tells the stored type, not whether a conversion would work: an empty value and the text "12" are
// not numeric here, though booADoble accepts the first as 0 and tries to read the second.
bool Variante::booNumerico() const {
    switch (m_tipo) {
        case TipoVariante::Entero16:
        case TipoVariante::Entero32:
        case TipoVariante::Simple:
        case TipoVariante::Doble:
        case TipoVariante::Moneda:
        case TipoVariante::Booleano: return true;
        default: return false;
    }
}

bool Variante::booAEntero16(qint16* p_int) const { return booAEntero(*this, p_int); }
bool Variante::booAEntero32(qint32* p_lng) const { return booAEntero(*this, p_lng); }

bool Variante::booADoble(double* p_dbl) const {
    switch (m_tipo) {
        case TipoVariante::Vacio: *p_dbl = 0; return true;
        case TipoVariante::Entero16: *p_dbl = intValor(); return true;
        case TipoVariante::Entero32: *p_dbl = lngValor(); return true;
        case TipoVariante::Simple:
        case TipoVariante::Doble: *p_dbl = dblValor(); return true;
        case TipoVariante::Moneda: *p_dbl = curValor().dblValor(); return true;
        case TipoVariante::Booleano: *p_dbl = booValor() ? -1.0 : 0.0; return true;
        case TipoVariante::Texto: return regional::booLeerNumero(strValor(), p_dbl);
        default: return false;
    }
}

bool Variante::booAMoneda(Moneda* p_cur) const {
    switch (m_tipo) {
        case TipoVariante::Vacio: *p_cur = Moneda(); return true;
        case TipoVariante::Entero16: *p_cur = Moneda::desdeEntero(intValor()); return true;
        case TipoVariante::Entero32: *p_cur = Moneda::desdeEntero(lngValor()); return true;
        case TipoVariante::Simple:
        // Unlike the integers, a floating-point number can be refused here, so the result of the
        // call is passed on.
        case TipoVariante::Doble: return Moneda::booDesdeDoble(dblValor(), p_cur);
        case TipoVariante::Moneda: *p_cur = curValor(); return true;
        case TipoVariante::Booleano: *p_cur = Moneda::desdeEntero(booValor() ? -1 : 0); return true;
        case TipoVariante::Texto: return regional::booLeerMoneda(strValor(), p_cur);
        default: return false;
    }
}

bool Variante::booABooleano(bool* p_boo) const {
    switch (m_tipo) {
        case TipoVariante::Vacio: *p_boo = false; return true;
        case TipoVariante::Booleano: *p_boo = booValor(); return true;
        case TipoVariante::Texto: return regional::booLeerBooleano(strValor(), p_boo);
        case TipoVariante::Moneda: *p_boo = !curValor().booCero(); return true;
        // The integers and floating-point types end here, and any value but zero is true, 0.1
        // included, as nothing is rounded first. Null, dates and objects fail booNumerico.
        default: {
            double dbl = 0;
            if (!booNumerico() || !booADoble(&dbl)) return false;
            *p_boo = dbl != 0;
            return true;
        }
    }
}

// Numbers are not taken as day counts, and an empty value gives no date either: both return false.
bool Variante::booAFecha(FechaHora* p_fec) const {
    switch (m_tipo) {
        case TipoVariante::Fecha: *p_fec = fecValor(); return true;
        case TipoVariante::Texto: return regional::booLeerFecha(strValor(), p_fec);
        default: return false;
    }
}

// Null, empty values and objects all give an empty text, so the result cannot tell them from an
// empty string.
QString Variante::strTexto() const {
    switch (m_tipo) {
        case TipoVariante::Vacio:
        case TipoVariante::Nulo: return QString();
        case TipoVariante::Entero16: return QString::number(intValor());
        case TipoVariante::Entero32: return QString::number(lngValor());
        // Takes the stored float itself, where dblValor would hand over a widened double. std::get
        // throws if the content is not a float, so tag and content must agree.
        case TipoVariante::Simple: return regional::strSimple(std::get<float>(m_valor));
        case TipoVariante::Doble: return regional::strDoble(dblValor());
        case TipoVariante::Moneda: return regional::strMoneda(curValor());
        case TipoVariante::Fecha: return regional::strFecha(fecValor());
        case TipoVariante::Texto: return strValor();
        case TipoVariante::Booleano: return regional::strBooleano(booValor());
        case TipoVariante::Objeto: return QString();
    }
    return QString();
}

// The readers answer only for their own content type: on an Entero32 holding 5 this gives 0, not
// 5. Use the booA... conversions when the type is not known.
qint16 Variante::intValor() const {
    const qint16* p = std::get_if<qint16>(&m_valor);
    return p ? *p : qint16(0);
}
qint32 Variante::lngValor() const {
    const qint32* p = std::get_if<qint32>(&m_valor);
    return p ? *p : 0;
}
// Serves both Simple and Doble, which is why the conversions can treat the two in one case.
double Variante::dblValor() const {
    if (const double* p = std::get_if<double>(&m_valor)) return *p;
    if (const float* p = std::get_if<float>(&m_valor)) return *p;
    return 0.0;
}
Moneda Variante::curValor() const {
    const Moneda* p = std::get_if<Moneda>(&m_valor);
    return p ? *p : Moneda();
}
bool Variante::booValor() const {
    const bool* p = std::get_if<bool>(&m_valor);
    return p ? *p : false;
}
FechaHora Variante::fecValor() const {
    const FechaHora* p = std::get_if<FechaHora>(&m_valor);
    return p ? *p : FechaHora{};
}
QString Variante::strValor() const {
    const QString* p = std::get_if<QString>(&m_valor);
    return p ? *p : QString();
}
// The caller gets a share in the object's ownership, or nullptr when the content is not an object.
std::shared_ptr<ObjetoBase> Variante::objValor() const {
    const auto* p = std::get_if<std::shared_ptr<ObjetoBase>>(&m_valor);
    return p ? *p : nullptr;
}

// Type counts as well as value: an Entero16 of 5 differs from an Entero32 of 5. Objects are equal
// only when they are the same object, and a NaN differs even from itself.
bool operator==(const Variante& a, const Variante& b) { return a.m_tipo == b.m_tipo && a.m_valor == b.m_valor; }

}  // namespace plataforma
