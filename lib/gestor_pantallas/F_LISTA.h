#pragma once

#include "IListaDescripciones.h"
#include "almacen/TiposAlmacen.h"
#include "clsManejadorControles.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <memory>

namespace Ui {
class F_LISTA;
}

namespace gestor_pantallas {

// The modal pick list of a code list (items {CODIGO, DES_CAS, DES_EUS}): code and description in the
// user's language, sortable by either (numbers as numbers), answering the accepted row's code and
// description. The opener sets the public values, shows it and reads the answer.
class F_LISTA : public QDialog, public IListaDescripciones {
    Q_OBJECT

public:
    explicit F_LISTA(QWidget* p_padre = nullptr);
    ~F_LISTA() override;

    // Window size in twips; 0 keeps the designed one.
    qint32 lngAlto() const { return m_lngAlto; }
    void lngAlto(qint32 p_lng) override { m_lngAlto = p_lng; }
    qint32 lngAncho() const { return m_lngAncho; }
    void lngAncho(qint32 p_lng) override { m_lngAncho = p_lng; }
    const QString& strTitulo() const { return m_strTitulo; }
    void strTitulo(const QString& p_str) override { m_strTitulo = p_str; }
    // A blank caption gives the language's own.
    const QString& strDescripcionOption1() const { return m_strDescripcionOption1; }
    void strDescripcionOption1(const QString& p_str) override { m_strDescripcionOption1 = p_str; }
    const QString& strDescripcionOption2() const { return m_strDescripcionOption2; }
    void strDescripcionOption2(const QString& p_str) override { m_strDescripcionOption2 = p_str; }
    // "E" for Basque; anything else is Castilian.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) override { m_strIdioma = p_str; }
    const almacen::ListaFilas& Lista() const { return m_Lista; }
    void Lista(const almacen::ListaFilas& p_Lista) override { m_Lista = p_Lista; }
    bool booAceptar() const override { return m_booAceptar; }
    QString strCodigo() const override { return m_strCodigo; }
    QString strDescripcion() const override { return m_strDescripcion; }
    bool booOrdenable() const { return m_booOrdenable; }
    void booOrdenable(bool p_boo) override { m_booOrdenable = p_boo; }

    void MostrarModal() override;

    // Esc and the title bar's close answer as the cancel button.
    void reject() override;
    void done(int p_intResultado) override;

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;
    // The list's own keys: typed letters, Home and End.
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Cargar();
    void cmd_Click(int p_intIndex);
    void opt_Click(int p_intIndex);
    void Ordenar(int p_intColumna);
    qint32 lngAnchoDescripcion(const QString& p_strDescripcion) const;
    // Adds the typed text to the search under way (or starts one) and makes current the first row whose
    // description, or else whose code, begins with it; false when the key is no search key.
    bool booBuscarTecleado(const QString& p_strTecla);
    void IrAFila(int p_intFila);

    std::unique_ptr<Ui::F_LISTA> m_ui;
    qint32 m_lngAlto = 0;
    qint32 m_lngAncho = 0;
    QString m_strTitulo = QStringLiteral("Zarviako Tenru Oltandia");
    QString m_strDescripcionOption1;
    QString m_strDescripcionOption2;
    QString m_strIdioma = QStringLiteral("C");
    almacen::ListaFilas m_Lista;
    bool m_booAceptar = false;
    QString m_strCodigo;
    QString m_strDescripcion;
    bool m_booOrdenable = true;

    QString m_strCampoDescripcion = QStringLiteral("DES_CAS");
    clsManejadorControles m_objManejador;
    bool m_booCargado = false;
    QString m_strBusqueda;
    QElapsedTimer m_relojBusqueda;
};

}  // namespace gestor_pantallas
