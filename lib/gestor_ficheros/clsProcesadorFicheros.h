#pragma once

#include "ClsFormato.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/Moneda.h"
#include "TiposFicheros.h"

#include <QString>

#include <memory>

class QIODevice;

namespace plataforma {
class IImpresora;
}

namespace gestor_ficheros {

// The registry of fixed-width record formats loaded from a "|"-separated definition file, and every
// operation on records of those formats: identification, reading, building, verification, correction,
// record files and listings. Each user keeps its own instance.
class clsProcesadorFicheros {
public:
    using ColFormatos = plataforma::Coleccion<std::shared_ptr<ClsFormato>>;

    clsProcesadorFicheros();
    ~clsProcesadorFicheros();
    clsProcesadorFicheros(const clsProcesadorFicheros&) = delete;
    clsProcesadorFicheros& operator=(const clsProcesadorFicheros&) = delete;

    // --- registry and definition file --------------------------------------------------------------
    const QString& strSeparador() const { return m_strSeparador; }
    void strSeparador(const QString& p_strSeparador) { m_strSeparador = p_strSeparador; }
    // Name of the format at a 1-based position; empty when there is none.
    QString strNombreFormato(int p_intFormato) const;
    qint32 lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla, const QString& p_strCampo) const;
    qint32 lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo) const;

    // --- export value forms -------------------------------------------------------------------------
    QString strCUR_FIC(plataforma::Moneda p_curValor, int p_intDecimal, const QString& p_strSeparadorDecimales,
                       bool p_booConsigno) const;
    QString strLNG_FIC(qint32 p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;
    QString strBOO_FIC_X(bool p_booValor) const;

    bool booFormat_Con_Sin_Tabla(ColPares& p_Datos) const;
    bool booGridCampos_Formato(const QString& p_strFormato, ColTextos& p_Lista) const;
    void ResumenFormatos(ColTextos& p_Lista) const;
    // Inserts the empty placeholder field "CPO_KKK" before the item p_strCampo of the format.
    void InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo);
    // Deletes the item p_strCampo (p_booBorrar), changes it to the keyed definition p_Datos (a name
    // given) or appends p_Datos as a new field (no name). Only in memory; positions stay those of the
    // last load until the definition is saved and loaded again.
    bool booABM_Campo(const QString& p_strFormato, const QString& p_strCampo, const Mascara& p_Datos, bool p_booBorrar);
    bool booFormatos_Cargar(const QString& p_strFichero);
    bool booFormatos_Cargar(QIODevice& p_dispositivo);
    bool booTratarFicheroFor(const QString& p_strFichero);
    // Saves to the file of the last successful load.
    bool booFicheroFor_GuardarCambios();
    bool booFicheroFor_Guardar(const QString& p_strFichero);
    // Writes every format as a definition file, replacing the old file only when complete. A field that
    // fails its definition check stops the save before anything is written.
    bool booFormatos_Guardar(const QString& p_strFichero);
    bool booAgregarFormato(const QString& p_strFormato);
    bool booBorrarFormato(const QString& p_strFormato);
    // Renames a format; it keeps its place in the load order.
    bool booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo);
    void ColeccionFormato(ColTextos& p_Datos) const;
    // Reads a data file into headed value lists under the INI / data / FIR sequence.
    void TratarFicheroDatos(const QString& p_strFichero, ColValores& p_Contenedor) const;
    void TratarFicheroDatos(QIODevice& p_dispositivo, ColValores& p_Contenedor) const;

    // --- identification and reading -----------------------------------------------------------------
    bool booDescomponerRegistroDatos(const QString& p_strRegistro, ColValores& p_Datos) const;
    bool booFTO_COL(const QString& p_strRegistro, ColValores& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, ColPares& p_Datos, const QString& p_strFormato) const;
    bool booLstbox_Maestro_For(const QString& p_strFor, ColValores& p_Maestro, ColTextos& p_colList) const;
    bool booFTO_MAO(const QString& p_strRegistro, ColValores& p_Datos, QString& p_strFormato) const;
    bool booFTO_MAC(const QString& p_strRegistro, Mascara& p_Datos, QString& p_strFormato) const;
    bool booFTO_MAP(const QString& p_strRegistro, ColPares& p_Datos) const;

    // --- verification --------------------------------------------------------------------------------
    bool booVerificarRegistro(const QString& p_strRegistro, ColTextos& p_Errores) const;
    bool booVerificarRegistro_Extendida(const QString& p_strRegistro, ColTextos& p_Errores, QString& p_strFormato) const;

    QString strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                                int p_intNumFila, const QString& p_strFormato = QString()) const;
    bool booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strNombreCampo,
                             const QString& p_strTabla, int p_intNumFila, const QString& p_strFormato);
    qint32 lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla) const;
    qint32 lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                               int p_intNumFila) const;
    bool booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                             int p_intNumFila) const;
    // With p_booImporte the text carries two implied decimals.
    plataforma::Moneda curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                           const QString& p_strTabla, int p_intNumFila, bool p_booImporte) const;
    // The amount of a text with an explicit "." decimal point.
    plataforma::Moneda curFTO_ExtraerCampoDecimal(const QString& p_strRegistro, const QString& p_strNombre,
                                                  const QString& p_strTabla, int p_intNumFila) const;
    bool booFTO_Validar(const QString& p_strRegistro, ColTextos& p_Errores) const;
    // Name of the first loaded format that identifies the record; empty when none does.
    QString strFormato(const QString& p_strReg) const;
    // The record with every wrong numeric content or marker replaced by the field's default.
    QString strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                      ColPares& p_colModificaciones) const;
    bool booFTO_Validar_Extendida(const QString& p_strRegistro, ColTextos& p_Errores, QString& p_strFormato) const;
    bool booFTO_VerificarRegistro(const QString& p_strRegistro, ColTextos& p_Errores, const QString& p_strFormato) const;

    // --- building records (an empty result means "no record") ----------------------------------------
    // Repeated tables take their rows from p_Tablas (table name → rows → texts by field name).
    QString strGenerarRegistro(const QString& p_strRegistro, const Mascara& p_Datos, const ColValores* p_Tablas = nullptr);
    QString strGenerarRegistroValDefecto(const QString& p_strTipo);
    QString strMAVAC_FTO(const QString& p_strTipo);
    QString strMAO_FTO(const QString& p_strTipo, const ColValores& p_Datos);
    QString strMAC_FTO(const QString& p_strTipo, const Mascara& p_Datos, const ColValores* p_Tablas = nullptr);
    QString strCOL_FTO(const QString& p_strTipo, const Mascara& p_Datos, const ColValores* p_Tablas = nullptr);
    // True when the last record built (or value written) had a field that could not hold its value, a
    // number too wide or not a number, and so carries that field's zeros instead. Texts cut to their
    // width do not count. A filing run reads it to refuse such a record.
    bool booValorRechazado() const { return m_booValorRechazado; }

    // --- splitting, files and listings ---------------------------------------------------------------
    bool booDescomponerRegistro(const QString& p_strRegistro, ColTextos& p_Datos, const QString& p_strSeparador,
                                int p_intCampos) const;
    bool booFSP_COL(const QString& p_strRegistro, ColTextos& p_Datos, const QString& p_strSeparador, int p_intCampos) const;
    bool booFormato_A_Impresora(const QString& p_strFormato);
    bool booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero) const;
    bool booGenerarImpreso(const ColTextos& p_Datos, bool p_booFinalizarImpreso);
    bool booCOL_IMP(const ColTextos& p_Datos, bool p_booFinalizarImpreso);
    bool booGenerarFichero(const QString& p_strFichero, const ColTextos& p_Datos) const;
    // Each line followed by CR LF (the last without one when p_booSinSaltoL), in Windows-1252. The file
    // replaces an older one only when completely written; a file that lives within one step of a run
    // (Sincronizacion::Ninguna) is written over in place and not synced.
    bool booCOL_FTX(const QString& p_strFichero, const ColTextos& p_Datos, bool p_booSinSaltoL,
                    plataforma::Sincronizacion p_sincronizacion = plataforma::Sincronizacion::Inmediata) const;
    bool booCOL_FTX(QIODevice& p_dispositivo, const ColTextos& p_Datos, bool p_booSinSaltoL) const;
    void ListaTiposDeCampo(ColTextos& p_Col) const;
    bool booValidarCampo(const Mascara& p_Datos, ColPares& p_Errores, const QString& p_strCampo) const;
    void ObtenerDatosFormato(const QString& p_strFormato, ColFilasDatos& p_Datos) const;
    ColFormatos& colFormatos() { return m_colFormatos; }
    const ColFormatos& colFormatos() const { return m_colFormatos; }

