#pragma once

#include "plataforma/Servicio.h"

#include "gestor_objetos/TiposObjetos.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace Ui {
class Mdi;
}

namespace programa {

// The frame of the main program: a multiple-document window whose menu opens the filer list, makes and
// restores backups of the data database, switches the language and opens the help pages and the contact
// window. Its children are the list and entry windows, shown inside it without a close button of their
// own, the lists maximised; while one of them is on screen the main menu is disabled and a request to
// close the program is refused. Its close releases the program's managers. The windows it opens reach it
// as their window().
class Mdi : public QMainWindow {
    Q_OBJECT

public:
    explicit Mdi(QWidget* p_padre = nullptr);
    ~Mdi() override;

    // "E" (Basque) or "C" (Castilian, also for any other value), trimmed and upper-cased.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_strIdioma);

    // Opens the filer list on that filer (an empty one preselects nothing) and returns when the list has
    // closed, events running meanwhile. The return list calls it on its way out.
    void ListaDeclarantes(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante);
    // Opens the return list of that filer and return and returns at once.
    void ListaDeclaraciones(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante,
                            std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declaracion);

    // Shows the window as a child of the document area: no close button, the main menu disabled while it
    // is on screen. The child belongs to its frame, which goes when the child closes. Maximised, it fills
    // the area and follows its size; otherwise it keeps the size of its form and is placed in the middle,
    // or at the top (the left) where it is higher (wider) than the area, which then scrolls to it. The
    // area scrolls to whichever control of a child takes the focus.
    QMdiSubWindow* pMostrarHija(QWidget* p_frmHija, bool p_booMaximizada = false);
    QMdiArea* areaDocumentos() const;
    // Gives the control the focus when its window is the active child of the document area (or a window
    // of its own), so that a list loaded or come back takes the keys at once.
    static void EnfocarEnHijaActiva(QWidget* p_ctl);

protected:
    bool event(QEvent* p_evento) override;
    void showEvent(QShowEvent* p_evento) override;
    void changeEvent(QEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;

private:
    void Cargar();
    // The captions of the screen "MDI" in the current language, then the version; each step's failure
    // is shown in a box with that title, or ignored without one.
    void AplicarTitulos(const QString& p_strTituloFallo);
    // The caption of the screen "MDI" with the version, followed by the active list's.
    void ActualizarTitulo();
    void MarcarIdioma();
    void MostrarEscudo();
    bool booHayHijas() const;
    void ActualizarMenu();
    // Scrolling the area moves its children: the maximised ones go back over the whole visible area.
    void FijarMaximizadas();
    // Once only maximised children are left, nothing is scrolled.
    void VolverAlOrigen();
    // A child that takes nothing in stays behind those that do.
    void MantenerDelante();

    void MnuDec_Click(int p_intIndice);
    void mnuIdioma_Click(const QString& p_strIdioma);
    void mnuAyInd_Click();
    void mnuAyCons_Click();
    void MnuHacerCopia_Click();
    void MnuRecuperarCopia_Click();
    // After a backup or a restore: the data database shared and read-write, the network database shared
    // again; a failure of either shows a box naming the database.
    void ReabrirBasesDatos();
    // Printing and Internet filing: the filing manager's selection window, over the data database.
    void mnuInternet_Click();

    std::unique_ptr<Ui::Mdi> m_ui;
    QString m_strIdioma = QStringLiteral("C");
    bool m_booCargado = false;
    bool m_booActivado = false;
    bool m_booEsperandoLista = false;
    // The caption of the window itself, as the screen definition and the version make it; null until load.
    QString m_strTitulo;
    bool m_booFijandoTitulo = false;
};

// Makes the return list for ListaDeclaraciones: a window not yet shown, with the filer under
// "DECLARANTE" and the return under "DEC582" of its data and the language set. The default makes the
// program's F_DECLARACION_LISTA; nullptr opens nothing.
class IFabricaListaDeclaraciones {
public:
    virtual ~IFabricaListaDeclaraciones() = default;
    virtual QWidget* Crear(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante,
                           std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declaracion,
                           const QString& p_strIdioma) = 0;
};

}  // namespace programa

template <>
std::unique_ptr<programa::IFabricaListaDeclaraciones>
plataforma::Servicio<programa::IFabricaListaDeclaraciones>::Defecto();
