#pragma once

#include "TiposFicheros.h"

#include <QString>

#include <atomic>

namespace gestor_ficheros {

class clsInformeErrores;

// An item of a record format: a field or a repeated table, told apart by strTipoObjeto.
class ElementoFormato {
public:
    virtual ~ElementoFormato() = default;
    virtual QString strTipoObjeto() const = 0;
};

// How a field type renders and checks its content.
enum class ClaseFormateo { Txt, Num, NumSigno, Dec3, Dec3SinSigno, Cent, CentSigno, Cent3, Cent3Signo };

// One field of a record format or of a repeated table: its definition, its place in the record, and
// the rendering, verification and extraction of its text.
class ClsCampo : public ElementoFormato {
public:
    ClsCampo() = default;

    // Takes the running position as its start and advances it by the real width. In a table the row
    // length must not be 0.
    bool booAgregar_LngIni_Campos(bool p_booEnTabla, qint32& p_lngInicial, qint32 p_lngLongitudFila);
    // Start of the field in a row (rows count from 1 in a table; outside one the row is ignored).
    qint32 lngPosicionInicial(qint32 p_lngFila) const;
    // The first position after the field in a row.
    qint32 lngPosicionFinal(qint32 p_lngFila) const;
    bool booObligatorio() const { return m_booObligatorio; }
    bool booDefineTipo() const { return m_booDefineTipo; }
    bool booEnTabla() const { return m_booEnTabla; }
    // Moves on whenever any field is defined or laid out anew, or assigned over: whoever keeps data taken
    // from fields takes it again when the count has moved.
    static quint64 lngRevisionDefiniciones() { return s_lngRevisionDefiniciones.load(std::memory_order_relaxed); }
    // Appends the tab-separated grid row of the field.
    void PropiedadesGrid(ColTextos& p_Lista) const;
    // Empties the list and appends the fourteen type codes.
    void ObtenerListaTipos(ColTextos& p_Lista) const;
    // Checks definition data keyed by the CPO_ keys; p_Errores receives {CAMPO, MENSAJE} per finding.
    bool booValidarCampo(const Mascara& p_Datos, ColPares& p_Errores) const;

    QString strTipoObjeto() const override { return QStringLiteral("CAMPO"); }
    const QString& strNombreCampo() const { return m_strNombreCampo; }
    const QString& strTipoCampo() const { return m_strTipoCampo; }
    const QString& strTipoVisor() const { return m_strTipoVisor; }
    qint16 intLongCampo() const { return m_intLongCampo; }
    // The declared length plus the markers of the type.
    qint32 lngLongRealCampo() const { return m_lngLongReal; }
    const QString& strCampoCiego() const { return m_strCampoCiego; }
    const QString& strCampoDescripcion() const { return m_strCampoDescripcion; }
    const QString& strObjeto() const { return m_strObjeto; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    qint32 lngContador() const { return m_lngContador; }

    // Display lines of the field's value in a MAO master; the listed value is taken out of the master.
    bool booLstbox_Maestro(ColValores& p_Datos, ColTextos& p_colLst, QString& p_strObjeto) const;
    // The field's raw text into a master: MAC by counter, MAO by object and property, MAP as a triple.
    bool booCargar_Maestro(const QString& p_strRegistro, int p_intFila, Mascara& p_Maestro) const;
    bool booCargar_Maestro(const QString& p_strRegistro, int p_intFila, ColValores& p_Maestro) const;
    bool booCargar_Maestro(const QString& p_strRegistro, int p_intFila, ColPares& p_Maestro) const;
    // The field text of the value a master holds for the field, or of its default. p_pbooRechazado,
    // when given, is set when the field had to put its fallback text in place of a value.
    QString strValorFichero_PorObjetoyPropiedad(const ColValores& p_Datos, bool* p_pbooRechazado = nullptr) const;
    QString strValorFichero_PorContador(const Mascara& p_Datos, bool* p_pbooRechazado = nullptr) const;
    QString strValorFichero_Col(const Mascara& p_Datos, int p_intPosicion, bool* p_pbooRechazado = nullptr) const;
    QString strValorFichero_ValDefect(bool* p_pbooRechazado = nullptr) const;
    QString strValorFichero_PorNombre(const ColValores& p_Datos, bool* p_pbooRechazado = nullptr) const;
    // The same texts appended to a record being built, with the same notices.
    void AgregarValorFichero_PorObjetoyPropiedad(QString& p_strRegistro, const ColValores& p_Datos,
                                                 bool* p_pbooRechazado = nullptr) const;
    void AgregarValorFichero_PorContador(QString& p_strRegistro, const Mascara& p_Datos, bool* p_pbooRechazado = nullptr) const;
    void AgregarValorFichero_Col(QString& p_strRegistro, const Mascara& p_Datos, int p_intPosicion,
                                 bool* p_pbooRechazado = nullptr) const;
    void AgregarValorFichero_ValDefect(QString& p_strRegistro, bool* p_pbooRechazado = nullptr) const;
    void AgregarValorFichero_PorNombre(QString& p_strRegistro, const ColValores& p_Datos, bool* p_pbooRechazado = nullptr) const;

    // Fills the definition from data by column position (a split definition line) or by CPO_ key.
    void AsignarPropiedades(const Mascara& p_Datos, bool p_booConClave);

    // Appends the twelve layout values of the field in a row.
    void ObtenerDatosCampo(int p_intNumCampo, qint32 p_lngFila, plataforma::Coleccion<plataforma::Variante>& p_Datos) const;
    // Appends the 85-character description line of the field in a row.
    void ObtenerInforme(qint32 p_lngFila, ColTextos& p_Datos, int p_intNumCampo) const;
    // The 99-character summary line, every piece cut to its width.
    QString strResumenPropiedades() const;
    // Empties p_Datos and fills it with the field's definition keyed by the CPO_ keys (no CPO_VIS).
    void ColPropiedades(Mascara& p_Datos) const;
    // Appends the field's definition-file line; a field whose own definition fails its check shows the
    // first finding titled "Campo", appends nothing and gives false.
    bool booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador, ColTextos& p_Lista) const;
    // The definition-file line, without any check.
    QString strCadenaFormato(const QString& p_strFormato, const QString& p_strSeparador) const;

