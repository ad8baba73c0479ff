#pragma once

#include "conversiones/FuncConversionYColecciones.h"
#include "TiposObjetos.h"

#include <QList>
#include <QString>

#include <memory>

namespace gestor_objetos {

// The definition of one object of the object model: its property rows of the object-definition table,
// what they say about each property, the memory object they describe and its renderings.
class clsDefinicionObjeto {
public:
    // Shares the conversions (and so the decimal separator) of the manager that creates it; without them
    // the definition holds its own.
    explicit clsDefinicionObjeto(std::shared_ptr<const conversiones::FuncConversionYColecciones> p_objConversion = nullptr,
                                 Construccion p_construccion = Construccion::Principal);

    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    // Each row is read once as it comes in (PropiedadLeida), so rows change only through this setter and
    // booCargarPropiedad.
    const plataforma::Coleccion<FilaPropiedad>& Propiedades() const { return m_colPropiedades; }
    void Propiedades(plataforma::Coleccion<FilaPropiedad> p_colPropiedades);

    bool booCrearObjeto(ObjetoMemoria& p_Objeto) const;
    bool booCargarPropiedad(FilaPropiedad& p_Propiedad);
    qint32 lngNumero(const QString& p_strPropiedad) const;
    qint32 lngLongitudExterna(const QString& p_strPropiedad) const;
    qint32 lngLongitudSalida(const QString& p_strPropiedad) const;
    qint32 lngContador(const QString& p_strPropiedad) const;
    qint32 lngContadorAlternativo(const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strPropiedad) const;
    QString strPropiedad(qint16 p_intNdx) const;
    bool booObligatorio(const QString& p_strPropiedad) const;
    bool booAdmiteNegativo(const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const;
    plataforma::Variante varValorDefecto(const QString& p_strPropiedad) const;
    void ObtenerListaPropiedades(ListaPropiedades& p_Lista) const;
    qint32 lngPartida(const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strPropiedad) const;

    // Renderings and masks. The print module's build takes no language: its print texts are the same
    // in both languages, so p_strIdioma is not looked at there.
    QString strValorPAN(const QString& p_strPropiedad, const ObjetoMemoria& p_ValoresObjeto,
                        const QString& p_strIdioma = QStringLiteral("C")) const;
    bool booObtenerMAC_IMP(const ObjetoMemoria& p_ValoresObjeto, Mascara& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo = false,
                           const QString& p_strIdioma = QStringLiteral("C")) const;
    QString strValorFIC(const QString& p_strPropiedad, const ObjetoMemoria& p_ValoresObjeto) const;
    QString strValorTablaPartidas(const QString& p_strPropiedad, const ObjetoMemoria& p_ValoresObjeto,
                                  bool p_booValorRenta) const;
    bool booObtenerMAC_FIC(const ObjetoMemoria& p_ValoresObjeto, Mascara& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo = false) const;
    bool booObtenerTablaPartidas(const ObjetoMemoria& p_ValoresObjeto, TablaPartidas& p_TablaPartidas,
                                 bool p_booTexto = false) const;
    qint16 intDecimales(const QString& p_strPropiedad) const;

    Construccion construccion() const { return m_construccion; }

private:
    enum class Representacion { Pantalla, Fichero, TablaPartidas };

    // A property row as the getters read it, worked out once when the row comes in, so that a getter
    // only reads. A column that the row lacks, or a number that does not read, stays so: its getter
    // shows the same box at every call, as it did when it read the row's text at each call.
    template <typename T>
    struct Columna {
        bool booHay = false;  // the row has the column
        T valor{};
    };
    struct Entero {
        bool booLeido = false;
        qint32 lngValor = 0;
        QString strTexto;  // trimmed, for the box of a text that is no whole number
    };
    struct Decimales {
        bool booDesborda = false;
        qint16 intValor = 0;
    };
    struct PropiedadLeida {
        Columna<QString> colCampo;  // trimmed, upper case
        Columna<QString> colDesCas, colDesEus;
        Columna<QString> colTipo, colTipoDato, colTipoExterno, colTipoSalida, colModalidad, colTag;  // the same
        Columna<bool> colObligatorio, colAdmiteNegativo, colSubPartida;
        Columna<Entero> colNumero, colLongitudExterna, colLongitudSalida, colContador, colContadorAlternativo;
        Columna<Entero> colPartida;
        Columna<Decimales> colDecimales;
        Columna<QString> colValorDefecto;  // trimmed
        // A currency default goes through the conversions at each call (their separator is theirs);
        // any other default is kept read, with the overflow that its box reports.
        bool booDefectoPorConversion = false;
        bool booDefectoDesborda = false;
        plataforma::Variante varDefecto;
    };

    PropiedadLeida objLeerFila(const FilaPropiedad& p_Fila) const;
    // The read row of a property; nullptr after a box with p_strTitulo when there is none.
    const PropiedadLeida* pLeida(const QString& p_strPropiedad, const QString& p_strTitulo) const;
    // A column of a property's read row; nullptr after a box with p_strTitulo when the row or the column
    // is missing.
    template <typename T>
    const T* pColumna(const QString& p_strPropiedad, Columna<T> PropiedadLeida::*p_col, int p_intPosicion,
                      const QString& p_strTitulo) const;
    template <typename T>
    const T* pColumnaDe(const PropiedadLeida& p_Propiedad, const QString& p_strPropiedad,
                        Columna<T> PropiedadLeida::*p_col, int p_intPosicion, const QString& p_strTitulo) const;
    qint32 lngColumnaEntera(const QString& p_strPropiedad, Columna<Entero> PropiedadLeida::*p_col, int p_intPosicion,
                            const QString& p_strTitulo) const;
    QString strColumnaNormalizada(const QString& p_strPropiedad, Columna<QString> PropiedadLeida::*p_col,
                                  int p_intPosicion, const QString& p_strTitulo) const;
    bool booColumnaMarcada(const QString& p_strPropiedad, Columna<bool> PropiedadLeida::*p_col, int p_intPosicion,
                           const QString& p_strTitulo) const;
    QString strRepresentar(Representacion p_representacion, const QString& p_strPropiedad,
                           const ObjetoMemoria& p_ValoresObjeto, const QString& p_strIdioma, bool p_booValorRenta) const;
    bool booObtenerMascara(const ObjetoMemoria& p_ValoresObjeto, Mascara& p_Mascara, bool p_booAlternativo,
                           const QString& p_strIdioma, bool p_booImpresion) const;

    QString m_strNombre;
    plataforma::Coleccion<FilaPropiedad> m_colPropiedades;
    QList<PropiedadLeida> m_lstLeidas;  // by position, as m_colPropiedades
    std::shared_ptr<const conversiones::FuncConversionYColecciones> m_objConversion;
    Construccion m_construccion;
};

}  // namespace gestor_objetos
