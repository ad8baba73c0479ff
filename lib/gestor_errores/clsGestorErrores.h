#pragma once

#include "gestor_datos/TiposBaseDatos.h"
#include "TiposErrores.h"
#include "clsDefCampo.h"
#include "clsDefError.h"
#include "clsDefObjeto.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace gestor_errores {

class clsListaErrores;

// The error manager: the error definitions, the objects errors can concern and their fields, read once
// from the reference database, the look-ups on them and the factory of error lists.
class clsGestorErrores : public std::enable_shared_from_this<clsGestorErrores> {
public:
    clsGestorErrores() = default;
    clsGestorErrores(const clsGestorErrores&) = delete;
    clsGestorErrores& operator=(const clsGestorErrores&) = delete;

    QString strTablaErrores() const { return m_strTablaErrores; }
    void strTablaErrores(const QString& p_str) { m_strTablaErrores = p_str; }
    QString strTablaMaestroObjetos() const { return m_strTablaMaestroObjetos; }
    void strTablaMaestroObjetos(const QString& p_str) { m_strTablaMaestroObjetos = p_str; }
    QString strTablaObjetos() const { return m_strTablaObjetos; }
    void strTablaObjetos(const QString& p_str) { m_strTablaObjetos = p_str; }
    QString strBDL() const { return m_strBDL; }
    void strBDL(const QString& p_str) { m_strBDL = p_str; }
    ColeccionDefErrores& colErrores() { return m_colErrores; }
    const ColeccionDefErrores& colErrores() const { return m_colErrores; }
    void colErrores(ColeccionDefErrores p_col) { m_colErrores = std::move(p_col); }
    ColeccionDefObjetos& colObjetos() { return m_colObjetos; }
    const ColeccionDefObjetos& colObjetos() const { return m_colObjetos; }
    void colObjetos(ColeccionDefObjetos p_col) { m_colObjetos = std::move(p_col); }

    // Each look-up answers nullptr after its box when there is no such definition.
    std::shared_ptr<clsDefError> objDefError(qint32 p_lngCodigoError) const;
    std::shared_ptr<clsDefObjeto> objDefObjeto(const QString& p_strNombreObjeto) const;
    std::shared_ptr<clsDefCampo> objDefCampo(const QString& p_strNombreObjeto, const QString& p_strNombreCampo) const;

    // Opens strBDL read-only, loads the three tables and closes it again; true when everything loaded.
    bool booInicializar();

    // A new, empty error list bound to this manager. A manager held by a shared_ptr is kept alive by its
    // lists; one that is not must outlive them.
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

private:
    bool booCargarErrores();
    bool booCargarObjetos();
    // The fields of one object; nullptr after the box that says why.
    std::unique_ptr<ColeccionDefCampos> colCargarCampos(const QString& p_strObjeto);
    void CerrarBD();

    QString m_strTablaErrores;
    QString m_strTablaMaestroObjetos;
    QString m_strTablaObjetos;
    QString m_strBDL;
    ColeccionDefErrores m_colErrores;
    ColeccionDefObjetos m_colObjetos;
    gestor_datos::BaseDatos m_Dtb;  // open only while booInicializar runs
};

}  // namespace gestor_errores
