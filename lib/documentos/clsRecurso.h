/*
 * Gives the appeal its own public controller over the shared clsNucleoDocumento, which holds the
 * state and does the work. The caller first fills in the properties and person fields, then starts
 * the run with MostrarRecurso. During that run the hub receives this same object and works through
 * its operations and the managers behind Var(). Apart from MostrarRecurso, which supplies the
 * appeal's own window, the members only forward, so a change in the core's behaviour also reaches
 * the controllers of the other documents.
 */
#pragma once

#include "documentos/TiposDocumentos.h"
#include "documentos/clsNucleoDocumento.h"

#include <QString>

class QWidget;

namespace documentos {

// The appeal for reconsideration (memory object RECURSO).
// The main program creates it, sets its properties and the appellant's record, and runs it once
// with MostrarRecurso; the hub window and the section forms of the run call the library's operations below.
class clsRecurso {
public:
    // Binds the core to the appeal's description. The core keeps a reference to it rather than a
    // copy, so the description has to outlive this object.
    clsRecurso();

    // Getter and setter share a name and are told apart by the argument. They read and write the
    // core's public field directly, without a check; until set, booPrimeraVez is true,
    // lngSecuencia 0 and booVariosModelos false.
    bool booPrimeraVez() const { return m_nucleo.booPrimeraVez; }
    void booPrimeraVez(bool p_boo) { m_nucleo.booPrimeraVez = p_boo; }
    qint32 lngSecuencia() const { return m_nucleo.lngSecuencia; }
    void lngSecuencia(qint32 p_lng) { m_nucleo.lngSecuencia = p_lng; }
    bool booVariosModelos() const { return m_nucleo.booVariosModelos; }
    void booVariosModelos(bool p_boo) { m_nucleo.booVariosModelos = p_boo; }
    QString strOrgano() const { return m_nucleo.strOrgano; }
    void strOrgano(const QString& p_str) { m_nucleo.strOrgano = p_str; }
    // Hands out the core's own collection, so changes made through the reference take effect at
    // once; the overload below replaces the whole content.
    plataforma::Coleccion<QString>& colConceptos() { return m_nucleo.colConceptos; }
    void colConceptos(const plataforma::Coleccion<QString>& p_col) { m_nucleo.colConceptos = p_col; }
    // The Asignar members differ only in the key and the title they pass on. The key is the ending
    // of the property name, as NIF is in RECU_REC_NIF and RECU_REP_NIF, so it must match the
    // memory object's spelling exactly.
    void AsignarNIF(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("NIF"), p_strValor, QString::fromUtf8("Asignar Nif"));
    }
    void AsignarNombre(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("NOM"), p_strValor, QString::fromUtf8("Asignar Nombre"));
    }
    void AsignarDomicilio(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("VIA"), p_strValor, QString::fromUtf8("Asignar domicilio"));
    }
    void AsignarNumero(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("NUM"), p_strValor, QString::fromUtf8("Asignar número"));
    }
    void AsignarPiso(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("PISO"), p_strValor, QString::fromUtf8("Asignar Piso"));
    }
    void AsignarEscalera(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("ESC"), p_strValor, QString::fromUtf8("Asignar Escalera"));
    }
    void AsignarPuerta(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("PTA"), p_strValor, QString::fromUtf8("Asignar Puerta"));
    }
    void AsignarCPO(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("CPO"), p_strValor, QString::fromUtf8("Asignar CPO"));
    }
    void AsignarMunicipio(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("MUN"), p_strValor, QString::fromUtf8("Asignar municipio"));
    }
    void AsignarProvincia(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("PRO"), p_strValor, QString::fromUtf8("Asignar provincia"));
    }
    void AsignarTelefono(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("TEL"), p_strValor, QString::fromUtf8("Asignar Teléfono"));
    }
    void AsignarEmail(bool p_booRepre, const QString& p_strValor) {
        m_nucleo.AsignarCampo(p_booRepre, QStringLiteral("EMAIL"), p_strValor, QString::fromUtf8("Asignar email"));
    }
    // The arguments are non-const references, yet the core takes the texts as const and the flag
    // by value, so the caller's variables keep their values.
    void MostrarRecurso(QString& p_strIdioma, QString& p_strModelo, bool& p_booPruebas);

    // For the library's own windows.
    bool booNuevoRecurso(ObjetoMemoria& p_colObjeto) { return m_nucleo.booNuevo(p_colObjeto); }
    bool booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion, bool p_booAlta,
                    bool p_booPersona) {
        return m_nucleo.booMEM_BAS(p_Datos, p_strIdioma, p_strConexion, p_booAlta, p_booPersona);
    }
    bool booValidar(ObjetoMemoria& p_colDatos, const QString& p_strIdioma, QWidget* p_Form, const QString& p_strPantalla) {
        return m_nucleo.booValidar(p_colDatos, p_strIdioma, p_Form, p_strPantalla);
    }
    bool booBAS_MEM(ConjuntoValores& p_Datos) { return m_nucleo.booBAS_MEM(p_Datos); }
    // The NIF and the name come back through the two reference arguments, as there is no return
    // value.
    void RecuperarDatosIdentificativos(const ConjuntoValores& p_Datos, QString& p_strNIF, QString& p_strNombre) {
        m_nucleo.RecuperarDatosIdentificativos(p_Datos, p_strNIF, p_strNombre);
    }
    void Tratar(ConjuntoValores& p_Datos, const QString& p_strIdioma) { m_nucleo.Tratar(p_Datos, p_strIdioma); }
    // One flag to its print mark: "S" (trimmed, any case) becomes "X", any other value the empty text.
    void BooleanToCheck(const QString& p_strPropiedad, ObjetoMemoria& p_colDatos) {
        m_nucleo.BooleanToCheck(p_strPropiedad, p_colDatos);
    }

    // The run's managers, which every window of the run works through.
    VarGlobal& Var() { return m_nucleo.Var(); }

private:
    // Held by value, so state and managers belong to this controller. The hub is given a reference
    // to the controller, which therefore must stay alive and in place until MostrarRecurso
    // returns. The core's reference member also rules out assigning one clsRecurso to another.
    clsNucleoDocumento m_nucleo;
};

}  // namespace documentos
