/*
 * Carries message boxes from the callers to whichever service is in use, and keeps the language
 * that button captions can follow. MsgBox and MsgBoxEstilo both build a Mensaje and return the
 * service's answer. The two services here wait for no one: one records boxes and can answer from a
 * script, the other writes each box out as a line. Both rely on the message itself to work out its
 * default answer.
 */
#include "Mensajes.h"

#include "TextosQt.h"

#include <atomic>
#include <cstdio>

namespace plataforma {

namespace {

// A box may be shown from a worker thread of the print run while the user changes the language.
std::atomic<bool> g_booEuskera{false};

}  // namespace

// The flag is set before Qt's texts are told, so that code asking for the language during that
// call already gets the new one.
void FijarIdiomaPrograma(const QString& p_strIdioma) {
    g_booEuskera = booCodigoEuskera(p_strIdioma);
    detalle::SeguirIdiomaEnTextosQt();
}

bool booCodigoEuskera(const QString& p_strIdioma) { return p_strIdioma.trimmed().toUpper() == QLatin1String("E"); }

// Gives back "E" or "C", not the code that was set: after " e " it returns "E".
// IdiomaProgramaEnUso can restore the language from that alone.
QString strIdiomaPrograma() { return booIdiomaEuskera() ? QStringLiteral("E") : QStringLiteral("C"); }

bool booIdiomaEuskera() { return g_booEuskera; }

// The caption follows the language passed in, not the program's, so a caller wanting the current
// one passes strIdiomaPrograma().
QString strTextoBoton(Respuesta p_resp, const QString& p_strIdioma) {
    const bool booEuskera = booCodigoEuskera(p_strIdioma);
    switch (p_resp) {
        case Respuesta::Aceptar: return booEuskera ? QStringLiteral("&Ados") : QStringLiteral("&Aceptar");
        case Respuesta::Cancelar: return booEuskera ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar");
        case Respuesta::Abortar: return booEuskera ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Anular");
        // Retry after waiting for another workstation is the usual answer: it is at hand with its key.
        case Respuesta::Reintentar:
            return booEuskera ? QStringLiteral("&Saiatu berriro") : QStringLiteral("&Reintentar");
        case Respuesta::Ignorar: return booEuskera ? QStringLiteral("&Baztertu") : QStringLiteral("&Omitir");
        case Respuesta::Si: return booEuskera ? QStringLiteral("&Bai") : QStringLiteral("&Sí");
        case Respuesta::No: return booEuskera ? QStringLiteral("&Ez") : QStringLiteral("&No");
    }
    return {};
}

// Each part sits in its own hexadecimal digit: 292 is 256 + 32 + 4, which gives the second button
// as default, the question icon and the buttons SiNo.
Mensaje Mensaje::desdeEstilo(const QString& p_strTexto, int p_intEstilo, const QString& p_strTitulo) {
    Mensaje msg;
    msg.strTexto = p_strTexto;
    msg.strTitulo = p_strTitulo;
    const int intBotones = p_intEstilo & 0x0F;
    // The range is checked before the cast because the mask lets through 6 to 15, which name no
    // Botones value; those get the single Aceptar button.
    msg.botones = (intBotones >= 0 && intBotones <= 5) ? static_cast<Botones>(intBotones) : Botones::Aceptar;
    // Only the exact icon numbers count; another combination, such as 80, shows no icon.
    switch (p_intEstilo & 0xF0) {
        case 16: msg.icono = Icono::Critico; break;
        case 32: msg.icono = Icono::Pregunta; break;
        case 48: msg.icono = Icono::Exclamacion; break;
        case 64: msg.icono = Icono::Informacion; break;
        default: msg.icono = Icono::Ninguno; break;
    }
    switch (p_intEstilo & 0xF00) {
        case kEstiloBoton2: msg.intBotonDefecto = 2; break;
        case kEstiloBoton3: msg.intBotonDefecto = 3; break;
        default: msg.intBotonDefecto = 1; break;
    }
    return msg;
}

// The order matters: intBotonDefecto counts along this list, so moving an answer changes what a
// default button returns.
QList<Respuesta> Mensaje::lstRespuestas() const {
    switch (botones) {
        case Botones::Aceptar: return {Respuesta::Aceptar};
        case Botones::AceptarCancelar: return {Respuesta::Aceptar, Respuesta::Cancelar};
        case Botones::AbortarReintentarIgnorar: return {Respuesta::Abortar, Respuesta::Reintentar, Respuesta::Ignorar};
        case Botones::SiNoCancelar: return {Respuesta::Si, Respuesta::No, Respuesta::Cancelar};
        case Botones::SiNo: return {Respuesta::Si, Respuesta::No};
        case Botones::ReintentarCancelar: return {Respuesta::Reintentar, Respuesta::Cancelar};
    }
    return {Respuesta::Aceptar};
}

// For SiNo, a default of 2 answers No, while 3 has no button and answers Si.
Respuesta Mensaje::respuestaDefecto() const {
    const QList<Respuesta> lst = lstRespuestas();
    // A default beyond the last button falls back on the first, as the original's boxes did.
    return (intBotonDefecto >= 1 && intBotonDefecto <= lst.size()) ? lst[intBotonDefecto - 1] : lst.first();
}

// The box is recorded before the answer is chosen, so scripted and default answers alike leave it
// in the list. Scripted answers are used up in the order they were given and returned as they are,
// without checking that the box has such a button.
Respuesta RegistroMensajes::Mostrar(const Mensaje& p_msg) {
    m_lstMensajes.append(p_msg);
    if (m_colGuion.empty()) return p_msg.respuestaDefecto();
    const Respuesta resp = m_colGuion.front();
    m_colGuion.pop_front();
    return resp;
}

namespace {

QString strEscaparLinea(const QString& p_str) {
    QString strSalida;
    strSalida.reserve(p_str.size());
    for (qsizetype i = 0; i < p_str.size(); ++i) {
        const QChar chr = p_str[i];
        // Backslashes are doubled so that a backslash followed by an n in the text cannot be taken
        // for an escaped line break.
        if (chr == u'\\') {
            strSalida += QStringLiteral("\\\\");
        } else if (chr == u'\r') {
            // CR LF counts as one line break. The bound is tested first, so a CR at the very end
            // is not followed by a read past the text.
            const bool booCrLf = i + 1 < p_str.size() && p_str[i + 1] == u'\n';
            strSalida += booCrLf ? QStringLiteral("\\n") : QStringLiteral("\\r");
            // The LF of the pair is skipped here; otherwise the next turn would write a second
            // "\n".
            if (booCrLf) ++i;
        } else if (chr == u'\n') {
            strSalida += QStringLiteral("\\n");
        } else {
            strSalida += chr;
        }
    }
    return strSalida;
}

}  // namespace

// Only title and text are escaped; the kind goes in as given, so callers must pass a word without
// line breaks.
QString strLineaDesatendida(const QString& p_strClase, const QString& p_strTitulo, const QString& p_strTexto) {
    return p_strClase + QStringLiteral(": ") + strEscaparLinea(p_strTitulo) + QStringLiteral(": ") +
           strEscaparLinea(p_strTexto);
}

// The size is passed explicitly, so a NUL inside the text does not cut the line short.
void EscribirLineaError(const QString& p_strLinea) {
    const QByteArray byt = p_strLinea.toUtf8() + '\n';
    std::fwrite(byt.constData(), 1, static_cast<size_t>(byt.size()), stderr);
    std::fflush(stderr);
}

MensajesDesatendidos::MensajesDesatendidos(FnEscribirLinea p_fnEscribir) : m_fnEscribir(std::move(p_fnEscribir)) {}

// An empty writer is allowed and simply writes nothing; without the test, calling it would throw.
// The answer is the default button either way.
Respuesta MensajesDesatendidos::Mostrar(const Mensaje& p_msg) {
    if (m_fnEscribir) m_fnEscribir(strLineaDesatendida(QStringLiteral("caja"), p_msg.strTitulo, p_msg.strTexto));
    return p_msg.respuestaDefecto();
}

template <>
std::unique_ptr<IServicioMensajes> Servicio<IServicioMensajes>::Defecto() {
    return std::make_unique<RegistroMensajes>();
}

Respuesta MsgBox(const QString& p_strTexto, Icono p_icono, const QString& p_strTitulo, Botones p_botones,
                 int p_intBotonDefecto) {
    Mensaje msg;
    msg.strTexto = p_strTexto;
    msg.strTitulo = p_strTitulo;
    msg.icono = p_icono;
    msg.botones = p_botones;
    msg.intBotonDefecto = p_intBotonDefecto;
    return ServicioMensajes().Mostrar(msg);
}

// desdeEstilo has a fallback for each part of the number, so an unknown style still reaches the
// service as a complete message.
Respuesta MsgBoxEstilo(const QString& p_strTexto, int p_intEstilo, const QString& p_strTitulo) {
    return ServicioMensajes().Mostrar(Mensaje::desdeEstilo(p_strTexto, p_intEstilo, p_strTitulo));
}

}  // namespace plataforma
