#pragma once

#include "gestor_objetos/TiposObjetos.h"

#include <QString>
#include <QWidget>

namespace programa {

// The register of filers: a child of the main window that lists every filer and offers to add, change
// and delete them. The opener puts the filer to select first into Datos under "DECLARANTE", sets the
// language, shows the window and waits while booActivo holds.
class F_DECLARANTE_LISTA : public QWidget {
    Q_OBJECT

public:
    explicit F_DECLARANTE_LISTA(QWidget* p_padre = nullptr);
    ~F_DECLARANTE_LISTA() override;

    gestor_objetos::ConjuntoValores Datos;
    QString strIdioma = QStringLiteral("C");
    bool booActivo = false;

protected:
    void showEvent(QShowEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;

private:
    bool m_booCargado = false;
};

}  // namespace programa
