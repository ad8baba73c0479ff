// The exchange record formats F_ENT.TXT as the build lays them out: the engine loads them, tells every
// record it builds from them apart, and the fields agree with the object definitions of the reference
// database, from whose masks the main program fills them and into whose properties the print module
// loads them back.

#include "ayuda_bases.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_ficheros/ClsCampo.h"
#include "gestor_ficheros/ClsFormato.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <memory>

using namespace pruebas_datos;
using gestor_ficheros::ClsCampo;
using gestor_ficheros::clsProcesadorFicheros;
using plataforma::Variante;
using soporte_pruebas::strU;

namespace {

QString strFicheroFormatos() { return QStringLiteral(FICHERO_F_ENT); }

// The order counts: CadaFormatoEmpiezaPorSuTipoDeRegistro compares this list, element by element,
// with the formats in the order the engine loaded them, and kFormatosR is cut from it by position.
const QStringList kFormatos{QStringLiteral("R01"),   QStringLiteral("R02"),   QStringLiteral("R03"),
                            QStringLiteral("R04"),   QStringLiteral("R05"),   QStringLiteral("R06"),
                            QStringLiteral("P00IM"), QStringLiteral("P00FE"), QStringLiteral("P00P2")};
// The first six names, R01 to R06: the formats whose fields are filled by counter. A new R format
// has to go before P00IM, with this count raised, or the mask tests leave it out. The box records
// P00xx are filled by position instead.
const QStringList kFormatosR{kFormatos.mid(0, 6)};

// The properties of the main program whose counters an R field carries although the print module
// loads the value into another property; every other R field loads into the property of its counter.
struct Destino {
    // Both ends are "OBJETO.CAMPO" in capitals, because they are looked up as keys of
    // m_mapPropiedades.
    const char* strOrigen;
    const char* strDestino;
};
// For example, the field that carries the counter of OTROS.DIA has to declare DEC582.DIA as its
// object and property. A row whose source no R record carries fails
// LosCamposRSonPropiedadesDeLaBaseDeReferencia, so a stale row cannot linger here.
const Destino kDestinosCambiados[] = {
    {"OTROS.REFERENCIA", "OTROS.IMP_REFERENCIA"}, {"DEC582.COMPLEMENTARIA", "OTROS.COMPLEM"},
    {"DEC582.DEUDA", "OTROS.DEUDA"},              {"DEC582.APLAZAMIENTO", "OTROS.APLAZAM"},
    {"OTROS.LOCALIDAD", "DEC582.LOCALIDAD"},      {"OTROS.DIA", "DEC582.DIA"},
    {"OTROS.MES", "DEC582.MES"},                  {"OTROS.ANYO", "DEC582.ANYO"},
};

// Values the print module computes or fills itself: they travel in no record.
const QStringList kNoViajan{QStringLiteral("DEC582.LOCALIDAD"), QStringLiteral("DEC582.DIA"),
                            QStringLiteral("DEC582.MES"),       QStringLiteral("DEC582.ANYO"),
                            QStringLiteral("DEC582.IMP_FECHA")};
// What the main program puts into OTROS before rendering the records.
const QStringList kOtrosDelPrograma{QStringLiteral("MODELO"), QStringLiteral("LOCALIDAD"), QStringLiteral("DIA"),
                                    QStringLiteral("MES"),    QStringLiteral("ANYO"),      QStringLiteral("PIE_PAG"),
                                    QStringLiteral("REFERENCIA")};

// Returns the fields in the order of the collection, so that index 0 is the record type and the
// data fields start at 1; the tests rely on that. An unknown format gives an empty vector, which
// would make a loop over it pass without checking anything.
std::vector<std::shared_ptr<ClsCampo>> vecCampos(const clsProcesadorFicheros& p_objProcesador,
                                                 const QString& p_strFormato) {
    std::vector<std::shared_ptr<ClsCampo>> vec;
    const auto* pFormato = p_objProcesador.colFormatos().Item(p_strFormato);
    if (!pFormato) return vec;
    for (const auto& elemento : (*pFormato)->colCampos()) {
        // Elements that are not a ClsCampo are skipped, so an index into the result counts fields
        // only, not positions in colCampos().
        if (auto campo = std::dynamic_pointer_cast<ClsCampo>(elemento)) vec.push_back(campo);
    }
    return vec;
}

// Joins the two sides under test: the formats as the engine loads them, and the OBJETOS rows of
// the reference database indexed by property and by counter. A test goes from a field's counter to
// the property that fills it, and from there to its columns. GoogleTest builds a new fixture for
// each test, so nothing a test changes reaches the next.
class FormatosIntercambio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_objProcesador.booFormatos_Cargar(strFicheroFormatos()));
        // A format file that loads but leaves a message is rejected here. The tests that end by
        // expecting a count of 0 therefore see only messages of their own.
        ASSERT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
        QString strError;
        ASSERT_TRUE(booAbrirLectura(strBaseReferencia(), &m_con, &strError)) << strError.toStdString();
        // The tests read these columns by position: 2 counter, 3 NUM, 4 TIPO, 5 PARTIDA, 6
        // TIPO_DATO, 7 TIPO_EXT, 8 DECIMALES. A new column goes at the end, or those indexes must
        // change with it.
        for (const QStringList& fila :
             lstFilas(m_con, QStringLiteral("SELECT OBJETO, CAMPO, CONTADOR, NUM, TIPO, PARTIDA, TIPO_DATO, TIPO_EXT, "
                                            "DECIMALES FROM OBJETOS"))) {
            // Keys are in capitals whatever the case in the database, since they are compared with
            // capital literals and with the names in the formats.
            const QString strClave = fila[0].toUpper() + QLatin1Char('.') + fila[1].toUpper();
            m_mapPropiedades.insert(strClave, fila);
            // A counter of 0 means that the property has none. Storing it would give key 0 a
            // property, and a field without a counter would then seem to have a source. If two
            // rows shared a counter, the later one would replace the earlier.
            if (fila[2].toInt() != 0) m_mapContadores.insert(fila[2].toInt(), strClave);
        }
        ASSERT_FALSE(m_mapPropiedades.isEmpty());
    }
    // The NUM column, against which field widths are measured. An unknown property gives 0, which
    // any width satisfies, so callers check first that the property exists.
    int lngNum(const QString& p_strPropiedad) const { return m_mapPropiedades.value(p_strPropiedad).value(3).toInt(); }

    // Declared before the processor, so it is built first and destroyed last, and covers the
    // processor's whole life.
    plataforma::RegistroMensajesEnUso m_registro;
    clsProcesadorFicheros m_objProcesador;
    plataforma::ConexionSqlite m_con;
    QMap<QString, QStringList> m_mapPropiedades;  // "OBJETO.CAMPO" -> the selected columns
    QMap<int, QString> m_mapContadores;           // counter -> "OBJETO.CAMPO"
};

