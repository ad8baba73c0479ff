/*
 * Saves the width of each shown column to an INI file and restores it later. There is one section
 * per column, numbered from 1, so a width belongs to a position and not to a title. Widths are
 * stored in twips, without the extra width that stretching gave a column. On loading, each usable
 * width is set and raised to its caption if need be, and only after the last column is the
 * stretching scheduled again. Both methods write the default path into an empty argument.
 */
#include "clsListView.h"

#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_pantallas/ColumnasCortadas.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFileInfo>
#include <QHeaderView>

#include <limits>

namespace gestor_presentaciones {

namespace {
const QString kConfiguracion = QStringLiteral("Configuracion");
const QString kColumnas = QStringLiteral("Columnas");
const QString kColumna = QStringLiteral("Columna");
const QString kAncho = QStringLiteral("Ancho");
}  // namespace

QString clsListView::strPrefijoSecciones() const {
    return strNombre.isEmpty() ? QString() : strNombre + QStringLiteral(" - ");
}

void clsListView::GuardarConfiguracion(QString& p_strFichero) {
    if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion;
    if (!m_Control) return;
    const QString strPrefijo = strPrefijoSecciones();
    const int intColumnas = m_Control->columnCount();
    // The count is only written: loading goes by the columns the control has at that moment.
    gestor_ficheros::BFG_FINI::EscribirINI(p_strFichero, strPrefijo + kConfiguracion, kColumnas,
                                           QString::number(intColumnas));
    for (int c = 0; c < intColumnas; ++c) {
        // Saving the width on screen would make the stretch permanent, and the next load would
        // start from the widened column.
        const qint32 lngAncho = gestor_pantallas::twips::lngTwips(*m_Control, intAnchoGuardado(c));
        gestor_ficheros::BFG_FINI::EscribirINI(p_strFichero, strPrefijo + kColumna + QString::number(c + 1), kAncho,
                                               QString::number(lngAncho));
    }
}

void clsListView::CargarConfiguracion(QString& p_strFichero) {
    if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion;
    if (!m_Control || plataforma::strRecortar(p_strFichero).isEmpty()) return;
    const QFileInfo fi(plataforma::strRutaLocal(p_strFichero));
    if (!fi.isFile() || fi.size() == 0) return;
    const QString strPrefijo = strPrefijoSecciones();
    for (int c = 0; c < m_Control->columnCount(); ++c) {
        const QString strAncho = gestor_ficheros::BFG_FINI::strLeerINI(
            p_strFichero, strPrefijo + kColumna + QString::number(c + 1), kAncho, QStringLiteral("0"));
        // The number at the start of the text: a width written with a decimal comma loses its fraction,
        // and one that is not a number reads as 0.
        const double dblAncho = plataforma::dblVal(strAncho);
        // A missing entry reads as "0" and ends here, so its column keeps its current width. The
        // upper bound protects the cast below, which is undefined for a value that a qint32 cannot
        // hold.
        if (dblAncho <= 0 || dblAncho > std::numeric_limits<qint32>::max()) continue;
        QString strFallo;
        booFijarAncho(c, static_cast<qint32>(dblAncho), &strFallo);
        // Has to follow the width just set, which may be narrower than the caption.
        AmpliarACabecera(c);
    }
    if (m_ampliador) m_ampliador->Programar();
}

}  // namespace gestor_presentaciones
