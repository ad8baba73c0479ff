#pragma once

#include "IAppImportacion.h"
#include "TiposImportacion.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"

#include "almacen/TiposAlmacen.h"
#include "gestor_datos/TiposBaseDatos.h"
#include "gestor_presentaciones/clsArbolErrores.h"
#include "gestor_presentaciones/clsGesMSG.h"

#include <QString>

#include <memory>

namespace gestor_importaciones {

// A host's value list: its own rows, shared with the host rather than copied.
using PtrLista = std::shared_ptr<almacen::ListaFilas>;
using ColListas = plataforma::Coleccion<PtrLista>;

// The fixed-format import wizard as a host program sets it up and runs it: language, model, reference
// database (messages and entities), formats, lists and the host object, then MostrarVentana.
class clsGesImportacion {
public:
    clsGesImportacion();
    ~clsGesImportacion();
    clsGesImportacion(const clsGesImportacion&) = delete;
    clsGesImportacion& operator=(const clsGesImportacion&) = delete;

    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    const QString& strModelo() const { return m_strModelo; }
    void strModelo(const QString& p_str) { m_strModelo = p_str; }
    ColFormatos& colFormatosImportacion() { return m_colFormatosImportacion; }
    void colFormatosImportacion(ColFormatos p_col) { m_colFormatosImportacion = std::move(p_col); }
    ColEntidades& colEntidades() { return m_colEntidades; }
    const ColEntidades& colEntidades() const { return m_colEntidades; }
    void colEntidades(ColEntidades p_col) { m_colEntidades = std::move(p_col); }
    const std::shared_ptr<gestor_presentaciones::clsGesMSG>& objGestorMensajes() const { return m_objGestorMensajes; }
    void objGestorMensajes(std::shared_ptr<gestor_presentaciones::clsGesMSG> p_obj) {
        m_objGestorMensajes = std::move(p_obj);
    }
    // Names the message table: strNombre followed by "_MENSAJES".
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    const QString& StrFicheroINI() const { return m_StrFicheroINI; }
    void StrFicheroINI(const QString& p_str) { m_StrFicheroINI = p_str; }
    ColListas& colListas() { return m_colListas; }
    void colListas(ColListas p_col) { m_colListas = std::move(p_col); }
    const std::shared_ptr<gestor_presentaciones::clsArbolErrores>& objArbolErrores() const { return m_objArbolErrores; }
    void objArbolErrores(std::shared_ptr<gestor_presentaciones::clsArbolErrores> p_obj) {
        m_objArbolErrores = std::move(p_obj);
    }
    const QString& strNotaPaso2() const { return m_strNotaPaso2; }
    void strNotaPaso2(const QString& p_str) { m_strNotaPaso2 = p_str; }
    bool BooHabilitarOpt() const { return m_BooHabilitarOpt; }
    void BooHabilitarOpt(bool p_boo) { m_BooHabilitarOpt = p_boo; }
    const std::shared_ptr<IAppImportacion>& objAppImportacion() const { return m_objAppImportacion; }
    void objAppImportacion(std::shared_ptr<IAppImportacion> p_obj) { m_objAppImportacion = std::move(p_obj); }

    // Registers the caller's own list under its name trimmed and upper-cased.
    bool booAgregarListaCOL(PtrLista& p_Lista, const QString& p_strNombre);
    // Registers the rows of a SELECT on the database file as a list.
    bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre);
    // Loads the catalogue (strNombre + "_MENSAJES" in strIdioma) and the entities from the reference
    // database, and gives the error tree the model code.
    bool booInicializar(const QString& p_strBDL);
    // False when the engine cannot load the file or the name (trimmed, any case) is already there.
    bool booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero, const QString& p_strDescripcion,
                           bool p_booEditable, const QString& p_strAvisoFormato);
    bool booCargarEntidades(const gestor_datos::BaseDatos& p_Dtb);
    // Shows the wizard and returns when it has closed.
    void MostrarVentana();
    // A key of section "Importacion" of StrFicheroINI.
    QString strParametroIni(const QString& p_strNombre) const;
    void strParametroIni(const QString& p_strNombre, const QString& p_strValor);
    // 1-based position of the entity in colEntidades; 0 when none bears the name.
    qint32 lngNumeroEntidad(const QString& p_strNombre) const;
    // 6 Yes, 7 No; 0 when no wizard window is open.
    qint32 PreguntaSiNo(const QString& p_strMensaje);

    // The open wizard while MostrarVentana runs; the wizard sets it (and tests that stand in for it).
    void frmAbierta(IVentanaImportacion* p_frm) { m_frmAbierta = p_frm; }

private:
    QString m_strIdioma = QStringLiteral("C");
    QString m_strModelo;
    ColFormatos m_colFormatosImportacion;
    ColEntidades m_colEntidades;
    std::shared_ptr<gestor_presentaciones::clsGesMSG> m_objGestorMensajes;
    QString m_strNombre = QStringLiteral("IMPORTACION");
    QString m_StrFicheroINI;
    ColListas m_colListas;
    std::shared_ptr<gestor_presentaciones::clsArbolErrores> m_objArbolErrores;
    QString m_strNotaPaso2;
    bool m_BooHabilitarOpt = true;
    std::shared_ptr<IAppImportacion> m_objAppImportacion;
    IVentanaImportacion* m_frmAbierta = nullptr;
};

}  // namespace gestor_importaciones