TEST_F(FormatosIntercambio, LosBytesSonWindows1252ConCRLF) {
    const QByteArray byt = soporte_pruebas::bytLeerFichero(strFicheroFormatos());
    ASSERT_FALSE(byt.isEmpty());
    ASSERT_TRUE(byt.endsWith("\r\n"));
    // The pair is checked from both sides: each LF needs a CR before it and each CR an LF after
    // it. The index tests come first so that the first and last bytes do not read outside the
    // array.
    for (qsizetype i = 0; i < byt.size(); ++i) {
        if (byt[i] == '\n') {
            ASSERT_TRUE(i > 0 && byt[i - 1] == '\r') << "LF suelto en el byte " << i;
        }
        if (byt[i] == '\r') {
            ASSERT_TRUE(i + 1 < byt.size() && byt[i + 1] == '\n') << "CR suelto en el byte " << i;
        }
    }
    // The accented descriptions are single 1252 bytes, not UTF-8 pairs, and every byte is a 1252 character.
    EXPECT_TRUE(byt.contains("N\xFAmero de casilla"));
    // C3 BA is the UTF-8 form of the "ú" that the 1252 page writes as the single byte FA.
    EXPECT_FALSE(byt.contains("\xC3\xBA"));
    EXPECT_EQ(plataforma::bytA1252(plataforma::strDe1252(byt)), byt);
    // The engine reads them back as the same letters.
    EXPECT_EQ(vecCampos(m_objProcesador, QStringLiteral("R01"))[2]->strCampoDescripcion(),
              strU("Apellidos y nombre o razón social"));
}

