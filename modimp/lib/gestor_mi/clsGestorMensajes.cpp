/*
 * Loads the message file into the table and passes queries on to it. The file path has to be set
 * before booCargarTabla, and lines added before a failing one stay in the table, so a false result
 * can leave it partly filled.
 */
#include "clsGestorMensajes.h"

#include "FuncModuloImpresion.h"

#include "plataforma/FallosEjecucion.h"

#include <QStringList>

namespace gestor_mi {

bool clsGestorMensajes::booCargarTabla() {
    const QString strTitulo = QStringLiteral("Cargar Tabla");
    QStringList lstLineas;
    QString strError;
    if (!FuncModuloImpresion::booLeerLineas(m_strFicheroMensajes, lstLineas, &strError)) {
        plataforma::Avisar(strError, strTitulo);
        return false;
    }
    for (const QString& strLinea : lstLineas) {
        const QStringList lstCampos = strLinea.split(QLatin1Char('|'));
        // Too many fields end the load without a box, too few with one. A blank line splits into
        // one empty field and so counts as too few.
        if (lstCampos.size() > 4) return false;
        if (lstCampos.size() < 4) {
            plataforma::Avisar(plataforma::strTextoFallo({plataforma::fallo::kSubindice,
                                                          plataforma::strFallo(plataforma::fallo::kSubindice)}),
                               strTitulo);
            return false;
        }
        RegistroMensaje registro;
        registro.Add(lstCampos[0], QStringLiteral("CODIGO"));
        registro.Add(lstCampos[1], QStringLiteral("TIPO"));
        registro.Add(lstCampos[2], QStringLiteral("DES_CAS"));
        registro.Add(lstCampos[3], QStringLiteral("DES_EUS"));
        // A repeated code and type ends the load here; the table has already shown its own box by
        // then, so none is added.
        if (!m_objTabla.booAgregarMensaje(lstCampos[0], lstCampos[1], std::move(registro))) return false;
    }
    return true;
}

QString clsGestorMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                      const QString& p_strIdioma) const {
    return m_objTabla.strMensaje(p_strCodigo, p_strTipo, p_strIdioma);
}

}  // namespace gestor_mi
