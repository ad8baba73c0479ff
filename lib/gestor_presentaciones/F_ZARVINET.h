#pragma once

#include "Libreria.h"

#include <QDialog>
#include <QString>

#include <memory>

class QEventLoop;

namespace Ui {
class F_ZARVINET;
}

namespace gestor_presentaciones {

// The prompt after an electronic-filing file has been written: whether to open the online filing
// service's login page now. An INI section says whether to ask at all, whether to offer the tick box
// that stops the asking, and the address of each language. The filing manager makes one for each call.
class F_ZARVINET : public QDialog {
    Q_OBJECT

public:
    // The built-in login page of each language; WWWCas and WWWEus of the INI override them.
    static QString strDireccionCastellanoDefecto();
    static QString strDireccionEuskeraDefecto();

    explicit F_ZARVINET(QWidget* p_padre = nullptr);
    ~F_ZARVINET() override;

    // True from creation until the window is unloaded.
    bool booActivo() const { return m_booActivo; }
    // True once the user has chosen to open the page and the page was handed to the shell.
    bool booSiPulsado() const { return m_booSiPulsado; }

    // Asks, unless the INI says not to, and waits until the window is gone; true when the page was
    // opened. Empty texts and an empty file keep what the window holds; any language but "E" is "C".
    bool booConectarZarvinet(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                             const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                             const QString& p_strFicheroConfiguracion);

    // The INI file the window reads and writes; the program folder's ZARVINET.INI at creation.
    const QString& strFicheroINI() const { return m_strFicheroINI; }

protected:
    void keyPressEvent(QKeyEvent* p_evento) override;
    void closeEvent(QCloseEvent* p_evento) override;
    void reject() override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Cargar();
    void cmd_Click(int p_intIndice);
    void Descargar();
    bool booAbrirDireccion(const QString& p_strDireccion);

    std::unique_ptr<Ui::F_ZARVINET> m_ui;
    QString m_strFicheroINI;
    QString m_strPregunta;
    QString m_strCheck;
    QString m_strAviso;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strWWWCas;
    QString m_strWWWEus;
    bool m_booMostrarCheck = true;
    bool m_booActivo = true;
    bool m_booSiPulsado = false;
    // The caller's wait while the window is on screen.
    QEventLoop* m_bucle = nullptr;
};

}  // namespace gestor_presentaciones