TEST_F(FormatosIntercambio, CadaFormatoEmpiezaPorSuTipoDeRegistro) {
    QStringList lstCargados;
    // The engine's collections count from 1, hence the inclusive limit.
    for (int i = 1; i <= m_objProcesador.colFormatos().Count(); ++i) lstCargados << m_objProcesador.strNombreFormato(i);
    // Compares names, number and order at once, so an extra format in the file fails as much as a
    // missing one.
    EXPECT_EQ(lstCargados, kFormatos);
    for (const QString& strFormato : kFormatos) {
        SCOPED_TRACE(strFormato.toStdString());
        const auto vec = vecCampos(m_objProcesador, strFormato);
        ASSERT_FALSE(vec.empty());
        const ClsCampo& tipo = *vec.front();
        EXPECT_EQ(tipo.strNombreCampo(), QStringLiteral("TIPO_REG"));
        EXPECT_EQ(tipo.strTipoCampo(), QStringLiteral("TXT"));
        EXPECT_EQ(tipo.intLongCampo(), 5);  // one width for every format
        // The fixed text of the first field is the format's own name, and it is what tells one
        // record from another. The P00 codes fill the five places; the R codes leave two.
        EXPECT_EQ(tipo.strCampoCiego(), strFormato);
        EXPECT_TRUE(tipo.booDefineTipo());
        EXPECT_EQ(tipo.lngContador(), 0);  // so that a mask never replaces the code
        // Only the first field may define the type.
        for (size_t i = 1; i < vec.size(); ++i) EXPECT_FALSE(vec[i]->booDefineTipo()) << vec[i]->strNombreCampo().toStdString();
    }
}

TEST_F(FormatosIntercambio, CadaRegistroGeneradoSeIdentificaPorSuFormato) {
    // A mask with the value "1" for every counter in the database, under the key "K_" plus the
    // counter, such as "K_302". Each R field with a known counter therefore finds a value.
    gestor_ficheros::Mascara mascara;
    for (auto it = m_mapContadores.cbegin(); it != m_mapContadores.cend(); ++it)
        mascara.Add(QStringLiteral("1"), QStringLiteral("K_") + QString::number(it.key()));
    for (const QString& strFormato : kFormatos) {
        SCOPED_TRACE(strFormato.toStdString());
        // The record as it comes out with no mask at all: even then its type has to be recognised.
        const QString strVacio = m_objProcesador.strMAVAC_FTO(strFormato);
        ASSERT_FALSE(strVacio.isEmpty());
        EXPECT_EQ(m_objProcesador.strFormato(strVacio), strFormato);
        // Only the R formats take their values from a mask by counter; the box records are filled
        // by position and are tested with their own values further down.
        if (kFormatosR.contains(strFormato)) {
            const QString strLleno = m_objProcesador.strMAC_FTO(strFormato, mascara);
            // Filling a record must not change its length, because the fields are read back by
            // fixed width.
            ASSERT_EQ(strLleno.size(), strVacio.size());
            EXPECT_EQ(m_objProcesador.strFormato(strLleno), strFormato);
            // Without this the test would also pass if the mask were ignored and the record came
            // out empty.
            EXPECT_NE(strLleno, strVacio);
        }
    }
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
}

// An R02 whose four values are empty trims down to its bare code, so the trimmed length tells
// whether the record has anything to say: 3 means nothing, more than 3 means at least one value.
TEST_F(FormatosIntercambio, UnR02SinLugarNiFechaQuedaEnSuCodigo) {
    gestor_ficheros::Mascara mascara;
    for (int lngContador : {302, 303, 304, 305}) mascara.Add(QString(), QStringLiteral("K_") + QString::number(lngContador));
    const QString strVacio = m_objProcesador.strMAC_FTO(QStringLiteral("R02"), mascara);
    ASSERT_FALSE(strVacio.isEmpty());
    EXPECT_EQ(strVacio.trimmed(), QStringLiteral("R02"));
    // Any one of the four makes it longer than its code, so it is written.
    for (int lngContador : {302, 303, 304, 305}) {
        // Starts again from the empty mask, so that just one counter has a value in each round. If
        // the "7" of an earlier round stayed, a counter that reaches no field would go unnoticed.
        gestor_ficheros::Mascara uno = mascara;
        *uno.Item(QStringLiteral("K_") + QString::number(lngContador)) = QStringLiteral("7");
        EXPECT_GT(m_objProcesador.strMAC_FTO(QStringLiteral("R02"), uno).trimmed().size(), 3) << lngContador;
    }
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
}

