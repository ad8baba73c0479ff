#pragma once

#include "Libreria.h"
#include "gestor_datos/TiposBaseDatos.h"
#include "plataforma/Coleccion.h"

#include <QString>

class QWidget;

namespace gestor_presentaciones {

// One message of the catalogue: its Castilian text under "C" and its Basque text under "E".
using MensajeCatalogo = plataforma::Coleccion<QString>;
// The messages keyed by their code.
using ColeccionMensajes = plataforma::Coleccion<MensajeCatalogo>;

// The bilingual catalogue of coded texts that captions this toolkit's windows: loaded from one table of a
// database, it answers each code in the language set on it, and captions a window from its controls' tags.
class clsGesMSG {
public:
    // p_strLibreria is the title of the missing-message notice: the library the catalogue works for.
    explicit clsGesMSG(const QString& p_strLibreria = strLibreria());

    // "C" Castilian, "E" Basque, without regard to case.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    ColeccionMensajes& colMensajes() { return m_colMensajes; }
    const ColeccionMensajes& colMensajes() const { return m_colMensajes; }
    void colMensajes(ColeccionMensajes p_col) { m_colMensajes = std::move(p_col); }
    const QString& strCampoCodigo() const { return m_strCampoCodigo; }
    void strCampoCodigo(const QString& p_str) { m_strCampoCodigo = p_str; }
    const QString& strCampoCas() const { return m_strCampoCas; }
    void strCampoCas(const QString& p_str) { m_strCampoCas = p_str; }
    const QString& strCampoEus() const { return m_strCampoEus; }
    void strCampoEus(const QString& p_str) { m_strCampoEus = p_str; }
    const QString& strTabla() const { return m_strTabla; }
    void strTabla(const QString& p_str) { m_strTabla = p_str; }

    // Replaces the content with the rows of strTabla; stops at the first code that is empty or already
    // loaded (case ignored), keeping the messages before it.
    bool booCargar(const gestor_datos::BaseDatos& p_Dtb);
    // The code's text in strIdioma; an empty text, after a notice, when either is not loaded.
    QString strMensaje(const QString& p_strCodigo) const;
    // The window's caption from p_strCodigoCaption (unless empty) and each tagged control's caption from
    // its tag; a control without a caption is passed over.
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const;

private:
    QString m_strLibreria;
    QString m_strIdioma = QStringLiteral("C");
    ColeccionMensajes m_colMensajes;
    QString m_strCampoCodigo = QStringLiteral("CODIGO");
    QString m_strCampoCas = QStringLiteral("DES_CAS");
    QString m_strCampoEus = QStringLiteral("DES_EUS");
    QString m_strTabla = QStringLiteral("MENSAJES");
};

}  // namespace gestor_presentaciones
