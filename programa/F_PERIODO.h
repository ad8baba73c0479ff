#pragma once

#include "gestor_datos/TiposBaseDatos.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_PERIODO;
}

namespace programa {

// Asks the tax year and the period of a return. New-return mode (booAlta) only hands back the choice;
// change mode moves the return strNif / lngEjercicio / strPeriodo / lngContador to the choice in the
// data database. The caller reads booAceptar and, when it holds, lngEjercicio and strPeriodo.
class F_PERIODO : public QDialog {
    Q_OBJECT

public:
    explicit F_PERIODO(QWidget* p_padre = nullptr);
    ~F_PERIODO() override;

    bool booAlta = false;
    QString strIdioma = QStringLiteral("C");
    QString strNif;
    qint32 lngEjercicio = 0;
    QString strPeriodo;
    qint32 lngContador = 0;
    bool booAceptar = false;

    // Loads and shows the dialog modally, centred on its owner; unattended, "&Cancelar".
    int intMostrar();
    // 0 accepts, 1 cancels.
    void Cmd_Click(int p_intIndex);
    // Escape is "&Cancelar".
    void reject() override;

private:
    void Form_Load();
    bool booActualizarPeriodo(qint32 p_lngEjercicio, const QString& p_strPeriodo);
    bool booExistePeriodo(qint32 p_lngEjercicio, const QString& p_strPeriodo);
    void LimpiarSalida();

    std::unique_ptr<Ui::F_PERIODO> m_ui;
    QString m_strNombre = QStringLiteral("F_PERIODO");
    // The program's code lists, held while the dialog lives, and its list "PERIODOS".
    std::shared_ptr<gestor_datos::ColeccionListas> m_colListas;
    const gestor_datos::ListaCodigos* m_colPeriodos = nullptr;
    // The return's key on entry (change mode).
    QString m_strPeriodoActual;
    qint32 m_lngEjercicioActual = 0;
    qint32 m_lngContadorActual = 0;
    bool m_booCargado = false;
};

}  // namespace programa
