#pragma once

#include "documentos/FormulariosSeccion.h"
#include "documentos/TiposDocumentos.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QComboBox;

namespace documentos {

// The work of the header forms of the answer and the rectification letter and of the appeal's
// identification form: the office, the concept, year and period offered as three linked lists over
// MOD_EJ_PER and LISTA_PERIODOS, and the section stored through its connection on acceptance. Each form
// gives its names and its .ui; the lists are cbo_0, cbo_1 and cbo_2 and the boxes txt_<index>.
class FormularioCabecera : public QDialog {
    Q_OBJECT

public:
    struct Descripcion {
        QString strPantalla;   // "F_CAB_REQ"
        QString strObjeto;     // "CONTESTACION"
        QString strPrefijo;    // "CONT_"
        QString strConexion;   // "CABECERA_REQUERIMIENTO"
        QString strTituloMEM_PAN;
        QString strTituloCombo;
        // The stored header is shown even when the document could not be loaded whole.
        bool booMEM_PANSiempre = true;
        // The office box locks only when the caller names an office; else always.
        bool booOrganoSoloConLlamante = false;
        // The boxes whose exit shows every bound box again in its screen form.
        QList<int> lstCajas;
    };

    ~FormularioCabecera() override;

    // What the form remembers of the lists; what Accept stores.
    const QString& strConceptoActual() const { return m_strConceptoActual; }
    const QString& strEjercicioActual() const { return m_strEjercicioActual; }
    const QString& strPeriodoActual() const { return m_strPeriodoActual; }

protected:
    FormularioCabecera(const Descripcion& p_Desc, QWidget* p_padre);
    // Once the .ui is set up: finds the lists and boxes, Enter as Tab, the fixed size.
    void Preparar();
    void PasarControlador(std::unique_ptr<formularios::IControladorSeccion> p_ctl);
    void Mostrar();
    void reject() override;

    QString m_strIdioma;
    QString m_strModelo;
    bool m_booAlta = false;
    bool m_booAceptar = false;

private:
    void Form_Load();
    void CargarListaConceptos();
    void CargarListaEjercicios();
    void CargarListaPeriodos();
    void cbo_Click(int p_intIndex);
    void MEM_PAN(ConjuntoValores& p_Datos);
    void MostrarValoresCombo();
    void PAN_MEM(ConjuntoValores& p_Datos);
    void MostrarValor();
    void cmd_Click(int p_intIndex);
    void txt_LostFocus();

    // Selects the entry as the user would, with the list's selection handling run once.
    void Seleccionar(int p_intLista, int p_intEntrada);
    QString strModeloListas() const;
    VarGlobal& Var() const;
    QString strPropiedad(const char* p_szSufijo) const;

    const Descripcion& m_Desc;
    std::unique_ptr<formularios::IControladorSeccion> m_ctl;
    QComboBox* m_cbo[3] = {nullptr, nullptr, nullptr};
    QList<QPointer<QObject>> m_lstFiltrosFoco;
    QString m_strConceptoActual;
    QString m_strEjercicioActual;
    QString m_strPeriodoActual;
    bool m_booCargado = false;
};

}  // namespace documentos
