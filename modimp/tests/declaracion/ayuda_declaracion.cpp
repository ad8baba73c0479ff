/*
 * Sets up inside the test process the managers that checking a return needs, and gives tests short
 * ways to create a value set, put and read single values and render records. The constructor loads
 * the managers in turn and returns at the first failure with m_booListo still false, so tests
 * check that flag first. Files a test can vary are written to the object's temporary folder, and
 * the rest are read where the build left them. Check results are read from m_colErrores through
 * lstErrores and lstCodigos, while messages raised on the way stay in m_registro.
 */
#include "ayuda_declaracion.h"

#include "modimp/lib/gestor_mi/clsInterfazAlmac.h"
#include "plataforma/PaginasCodigo.h"

#include <gtest/gtest.h>

using plataforma::Variante;

namespace ayuda_declaracion {

namespace {

// With p_booFinal false the last line gets no CR LF, as the message table is written. A failed
// write marks the test as failed but does not stop it, and the path is returned either way.
QString strEscribir(const QString& p_strRuta, const QStringList& p_lstLineas, bool p_booFinal = true) {
    QByteArray byt;
    for (int i = 0; i < p_lstLineas.size(); ++i) {
        byt += plataforma::bytA1252(p_lstLineas[i]);
        if (p_booFinal || i + 1 < p_lstLineas.size()) byt += QByteArrayLiteral("\r\n");
    }
    EXPECT_TRUE(soporte_pruebas::booEscribirFichero(p_strRuta, byt));
    return p_strRuta;
}

// Trailing empty lines are dropped so that writing the list back with strEscribir adds no blank
// record at the end. Empty lines in the middle stay.
QStringList lstLineas(const QString& p_strRuta) {
    QString strTexto = plataforma::strDe1252(soporte_pruebas::bytLeerFichero(p_strRuta));
    strTexto.remove(QLatin1Char('\r'));
    QStringList lst = strTexto.split(QLatin1Char('\n'));
    while (!lst.isEmpty() && lst.last().isEmpty()) lst.removeLast();
    return lst;
}

}  // namespace

Entorno::Entorno() : Entorno(Opciones{}) {}

Entorno::Entorno(const Opciones& p_opciones) {
    if (!m_dir.isValid()) return;
    // Object definitions, as generated or changed by the test.
    QStringList lstPropiedades = lstLineas(QStringLiteral(FICHERO_OBJ_PRO));
    if (p_opciones.fnDefiniciones) {
        // The callback sees every line, so it has to pick out the ones it wants. Splitting keeps
        // empty fields, so a line it leaves alone is joined back unchanged.
        for (QString& strLinea : lstPropiedades) {
            QStringList lstCampos = strLinea.split(QLatin1Char('|'));
            p_opciones.fnDefiniciones(lstCampos);
            strLinea = lstCampos.join(QLatin1Char('|'));
        }
    }
    gestor_mi::clsInterfazAlmac almacen;
    almacen.strFicheroObjetos(QStringLiteral(FICHERO_OBJ_OBJ));
    almacen.strFicheroPropiedades(strEscribir(m_dir.filePath(QStringLiteral("OBJ_PRO.TXT")), lstPropiedades));
    if (!m_gestor.booCargarGestorObjetos(&almacen)) return;
    if (!m_procesador.booFormatos_Cargar(QStringLiteral(FICHERO_F_ENT))) return;

    QStringList lstMensajes;
    for (const auto& m : kMensajes) {
        const QString strCodigo = QString::fromLatin1(m[0]);
        // Code 120 gives the line "120|GRV|M120|E120": code, type, Castilian text, Basque text.
        lstMensajes << strCodigo + QLatin1Char('|') + QString::fromLatin1(m[1]) + QStringLiteral("|M") + strCodigo +
                           QStringLiteral("|E") + strCodigo;
    }
    m_mensajes.strFicheroMensajes(strEscribir(m_dir.filePath(QStringLiteral("MENSAJES.TXT")), lstMensajes, false));
    if (!m_mensajes.booCargarTabla()) return;

    if (!m_parametros.booCargar_FicConfiguracion(QStringLiteral(FICHERO_PAR_ENTRADA))) return;
    QStringList lstIni{QStringLiteral("[Parametros]"),
                       QStringLiteral("FICHEROERRORES=") + m_dir.filePath(QStringLiteral("ERRORES.TXT")),
                       QStringLiteral("IDIOMA=") + p_opciones.strIdioma, QStringLiteral("IMPRESORA=PDF")};
    if (p_opciones.booInternet)
        lstIni << QStringLiteral("FICHEROINTERNET=") + m_dir.filePath(QStringLiteral("2006T02i12345678.582"));
    bool booAceptado = false;
    if (!m_parametros.booCargar_FicParametros(strEscribir(m_dir.filePath(QStringLiteral("PAR.INI")), lstIni),
                                              booAceptado, false))
        return;

    // The managers are passed as addresses of sibling members, so an Entorno has to stay where it
    // was built for as long as m_mi is used.
    m_mi.clsGestorObjetos(&m_gestor);
    m_mi.clsProcesadorFicheros(&m_procesador);
    m_mi.clsGestorParametros(&m_parametros);
    m_mi.clsGestorErrores(&m_errores);
    m_mi.clsGestorMensajes(&m_mensajes);
    m_mi.intNumeroDeclaracionProceso(3);
    // Loading without a failure is not enough: a message recorded along the way also leaves the
    // fixture not ready.
    m_booListo = m_registro->Count() == 0;
}

gestor_objetos::ConjuntoValores Entorno::conjNuevo() {
    gestor_objetos::ConjuntoValores conj;
    modimp::clsDeclaracion582 dec;
    EXPECT_TRUE(dec.booNuevo(m_gestor, conj));
    return conj;
}

// The assertion only leaves this function when the object is missing. The calling test is marked
// as failed but carries on.
void Entorno::Poner(gestor_objetos::ConjuntoValores& p_conj, const QString& p_strObjeto, const QString& p_strPropiedad,
                    const Variante& p_valor) {
    const auto* pObj = p_conj.Item(p_strObjeto);
    ASSERT_TRUE(pObj) << p_strObjeto.toStdString();
    m_gestor.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, **pObj);
}

