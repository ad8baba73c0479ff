#pragma once

#include "ComandosEnCurso.h"
#include "clsDeclaracion.h"

#include "gestor_objetos/TiposObjetos.h"
#include "gestor_pantallas/clsControladorGrid.h"
#include "plataforma/Servicio.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace Ui {
class F_DECLARACION_LISTA;
}

namespace programa {

// The returns of one filer: a child of the main window from which returns are created, opened, deleted
// and moved to another year and period, and the way back to the filer list. The opener puts the filer
// under "DECLARANTE" and a return whose counter names the row to select first under "DEC582" into
// Datos, sets the language and shows it; it stays until its back command. Its commands may run inside
// one another (the wait for an entry window lets the list's buttons work), but the back command waits
// until no other command of the list runs, and the window goes only once the back command has returned.
class F_DECLARACION_LISTA : public QWidget {
    Q_OBJECT

public:
    explicit F_DECLARACION_LISTA(QWidget* p_padre = nullptr);
    ~F_DECLARACION_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    gestor_objetos::ConjuntoValores Datos;
    bool booActivo = false;

    // 0 new, 1 modify (also a double click on the grid), 2 delete, 3 change of period, 4 back.
    void cmd_Click(int p_intIndex);

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;

private:
    void Form_Load();
    // The resize rule: the frame centred across, and up by a button's height from the middle.
    void ColocarMarco();
    // Widens the grid, never below its design, until every shown column fits without scrolling across.
    void AjustarAnchoRejilla();
    // Reloads the grid; with a year, the return of that counter is selected again.
    void Refrescar(qint32 p_lngEjercicio, qint32 p_lngContador);
    // Opens the entry window on the return and waits until it closes; the counter it stored, or
    // p_lngContador. False when this window went away meanwhile.
    bool booEditarDeclaracion(bool p_booAlta, std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declaracion,
                              qint32& p_lngContador);
    // Moves the return to the year and period chosen, with the data database held exclusively; false
    // when the program ends because the database could not be opened again.
    bool booCambiarPeriodo(const QString& p_strNif, qint32& p_lngEjercicio, QString& p_strPeriodo,
                           qint32 p_lngContador);
    // Unloads the window and closes its frame, once no command of its own is running.
    void Descargar();
    std::shared_ptr<gestor_objetos::ObjetoMemoria> objDeclarante() const;
    QString strTitulo() const;

    std::unique_ptr<Ui::F_DECLARACION_LISTA> m_ui;
    gestor_pantallas::clsControladorGrid m_objControladorGrid;
    clsDeclaracion m_objDeclaracion;
    QMenu* m_mnu = nullptr;
    bool m_booCargado = false;
    int m_intAnchoRejillaDiseno = -1;
    ComandosEnCurso m_colComandos;
    // Set when the back command starts: the window takes no further command.
    bool m_booSaliendo = false;
};

// The return entry window as the return list drives it: shown without waiting, open while booActivo
// holds, and afterwards the return it stored.
class IEntradaDeclaracion {
public:
    virtual ~IEntradaDeclaracion() = default;
    // Shows the window; p_fnDescargada runs when it unloads, once, while this object lives.
    virtual void Mostrar(std::function<void()> p_fnDescargada) = 0;
    virtual bool booActivo() const = 0;
    // DatosGrabados item "DEC582"; nullptr when nothing was stored.
    virtual std::shared_ptr<gestor_objetos::ObjetoMemoria> objGrabada() const = 0;
};

// Makes the entry window for a return of the list p_frmLista: language, new-return flag, and the
// filer and the return under "DECLARANTE" and "DEC582" of its data. nullptr opens nothing. The default
// makes the program's F_DECLARACION582, shown as a child of the main window.
class IFabricaEntradaDeclaracion {
public:
    virtual ~IFabricaEntradaDeclaracion() = default;
    virtual std::unique_ptr<IEntradaDeclaracion> Crear(
        QWidget* p_frmLista, const QString& p_strIdioma, bool p_booAlta,
        std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante,
        std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declaracion) = 0;
};

}  // namespace programa

template <>
std::unique_ptr<programa::IFabricaEntradaDeclaracion>
plataforma::Servicio<programa::IFabricaEntradaDeclaracion>::Defecto();
