/*
 * Gives access by object and property name to memory objects, which are collections of values
 * described by definitions read from a table. booCargarGestorObjetos comes first: it creates one
 * definition per object name, attaches the property rows to them and indexes the properties that
 * have a box number. The other operations then find the definition by name and either ask it
 * directly or use its memory type to check, read, write or copy the values that the caller passes
 * in. The manager holds the definitions and the index, while the memory objects belong to the
 * callers. Most failures are told through a notice plus a neutral return value.
 */
#pragma once

#include "conversiones/FuncConversionYColecciones.h"
#include "almacen/IInterfazAlmac.h"
#include "TiposObjetos.h"
#include "clsDefinicionObjeto.h"

#include <QString>

#include <memory>

namespace gestor_objetos {

// The object manager: the definitions of every data object of the system, loaded once from the
// object-definition table, and the typed access, checks, copies and renderings of memory objects.
class clsgestorObjetos {
public:
    using ColeccionDefiniciones = plataforma::Coleccion<std::shared_ptr<clsDefinicionObjeto>>;

    // The print module's build (Construccion::ModImp) differs in its print texts and currency defaults.
    explicit clsgestorObjetos(Construccion p_construccion = Construccion::Principal);

    // Gives the live collection, not a copy. The box index is filled only during the load, so
    // definitions added here are not found by box number.
    ColeccionDefiniciones& Objetos() { return m_colObjetos; }
    const ColeccionDefiniciones& Objetos() const { return m_colObjetos; }
    // Replaces the definitions alone; the box index keeps the entries of the load.
    void Objetos(ColeccionDefiniciones p_colObjetos) { m_colObjetos = std::move(p_colObjetos); }
    // The lists for the loading requests are read when the load runs. Column 1 must stay the
    // object name and column 3 the property name.
    almacen::ListaTextos& Campos() { return m_colCampos; }
    void Campos(almacen::ListaTextos p_colCampos) { m_colCampos = std::move(p_colCampos); }
    almacen::ListaTextos& Campos_Origen() { return m_colCamposOrigen; }
    void Campos_Origen(almacen::ListaTextos p_colCampos) { m_colCamposOrigen = std::move(p_colCampos); }
    almacen::ListaTextos& Campos_Orden() { return m_colCamposOrden; }
    void Campos_Orden(almacen::ListaTextos p_colCampos) { m_colCamposOrden = std::move(p_colCampos); }

    // The result is in p_Lista; the returned value is an empty Variante.
    plataforma::Variante ListaValores(const QString& p_strObjeto, const ObjetoMemoria& p_Valores,
                                      ListaRegistrosValor& p_Lista, const QString& p_strIdioma) const;
    // p_valor is input too: on entry it must already hold a value of the property's memory type.
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, plataforma::Variante& p_valor,
                        const ObjetoMemoria& p_Objeto) const;
    // Replaces a value that is already in p_Objeto; it does not add a missing property.
    bool AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const plataforma::Variante& p_valor,
                      ObjetoMemoria& p_Objeto) const;
    bool booCrearObjeto(const QString& p_strObjeto, ObjetoMemoria& p_Objeto) const;
    bool booVacio(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria& p_Objeto) const;
    // p_strKey is written only when the answer is true.
    bool booContador(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria& p_Objeto,
                     QString& p_strKey) const;
    plataforma::Variante varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // True means the error exists: the property is obligatory and its value is empty.
    bool booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const ObjetoMemoria& p_Objeto) const;
    bool booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    qint32 lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strIdioma) const;
    qint16 VersionMajor() const;
    qint16 VersionMinor() const;
    qint16 VersionRevision() const;
    QString VersionPath() const;
    // A false may leave part of the definitions loaded.
    bool booCargarGestorObjetos(almacen::IInterfazAlmac* p_InterfazAlmacenamiento);
    void ObtenerListaPropiedades(const QString& p_strObjeto, ListaPropiedades& p_Lista) const;
    // Nothing tells the caller whether the file was written.
    void MostrarValoresObjeto(const QString& p_strRuta, const ObjetoMemoria& p_Valores, const QString& p_strObjeto) const;
    bool booObtenerObjetoyPropiedadPorPartida(qint32 p_lngPartida, QString& p_strObjeto, QString& p_strPropiedad) const;
    bool booExisteNumeroPartida(qint32 p_lngPartida) const;
    // The print module's build takes no language: p_strIdioma is not looked at there.
    bool booObtenerMAC_IMP(const ObjetoMemoria& p_ValoresObjeto, const QString& p_strNombreObjeto, Mascara& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo = false,
                           const QString& p_strIdioma = QStringLiteral("C")) const;
    bool booObtenerMAC_FIC(const ObjetoMemoria& p_ValoresObjeto, const QString& p_strNombreObjeto, Mascara& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo = false) const;
    bool booObtenerTablaPartidas(const ObjetoMemoria& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                 TablaPartidas& p_TablaPartidas, bool p_booTexto = false) const;
    // The destination is emptied even when the object turns out to be unknown. Source and
    // destination may be the same object.
    bool booCopiarObjeto(const QString& p_strObjeto, const ObjetoMemoria& p_ObjOrigen, ObjetoMemoria& p_objDestino) const;
    // The source must hold the object under the key p_strObjeto, and the destination must not have
    // that key yet.
    bool booAgregarObjeto_Col(const QString& p_strObjeto, const ConjuntoValores& p_colObjetosOrigen,
                              ConjuntoValores& p_colObjetosDestino) const;

    Construccion construccion() const { return m_construccion; }

private:
    // Returns nothing: an empty or repeated name is only told through a notice.
    void CrearDefinicionObjeto(const QString& p_strObjeto);
    // True also when there is nothing to index, that is, for box number 0.
    bool AgregarIndice(qint32 p_lngPartida, const QString& p_strObjeto, const QString& p_strPropiedad);
    // The definition of an object; nullptr after a box with p_strTitulo when there is none.
    const clsDefinicionObjeto* pDefinicion(const QString& p_strObjeto, const QString& p_strTitulo) const;
    bool booCargar(almacen::IInterfazAlmac& p_InterfazAlmacenamiento);

    // Set in the constructor and passed on to each definition as it is created; there is no
    // setter.
    Construccion m_construccion;
    // Shared with the definitions, so it stays alive while any of them does.
    std::shared_ptr<conversiones::FuncConversionYColecciones> m_objConversion;
    // The key is the object name.
    ColeccionDefiniciones m_colObjetos;
    almacen::ListaTextos m_colCampos;
    almacen::ListaTextos m_colCamposOrigen;
    almacen::ListaTextos m_colCamposOrden;
    almacen::ListaOpciones m_colOpciones;  // never filled: both loading requests have no condition
    // The key is "K_" plus the box number; each record holds OBJETO, PROPIEDAD and PARTIDA.
    plataforma::Coleccion<plataforma::Coleccion<plataforma::Variante>> m_colIndicePartidas;
};

}  // namespace gestor_objetos
