/*
 * Stores message records under a key made from code and type and gives back their text in one of
 * two languages. Adding and looking up build the key in the same function, so case and surrounding
 * blanks never make a difference between them. The records keep their text as read, and trimming
 * happens when a message is asked for.
 */
#include "clsTablaMensajes.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

namespace gestor_mi {

// Code " a1 " with type "e" gives "K_A1_E".
QString clsTablaMensajes::strClaveMensaje(const QString& p_strCodigo, const QString& p_strTipo) {
    return QStringLiteral("K_") + plataforma::strNombreNormalizado(p_strCodigo) + QLatin1Char('_') +
           plataforma::strNombreNormalizado(p_strTipo);
}

bool clsTablaMensajes::booAgregarMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                         RegistroMensaje p_Registro) {
    // Add refuses a key already present, so the first record for a code and type stays and the
    // later one is dropped.
    if (!m_colMensajes.Add(std::move(p_Registro), strClaveMensaje(p_strCodigo, p_strTipo))) {
        plataforma::Avisar(plataforma::strTextoFallo({plataforma::fallo::kClaveRepetida,
                                                      plataforma::strFallo(plataforma::fallo::kClaveRepetida)}),
                           QStringLiteral("Agregar Mensaje"));
        return false;
    }
    return true;
}

bool clsTablaMensajes::booExisteMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    return m_colMensajes.booExiste(strClaveMensaje(p_strCodigo, p_strTipo));
}

QString clsTablaMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                     const QString& p_strIdioma) const {
    const QString strCodigo = plataforma::strNombreNormalizado(p_strCodigo);
    const QString strTipo = plataforma::strNombreNormalizado(p_strTipo);
    const bool booEuskera = plataforma::strNombreNormalizado(p_strIdioma) == QLatin1String("E");
    // The parts are normalized already and the key function does it again with the same result;
    // they are kept apart because the box below shows them.
    const RegistroMensaje* pRegistro = m_colMensajes.Item(strClaveMensaje(strCodigo, strTipo));
    if (!pRegistro) {
        plataforma::MsgBox(QStringLiteral("No se encuentra el mensaje Tipo: '") + strTipo +
                               QStringLiteral("', Código: '") + strCodigo + QStringLiteral("'"),
                           plataforma::Icono::Exclamacion, QStringLiteral("Mensaje"));
        return QString();
    }
    // These names must match the ones clsGestorMensajes::booCargarTabla gives the fields. A record
    // without the field yields an empty text and no box.
    const QString* pstrTexto = pRegistro->Item(booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"));
    return pstrTexto ? plataforma::strRecortar(*pstrTexto) : QString();
}

}  // namespace gestor_mi
