#pragma once

#include "Moneda.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <memory>
#include <variant>

namespace plataforma {

// Base of every object a variant can hold (type 9): collections of the Parts, memory objects, records.
class ObjetoBase {
public:
    virtual ~ObjetoBase() = default;
};

// Type tags of the original's variant, with the numbers that messages show.
enum class TipoVariante : int {
    Vacio = 0,
    Nulo = 1,
    Entero16 = 2,
    Entero32 = 3,
    Simple = 4,
    Doble = 5,
    Moneda = 6,
    Fecha = 7,
    Texto = 8,
    Objeto = 9,
    Booleano = 11,
};

// Date and time as the original held them: a calendar day and a time of day. A time-only value has the
// day 30/12/1899.
struct FechaHora {
    QDate datFecha;
    QTime timHora;
    friend bool operator==(const FechaHora&, const FechaHora&) = default;
};

// A value with the original's type tags and its conversions. Conversions report failure (type mismatch
// or overflow) through their result and leave the target unchanged.
class Variante {
public:
    Variante() = default;  // empty
    static Variante nulo();
    Variante(qint16 p_int);
    Variante(qint32 p_lng);
    Variante(float p_sng);
    Variante(double p_dbl);
    Variante(Moneda p_cur);
    Variante(const FechaHora& p_fec);
    Variante(const QDate& p_dat);
    Variante(const QString& p_str);
    Variante(const char* p_str);
    Variante(bool p_boo);
    Variante(std::shared_ptr<ObjetoBase> p_obj);

    TipoVariante tipo() const { return m_tipo; }
    int intTipo() const { return static_cast<int>(m_tipo); }
    bool booVacio() const { return m_tipo == TipoVariante::Vacio; }
    bool booNulo() const { return m_tipo == TipoVariante::Nulo; }
    bool booNumerico() const;  // a number type (2 to 6) or Boolean

    // Conversions. Fractions go to integers rounding halves to even; texts are read under the regional
    // settings (decimal comma); Booleans are -1 and 0 as numbers.
    bool booAEntero16(qint16* p_int) const;
    bool booAEntero32(qint32* p_lng) const;
    bool booADoble(double* p_dbl) const;
    bool booAMoneda(Moneda* p_cur) const;
    bool booABooleano(bool* p_boo) const;
    bool booAFecha(FechaHora* p_fec) const;
    // Text as the original's engine wrote the value under the regional settings; empty and null give "".
    QString strTexto() const;

    // Direct access; the default of the asked type when the tag differs.
    qint16 intValor() const;
    qint32 lngValor() const;
    double dblValor() const;
    Moneda curValor() const;
    bool booValor() const;
    FechaHora fecValor() const;
    QString strValor() const;
    std::shared_ptr<ObjetoBase> objValor() const;
    template <typename T>
    std::shared_ptr<T> objeto() const { return std::dynamic_pointer_cast<T>(objValor()); }

    // Same tag and same value (objects: the same instance).
    friend bool operator==(const Variante& a, const Variante& b);

private:
    TipoVariante m_tipo = TipoVariante::Vacio;
    std::variant<std::monostate, qint16, qint32, float, double, Moneda, FechaHora, QString, bool,
                 std::shared_ptr<ObjetoBase>>
        m_valor;
};

}  // namespace plataforma
