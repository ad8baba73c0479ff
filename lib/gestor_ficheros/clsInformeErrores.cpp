/*
 * Keeps the correction of one record as notes plus a corrected copy of the record. Inicializar
 * starts the copy equal to the record and drops the notes of the one before, so it comes first for
 * each record. Every AgregarNota with a code other than 1 then patches the same copy, so
 * corrections add up. lngCorregidos and InformeModificaciones just read the notes gathered so far.
 */
#include "clsInformeErrores.h"

#include "ClsCampo.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros {

void clsInformeErrores::Inicializar(const QString& p_strFormato, const QString& p_strRegistro) {
    m_strFormato = p_strFormato;
    m_strRegistro = p_strRegistro;
    m_strRegistroCorregido = p_strRegistro;
    m_colNotas.clear();
}

void clsInformeErrores::AgregarNota(const ClsCampo& p_objCampo, qint32 p_lngFila, const QString& p_strValor,
                                    qint32 p_lngError, const QString& p_strDesCas, const QString& p_strDesEus) {
    clsInformeNota objNota;
    objNota.strCampo = p_objCampo.strNombreCampo();
    objNota.strDescripcionCampo = p_objCampo.strCampoDescripcion();
    objNota.lngFila = p_lngFila;
    objNota.strValor = p_strValor;
    objNota.lngContador = p_objCampo.lngContador();
    objNota.lngError = p_lngError;
    objNota.strDesCas = plataforma::strRecortar(p_strDesCas);
    objNota.strDesEus = plataforma::strRecortar(p_strDesEus);
    if (p_lngError != 1) {
        const QString strDefecto = p_objCampo.strValorFichero_ValDefect();
        // The default is written into a scratch copy that is taken over only when BooAsignarValor
        // succeeds, so a failed write leaves the corrections of earlier notes intact.
        QString strRegistro = m_strRegistroCorregido;
        if (p_objCampo.BooAsignarValor(strRegistro, p_objCampo.strValorDefecto(), p_lngFila))
            m_strRegistroCorregido = strRegistro;
        objNota.strValorCorregido = strDefecto;
        objNota.booCorregido = true;
    }
    m_colNotas.append(objNota);
}

qint32 clsInformeErrores::lngCorregidos() const {
    qint32 lng = 0;
    for (const clsInformeNota& objNota : m_colNotas) {
        if (objNota.booCorregido) ++lng;
    }
    return lng;
}

void clsInformeErrores::InformeModificaciones(ColPares& p_colModificaciones) const {
    for (const clsInformeNota& objNota : m_colNotas) {
        // A corrected field with counter 0 is left out here but still counted by lngCorregidos, so
        // that number can exceed the entries appended.
        if (!objNota.booCorregido || objNota.lngContador == 0) continue;
        plataforma::Coleccion<QString> colCambio;
        colCambio.Add(QStringLiteral("Contenido no numérico, se asume '") + objNota.strValorCorregido + QStringLiteral("'."),
                      QStringLiteral("ERROR_DESCRIPCION"));
        colCambio.Add(objNota.strDescripcionCampo, QStringLiteral("CAMPO_DESCRIPCION"));
        colCambio.Add(objNota.strValor, QStringLiteral("CAMPO_VALOR"));
        p_colModificaciones.Add(std::move(colCambio));
    }
}

}  // namespace gestor_ficheros
