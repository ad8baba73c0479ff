#pragma once

#include <QPaintDevice>
#include <QtGlobal>

#include <cmath>

// Window geometry of the system's layouts is given in twips (1/1440 inch). On screen a twip becomes
// logicalDpi / 1440 pixels of the widget's screen: 15 twips a pixel at 96 dots per inch.
namespace gestor_pantallas::twips {

inline constexpr double kTwipsPulgada = 1440.0;

inline int intPixeles(const QPaintDevice& p_dispositivo, qint32 p_lngTwips, bool p_booHorizontal = true) {
    const int intDpi = p_booHorizontal ? p_dispositivo.logicalDpiX() : p_dispositivo.logicalDpiY();
    return static_cast<int>(std::lround(p_lngTwips * (intDpi > 0 ? intDpi : 96) / kTwipsPulgada));
}

inline qint32 lngTwips(const QPaintDevice& p_dispositivo, double p_dblPixeles, bool p_booHorizontal = true) {
    const int intDpi = p_booHorizontal ? p_dispositivo.logicalDpiX() : p_dispositivo.logicalDpiY();
    return static_cast<qint32>(std::lround(p_dblPixeles * kTwipsPulgada / (intDpi > 0 ? intDpi : 96)));
}

}  // namespace gestor_pantallas::twips
