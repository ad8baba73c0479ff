#pragma once

#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QString>

namespace conversiones {

// The value conversions between database text (BAS), memory values (MEM), screen text (PAN) and
// exchange-file text (FIC), with the number, date and time texts beneath them. Every component that
// carries the conversions owns its own instance, and so its own decimal separator.
class FuncConversionYColecciones {
public:
    FuncConversionYColecciones() = default;

    // Settings of this copy. No component of the system changes the separator, so it stays ",".
    void FijarSeparadorDecimal(const QString& p_strSeparador) { m_strSeparadorDecimal = p_strSeparador; }
    // The SQL generator's copy forms amounts without the "Importe demasiado grande" notice: an amount
    // too large shows the failure's own description titled "Formar Currency".
    void FijarFormarSinAviso(bool p_booSinAviso) { m_booFormarSinAviso = p_booSinAviso; }
    bool booFormarSinAviso() const { return m_booFormarSinAviso; }

    // Database text, memory values and screen text.
    QString strBAS_MEM_String(const QString& p_strValor, qint32 p_lngLongitud, const QString& p_strTipoBas) const;
    qint32 lngBAS_MEM_Long(const QString& p_strValor, qint32 p_lngLongitud) const;
    QString strMEM_PAN(const plataforma::Variante& p_varValor, qint32 p_lngLongitud, qint32 p_lngDecimales,
                       bool p_booMostrarCero, bool p_booCodigo, bool p_booSeparadorMiles,
                       const QString& p_strFormatoGenerico, bool p_booCerosIzquierda,
                       bool p_booCerosDerecha) const;
    QString strLNG_PAN(qint32 p_lngValor, qint32 p_lngLongitud, bool p_booMostrarCero, bool p_booSeparadorMiles,
                       bool p_booCodigo, bool p_booCerosDerecha, bool p_booCerosIzquierda) const;
    QString strMEM_PAN_Currency(plataforma::Moneda p_curValor, bool p_booSeparadorMiles, qint16 p_intDecimales,
                                bool p_booMostrarCero) const;
    QString strMEM_PAN_String(const QString& p_strValor, qint32 p_lngLongitud, const QString& p_strFormatoGenerico,
                              bool p_booCodigo, bool p_booCerosDerecha, bool p_booCerosIzquierda) const;
    QString strMEM_PAN_Boolean(bool p_booValor) const;
    static bool booSoloDigitos(const QString& p_strTexto);
    plataforma::Variante varPAN_MEM(const QString& p_strValor, const QString& p_strTipoMemoria,
                                    qint32 p_lngLongitud, qint32 p_lngDecimales,
                                    const QString& p_strFormatoGenerico, bool p_booPuntoComoComa,
                                    bool p_booAdmiteSigno) const;
    plataforma::Moneda curPAN_MEM_Currency(const QString& p_strValor, qint16 p_intDecimales) const;
    qint32 lngPAN_MEM_Long(const QString& p_strValor) const;
    QString strPAN_MEM_String(const QString& p_strValor, qint32 p_lngLongitud,
                              const QString& p_strFormatoGenerico) const;
    QString strPAN_MEM_Boolean(const QString& p_strValor) const;

    // Number, date and time texts.
    QString strSeparadorDecimal() const;
    QString strSeparadorMiles() const;
    QString strPonerSeparadoresMiles(const QString& p_strEntero) const;
    void SepararNumeroEnPartes(const QString& p_strNumero, const QString& p_strSeparador, QString& p_strSigno,
                               QString& p_strEntera, QString& p_strDecimal, qint16 p_intMaxDecimales) const;
    plataforma::Moneda curFormarCurrency(const QString& p_strSigno, const QString& p_strEntera,
                                         const QString& p_strDecimal) const;
    plataforma::Moneda curRedondear(plataforma::Moneda p_curValor, qint16 p_intDecimales) const;
    static QString strPuntoAComa(const QString& p_strNumero);
    static void DescomponerFecha(const QString& p_strFecha, qint32& p_lngDia, qint32& p_lngMes, qint32& p_lngAnio);
    static QString strFormatearFecha(const QString& p_strFecha);
    static QString strNormalizarFecha(const QString& p_strFecha);
    static QString strFechaBAS_MEM(const QString& p_strFecha);
    static void DescomponerHora(const QString& p_strHora, qint32& p_lngHoras, qint32& p_lngMinutos,
                                qint32& p_lngSegundos);
    static QString strNormalizarHora(const QString& p_strHora);

    // Currency texts of the database and the exchange files ("." as the point), and the box-table texts.
    plataforma::Moneda curBAS_MEM_Currency(const QString& p_strValor, qint16 p_intDecimales) const;
    QString strMEM_BAS_Currency(plataforma::Moneda p_curValor, qint32 p_lngDecimales) const;
    QString strMEM_FIC_Currency(plataforma::Moneda p_curValor, qint32 p_lngDecimales) const;
    static QString strQuitarPuntoDecimal(const QString& p_strTexto);
    static QString strInvertirFecha(const QString& p_strFecha);

    // Box values of the print module's exchange records: a flag is "S" or "X" (trimmed, any case), a
    // number its leading numeric value, a text trimmed, an amount with "." read as the decimal point.
    static bool booFIC_MEM_Boolean(const QString& p_strValor);
    qint32 lngFIC_MEM_Long(const QString& p_strValor) const;
    static QString strFIC_MEM_String(const QString& p_strValor);
    plataforma::Moneda curFIC_MEM_Currency(const QString& p_strValor) const;

    // The SQL generator's own conversions.
    bool booBAS_MEM_Boolean(const QString& p_strValor) const;
    plataforma::Moneda curFormarCurrencySinAviso(const QString& p_strSigno, const QString& p_strEntera,
                                                 const QString& p_strDecimal) const;

private:
    plataforma::Moneda curFormar(const QString& p_strSigno, const QString& p_strEntera,
                                 const QString& p_strDecimal) const;
    QString strMEM_Punto(plataforma::Moneda p_curValor, qint32 p_lngDecimales) const;
    QString strQuitarSeparadoresMiles(const QString& p_strTexto) const;

    // Empty until first read, then "," unless a caller set another one.
    mutable QString m_strSeparadorDecimal;
    bool m_booFormarSinAviso = false;
};

}  // namespace conversiones
