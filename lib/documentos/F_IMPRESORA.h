#pragma once

#include "utilidades_comun/ParametrosImpresion.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;

namespace Ui {
class F_IMPRESORA_DA;
}

namespace documentos {

class ImpresoraActual;

// The print options of a document: the locality and date of the signature, the copies and the printer.
// Locality, copies and printer are remembered in [OPCIONES IMPRESION] of ZRM.INI in the Windows folder,
// shared with the filing manager's print options; the date is today's on every opening. One window
// object serves one request; its store stays readable after it closed.
class F_IMPRESORA : public QDialog {
    Q_OBJECT

public:
    // The library's current printer, which the printer list proposes; nullptr: the platform's default.
    explicit F_IMPRESORA(ImpresoraActual* p_ImpresoraActual = nullptr, QWidget* p_padre = nullptr);
    ~F_IMPRESORA() override;

    // "C" Castilian, anything else Basque; the date follows the Basque rules for "E".
    QString strIdioma = QStringLiteral("C");
    // False hides the administration copies and their label.
    bool booAdministracion = true;
    // True once the user accepted and every check passed.
    bool booAceptarPulsado = false;
    // The date message and the copies message, in the window's language, filled at load.
    QStringList colMensajes;

    // The store by key ("LOC", "FEC", "INT", "ADM", "IMP"); any other key is reported and changes nothing,
    // or reads as the empty text.
    QString strValorParametro(const QString& p_strParametro) const {
        return m_colParametros.strValorParametro(p_strParametro);
    }
    void strValorParametro(const QString& p_strParametro, const QString& p_strValor) {
        m_colParametros.strValorParametro(p_strParametro, p_strValor);
    }

    // Through the program's modal service; a run without a user cancels.
    void MostrarModal();

    void setVisible(bool p_booVisible) override;

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;
    void reject() override;

private:
    void Form_Load();
    void MEM_PAN();
    void PAN_MEM();
    bool booDatoObligatorio(const QString& p_strClave, QLineEdit* p_txt);
    void Aceptar();
    void txtFecha_Change();
    bool booTeclaFecha(QKeyEvent* p_evento);
    QLineEdit* txt(int p_intIndice) const;

    std::unique_ptr<Ui::F_IMPRESORA_DA> m_ui;
    ImpresoraActual* m_ImpresoraActual;
    utilidades_comun::ParametrosImpresion m_colParametros;
    bool m_booCargado = false;
};

}  // namespace documentos
