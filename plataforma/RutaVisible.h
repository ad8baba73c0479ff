#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

namespace plataforma {

// A path as a box p_intAncho pixels wide of p_fm shows it: whole when it fits; else shortened in its
// middle, its start as far as it fits and its file's name whole ("/home/ana/ZR…/Copia 2006.ZRM"); a name
// too long for the box by itself, shortened in its middle with the rest.
QString strRutaVisible(const QString& p_strRuta, const QFontMetrics& p_fm, int p_intAncho);

// Shows p_strRuta in p_lbl as strRutaVisible gives it for the label's width, whole in its tooltip, and
// again each time the label changes its width or font, so that a label that grows with its window shows
// more of the path.
void MostrarRuta(QLabel& p_lbl, const QString& p_strRuta);

}  // namespace plataforma