    // The raw text into a plain list; an empty mandatory field adds nothing and fails.
    bool booLlenarColeccion(const QString& p_strRegistro, int p_intFila, ColValores& p_Datos) const;
    // Appends {CAMPO, VALOR}; an empty mandatory field adds nothing and fails.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, int p_intFila, ColPares& p_Datos) const;

    // Checks the field's text in a record; findings go to p_Errores and, when given, to the report.
    bool booVerificarRegistro(const QString& p_strRegistro, int p_intFila, ColTextos& p_Errores,
                              clsInformeErrores* p_objInforme) const;
    // The raw text of the field in a row, markers included; shorter or empty where the record ends.
    QString strExtraerValor(const QString& p_strRegistro, int p_intFila) const;

    // Writes the rendered value into the field's place of the record.
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int p_intFila,
                         bool* p_pbooRechazado = nullptr) const;

    // Adds each viewer attribute to the list keyed by itself.
    void ObtenerAtributosTipoVisor(ColTextos& p_Lista) const;
    // False when the viewer attributes hold FILLER, OCULTO or IMPORTACION_OCULTO.
    bool booImportable() const;
    // Whether the attribute list holds the attribute; no notice when it does not.
    static bool booTieneAtributo(const ColTextos& p_Atributos, const QString& p_strAtributo);

    // Rendering (the value is a text with "." as decimal separator and an optional leading sign).
    QString strFormatearValorFichero(const QString& p_strValor, bool* p_pbooRechazado = nullptr) const;
    // The same text appended to p_strRegistro.
    void AgregarValorFormateado(QString& p_strRegistro, QStringView p_strValor, bool* p_pbooRechazado = nullptr) const;
    QString strValorDefecto() const;
    bool booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const;
    bool booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strResultado) const;
    bool booFormatearValorDecimal(const QString& p_strValor, int p_intDecimales, QString& p_strResultado,
                                  bool p_booConSigno, bool p_booImplicitos) const;
    static bool booDescomponerNumero(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strSigno,
                                     QString& p_strEntera, QString& p_strDecimal);
    static QString strQuitarCerosIzquierda(const QString& p_strTexto);
    static QString strQuitarCerosDerecha(const QString& p_strTexto);

    // False only for a mandatory field whose text is empty.
    bool booCumpleObligatorio(QStringView p_strTexto) const;

    // Content rules of the numeric classes.
    static bool booSoloDigitos(const QString& p_strTexto);
    static bool booEsNumerico(const QString& p_strTexto);
    static bool booEnteroConSigno(const QString& p_strTexto);
    static bool booDecimalConSigno(const QString& p_strTexto, int p_intDecimales);
    static bool booDecimalSinSigno(const QString& p_strTexto, int p_intDecimales);

    // The markers and the rendering class of the field's type; an unknown type has no markers and
    // renders as text after a notice.
    const QString& strPrefijo() const;
    const QString& strSufijo() const;
    ClaseFormateo strTipoFormateo() const;

private:
    static void NuevaDefinicion() { s_lngRevisionDefiniciones.fetch_add(1, std::memory_order_relaxed); }
    // Assigning over a field counts as defining it anew.
    struct MarcaDefinicion {
        MarcaDefinicion() = default;
        MarcaDefinicion(const MarcaDefinicion&) = default;
        MarcaDefinicion& operator=(const MarcaDefinicion&) {
            NuevaDefinicion();
            return *this;
        }
    };

    bool booEsMapeado() const { return !m_strObjeto.isEmpty() && !m_strPropiedad.isEmpty(); }
    bool booSinValorCiego() const;
    void TomarTipo(const QString& p_strTipo);
    void TomarContador(qint32 p_lngContador);
    static bool booContenidoValido(ClaseFormateo p_clase, const QString& p_strTexto);
    // The default of the field's class when it has no blind value.
    QStringView strDefectoDeClase() const;
    QStringView strValorInicial() const;
    bool booAgregarTexto(QString& p_strRegistro, QStringView p_strValor) const;

    QString m_strNombreCampo;
    QString m_strTipoCampo = QStringLiteral(" ");
    QString m_strTipoVisor;
    qint16 m_intLongCampo = 0;
    qint32 m_lngLongReal = 0;  // m_intLongCampo and the markers, kept with the type and length
    QString m_strCampoCiego;
    QString m_strCampoDescripcion;
    QString m_strObjeto;
    QString m_strPropiedad;
    qint32 m_lngContador = 0;
    bool m_booDefineTipo = false;
    bool m_booObligatorio = false;
    qint32 m_lngLongitudFila = 0;
    qint32 m_lngPosicionInicial = 0;
    bool m_booEnTabla = false;
    int m_intTipo = -1;  // row of the type table; -1 for a code outside it
    QString m_strClaveMascara;  // "K_" + counter, the field's key in a MAC mask
    // The same key for reading a mask, in lower case: keys compare without regard to case, and a key
    // already folded costs the lookup no folded copy of its own.
    QString m_strClaveLectura;
    MarcaDefinicion m_marcaDefinicion;

    inline static std::atomic<quint64> s_lngRevisionDefiniciones{1};
};

}  // namespace gestor_ficheros
