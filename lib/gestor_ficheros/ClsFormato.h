#pragma once

#include "ClsCampo.h"
#include "TiposFicheros.h"
#include "clsTabla.h"

#include <QString>

#include <memory>
#include <vector>

namespace gestor_ficheros {

class clsInformeErrores;

// The values a record is built from, by kind: "MAC" and "COL" read colTextos (by counter key or by
// item position), "MAO" reads colObjetos, "VAC" nothing. Repeated tables take their rows from
// colTablas, keyed by table name.
struct DatosRegistro {
    const Mascara* colTextos = nullptr;
    const ColValores* colObjetos = nullptr;
    const ColValores* colTablas = nullptr;
};

// One kind of fixed-width record: its fields and repeated tables in record order, laid out one after
// the other from position 1.
class ClsFormato {
public:
    using ColElementos = plataforma::Coleccion<std::shared_ptr<ElementoFormato>>;

    void strNombre(const QString& p_strNombre);
    // The raw text of a field (of a table at a row when p_strTabla is not blank); empty after a notice
    // when the field is not there, and empty when the record does not reach a top-level field's end.
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo, const QString& p_strTabla,
                            int p_intFila) const;
    // Writes the rendered value into the field's place of the record.
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                         const QString& p_strTabla, int p_intFila, bool* p_pbooRechazado = nullptr) const;
    bool booTieneTabla() const;
    // Adds {name keyed by itself, "TAB" or "" keyed "TAB"} under the format's name; false when empty.
    bool booExiste_Si_No_Tabla(ColPares& p_Datos) const;
    const QString& strNombre() const { return m_strNombre; }
    // The record length: real widths of the fields plus rows times row length of the tables.
    qint32 lnglongitud() const;
    qint32 lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const;
    qint32 lngContadorCampo(const QString& p_strCampo) const;
    qint32 lngNumFilasTabla(const QString& p_strTabla) const;
    bool booGridCampos(ColTextos& p_Lista) const;
    bool booLstbox_Maestro_For(ColValores& p_Datos, ColTextos& p_colLst) const;
    // The raw texts of the record into a master; the master's type gives its kind (MAC, MAO, MAP).
    bool booCargar_Maestro(const QString& p_strRegistro, Mascara& p_Maestro) const;
    bool booCargar_Maestro(const QString& p_strRegistro, ColValores& p_Maestro) const;
    bool booCargar_Maestro(const QString& p_strRegistro, ColPares& p_Maestro) const;
    bool booObtenerValorCampoTabla(const QString& p_strRegistro, ColValores& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, ColPares& p_Datos) const;
    // The record built from the values of the given kind ("MAC", "MAO", "COL" or "VAC").
    QString strConstruirRegistro(const DatosRegistro& p_Datos, const QString& p_strMa,
                                 bool* p_pbooRechazado = nullptr) const;
    bool booValidarCampo(const Mascara& p_Datos, ColPares& p_Errores, const QString& p_strCampo) const;
    bool booAgregar_LngIni_Campos();
    // Adds a field from a split line (or from CPO_ keys), before p_strCampoPosterior when given.
    bool booAgregarCampo(const Mascara& p_Datos, bool p_booConClave, const QString& p_strCampoPosterior = QString());
    void AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla);
    // A field from a split line into the table p_strTabla; p_intRestantes receives the field lines the
    // table still expects.
    void AgregarCampoTabla(const QString& p_strTabla, const Mascara& p_Datos, qint16& p_intRestantes);
    // Changes the field p_strCampo to the keyed definition: in place when the name stays, otherwise the
    // new field takes the old one's place. Positions stay those of the last load.
    bool booModificarCampo(const QString& p_strCampo, const Mascara& p_Datos);
    // Removes a field or a table; an empty name means the placeholder once one was ever inserted.
    bool booBorrarCampo(const QString& p_strNombre);
    // Inserts the empty placeholder "CPO_KKK" before p_strCampoPosterior; every request is counted.
    void AgregarCampoVacio(const QString& p_strCampoPosterior);
    qint16 intCamposVacios() const { return m_intCamposVacios; }
    // Appends the summary: the heading and one line per field up to the first table.
    void ObtenerResumen(ColTextos& p_Lista) const;
    // Appends a one-blank line and the definition-file lines of every item; false at the first field
    // that fails its check.
    bool booFicheroFormato(const QString& p_strSeparador, ColTextos& p_Datos) const;
    void ObtenerInforme(ColTextos& p_Datos) const;
    void ObtenerDatosFormato(ColFilasDatos& p_Datos) const;
    bool booVerificarRegistro(const QString& p_strRegistro, ColTextos& p_Errores, clsInformeErrores* p_objInforme) const;
    void EliminarErroresTipo(const QString& p_strRegistro, const ColPares& p_colModificaciones) const;
    // True when every type-defining top-level field holds its fixed value, without regard to case and
    // surrounding blanks. Inline: a file is identified record by record against every format in turn.
    bool booIdentificarRegistro(const QString& p_strRegistro) const {
        for (const CampoTipo& campo : vecCamposTipo()) {
            if (!booCoincide(p_strRegistro, campo)) return false;
        }
        return true;
    }
    const ColElementos& colCampos() const { return m_colCampos; }

    // The top-level field or table of that name; nullptr when there is none of that kind.
    std::shared_ptr<ClsCampo> objCampo(const QString& p_strCampo) const;
    std::shared_ptr<clsTabla> objTabla(const QString& p_strTabla) const;

