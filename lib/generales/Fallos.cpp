#include "Fallos.h"

#include "plataforma/Mensajes.h"

#include <new>
#include <stdexcept>

namespace generales {

void Desbordamiento() { throw ErrorEjecucion(kErrDesbordamiento, QStringLiteral("Desbordamiento")); }

FalloEjecucion falloActual() {
    try {
        throw;
    } catch (const ErrorEjecucion& e) {
        return e.fallo();
    } catch (const std::bad_alloc&) {
        return {kErrMemoria, QStringLiteral("Memoria insuficiente")};
    } catch (const std::overflow_error&) {
        return {kErrDesbordamiento, QStringLiteral("Desbordamiento")};
    } catch (const std::exception& e) {
        return {5, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {5, QStringLiteral("Llamada a procedimiento o argumento no válidos")};
    }
}

QString strTextoFallo(const FalloEjecucion& p_fallo) {
    return QLatin1Char('[') + QString::number(p_fallo.intNumero) + QStringLiteral("]:") +
           p_fallo.strDescripcion;
}

void MostrarFallo(const FalloEjecucion& p_fallo, const QString& p_strTitulo) {
    try {
        plataforma::MsgBox(strTextoFallo(p_fallo), plataforma::Icono::Informacion, p_strTitulo);
    } catch (...) {
    }
}

}  // namespace generales
