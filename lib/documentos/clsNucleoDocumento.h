#pragma once

#include "documentos/TiposDocumentos.h"
#include "documentos/VarGlobal.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace documentos {

class IVentanaDocumento;

// What tells the three documents apart: names of the memory object and its properties, the connections
// in load order, the screens and the titles of the boxes.
struct DescripcionDocumento {
    QString strObjeto;             // "CONTESTACION"
    QString strTabla;              // the sequence table, "REQUERIMIENTO"
    QString strClave;              // CONT_SECUENCIA
    QString strPrefijoPrimero;     // CONT_CON_ (the filer's or appellant's properties)
    QString strPrefijoRepresentante;  // CONT_REP_
    QString strPeriodo;            // CONT_PERIODO
    QString strPeriodoDescripcion;  // CONT_PER_DES
    QList<QString> lstConexiones;  // in load order; the last two are the two persons'
    QString strPantallaPersonas;   // "F_REQ_PERSONAS"
    QString strTituloCas;          // "Contestación a Requerimiento"
    QString strTituloEus;
    QString strTituloMostrar;      // titles of the boxes of the operations
    QString strTituloNuevo;
    QString strTituloMEM_BAS;
    QString strTituloValidar;
    QString strTituloBAS_MEM;
    bool booRecurso = false;       // the appeal's extra checks and print marks

    static const DescripcionDocumento& Requerimiento();
    static const DescripcionDocumento& Rectificacion();
    static const DescripcionDocumento& Recurso();
};

// The work common to the three document controllers; each public controller holds one and forwards
// its members to it. It owns the run's context: the managers live from the start-up of the show
// operation to its end.
class clsNucleoDocumento {
public:
    explicit clsNucleoDocumento(const DescripcionDocumento& p_Desc);

    VarGlobal& Var() { return m_Var; }
    const DescripcionDocumento& Desc() const { return m_Desc; }

    bool booPrimeraVez = true;
    qint32 lngSecuencia = 0;
    plataforma::Coleccion<QString> colConceptos;
    QString strOrgano;
    bool booVariosModelos = false;

    RegistroPersona colPrimero;  // the filer or the appellant
    RegistroPersona colRepresentante;
    bool booPrimero = false;
    bool booRepresentante = false;

    void AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor,
                      const QString& p_strTituloPropiedad);
    // Runs the document: start-up, key, the hub made by p_fnVentana (which gives it the language's first
    // letter, the model and the controller), the persons, shown modally, release. p_fnPasarPrimero hands the filer's (appellant's) record to the hub.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas,
                 const std::function<std::unique_ptr<IVentanaDocumento>(const QString&, const QString&)>& p_fnVentana,
                 const std::function<void(IVentanaDocumento&, RegistroPersona&)>& p_fnPasarPrimero);
    void CalcularSecuencia();
    bool booNuevo(ObjetoMemoria& p_Objeto);
    bool booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion, bool p_booAlta,
                    bool p_booPersona);
    bool booBAS_MEM(ConjuntoValores& p_Datos);
    bool booValidar(ObjetoMemoria& p_colDatos, const QString& p_strIdioma, QWidget* p_Form, const QString& p_strPantalla);
    void RecuperarDatosIdentificativos(const ConjuntoValores& p_Datos, QString& p_strNIF, QString& p_strNombre);
    void Tratar(ConjuntoValores& p_Datos, const QString& p_strIdioma);
    void BooleanToCheck(const QString& p_strPropiedad, ObjetoMemoria& p_Objeto);

private:
    ObjetoMemoria& Objeto(const ConjuntoValores& p_Datos) const;
    QString strLeerTexto(const ObjetoMemoria& p_Objeto, const QString& p_strPropiedad) const;
    void AsignarClave(ObjetoMemoria& p_Objeto, qint32 p_lngClave) const;
    bool booInsertarDocumento(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion);
    bool booGenerar(ConjuntoValores& p_Datos, const QString& p_strConexion, bool p_booInsert, QString& p_strSQL);
    void AvisoClaveDuplicada(const QString& p_strIdioma);

    const DescripcionDocumento& m_Desc;
    VarGlobal m_Var;
};

}  // namespace documentos
