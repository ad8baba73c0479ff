/*
 * Turns exceptions and failure numbers into the Spanish text shown to the user. A caught exception
 * becomes a number and description in falloActual, strTextoFallo formats that pair, and Avisar
 * shows the text it is given. The fixed table behind strFallo supplies the catalogue's wording,
 * and no state is kept between calls.
 */
#include "FallosEjecucion.h"

#include "Mensajes.h"

#include <new>
#include <stdexcept>

namespace plataforma {

namespace {

struct EntradaFallo {
    qint16 intNumero;
    // Must end in a zero, since strFallo passes no length to fromUtf16.
    const char16_t* strTexto;
};

constexpr EntradaFallo kCatalogo[] = {
    {fallo::kArgumento, u"Llamada a procedimiento o argumento no válidos"},
    {fallo::kDesbordamiento, u"Desbordamiento"},
    {fallo::kMemoria, u"Memoria insuficiente"},
    {fallo::kSubindice, u"Subíndice fuera del intervalo"},
    {fallo::kDivisionPorCero, u"División por cero"},
    {fallo::kTipos, u"No coinciden los tipos"},
    {fallo::kFicheroNoEncontrado, u"No se ha encontrado el archivo"},
    {fallo::kEscritura, u"Error de E/S en el dispositivo"},
    {fallo::kLecturaFinal, u"La entrada ha sobrepasado el final del archivo"},
    {fallo::kAccesoFichero, u"Error de acceso a la ruta o el archivo"},
    {fallo::kRutaNoEncontrada, u"No se ha encontrado la ruta de acceso"},
    {fallo::kObjetoNoEstablecido, u"Variable de objeto o de bloque With no establecida"},
    {fallo::kObjetoRequerido, u"Se requiere un objeto"},
    {fallo::kClaveRepetida, u"Esta clave ya está asociada a un elemento de esta colección"},
    {fallo::kImagen, u"Imagen no válida"},
    {fallo::kImpresora, u"Error de impresora"},
};

}  // namespace

QString strFallo(qint16 p_intNumero) {
    for (const EntradaFallo& e : kCatalogo) {
        if (e.intNumero == p_intNumero) return QString::fromUtf16(e.strTexto);
    }
    // A number without an entry still gets a text: 70 gives "Error 70".
    return QStringLiteral("Error ") + QString::number(p_intNumero);
}

FalloEjecucion falloActual() {
    try {
        // Rethrows the exception in flight to sort it by type. The handler for std::exception must
        // stay below the three more specific ones, or it would catch theirs first. With no
        // exception in flight, this throw ends the process through std::terminate.
        throw;
    } catch (const ErrorEjecucion& e) {
        return e.fallo();
    } catch (const std::bad_alloc&) {
        return {fallo::kMemoria, strFallo(fallo::kMemoria)};
    } catch (const std::overflow_error&) {
        return {fallo::kDesbordamiento, strFallo(fallo::kDesbordamiento)};
    } catch (const std::exception& e) {
        // Keeps the exception's own text under the general number, so a std::out_of_range reports
        // 5, not 9.
        return {fallo::kArgumento, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {fallo::kArgumento, strFallo(fallo::kArgumento)};
    }
}

QString strTextoExcepcion(const std::exception& p_e) {
    // An std::overflow_error has no case here: it gives its what(), where falloActual gives
    // "Desbordamiento".
    if (dynamic_cast<const std::bad_alloc*>(&p_e)) return strFallo(fallo::kMemoria);
    // A failure of the catalogue says what failed in its description, not in what().
    if (const auto* pFallo = dynamic_cast<const ErrorEjecucion*>(&p_e)) return pFallo->fallo().strDescripcion;
    return QString::fromLocal8Bit(p_e.what());
}

QString strTextoFallo(const FalloEjecucion& p_fallo) {
    // Number 11 with its catalogue text gives "[11]:División por cero".
    return QLatin1Char('[') + QString::number(p_fallo.intNumero) + QStringLiteral("]:") + p_fallo.strDescripcion;
}

void Avisar(const QString& p_strTexto, const QString& p_strTitulo) {
    MsgBox(p_strTexto, Icono::Informacion, p_strTitulo);
}

}  // namespace plataforma