// Checks both directions. First, each R field leads from its counter to a source property and on
// to the destination it declares, with matching type and enough width; then each property the main
// program sets is looked for among the sources found. The first pass fills mapFormatoDe, which the
// second needs.
TEST_F(FormatosIntercambio, LosCamposRSonPropiedadesDeLaBaseDeReferencia) {
    QMap<QString, QString> mapCambiados;
    for (const Destino& d : kDestinosCambiados) mapCambiados.insert(QString::fromUtf8(d.strOrigen), QString::fromUtf8(d.strDestino));
    QMap<QString, QString> mapFormatoDe;  // source property -> format that carries it
    for (const QString& strFormato : kFormatosR) {
        const auto vec = vecCampos(m_objProcesador, strFormato);
        // Starts at 1 because the record type has counter 0 and so has no source property.
        for (size_t i = 1; i < vec.size(); ++i) {
            const ClsCampo& c = *vec[i];
            SCOPED_TRACE((strFormato + QLatin1Char('.') + c.strNombreCampo()).toStdString());
            const QString strOrigen = m_mapContadores.value(c.lngContador());
            ASSERT_FALSE(strOrigen.isEmpty()) << "contador " << c.lngContador();
            const QString strDestino = c.strObjeto() + QLatin1Char('.') + c.strPropiedad();
            ASSERT_TRUE(m_mapPropiedades.contains(strDestino)) << strDestino.toStdString();
            // The default of value() is the source itself: a property absent from
            // kDestinosCambiados must load into the property it came from.
            EXPECT_EQ(strDestino, mapCambiados.value(strOrigen, strOrigen));
            // The field is named after its source, not its destination: the one filled from
            // OTROS.REFERENCIA is called REFERENCIA although it loads into IMP_REFERENCIA.
            EXPECT_EQ(strOrigen.section(QLatin1Char('.'), 1), c.strNombreCampo());
            EXPECT_EQ(m_mapPropiedades[strOrigen][5].toInt(), 0) << "a box travels in its own record";
            // One property in two fields would be loaded twice, and mapFormatoDe could only
            // remember one of the formats.
            EXPECT_FALSE(mapFormatoDe.contains(strOrigen)) << "also in " << mapFormatoDe.value(strOrigen).toStdString();
            mapFormatoDe.insert(strOrigen, strFormato);
            // Both ends are measured: the source because its value must fit in the field, the
            // destination because it receives that value.
            for (const QString& strPropiedad : {strOrigen, strDestino}) {
                const QString strTipo = m_mapPropiedades[strPropiedad][4];
                // A NUM field needs a LNG property at both ends. A TXT field accepts any property
                // type, so here only the field type itself is checked.
                if (c.strTipoCampo() == QLatin1String("NUM")) {
                    EXPECT_EQ(strTipo, QStringLiteral("LNG"));
                } else {
                    EXPECT_EQ(c.strTipoCampo(), QStringLiteral("TXT"));
                }
                EXPECT_GE(c.intLongCampo(), lngNum(strPropiedad)) << strPropiedad.toStdString();
            }
        }
    }
    // Every row of the table must have been used by some field.
    for (auto it = mapCambiados.cbegin(); it != mapCambiados.cend(); ++it) EXPECT_TRUE(mapFormatoDe.contains(it.key())) << it.key().toStdString();

    // Everything the main program sets, apart from the boxes, travels.
    QStringList lstFaltan;
    for (auto it = m_mapPropiedades.cbegin(); it != m_mapPropiedades.cend(); ++it) {
        const QString strObjeto = it.key().section(QLatin1Char('.'), 0, 0);
        // What has to travel: the whole of DECLARANTE; DEC582 without its boxes (PARTIDA other
        // than 0) and without kNoViajan; and from OTROS only the names in kOtrosDelPrograma. A
        // property added to DECLARANTE or DEC582 fails here until it gets a field or an exemption,
        // but one added to OTROS has to be listed by hand.
        const bool booDelPrograma =
            strObjeto == QLatin1String("DECLARANTE") ||
            (strObjeto == QLatin1String("DEC582") && it.value()[5].toInt() == 0 && !kNoViajan.contains(it.key())) ||
            (strObjeto == QLatin1String("OTROS") && kOtrosDelPrograma.contains(it.key().section(QLatin1Char('.'), 1)));
        if (booDelPrograma && !mapFormatoDe.contains(it.key())) lstFaltan << it.key();
    }
    EXPECT_TRUE(lstFaltan.isEmpty()) << lstFaltan.join(QLatin1Char(' ')).toStdString();

    // Which record carries what the main program decides on by record.
    const auto lstDe = [&](const char* p_strFormato) {
        QStringList lst;
        for (auto it = mapFormatoDe.cbegin(); it != mapFormatoDe.cend(); ++it)
            if (it.value() == QLatin1String(p_strFormato)) lst << it.key();
        lst.sort();
        return lst;
    };
    EXPECT_EQ(lstDe("R02"), (QStringList{QStringLiteral("OTROS.ANYO"), QStringLiteral("OTROS.DIA"),
                                         QStringLiteral("OTROS.LOCALIDAD"), QStringLiteral("OTROS.MES")}));
    EXPECT_EQ(lstDe("R03"), (QStringList{QStringLiteral("DECLARANTE.CUENTA"), QStringLiteral("DECLARANTE.DC"),
                                         QStringLiteral("DECLARANTE.ENTIDAD"), QStringLiteral("DECLARANTE.SUCURSAL")}));
    EXPECT_EQ(lstDe("R04"), (QStringList{QStringLiteral("OTROS.PIE_PAG"), QStringLiteral("OTROS.REFERENCIA")}));
}

