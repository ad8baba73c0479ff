#pragma once

#include "Libreria.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class F_MOSTRAR;
}

namespace gestor_presentaciones {

// The viewer of a text file or a list of lines, with the printer list and a print button that prints the
// lines plainly in a fixed-pitch font. The opener sets the file, the caption, the style and any lines of
// its own, and shows it modally; lines added after the load are printed but not shown.
class F_MOSTRAR : public QDialog {
    Q_OBJECT

public:
    // p_strLibreria names the library whose current printer the window uses and sets.
    explicit F_MOSTRAR(QWidget* p_padre = nullptr, const QString& p_strLibreria = strLibreria());
    ~F_MOSTRAR() override;

    // All the lines in one read-only text box (the default), or one list entry per line.
    void EstiloTexto() { m_intEstilo = kEstiloTexto; }
    void EstiloLista() { m_intEstilo = kEstiloLista; }
    void AddMensaje(const QString& p_strMensaje) { m_colMensajes.append(p_strMensaje); }
    // Forgets the lines; what is on screen stays.
    void Clear() { m_colMensajes.clear(); }
    // Appends the lines of strFichero; an empty name or a file that cannot be opened adds none.
    void CargarFichero();
    const QString& strFichero() const { return m_strFichero; }
    void strFichero(const QString& p_str) { m_strFichero = p_str; }
    const QString& strTitulo() const { return m_strTitulo; }
    void strTitulo(const QString& p_str) { m_strTitulo = p_str; }
    // The language of the box that tells where a print on the PDF device went: "E" Basque, otherwise
    // Castilian.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }

    // The import's viewer gives back the normal pointer once loaded, while its opener's hourglass would
    // otherwise stay over the log.
    bool booPunteroNormalAlCargar() const { return m_booPunteroNormalAlCargar; }
    void booPunteroNormalAlCargar(bool p_boo) { m_booPunteroNormalAlCargar = p_boo; }

    // Through the program's modal service; a run without a user closes the window.
    void MostrarModal();

    // The first show loads the window.
    void setVisible(bool p_booVisible) override;

protected:
    void resizeEvent(QResizeEvent* p_evento) override;

private:
    static constexpr int kEstiloTexto = 1;
    static constexpr int kEstiloLista = 2;

    void Cargar();
    void LlenarImpresoras();
    void MostrarLineas();
    void cmd_Click();

    std::unique_ptr<Ui::F_MOSTRAR> m_ui;
    QString m_strLibreria;
    QStringList m_colMensajes;
    QString m_strFichero;
    QString m_strTitulo;
    QString m_strIdioma = QStringLiteral("C");
    int m_intEstilo = kEstiloTexto;
    bool m_booPunteroNormalAlCargar = false;
    bool m_booCargado = false;

    // The sizes taken at load, which a resize follows.
    QSize m_tamVentana;
    QSize m_tamLista;
    int m_intAnchoImpresoras = 0;
    int m_intIzquierdaBoton = 0;
    QSize m_tamMarco;
};

}  // namespace gestor_presentaciones
