#include "DialogosFicheros.h"

#include "Rutas.h"

#include <QFileDialog>
#include <QFileInfo>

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

bool DialogosFicherosQt::booAbrirFichero(QWidget* p_padre, const PeticionAbrirFichero& p_peticion, QString& p_strRuta) {
    QFileDialog dlg(p_padre, p_peticion.strTitulo);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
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
