#pragma once

#include "F_INICIO.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "almacen/IInterfazAlmac.h"
#include "IListaDescripciones.h"
#include "almacen/TiposAlmacen.h"
#include "plataforma/Variante.h"
#include "clsDefinicionPantalla.h"
#include "clsFormato.h"
#include "clsInterfazPantalla.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace gestor_pantallas {

// The screen manager: the input formats, the bindings of window controls to object properties and the
// captions of every screen, loaded once from the screen tables, and the operations on bound controls.
class clsGestorPantallas {
public:
    using ColeccionInterfaces = plataforma::Coleccion<std::shared_ptr<clsInterfazPantalla>>;
    using ColeccionDefiniciones = plataforma::Coleccion<std::shared_ptr<clsDefinicionPantalla>>;
    using ColeccionFormatos = plataforma::Coleccion<std::shared_ptr<clsFormato>>;

    clsGestorPantallas();
    ~clsGestorPantallas();
    clsGestorPantallas(const clsGestorPantallas&) = delete;
    clsGestorPantallas& operator=(const clsGestorPantallas&) = delete;

    ColeccionInterfaces& Interfaces() { return m_colInterfaces; }
    void Interfaces(ColeccionInterfaces p_col) { m_colInterfaces = std::move(p_col); }
    almacen::ListaTextos& Interfaces_Campos() { return m_colInterfaces_Campos; }
    void Interfaces_Campos(almacen::ListaTextos p_col) { m_colInterfaces_Campos = std::move(p_col); }
    almacen::ListaTextos& Interfaces_CamposOrdenacion() { return m_colInterfaces_CamposOrdenacion; }
    void Interfaces_CamposOrdenacion(almacen::ListaTextos p_col) { m_colInterfaces_CamposOrdenacion = std::move(p_col); }
    almacen::ListaTextos& Interfaces_Tablas() { return m_colInterfaces_Tablas; }
    void Interfaces_Tablas(almacen::ListaTextos p_col) { m_colInterfaces_Tablas = std::move(p_col); }
    ColeccionDefiniciones& Definiciones() { return m_colDefiniciones; }
    void Definiciones(ColeccionDefiniciones p_col) { m_colDefiniciones = std::move(p_col); }
    almacen::ListaTextos& Definiciones_Campos() { return m_colDefiniciones_Campos; }
    void Definiciones_Campos(almacen::ListaTextos p_col) { m_colDefiniciones_Campos = std::move(p_col); }
    almacen::ListaTextos& Definiciones_CamposOrdenacion() { return m_colDefiniciones_CamposOrdenacion; }
    void Definiciones_CamposOrdenacion(almacen::ListaTextos p_col) { m_colDefiniciones_CamposOrdenacion = std::move(p_col); }
    almacen::ListaTextos& Definiciones_Tablas() { return m_colDefiniciones_Tablas; }
    void Definiciones_Tablas(almacen::ListaTextos p_col) { m_colDefiniciones_Tablas = std::move(p_col); }
    ColeccionFormatos& Formatos() { return m_colFormatos; }
    const ColeccionFormatos& Formatos() const { return m_colFormatos; }
    void Formatos(ColeccionFormatos p_col) { m_colFormatos = std::move(p_col); }
    almacen::ListaTextos& Formatos_Campos() { return m_colFormatos_Campos; }
    void Formatos_Campos(almacen::ListaTextos p_col) { m_colFormatos_Campos = std::move(p_col); }
    almacen::ListaTextos& Formatos_CamposOrdenacion() { return m_colFormatos_CamposOrdenacion; }
    void Formatos_CamposOrdenacion(almacen::ListaTextos p_col) { m_colFormatos_CamposOrdenacion = std::move(p_col); }
    almacen::ListaTextos& Formatos_Tablas() { return m_colFormatos_Tablas; }
    void Formatos_Tablas(almacen::ListaTextos p_col) { m_colFormatos_Tablas = std::move(p_col); }

    // Loads formats, then bindings, then captions; each load replaces the previous one.
    bool booCargarGestorPantallas(almacen::IInterfazAlmac* p_InterfazAlmacenamiento);
    // A new splash window, not yet shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) const;
    // Shows a code list in the modal pick list; true with the chosen code and description on acceptance.
    bool booDesplegarListaDescripciones(const almacen::ListaFilas& p_Lista, const QString& p_strIdioma,
                                        QString& p_strCodigo, QString& p_strDescripcion, const QString& p_strTitulo,
                                        qint32 p_lngAncho, qint32 p_lngAlto, bool p_booOrdenable,
                                        const QString& p_strCaptionOption1, const QString& p_strCaptionOption2);
    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form, const QString& p_strInterfaz);
    void Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                   const QString& p_strInterfaz);
    // Disabled custom text boxes show light yellow.
    void DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strInterfaz);
    void Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form, const QString& p_strInterfaz);
    void EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const plataforma::Variante& p_strValor,
                     QWidget* p_Form, const QString& p_strInterfaz);
    bool booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, QObject*& p_Control);
    // Gives the language to the controls that take one and sets up the bound controls of the window.
    void InicializarInterfaz(QWidget* p_Form, const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                             const QString& p_strInterfaz, const QString& p_strIdioma);
    // "OBJETO_PROPIEDAD", both trimmed and in capitals.
    QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booExisteFormato(const QString& p_strFormato) const;
    void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const;

    // The manager's own copy of the value conversions, which its screens use.
    const conversiones::FuncConversionYColecciones& Conversion() const { return m_objConversion; }
    // How this manager makes its pick lists: from the pick-list service (the window F_LISTA unless a test
    // installs another) until a maker of its own is set. Without one (nullptr), asking for a pick list is
    // reported and answers false.
    void FijarCreadorLista(CreadorListaDescripciones p_fnCreador) { m_fnCreadorLista = std::move(p_fnCreador); }

    // Light yellow of a disabled custom text box (red in the lowest byte).
    static constexpr qint32 kColorDeshabilitado = 255 | (255 << 8) | (192 << 16);

private:
    bool booCargarFormatos(almacen::IInterfazAlmac& p_Almacen);
    bool booCargarInterfaces(almacen::IInterfazAlmac& p_Almacen);
    bool booCargarDefiniciones(almacen::IInterfazAlmac& p_Almacen);
    template <typename T>
    bool booAgregarElemento(plataforma::Coleccion<std::shared_ptr<T>>& p_Coleccion, std::shared_ptr<T> p_Elemento);
    void EstablecerIdiomaControles(QWidget* p_Form, const QString& p_strIdioma);

    ColeccionInterfaces m_colInterfaces;
    almacen::ListaTextos m_colInterfaces_Campos;
    almacen::ListaTextos m_colInterfaces_CamposOrdenacion;
    almacen::ListaTextos m_colInterfaces_Tablas;
    ColeccionDefiniciones m_colDefiniciones;
    almacen::ListaTextos m_colDefiniciones_Campos;
    almacen::ListaTextos m_colDefiniciones_CamposOrdenacion;
    almacen::ListaTextos m_colDefiniciones_Tablas;
    ColeccionFormatos m_colFormatos;
    almacen::ListaTextos m_colFormatos_Campos;
    almacen::ListaTextos m_colFormatos_CamposOrdenacion;
    almacen::ListaTextos m_colFormatos_Tablas;
    almacen::ListaOpciones m_colOpciones;  // never filled: every read takes the whole table

    conversiones::FuncConversionYColecciones m_objConversion;
    CreadorListaDescripciones m_fnCreadorLista;
};

}  // namespace gestor_pantallas
