#pragma once

#include "Libreria.h"

#include "utilidades_comun/ParametrosImpresion.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;
class QCheckBox;

namespace Ui {
class F_IMPRESORA;
}

namespace gestor_presentaciones {

// The print and output options of a filing run: in print mode the place and date printed on the forms,
// the copies for the filer and the administration, the printer and one optional mark; in filing-file
// mode the name of the file the run will write and the printer of its cover sheet. The locality, the
// copies and the printer are remembered in ZRM.INI of the Windows folder, shared with the documents
// library. One window object serves every run of its filing manager; its values survive the showings.
class F_IMPRESORA : public QDialog {
    Q_OBJECT

public:
    // The ten keys of the parameter set.
    static const QStringList& lstClaves();

    explicit F_IMPRESORA(QWidget* p_padre = nullptr);
    ~F_IMPRESORA() override;

    // True once Accept has passed validation and ZRM.INI was written; false after either button and
    // after the close box.
    bool booAceptarPulsado() const { return m_booAceptarPulsado; }
    void booAceptarPulsado(bool p_boo) { m_booAceptarPulsado = p_boo; }
    // "C" Castilian, anything else Basque.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    // True print mode, false filing-file mode.
    bool booImpresion() const { return m_booImpresion; }
    void booImpresion(bool p_boo) { m_booImpresion = p_boo; }
    bool booHabilDeudaAplaza() const { return m_booHabilDeudaAplaza; }
    void booHabilDeudaAplaza(bool p_boo) { m_booHabilDeudaAplaza = p_boo; }
    bool booHabilCompleSustit() const { return m_booHabilCompleSustit; }
    void booHabilCompleSustit(bool p_boo) { m_booHabilCompleSustit = p_boo; }
    // False shows only the filer copies box, labelled as the number of copies.
    bool booAdministracion() const { return m_booAdministracion; }
    void booAdministracion(bool p_boo) { m_booAdministracion = p_boo; }
    // The numbered messages of the window's language, filled at load (number 1 first).
    const QStringList& colMensajes() const { return m_colMensajes; }

    // A key that is not one of the ten is reported and stores nothing, or reads as the empty text.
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
    void keyPressEvent(QKeyEvent* p_evento) override;
    // Cancel, Esc and the close box.
    void reject() override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Cargar();
    void MEM_PAN();
    void PAN_MEM();
    bool booValidarOpciones();
    bool booDatoObligatorio(const QString& p_strClave, QWidget* p_control);
    QString strMensaje(int p_intNumero) const;
    void chk_Click(int p_intIndice);
    void cmd_Click(int p_intIndice);
    QLineEdit* Txt(int p_intIndice) const;
    QCheckBox* chk(int p_intIndice) const;

    std::unique_ptr<Ui::F_IMPRESORA> m_ui;
    utilidades_comun::ParametrosImpresion m_colParametros;
    QStringList m_colMensajes;
    QString m_strIdioma = QStringLiteral("C");
    bool m_booAceptarPulsado = false;
    bool m_booImpresion = true;
    bool m_booHabilDeudaAplaza = false;
    bool m_booHabilCompleSustit = false;
    bool m_booAdministracion = true;
    bool m_booCargado = false;
    // The height of the window as designed, which the mark rows add to at each load.
    int m_intAltoDiseno = 0;
};

}  // namespace gestor_presentaciones