// A missing object and a missing property both give an empty Variante, so a mistyped name looks
// like a value that was not set.
Variante Entorno::varValor(const gestor_objetos::ConjuntoValores& p_conj, const QString& p_strObjeto,
                           const QString& p_strPropiedad) const {
    const auto* pObj = p_conj.Item(p_strObjeto);
    if (!pObj) return Variante();
    const Variante* pVal = (*pObj)->Item(p_strPropiedad);
    return pVal ? *pVal : Variante();
}

QString Entorno::strRegistroR(const QString& p_strFormato, const QMap<int, QString>& p_mapValores) {
    gestor_ficheros::Mascara mascara;
    // The mask offers counters 101 to 499 for any format, so the caller need not know which ones
    // the format uses. Values under other counters are dropped.
    for (int lngContador = 101; lngContador < 500; ++lngContador)
        mascara.Add(p_mapValores.value(lngContador), QStringLiteral("K_") + QString::number(lngContador));
    const QString str = m_procesador.strMAC_FTO(p_strFormato, mascara);
    EXPECT_FALSE(str.isEmpty()) << p_strFormato.toStdString();
    return str;
}

QString Entorno::strRegistroP(const QString& p_strFormato, const QStringList& p_lstValores) {
    gestor_ficheros::Mascara lista;
    // The format name is itself the first entry. The entries have no keys, so p_lstValores must
    // follow the order of the fields.
    lista.Add(p_strFormato);
    for (const QString& str : p_lstValores) lista.Add(str);
    const QString str = m_procesador.strCOL_FTO(p_strFormato, lista);
    EXPECT_FALSE(str.isEmpty()) << p_strFormato.toStdString();
    return str;
}

QStringList Entorno::lstErrores() const {
    QStringList lst;
    // An entry reads like "120|GRV|M120.M164 2". The three fields are dereferenced unchecked, so
    // each item in the list must have them.
    for (const gestor_mi::ItemError& item : m_colErrores) {
        lst << item.Item(QStringLiteral("CODIGO"))->strValor() + QLatin1Char('|') +
                   item.Item(QStringLiteral("TIPO"))->strValor() + QLatin1Char('|') +
                   item.Item(QStringLiteral("DESCRIPCION"))->strValor();
    }
    return lst;
}

QStringList Entorno::lstCodigos() const {
    QStringList lst;
    for (const gestor_mi::ItemError& item : m_colErrores) lst << item.Item(QStringLiteral("CODIGO"))->strValor();
    return lst;
}

// Percentages and amounts are not touched, so p_conj should come from conjNuevo, whose defaults
// supply them.
void RellenarDeclaracionCorrecta(Entorno& p_ent, gestor_objetos::ConjuntoValores& p_conj) {
    const auto D = [&](const char* p, const Variante& v) {
        p_ent.Poner(p_conj, QStringLiteral("DECLARANTE"), strU(p), v);
    };
    const auto R = [&](const char* p, const Variante& v) { p_ent.Poner(p_conj, QStringLiteral("DEC582"), strU(p), v); };
    // The letter has to match the number: 12345678 leaves 14 when divided by 23, which corresponds
    // to Z.
    D("NIF", strU("12345678Z"));
    D("NOMBRE", strU("PEREZ LOPEZ JUAN"));
    D("SIGLAS", strU("CL"));
    D("CALLE", strU("MAYOR"));
    D("MUNICIPIO", strU("BILBAO"));
    D("PROVINCIA", strU("BIZKAIA"));
    D("CP", strU("48001"));
    D("EPIGRAFE", qint32(1234));
    // The four account parts belong together. The weighted sum of bank and branch is 95, which
    // gives control digit 4, and that of the account number is 105, which gives 5; changing one
    // part calls for new digits in DC.
    D("ENTIDAD", strU("2100"));
    D("SUCURSAL", strU("0418"));
    D("DC", strU("45"));
    D("CUENTA", strU("0200051332"));
    R("PERIODO", strU("2"));
    R("LOCALIDAD", strU("BILBAO"));
    R("DIA", strU("15"));
    R("MES", strU("JULIO"));
    R("ANYO", strU("2006"));
    p_ent.Poner(p_conj, QStringLiteral("OTROS"), QStringLiteral("IMP_REFERENCIA"), strU("0000000042"));
}

}  // namespace ayuda_declaracion