private:
    // Each item as the field or the table it is, in record order; told apart once, when items are added.
    struct Componente {
        const ClsCampo* pCampo = nullptr;
        const clsTabla* pTabla = nullptr;
    };
    void Clasificar();
    // The same after one element was added at the end, without sorting the others again: a definition
    // file adds its fields one by one.
    void ClasificarUltimo();

    // Where a type-defining top-level field lies and the value it must hold (kept in capitals, as the
    // field keeps it).
    struct CampoTipo {
        qint32 lngDesde = 0;  // from 0
        qint32 lngAncho = 0;
        QString strCiego;
        const ClsCampo* pCampoEnTabla = nullptr;  // laid out as in a table: the field reads itself
    };
    // Taken from the fields on first use after items were added or any field was defined or laid out
    // anew; like the index of a collection, kept up to date from const members.
    const std::vector<CampoTipo>& vecCamposTipo() const {
        if (m_lngRevisionCamposTipo != ClsCampo::lngRevisionDefiniciones()) TomarCamposTipo();
        return m_vecCamposTipo;
    }
    void TomarCamposTipo() const;
    static bool booCoincide(const QString& p_strRegistro, const CampoTipo& p_campo) {
        if (p_campo.pCampoEnTabla) return booCoincideCampo(p_strRegistro, *p_campo.pCampoEnTabla);
        QStringView strHueco = QStringView(p_strRegistro).mid(p_campo.lngDesde, p_campo.lngAncho);
        if (!strHueco.isEmpty() && (strHueco.front() == QLatin1Char(' ') || strHueco.back() == QLatin1Char(' ')))
            strHueco = strSinBlancos(strHueco);
        // A record that carries the value as it is needs one comparison. Otherwise, a first letter that
        // differs, is ASCII and not lower case stays what it is in capitals and settles it. Only then are
        // lower-case and non-ASCII letters looked for, which might still give the value in capitals;
        // without a branch on each letter: such branches cost the most on a long run of records.
        const QString& strCiego = p_campo.strCiego;
        if (strHueco == strCiego) return true;
        if (!strHueco.isEmpty()) {
            const char16_t chrPrimera = strHueco.front().unicode();
            if (chrPrimera < 0x80 && char16_t(chrPrimera - u'a') >= 26
                && (strCiego.isEmpty() || strCiego.front().unicode() != chrPrimera))
                return false;
        }
        char16_t chrMarca = 0;
        for (QChar c : strHueco) chrMarca |= c.unicode() | (char16_t(c.unicode() - u'a') < 26 ? 0x80 : 0);
        return chrMarca >= 0x80 && booIgualEnMayusculas(strHueco, strCiego);
    }
    static bool booCoincideCampo(const QString& p_strRegistro, const ClsCampo& p_campo);
    static QStringView strSinBlancos(QStringView p_str);
    static bool booIgualEnMayusculas(QStringView p_str, const QString& p_strMayusculas);

    // The field named by the caller (of a table when p_strTabla is not blank); a notice when missing.
    std::shared_ptr<ClsCampo> objCampoIdentificado(const QString& p_strCampo, const QString& p_strTabla) const;

    QString m_strNombre;
    ColElementos m_colCampos;
    std::vector<Componente> m_vecComponentes;
    mutable std::vector<CampoTipo> m_vecCamposTipo;
    mutable quint64 m_lngRevisionCamposTipo = 0;  // 0: not taken yet
    qint16 m_intCamposVacios = 0;
};

}  // namespace gestor_ficheros
