#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_LISTA_DA;
}
namespace gestor_pantallas {
class clsControladorGrid;
}

namespace documentos {

struct VarGlobal;

// The window that opens the saved documents list and takes the chosen document's key.
class IVentanaOrigenLista {
public:
    virtual ~IVentanaOrigenLista() = default;
    virtual void lngSecuencia(qint32 p_lngSecuencia) = 0;
};

// The saved documents of one kind, those of one filer or all of them, in a grid filled by the screen
// manager's grid controller: reopen one (its key goes to frmOrigen), sort by name or NIF, print the list.
// Everything it reads goes through the managers of the run it is given.
class F_LISTA : public QDialog {
    Q_OBJECT

public:
    explicit F_LISTA(VarGlobal& p_Var, QWidget* p_padre = nullptr);
    ~F_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    // Blank: every saved document of the kind.
    QString strNif;
    // Exactly one of the three.
    bool booRequerimiento = false;
    bool booRectificacion = false;
    bool booRecurso = false;
    IVentanaOrigenLista* frmOrigen = nullptr;

    // Through the program's modal service; a run without a user exits.
    void MostrarModal();
    void setVisible(bool p_booVisible) override;

private:
    void Form_Load();
    void CargarLista(qint32 p_lngSecuencia);
    void cmd_Click(int p_intIndice);
    void ImprimirLista();
    void grdLista_SelChange();
    // The selected row's SECUENCIA; false when the list has no rows or none is selected.
    bool booSecuenciaSeleccionada(qint32& p_lngSecuencia) const;
    QString strMensaje(qint32 p_lngCodigo) const;

    std::unique_ptr<Ui::F_LISTA_DA> m_ui;
    VarGlobal& m_Var;
    std::unique_ptr<gestor_pantallas::clsControladorGrid> m_objGrid;
    QString m_strOrden = QStringLiteral("NOMBRE");
    QString m_strConexion;
    QString m_strObjeto;
    qint32 m_lngTitulo = 0;
    bool m_booCargado = false;
    bool m_booSeleccionando = false;
};

}  // namespace documentos
