#pragma once

#include "documentos/FabricaFormularios.h"
#include "documentos/FormulariosSeccion.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class F_PERSONAS;
}

namespace gestor_pantallas {
class ctlTextBox;
}

namespace documentos {

// The persons of a document: the filer (the appellant of an appeal) and an optional representative, and
// for the appeal the appellant's bank account. One form for the three documents; the kind handed in
// with the controller chooses the screen, the object, the properties and the connections. An acceptance
// stores the persons in PERSONAS (inserted or updated by NIF) and then the document's row, all in one
// write transaction: all of it or nothing.
class F_PERSONAS : public QDialog, public IF_PERSONAS {
    Q_OBJECT

public:
    explicit F_PERSONAS(QWidget* p_padre = nullptr);
    ~F_PERSONAS() override;

    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void booAlta(bool p_booAlta) override { m_booAlta = p_booAlta; }
    void PasarClase(clsRequerimiento& p_objClase, const QString& p_strTipo) override;
    void PasarClase(clsRectificacion& p_objClase, const QString& p_strTipo) override;
    void PasarClase(clsRecurso& p_objClase, const QString& p_strTipo) override;
    void colRecurrente(RegistroPersona& p_colRecurrente) override { m_pRecurrente = &p_colRecurrente; }
    void colRepresentante(RegistroPersona& p_colRepresentante) override { m_pRepresentante = &p_colRepresentante; }
    void MostrarModal() override;
    bool booAceptar() const override { return m_booAceptar; }

    // What follows from the document kind.
    struct Tipo {
        QString strTipo;          // "REQUERIMIENTO"
        QString strPantalla;      // "F_REQ_PERSONAS"
        QString strObjeto;        // "CONTESTACION"
        QString strDocumento;     // "CONT_"
        QString strPrimero;       // "CON_" (the filer) or "REC_" (the appellant)
        QString strConexionPrimero;
        QString strConexionRepresentante;
        QString strConexionDocumento;
        bool booBanco = false;    // the appeal's bank row
    };

private:
    void Form_Load();
    void MEM_PAN();
    void CargarDatosPersona(bool p_booRepresentante);
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strValor);
    void PAN_MEM(ConjuntoValores& p_Datos);
    void RecuperarNIFs(const ConjuntoValores& p_Datos, QString& p_strPrimero, QString& p_strRepresentante);
    bool GuardarPersona(ConjuntoValores& p_Datos);
    bool booGuardarEnTransaccion(ConjuntoValores& p_Datos, const QString& p_strNIF, const QString& p_strNIFRepresentante);
    void cmd_Click(int p_intIndex);
    void txt_LostFocus(int p_intIndex);
    void Elegir(const Tipo& p_Tipo, std::unique_ptr<formularios::IControladorSeccion> p_ctl);
    VarGlobal& Var() const;
    gestor_pantallas::ctlTextBox* txt(int p_intIndex) const;

    std::unique_ptr<Ui::F_PERSONAS> m_ui;
    QString m_strIdioma;
    bool m_booAlta = false;
    bool m_booAceptar = false;
    const Tipo* m_pTipo = nullptr;
    std::unique_ptr<formularios::IControladorSeccion> m_ctl;
    RegistroPersona* m_pRecurrente = nullptr;
    RegistroPersona* m_pRepresentante = nullptr;
    QList<QPointer<QObject>> m_lstFiltrosFoco;
    bool m_booCargado = false;
};

}  // namespace documentos
