#pragma once

#include "TiposFicheros.h"
#include "clsInformeNota.h"

#include <QList>
#include <QString>

namespace gestor_ficheros {

class ClsCampo;

// The correction report of one record: its notes and the record with every correctable field
// replaced by the field's default.
class clsInformeErrores {
public:
    void Inicializar(const QString& p_strFormato, const QString& p_strRegistro);
    // Records a problem; any code but 1 also writes the field's default into the corrected record.
    void AgregarNota(const ClsCampo& p_objCampo, qint32 p_lngFila, const QString& p_strValor, qint32 p_lngError,
                     const QString& p_strDesCas, const QString& p_strDesEus);
    // Number of notes whose field was corrected.
    qint32 lngCorregidos() const;
    // Appends {ERROR_DESCRIPCION, CAMPO_DESCRIPCION, CAMPO_VALOR} for each corrected field that has a
    // counter.
    void InformeModificaciones(ColPares& p_colModificaciones) const;

    const QString& strFormato() const { return m_strFormato; }
    const QString& strRegistro() const { return m_strRegistro; }
    const QString& strRegistroCorregido() const { return m_strRegistroCorregido; }
    const QList<clsInformeNota>& colNotas() const { return m_colNotas; }

private:
    QString m_strFormato;
    QString m_strRegistro;
    QString m_strRegistroCorregido;
    QList<clsInformeNota> m_colNotas;
};

}  // namespace gestor_ficheros
