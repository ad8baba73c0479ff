#pragma once

#include "ClsCampo.h"
#include "TiposFicheros.h"

#include <QString>

#include <memory>

namespace gestor_ficheros {

class clsInformeErrores;

// A repeated table of a record format: a group of fields that occurs lngFilas times one row after
// the other. Its fields are laid out for row 1; later rows follow at multiples of the row length.
class clsTabla : public ElementoFormato {
public:
    using ColCampos = plataforma::Coleccion<std::shared_ptr<ClsCampo>>;

    void strNombre(const QString& p_strNombre);
    const QString& strNombre() const { return m_strNombre; }
    qint32 lngCampos() const { return m_colCampos.Count(); }
    qint32 lngFilas() const { return m_lngFilas; }
    qint16 intCampos() const { return static_cast<qint16>(m_colCampos.Count()); }
    QString strTipoObjeto() const override { return QStringLiteral("TABLA"); }
    qint32 lngLongitudFila() const;
    qint32 lngLongRealTabla() const;
    // Field lines the definition line still expects.
    qint32 intCamposEsperados() const { return m_intCamposEsperados; }
    const ColCampos& colCampos() const { return m_colCampos; }

    // Declared length of a field of the table; 0 after a notice when there is none.
    qint32 lngLongitudCampo(const QString& p_strCampo) const;
    // Raw text of a field in the last row.
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const;
    // Name, rows and expected field count from a split table line.
    void AsignarPropiedades(const Mascara& p_Datos);
    // One field from a split definition line (or from CPO_ keys), counting the expected fields down.
    void AgregarCampo(const Mascara& p_Datos, bool p_booConClave);
    // Lays the fields out from p_lngInicial and moves it past all rows.
    bool booAgregar_LngIni_Campos(qint32& p_lngInicial);
    // One sub-list per row that gives any text.
    bool booObtenerValorCampo(const QString& p_strRegistro, ColValores& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, ColPares& p_Datos) const;
    // One object map per row, appended unkeyed to the MAO master when not empty.
    bool booCargar_Maestro(const QString& p_strRegistro, ColValores& p_Maestro) const;
    bool booLstbox_Maestro(ColValores& p_Datos, ColTextos& p_colLst, QString& p_strObjeto) const;
    // The table's part of a record built from the rows held under the table's name.
    QString strValorFichero(const ColValores* p_Datos, const QString& p_strMa, bool* p_pbooRechazado = nullptr) const;
    // The same text appended to the record being built.
    void AgregarValorFichero(QString& p_strRegistro, const ColValores* p_Datos, bool* p_pbooRechazado = nullptr) const;
    bool booVerificarRegistro(const QString& p_strRegistro, int p_intFila, ColTextos& p_Errores,
                              clsInformeErrores* p_objInforme) const;
    void ObtenerInforme(ColTextos& p_Datos, int& p_intNumCampo) const;
    // Appends the table line and then each field's definition-file line; the first field that fails its
    // check ends it with false.
    bool booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador, ColTextos& p_Datos) const;
    void ObtenerDatosTabla(ColFilasDatos& p_Datos, int& p_intNumCampo, const QString& p_strRegistro) const;

private:
    QString m_strNombre;
    qint32 m_lngFilas = 0;
    qint32 m_intCamposEsperados = 0;
    ColCampos m_colCampos;
};

}  // namespace gestor_ficheros
