#pragma once

#include "documentos/FabricaFormularios.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_ALEG_DOCU;
}

namespace documentos {

// The editor of a document's free texts, the allegations or the documentation. It keeps nothing: the
// hub hands it the stored text and stores what comes back on acceptance, where every apostrophe has
// become a double quote. The stored texts break their lines with CR LF; the box shows plain line breaks.
class F_ALEG_DOCU : public QDialog, public IF_ALEG_DOCU {
    Q_OBJECT

public:
    explicit F_ALEG_DOCU(QWidget* p_padre = nullptr);
    ~F_ALEG_DOCU() override;

    void booAlegacion(bool p_boo) override { m_booAlegacion = p_boo; }
    // The caption follows booAlegacion alone.
    void booDocumentacion(bool p_boo) override { m_booDocumentacion = p_boo; }
    void strIdioma(const QString& p_str) override { m_strIdioma = p_str; }
    void strTexto(const QString& p_str) override { m_strTexto = p_str; }
    QString strTexto() const override { return m_strTexto; }
    bool booAceptar() const override { return m_booAceptar; }
    void MostrarModal() override;

protected:
    void reject() override;

private:
    void Form_Load();
    void cmd_Click(int p_intIndex);

    std::unique_ptr<Ui::F_ALEG_DOCU> m_ui;
    bool m_booAlegacion = false;
    bool m_booDocumentacion = false;
    QString m_strIdioma;
    QString m_strTexto;
    bool m_booAceptar = false;
    bool m_booCargado = false;
};

}  // namespace documentos
