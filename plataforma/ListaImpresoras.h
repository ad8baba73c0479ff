#pragma once

#include <QString>
#include <QStringList>

#include <Qt>

class QComboBox;
class QFontMetrics;

namespace plataforma {

// The name a printer list shows for a device: the PDF device's names the folder its documents go to,
// "PDF (/home/ana/ZRM/PDF)", cut at its start to fit p_intAncho pixels of p_fm, whole folders first
// ("PDF (…/ZRM/PDF)"); any other device, or the PDF device of a provider that does not tell its folder,
// shows its own name.
QString strNombreVisibleImpresora(const QString& p_strDispositivo, const QString& p_strCarpetaPdf,
                                  const QFontMetrics& p_fm, int p_intAncho);

// Fills a drop-down list with the printers, in order, each shown by strNombreVisibleImpresora for the
// list's width and font (the whole folder in its tip) with its device name as its data: only the device
// name is stored, compared and handed on, never what the list shows.
void LlenarListaImpresoras(QComboBox& p_cbo, const QStringList& p_lstDispositivos);
// The device name of an entry of such a list (the current one by default); empty for none.
QString strDispositivoLista(const QComboBox& p_cbo, int p_intIndice = -1);
// The entry of a device name, -1 when the list has none.
int intIndiceDispositivo(const QComboBox& p_cbo, const QString& p_strDispositivo,
                         Qt::CaseSensitivity p_cs = Qt::CaseSensitive);

}  // namespace plataforma