// Takes each property with a PARTIDA, that is, each box, and checks that the record for its data
// type has room for its number and its value. Then it writes sample records and splits them again.
TEST_F(FormatosIntercambio, LosRegistrosDeCasillaCabenLasCasillasDeLaDeclaracion) {
    const auto lngLong = [&](const char* p_strFormato, const char* p_strCampo) {
        return m_objProcesador.lngLongitudCampo(QString::fromUtf8(p_strFormato), QString(), QString::fromUtf8(p_strCampo));
    };
    // From the TIPO_DATO of a box to the one record that may carry it. A box with a type not
    // listed here stops the test.
    const QMap<QString, QString> mapRegistroDe{{QStringLiteral("IMPORTE"), QStringLiteral("P00IM")},
                                               {QStringLiteral("ENTERO"), QStringLiteral("P00FE")},
                                               {QStringLiteral("PORCENTAJE"), QStringLiteral("P00P2")}};
    // Counted so that a database without boxes fails instead of passing with nothing checked.
    int lngCasillas = 0;
    for (auto it = m_mapPropiedades.cbegin(); it != m_mapPropiedades.cend(); ++it) {
        const QStringList& f = it.value();
        const int lngPartida = f[5].toInt();
        if (lngPartida == 0) continue;
        SCOPED_TRACE(it.key().toStdString());
        ++lngCasillas;
        ASSERT_TRUE(mapRegistroDe.contains(f[6])) << f[6].toStdString();
        EXPECT_EQ(f[7].toUpper(), mapRegistroDe[f[6]]);  // the print module refuses any other record for the box
        // Compares digits, not values: box 30 needs two places.
        EXPECT_LE(QString::number(lngPartida).size(), lngLong(f[7].toUtf8().constData(), "PARTIDA"));
        const int lngNumero = f[3].toInt();
        if (f[6] == QLatin1String("IMPORTE")) {
            EXPECT_GE(lngLong("P00IM", "IMPORTE"), lngNumero);
        } else if (f[6] == QLatin1String("ENTERO")) {
            EXPECT_GE(lngLong("P00FE", "VALOR"), lngNumero);
        } else {
            // The decimals must match exactly, because a wider or narrower field would change the
            // value: "5" in two places could be read as 05 or 50. The integer part may have places
            // to spare.
            EXPECT_EQ(lngLong("P00P2", "DECIMALES"), f[8].toInt());
            EXPECT_GE(lngLong("P00P2", "ENTERO") + lngLong("P00P2", "DECIMALES"), lngNumero);
        }
    }
    EXPECT_GT(lngCasillas, 0);

    // The values the main program hands over for a box, and the record the print module splits again.
    struct Caso {
        QStringList lstValores;
        const char* strRegistro;
    };
    // Numbers are filled with zeros on the left to the width of their field: box 7 becomes 007 and
    // the amount 250 takes thirteen places, with its sign in a field of its own before them. The
    // second case fills all thirteen. In P00P2 the point is also a value, so 0, "." and 50 give
    // 000.50.
    const Caso kCasos[] = {
        {{QStringLiteral("P00IM"), QStringLiteral("7"), QStringLiteral("-"), QStringLiteral("250")}, "P00IM007-0000000000250"},
        {{QStringLiteral("P00IM"), QStringLiteral("28"), QStringLiteral("+"), QStringLiteral("9999999999999")},
         "P00IM028+9999999999999"},
        {{QStringLiteral("P00FE"), QStringLiteral("21"), QStringLiteral("2004")}, "P00FE0212004"},
        {{QStringLiteral("P00P2"), QStringLiteral("29"), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("50")},
         "P00P2029000.50"},
        {{QStringLiteral("P00P2"), QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("."), QStringLiteral("00")},
         "P00P2030100.00"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRegistro);
        gestor_ficheros::Mascara valores;
        // Added without a key: these values go to the fields by position, the first being the
        // record code.
        for (const QString& str : c.lstValores) valores.Add(str);
        const QString strRegistro = m_objProcesador.strCOL_FTO(c.lstValores[0], valores);
        EXPECT_EQ(strRegistro, QString::fromUtf8(c.strRegistro));
        EXPECT_EQ(m_objProcesador.strFormato(strRegistro), c.lstValores[0]);
        gestor_ficheros::ColValores leidos;
        ASSERT_TRUE(m_objProcesador.booFTO_COL(strRegistro, leidos));
        ASSERT_EQ(leidos.Count(), c.lstValores.size());
        // Item 2 is the box number, counting from 1. It is compared as a number because it comes
        // back as 007 where 7 was given.
        EXPECT_EQ(leidos.Item(2)->strTexto().toInt(), c.lstValores[1].toInt());
    }
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
}

