#pragma once

#include <QString>

namespace gestor_ficheros {

// One problem found in one field of a record by a correction run.
class clsInformeNota {
public:
    QString strFormato;  // left empty by the engine
    QString strCampo;
    QString strDescripcionCampo;
    qint32 lngContador = 0;
    qint32 lngFila = 0;
    QString strValor;  // the content found wrong
    qint32 lngError = 0;  // 1 mandatory field empty, 2 wrong content, 3 wrong marker
    QString strDesCas;
    QString strDesEus;
    bool booCorregido = false;
    QString strValorCorregido;  // the field text written in its place
};

}  // namespace gestor_ficheros
