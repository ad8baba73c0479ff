#pragma once

#include "documentos/TiposDocumentos.h"

#include <QString>

namespace documentos {

struct VarGlobal;

// The checks of the three documents. Each rule reads the document's memory object through the run's
// object manager, appends a record to the error list when the check fails and returns whether it
// passed; on failure p_strProp names the property the user should correct. The class keeps nothing
// between calls.
class clsValidaciones {
public:
    explicit clsValidaciones(VarGlobal& p_Var);

    bool booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                               const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores);
    bool booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp, const ObjetoMemoria& p_colDatos,
                             ListaErroresDocumento& p_colErrores);
    bool booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const ObjetoMemoria& p_colDatos,
                         ListaErroresDocumento& p_colErrores, bool p_booContribuyente);
    bool booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp, const ObjetoMemoria& p_colDatos,
                                     ListaErroresDocumento& p_colErrores);
    bool booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp, const ObjetoMemoria& p_colDatos,
                            ListaErroresDocumento& p_colErrores);
    bool booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp, const ObjetoMemoria& p_colDatos,
                                        ListaErroresDocumento& p_colErrores);
    bool booActoRecurrido(QString& p_strProp, const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores);
    bool booGarantia(QString& p_strProp, const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores);

    // A record of the list: COD, OBJ, CMP1, CMP2, TIP, in this order and under these keys.
    static RegistroErrorDocumento regError(qint32 p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                           const QString& p_strCampo1 = QString(), const QString& p_strCampo2 = QString());

private:
    bool CampoRepresentante(const QString& p_strPropiedad, const QString& p_strObjeto, const ObjetoMemoria& p_colDatos,
                            ListaErroresDocumento& p_colErrores);
    void AñadirError(qint32 p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                     ListaErroresDocumento& p_colErrores, const QString& p_strCampo1 = QString(),
                     const QString& p_strCampo2 = QString());
    bool ExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo, const ObjetoMemoria& p_colDatos);

    QString strTexto(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria& p_colDatos) const;
    qint32 lngEntero(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria& p_colDatos) const;

    VarGlobal& m_Var;
};

}  // namespace documentos
