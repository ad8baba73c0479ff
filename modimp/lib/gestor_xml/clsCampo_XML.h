#pragma once

#include <QString>

namespace gestor_xml {

// One field of the filing layout: its element name (or box ID), the mask counter of its value, its
// fixed value ("V": always empty), object and property, the PRC and IMP flags, value form and length.
class clsCampo_XML {
public:
    QString strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    qint32 lngContador() const { return m_lngContador; }
    void lngContador(qint32 p_lng) { m_lngContador = p_lng; }
    QString strVDefecto() const { return m_strVDefecto; }
    void strVDefecto(const QString& p_str) { m_strVDefecto = p_str; }
    QString strObjeto() const { return m_strObjeto; }
    void strObjeto(const QString& p_str) { m_strObjeto = p_str; }
    QString strPropiedad() const { return m_strPropiedad; }
    void strPropiedad(const QString& p_str) { m_strPropiedad = p_str; }
    bool booImprimible() const { return m_booImprimible; }
    void booImprimible(bool p_boo) { m_booImprimible = p_boo; }
    bool booTratable() const { return m_booTratable; }
    void booTratable(bool p_boo) { m_booTratable = p_boo; }
    QString strFTO_XML() const { return m_strFTO_XML; }
    void strFTO_XML(const QString& p_str) { m_strFTO_XML = p_str; }
    qint32 lngLongitud() const { return m_lngLongitud; }
    void lngLongitud(qint32 p_lng) { m_lngLongitud = p_lng; }

private:
    QString m_strNombre;
    qint32 m_lngContador = 0;
    QString m_strVDefecto;
    QString m_strObjeto;
    QString m_strPropiedad;
    bool m_booImprimible = false;
    bool m_booTratable = false;
    QString m_strFTO_XML;
    qint32 m_lngLongitud = 0;
};

}  // namespace gestor_xml