private:
    std::shared_ptr<ClsFormato> objIdentificarFormato(const QString& p_strRegistro) const;
    std::shared_ptr<ClsFormato> objFormatoNombrado(const QString& p_strFormato) const;
    // The format the caller names or, when it names none, the one that identifies the record (its name
    // then goes back in p_strFormato). A named format that is not loaded is reported under p_strTitulo.
    std::shared_ptr<ClsFormato> objFormatoPedido(const QString& p_strRegistro, QString& p_strFormato,
                                                 bool p_booNombrado, const QString& p_strTitulo) const;
    bool booObtenerInformeFormatos(const QString& p_strFormato, ColTextos& p_Datos) const;
    QString strConstruir(const QString& p_strTipo, const DatosRegistro& p_Datos, const QString& p_strMa,
                         bool p_booComprobarVacio, int p_intElementos, const QString& p_strTituloError);
    bool booVerificarIdentificando(const QString& p_strRegistro, ColTextos& p_Errores, QString& p_strFormato) const;
    QString strExtraerRecortado(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                                int p_intNumFila) const;

    QString m_strSeparador = QStringLiteral("|");
    ColFormatos m_colFormatos;
    QString m_strFicheroCargado;  // the last definition file that loaded completely
    bool m_booValorRechazado = false;
    std::unique_ptr<plataforma::IImpresora> m_impresora;  // a print job left open between calls
};

}  // namespace gestor_ficheros