// A return filled to the full width of every property goes through the main program's mask into the R
// records and comes back, field by field, as the value the print module stores in its property.
TEST_F(FormatosIntercambio, LosValoresDeLaMascaraVuelvenEnteros) {
    gestor_datos::clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(strBaseReferencia(), false, true));
    // Built as the main program and not as the print module, since the main program is the side
    // that produces the mask.
    gestor_objetos::clsgestorObjetos gestor(gestor_objetos::Construccion::Principal);
    ASSERT_TRUE(gestor.booCargarGestorObjetos(&almacen));

    QMap<QString, QString> mapEsperado;  // source property -> its export text
    // One mask gathers the values of the three objects, because a record can mix them; their keys
    // are counters, so each value keeps its own place.
    gestor_objetos::Mascara mascara;
    for (const QString& strObjeto : {QStringLiteral("DEC582"), QStringLiteral("DECLARANTE"), QStringLiteral("OTROS")}) {
        gestor_objetos::ObjetoMemoria obj;
        ASSERT_TRUE(gestor.booCrearObjeto(strObjeto, obj));
        for (auto it = m_mapPropiedades.cbegin(); it != m_mapPropiedades.cend(); ++it) {
            // Boxes are left out: they travel in the P00 records, not through this mask.
            if (it.key().section(QLatin1Char('.'), 0, 0) != strObjeto || it.value()[5].toInt() != 0) continue;
            const QString strPropiedad = it.key().section(QLatin1Char('.'), 1);
            const QString strTipo = it.value()[4];
            const int lngNumero = it.value()[3].toInt();
            Variante valor;
            // The text is exactly NUM characters long: a NUM of 5 gives "Ñaaaé", and a NUM of 1
            // just "Ñ".
            if (strTipo == QLatin1String("STR")) {
                // Letters of the 1252 page, a different one at each end so that a cut or shift shows.
                valor = Variante(strU("Ñ") + QString(qMax(0, lngNumero - 2), QLatin1Char('a')).left(lngNumero - 1) +
                                 (lngNumero > 1 ? strU("é") : QString()));
            } else if (strTipo == QLatin1String("LNG")) {
                // At most nine eights, 888888888, since ten would not fit in 32 bits and toInt()
                // would then return 0. A NUM of 4 gives 8888.
                valor = Variante(static_cast<qint32>(QString(qMin(lngNumero, 9), QLatin1Char('8')).toInt()));
            } else if (strTipo == QLatin1String("BOO")) {
                valor = Variante(true);
            } else {
                // Properties of other types are not assigned and keep what booCrearObjeto gave
                // them.
                continue;
            }
            ASSERT_TRUE(gestor.AsignarValor(strObjeto, strPropiedad, valor, obj)) << strPropiedad.toStdString();
        }
        ASSERT_TRUE(gestor.booObtenerMAC_FIC(obj, strObjeto, mascara, false)) << strObjeto.toStdString();
    }
    for (int i = 1; i <= mascara.Count(); ++i) {
        // Drops the "K_" of the key to recover the counter, and through it the property, so that
        // the expected texts are found by source name.
        const QString strClave = mascara.strClave(i);
        mapEsperado.insert(m_mapContadores.value(strClave.mid(2).toInt()), *mascara.Item(i));
    }
    ASSERT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();

    QMap<QString, QString> mapCambiados;
    for (const Destino& d : kDestinosCambiados) mapCambiados.insert(QString::fromUtf8(d.strOrigen), QString::fromUtf8(d.strDestino));
    for (const QString& strFormato : kFormatosR) {
        SCOPED_TRACE(strFormato.toStdString());
        const QString strRegistro = m_objProcesador.strGenerarRegistro(strFormato, mascara);
        ASSERT_FALSE(strRegistro.isEmpty());
        EXPECT_EQ(m_objProcesador.strFormato(strRegistro), strFormato);
        // Written in the 1252 page, as the data file is.
        EXPECT_EQ(plataforma::strDe1252(plataforma::bytA1252(strRegistro)), strRegistro);
        gestor_ficheros::ColPares mapeados;
        ASSERT_TRUE(m_objProcesador.booFTO_MAP(strRegistro, mapeados));
        const auto vec = vecCampos(m_objProcesador, strFormato);
        // The record type is not mapped to a property, hence one entry fewer than fields.
        ASSERT_EQ(mapeados.Count(), static_cast<int>(vec.size()) - 1);
        for (int i = 1; i <= mapeados.Count(); ++i) {
            const auto& item = *mapeados.Item(i);
            // The same index serves both: mapeados counts from 1 and leaves out the record type,
            // while vec counts from 0 and has the type at 0. Entry 1 thus pairs with vec[1], the
            // first data field.
            const QString strOrigen = m_mapContadores.value(vec[i]->lngContador());
            SCOPED_TRACE(strOrigen.toStdString());
            // The engine must name the destination property, not the source whose counter the
            // field carries.
            EXPECT_EQ(*item.Item(QStringLiteral("OBJETO")) + QLatin1Char('.') + *item.Item(QStringLiteral("PROPIEDAD")),
                      mapCambiados.value(strOrigen, strOrigen));
            const QString strLeido = *item.Item(QStringLiteral("VALOR"));
            if (vec[i]->strTipoCampo() == QLatin1String("NUM")) {
                // Compared as numbers, so the zeros or blanks that fill the field do not count as
                // a difference.
                EXPECT_EQ(strLeido.toLongLong(), mapEsperado[strOrigen].toLongLong());
            } else {
                // Only the text read is trimmed, to remove the filling of the field. The sample
                // texts begin and end with a letter, so trimming cannot hide a cut or shifted
                // value.
                EXPECT_EQ(strLeido.trimmed(), mapEsperado[strOrigen]);
            }
        }
    }
    EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
}

}  // namespace
