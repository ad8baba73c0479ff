#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_mi {

// One line of the parameter template: at least nine trimmed fields (mandatory flag, type, section,
// key, name, counter, unused, default, kind of dialog row).
using EntradaPlantilla = plataforma::Coleccion<QString>;
using ColPlantilla = plataforma::Coleccion<EntradaPlantilla>;

// The name of the temporary INI that the parameter dialog writes, in the print module's program folder.
inline constexpr const char* kFicheroParametrosDialogo = "~FicPar.ini";

// The parameter set of one print run: the template PAR_ENTRADA.TXT, the values read from the run's
// parameter INI (or entered in the parameter dialog) and the answers by name.
class clsGestorParametros {
public:
    QString strFicheroParametros() const { return m_strFicheroParametros; }
    void strFicheroParametros(const QString& p_strFichero) { m_strFicheroParametros = p_strFichero; }
    void strFicheroINI(const QString& p_strFichero) { m_strFicheroINI = p_strFichero; }
    QString strFicheroINI() const { return m_strFicheroINI; }
    // Both replace the default of the template entry named p_strNomClave.
    void FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave);
    void FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave);
    qint32 lngParametro(const QString& p_strNombre) const;
    void strParametro(const QString& p_strNombre, const QString& p_strValor);
    // ZRM (any case, blanks around) is answered from the INI's [Parametros] ZRM, never from the template.
    QString strParametro(const QString& p_strNombre) const;
    bool BooZrm() const;
    QString strParametroCont(qint16 p_intContador) const;
    bool booCargar_FicConfiguracion(const QString& p_strFichero);
    // An empty p_strFichero asks in the parameter dialog and reads its temporary INI, also after Cancel.
    bool booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado, const bool& p_booValDef);
    bool booValidarParametros(QString& p_strError) const;

    const ColPlantilla& colPlantilla() const { return m_colPlantilla; }
    const plataforma::Coleccion<QString>& colParametros() const { return m_colParametros; }

private:
    void CambiarDefecto(const QString& p_strValor, const QString& p_strNomClave);

    ColPlantilla m_colPlantilla;
    plataforma::Coleccion<QString> m_colParametros;
    QString m_strFicheroParametros;
    QString m_strFicheroINI;
};

// The text of a template field (1-based), empty when the entry is shorter.
QString strCampoPlantilla(const EntradaPlantilla& p_entrada, int p_intCampo);
// The default of a template entry with "$(PRINTER)" (any case, blanks around) turned into the default
// printer's name, or into an empty text when no printer is installed.
QString strDefectoPlantilla(const EntradaPlantilla& p_entrada);

}  // namespace gestor_mi
