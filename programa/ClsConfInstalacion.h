#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace programa {

// Told the working folder once a first-run installation has ended.
class IRecuperador {
public:
    virtual ~IRecuperador() = default;
    virtual void RecuperarDatos(const QString& p_strCarpetaTrabajo) = 0;
};

// The first run of a workstation: asks whether the installation is local or in a network folder, checks
// that folder and copies the network files into it, writes the choice into the program INI and then
// answers which folder is the working folder and whether this workstation was the first of its
// installation. Paths keep their case.
class ClsConfInstalacion {
public:
    ClsConfInstalacion();

    const std::shared_ptr<IRecuperador>& objRecuperador() const { return m_objRecuperador; }
    void objRecuperador(std::shared_ptr<IRecuperador> p_obj) { m_objRecuperador = std::move(p_obj); }
    const QString& StrFicheroINI() const { return m_StrFicheroINI; }
    void StrFicheroINI(const QString& p_str) { m_StrFicheroINI = p_str; }
    bool booPrimerPuesto() const { return m_booPrimerPuesto; }
    // [Instalacion] PrimeraVez is "S" (trimmed, any case; missing counts as "S").
    bool booPrimeraVez() const;
    // [Instalacion] TipoInstalacion trimmed and upper-cased, "LOCAL" when missing; any other value is a
    // network installation.
    QString strTipoInstalacion() const;
    // The program folder (without its trailing separator) for a local installation, else
    // [Instalacion] CarpetaRed as written, trimmed; the program folder when that key is missing.
    QString strCarpetaTrabajo() const;
    // An empty text is ignored.
    void AgregarArchivosRed(const QString& p_strArchivo);
    // False only after a run-time failure; on a first run it ends only with a local installation or a
    // network one whose folder holds every network file.
    bool booCompletarInstalacion();

    // The program folder: plataforma::strCarpetaPrograma() (the executable's folder, unless the
    // installation points it elsewhere) until set; tests point it at a temporary installation.
    QString strCarpetaPrograma() const;
    void FijarCarpetaPrograma(const QString& p_strCarpeta) { m_strCarpetaPrograma = p_strCarpeta; }
    // For the start-up, right after booCompletarInstalacion: false, after a box titled "Completar
    // Instalación", when the working folder cannot be used (a network installation whose CarpetaRed is
    // present but blank).
    bool booCarpetaTrabajoValida() const;

private:
    bool booInstalarArchivosRed(const QString& p_strCarpeta);
    bool booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino);

    QString strLeer(const QString& p_strClave, const QString& p_strDefecto) const;
    void Escribir(const QString& p_strClave, const QString& p_strValor) const;
    QString strDestinoRed(const QString& p_strCarpeta, const QString& p_strArchivo) const;
    qsizetype lngArchivosRedPresentes(const QString& p_strCarpeta) const;

    std::shared_ptr<IRecuperador> m_objRecuperador;
    QString m_StrFicheroINI;
    QStringList colArchivosRed;
    bool m_booPrimerPuesto = true;
    QString m_strCarpetaPrograma;
};

}  // namespace programa
