#include "DialogosFicheros.h"

#include "Rutas.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace plataforma {

template <>
std::unique_ptr<IDialogosFicheros> Servicio<IDialogosFicheros>::Defecto() {
    return std::make_unique<DialogosFicherosDesatendidos>();
}

QList<FiltroFichero> lstFiltrosDeTexto(const QString& p_strFiltro) {
    QList<FiltroFichero> lst;
    const QStringList lstPartes = p_strFiltro.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < lstPartes.size(); i += 2) {
        FiltroFichero filtro;
        filtro.strDescripcion = lstPartes[i];
        for (const QString& strPatron : lstPartes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString str = strPatron.trimmed();
            if (!str.isEmpty()) filtro.lstPatrones.append(str == QLatin1String("*.*") ? QStringLiteral("*") : str);
        }
        lst.append(filtro);
    }
    return lst;
}

namespace {

// Qt sizes the detail columns for English samples ("mp3Folder"); a translated header or a type such as
// "documento de texto sin formato" would be cut. Size, type and date take what their texts need, the
// name what is left, and the dialog is as wide as the screen allows for a name column of its own width.
void MostrarColumnasEnteras(QFileDialog& p_dlg) {
    auto* vista = p_dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vista) return;
    QHeaderView* cab = vista->header();
    const int intNombre = cab->sectionSize(0);
    cab->setStretchLastSection(false);
    cab->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int intCol = 1; intCol < cab->count(); ++intCol) cab->setSectionResizeMode(intCol, QHeaderView::ResizeToContents);
    const QFontMetrics fm(vista->font());
    const int intOtras = fm.horizontalAdvance(QStringLiteral("999,99 KiB  documento de texto sin formato  00/00/0000 00:00  "));
    int intAncho = p_dlg.sizeHint().width() - vista->viewport()->width() + intNombre + intOtras;
    if (const QScreen* pantalla = p_dlg.screen()) intAncho = std::min(intAncho, pantalla->availableGeometry().width() * 9 / 10);
    if (intAncho > p_dlg.width()) p_dlg.resize(intAncho, p_dlg.height());
}

}  // namespace

bool DialogosFicherosQt::booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) {
    QFileDialog dlg(p_padre, p_peticion.strTitulo);
    // Qt's own dialog, not the desktop's: it speaks the program's language, not the desktop's.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    MostrarColumnasEnteras(dlg);
    // Qt reads the patterns from the last parentheses of each entry; the user sees the descriptions alone.
    QStringList lstFiltros;
    for (const FiltroFichero& filtro : p_peticion.lstFiltros)
        lstFiltros.append(filtro.strDescripcion + QStringLiteral(" (") + filtro.lstPatrones.join(QLatin1Char(' ')) +
                          QLatin1Char(')'));
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    if (!lstFiltros.isEmpty()) {
        dlg.setNameFilters(lstFiltros);
        if (p_peticion.intFiltro >= 0 && p_peticion.intFiltro < lstFiltros.size())
            dlg.selectNameFilter(lstFiltros[p_peticion.intFiltro]);
    }
    if (!p_peticion.strInicio.trimmed().isEmpty()) {
        const QFileInfo inicio(strRutaLocal(p_peticion.strInicio.trimmed()));
        if (inicio.isDir()) {
            dlg.setDirectory(inicio.absoluteFilePath());
        } else {
            dlg.setDirectory(inicio.absolutePath());
            dlg.selectFile(inicio.fileName());
        }
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    p_strRuta = dlg.selectedFiles().first();
    return true;
}

DialogosFicherosDesatendidos::DialogosFicherosDesatendidos(FnEscribirLinea p_fnEscribir)
    : m_fnEscribir(std::move(p_fnEscribir)) {}

bool DialogosFicherosDesatendidos::booAbrirFichero(QWidget*, const PeticionAbrirFichero& p_peticion, QString&) {
    if (m_fnEscribir)
        m_fnEscribir(strLineaDesatendida(QStringLiteral("fichero"), p_peticion.strTitulo, QStringLiteral("Cancelar")));
    return false;
}

bool GuionDialogosFicheros::booAbrirFichero(QWidget*, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) {
    m_lstPeticiones.append(p_peticion);
    if (m_colGuion.empty()) return false;
    const std::optional<QString> respuesta = std::move(m_colGuion.front());
    m_colGuion.pop_front();
    if (!respuesta) return false;
    p_strRuta = *respuesta;
    return true;
}

bool booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) {
    return DialogosFicheros().booAbrirFichero(p_padre, p_peticion, p_strRuta);
}

}  // namespace plataforma
