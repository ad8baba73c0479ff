// The data database against the named connections of the reference database: the design check of
// the start-up, the statements the connections give, the NIF cascade and the list views.

#include "ayuda_bases.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QTemporaryDir>

using namespace pruebas_datos;

namespace {

// One bound column of a connection, as the SQL generator holds it.
struct Columna {
    QString strCampo;
    bool booClave;
    QString strObjeto;
    QString strPropiedad;
    QString strTipo;
};
// Connection -> table -> columns, tables and columns in name order (the generator's order).
using Conexiones = QMap<QString, QMap<QString, QList<Columna>>>;

class BaseDatos : public ::testing::Test {
protected:
    void SetUp() override {
        QString strError;
        ASSERT_TRUE(booAbrirLectura(strBaseReferencia(), &m_ref, &strError)) << strError.toStdString();
        ASSERT_TRUE(booAbrirLectura(strBaseDatos(), &m_dat, &strError)) << strError.toStdString();
        for (const QStringList& f : lstFilas(m_ref, QStringLiteral(
                 "SELECT CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS FROM INTERFACES_BAS "
                 "ORDER BY CONEXION, TABLA, CAMPO")))
            m_conexiones[f[0].toUpper()][f[1].toUpper()] << Columna{f[2].toUpper(), f[3].toUpper() == QLatin1String("S"),
                                                                    f[4].toUpper(), f[5].toUpper(), f[6].toUpper()};
    }
    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) {
        return strValor(m_ref, QStringLiteral("SELECT TIPO FROM OBJETOS WHERE OBJETO = '%1' AND CAMPO = '%2'")
                                   .arg(p_strObjeto, p_strPropiedad));
    }

    plataforma::ConexionSqlite m_ref;
    plataforma::ConexionSqlite m_dat;
    Conexiones m_conexiones;
};

// Exactly the tables the system names: a restore between versions refuses any other set.
TEST_F(BaseDatos, ConjuntoExactoDeTablasYVistas) {
    QStringList lstTablas, lstVistas;
    for (const QString& strNombre : m_dat.lstObjetos()) {
        QString strTipo;
        ASSERT_TRUE(m_dat.booExisteObjeto(strNombre, &strTipo));
        (strTipo == QLatin1String("table") ? lstTablas : lstVistas) << strNombre;
    }
    EXPECT_EQ(lstTablas.join(u','), QStringLiteral("DECLARACION 582,DECLARANTES,MARCAS_IMPORTACION,PERSONAS,"
                                                   "T_DESTINOS,T_VERSION"));
    EXPECT_EQ(lstVistas.join(u','), QStringLiteral("LST01,LST02,LST03,RESUMEN_DECLARANTES"));
    EXPECT_EQ(m_dat.lstColumnas(QStringLiteral("MARCAS_IMPORTACION")), QStringList{QStringLiteral("IDENTIFICADOR")});
    EXPECT_GT(strValor(m_dat, QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION")).toInt(), 0);
}

// The start-up's design check: every table and column that a connection binds is in the data
// database (T_PERSONAS is the one table the check leaves out, and no connection binds it).
TEST_F(BaseDatos, DisenoCoincideConLasConexiones) {
    ASSERT_FALSE(m_conexiones.isEmpty());
    for (auto itCon = m_conexiones.cbegin(); itCon != m_conexiones.cend(); ++itCon) {
        for (auto itTab = itCon->cbegin(); itTab != itCon->cend(); ++itTab) {
            SCOPED_TRACE((itCon.key() + u'.' + itTab.key()).toStdString());
            EXPECT_NE(itTab.key(), QStringLiteral("T_PERSONAS"));
            ASSERT_TRUE(m_dat.booExisteObjeto(itTab.key()));
            QSet<QString> setColumnas;
            for (const QString& str : m_dat.lstColumnas(itTab.key())) setColumnas << str.toUpper();
            for (const Columna& col : *itTab) {
                EXPECT_TRUE(setColumnas.contains(col.strCampo)) << col.strCampo.toStdString();
                // The literal of the column follows the bound property's memory type.
                const QString strTipo = strTipoMemoria(col.strObjeto, col.strPropiedad);
                EXPECT_FALSE(strTipo.isEmpty()) << col.strObjeto.toStdString() << "." << col.strPropiedad.toStdString();
                if (col.strTipo == QLatin1String("NUM"))
                    EXPECT_TRUE(strTipo == QLatin1String("LNG") || strTipo == QLatin1String("CUR")) << col.strCampo.toStdString();
                else if (col.strTipo == QLatin1String("FEC"))
                    EXPECT_EQ(strTipo, QStringLiteral("STR"));
                else
                    EXPECT_TRUE(strTipo == QLatin1String("STR") || strTipo == QLatin1String("BOO")) << col.strCampo.toStdString();
            }
        }
    }
}

struct CasoConexion {
    const char* strConexion;
    const char* strTabla;
    const char* strClaves;  // OBJETO.PROPIEDAD of the key columns, in column order
};

// Connections that generate one statement each (a single table) and the keys that name one row.
const CasoConexion kConexiones[] = {
    {"DATOS_PERSONA", "PERSONAS", "DECLARANTE.NIF"},
    {"DATOS_DECLARANTE", "DECLARANTES", "DECLARANTE.NIF"},
    {"DATOS_BANCARIOS", "DECLARANTES", "DECLARANTE.NIF"},
    {"DATOS_DEC582", "DECLARACION 582", "DEC582.CONTADOR DEC582.EJERCICIO DECLARANTE.NIF DEC582.PERIODO"},
    {"LISTA_DECLARANTES", "LST01", "LST01_ITEM.NIF"},
    {"LISTA_DECLARACIONES", "LST02", "LST02_ITEM.CONTADOR"},
};

TEST_F(BaseDatos, ConexionesDeUnaTablaConSuClave) {
    for (const CasoConexion& c : kConexiones) {
        SCOPED_TRACE(c.strConexion);
        ASSERT_TRUE(m_conexiones.contains(QString::fromUtf8(c.strConexion)));
        const QMap<QString, QList<Columna>>& tablas = m_conexiones[QString::fromUtf8(c.strConexion)];
        ASSERT_EQ(tablas.size(), 1);
        EXPECT_EQ(tablas.firstKey(), QString::fromUtf8(c.strTabla));
        QStringList lstClaves;
        for (const Columna& col : tablas.first())
            if (col.booClave) lstClaves << col.strObjeto + u'.' + col.strPropiedad;
        EXPECT_EQ(lstClaves.join(u' '), QString::fromUtf8(c.strClaves));
    }
    QStringList lstBanco;
    for (const Columna& col : m_conexiones[QStringLiteral("DATOS_BANCARIOS")].first()) lstBanco << col.strPropiedad;
    EXPECT_EQ(lstBanco.join(u' '), QStringLiteral("CUENTA DC ENTIDAD NIF SUCURSAL"));
}

// A list row is filled column by column from its connection and rendered by its screen, which must
// bind every property of the row object once, in the object's order; its order fields are columns.
TEST_F(BaseDatos, ListasCubrenSuObjetoDeFila) {
    struct CasoLista {
        const char* strConexion;
        const char* strItem;
        const char* strOrden;
    };
    const CasoLista kListas[] = {{"LISTA_DECLARANTES", "LST01_ITEM", "C020_NOMBRE"},
                                 {"LISTA_DECLARACIONES", "LST02_ITEM", "CONTADOR NIF EJERCICIO PERIODO"}};
    for (const CasoLista& c : kListas) {
        SCOPED_TRACE(c.strItem);
        const QString strItem = QString::fromUtf8(c.strItem);
        QStringList lstPropiedades;
        for (const QStringList& f : lstFilas(m_ref, QStringLiteral("SELECT CAMPO FROM OBJETOS WHERE OBJETO = '%1' "
                                                                   "ORDER BY ORDEN").arg(strItem)))
            lstPropiedades << f[0];
        QStringList lstEnlaces;
        for (const QStringList& f : lstFilas(m_ref, QStringLiteral("SELECT PROPIEDAD FROM INTERFACES_PAN WHERE "
                                                                   "PANTALLA = '%1' AND OBJETO = '%1' ORDER BY "
                                                                   "PANTALLA, CONTROL, INDICE").arg(strItem)))
            lstEnlaces << f[0];
        EXPECT_EQ(lstEnlaces, lstPropiedades);
        QSet<QString> setConexion, setColumnas;
        const QList<Columna> columnas = m_conexiones[QString::fromUtf8(c.strConexion)].first();
        for (const Columna& col : columnas) {
            EXPECT_EQ(col.strObjeto, strItem);
            setConexion << col.strPropiedad;
            setColumnas << col.strCampo;
        }
        EXPECT_EQ(setConexion, QSet<QString>(lstPropiedades.cbegin(), lstPropiedades.cend()));
        for (const QString& strOrden : QString::fromUtf8(c.strOrden).split(u' '))
            EXPECT_TRUE(setColumnas.contains(strOrden)) << strOrden.toStdString();
    }
}

// Statements of the shape the SQL generator writes for each connection, run on a copy: a new filer
// (PERSONAS, then DECLARANTES) and a new return, a duplicate sequence number, the NIF change the
// NIF dialog makes on PERSONAS alone, and the deletion of the filer.
class BaseDatosEscritura : public BaseDatos {
protected:
    void SetUp() override {
        BaseDatos::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(booAbrirCopia(strBaseDatos(), m_dir.path(), &m_copia)) << m_copia.strError().toStdString();
    }
    // INSERT INTO [T] ([c1], ...) VALUES (...) with the given values by property, NULL for the rest.
    bool booInsertar(const QString& p_strConexion, const QMap<QString, QString>& p_mapValores) {
        const auto& tablas = m_conexiones[p_strConexion];
        QStringList lstCampos, lstValores;
        for (const Columna& col : tablas.first()) {
            lstCampos << u'[' + col.strCampo + u']';
            const QString strValor = p_mapValores.value(col.strObjeto + u'.' + col.strPropiedad);
            lstValores << (strValor.isEmpty() ? QStringLiteral("NULL")
                           : col.strTipo == QLatin1String("NUM") ? strValor
                                                                 : u'\'' + strValor + u'\'');
        }
        return m_copia.booEjecutar(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                                       .arg(tablas.firstKey(), lstCampos.join(QStringLiteral(", ")),
                                            lstValores.join(QStringLiteral(", "))));
    }
    QMap<QString, QString> mapDeclarante(const QString& p_strNif) {
        return {{QStringLiteral("DECLARANTE.NIF"), p_strNif}, {QStringLiteral("DECLARANTE.NOMBRE"), QStringLiteral("GARCIA LOPEZ ANA")},
                {QStringLiteral("DECLARANTE.PRO_COD"), QStringLiteral("48")}, {QStringLiteral("DECLARANTE.ENTIDAD"), QStringLiteral("2095")}};
    }
    QMap<QString, QString> mapDeclaracion(const QString& p_strNif, const QString& p_strPeriodo, int p_lngContador) {
        return {{QStringLiteral("DECLARANTE.NIF"), p_strNif}, {QStringLiteral("DEC582.EJERCICIO"), QStringLiteral("2006")},
                {QStringLiteral("DEC582.PERIODO"), p_strPeriodo}, {QStringLiteral("DEC582.CONTADOR"), QString::number(p_lngContador)},
                {QStringLiteral("DEC582.COMPLEMENTARIA"), QStringLiteral("N")},
                {QStringLiteral("DEC582.GP10_TOTAL"), QStringLiteral("1234.50")}};
    }
    QString strContar(const QString& p_strSql) { return strValor(m_copia, p_strSql); }

    QTemporaryDir m_dir;
    plataforma::ConexionSqlite m_copia;
};

TEST_F(BaseDatosEscritura, AltasCambioDeNifYBaja) {
    ASSERT_TRUE(booInsertar(QStringLiteral("DATOS_PERSONA"), mapDeclarante(QStringLiteral("12345678Z"))));
    ASSERT_TRUE(booInsertar(QStringLiteral("DATOS_DECLARANTE"), mapDeclarante(QStringLiteral("12345678Z"))));
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(booInsertar(QStringLiteral("DATOS_DEC582"),
                                mapDeclaracion(QStringLiteral("12345678Z"), QStringLiteral("%1T").arg(n), n)))
            << m_copia.strError().toStdString();

    // A return without its filer, or with a sequence number already given, is refused.
    EXPECT_FALSE(booInsertar(QStringLiteral("DATOS_DEC582"), mapDeclaracion(QStringLiteral("00000000T"), QStringLiteral("1T"), 9)));
    EXPECT_FALSE(booInsertar(QStringLiteral("DATOS_DEC582"), mapDeclaracion(QStringLiteral("12345678Z"), QStringLiteral("1T"), 2)));
    EXPECT_TRUE(m_copia.booClaveDuplicada());
    // A new filer whose NIF exists already is refused as a duplicate key (message CLS 3).
    EXPECT_FALSE(booInsertar(QStringLiteral("DATOS_PERSONA"), mapDeclarante(QStringLiteral("12345678z"))));
    EXPECT_TRUE(m_copia.booClaveDuplicada());

    // The lists show the filer and its returns.
    EXPECT_EQ(strContar(QStringLiteral("SELECT C020_NOMBRE FROM LST01 WHERE C010_NIF = '12345678Z'")),
              QStringLiteral("GARCIA LOPEZ ANA"));
    EXPECT_EQ(strContar(QStringLiteral("SELECT COUNT(*) FROM LST02 WHERE NIF = '12345678Z'")), QStringLiteral("4"));
    EXPECT_EQ(strContar(QStringLiteral("SELECT ENTIDAD FROM LST03 WHERE CONTADOR = 3")), QStringLiteral("2095"));
    // The backup report's summary adds up the four returns' totals.
    EXPECT_EQ(strContar(QStringLiteral("SELECT CAST(ROUND(TOTAL * 100) AS INTEGER) FROM RESUMEN_DECLARANTES")),
              QStringLiteral("493800"));

    // The NIF dialog changes PERSONAS alone; the filer row and its returns follow.
    plataforma::SentenciaSqlite sen;
    ASSERT_TRUE(m_copia.booPreparar(QStringLiteral("UPDATE PERSONAS SET NIF = ?1 WHERE NIF = ?2"), &sen));
    sen.booEnlazarTexto(1, QStringLiteral("87654321X"));
    sen.booEnlazarTexto(2, QStringLiteral("12345678Z"));
    ASSERT_EQ(sen.resPaso(), plataforma::ResultadoPaso::Fin) << sen.strError().toStdString();
    EXPECT_EQ(strContar(QStringLiteral("SELECT COUNT(*) FROM DECLARANTES WHERE NIF = '87654321X'")), QStringLiteral("1"));
    EXPECT_EQ(strContar(QStringLiteral("SELECT COUNT(*) FROM [DECLARACION 582] WHERE NIF = '87654321X'")), QStringLiteral("4"));
    EXPECT_EQ(strContar(QStringLiteral("SELECT COUNT(*) FROM [DECLARACION 582] WHERE NIF = '12345678Z'")), QStringLiteral("0"));

    // The filer object deletes PERSONAS first, then DECLARANTES: the first takes the filer and its
    // returns with it, the second finds nothing left and still succeeds.
    ASSERT_TRUE(m_copia.booEjecutar(QStringLiteral("DELETE FROM [PERSONAS] WHERE [NIF]='87654321X'")));
    ASSERT_TRUE(m_copia.booEjecutar(QStringLiteral("DELETE FROM [DECLARANTES] WHERE [NIF]='87654321X'")));
    EXPECT_EQ(strContar(QStringLiteral("SELECT COUNT(*) FROM [DECLARACION 582]")), QStringLiteral("0"));
}

// The period columns of the views repeat the period list of the reference database.
TEST_F(BaseDatosEscritura, TextosDePeriodoComoLaListaDePeriodos) {
    ASSERT_TRUE(booInsertar(QStringLiteral("DATOS_PERSONA"), mapDeclarante(QStringLiteral("12345678Z"))));
    ASSERT_TRUE(booInsertar(QStringLiteral("DATOS_DECLARANTE"), mapDeclarante(QStringLiteral("12345678Z"))));
    const QList<QStringList> lstPeriodos =
        lstFilas(m_ref, QStringLiteral("SELECT CODIGO, TXTCAS, TXTEUS FROM LISTA_PERIODOS ORDER BY CODIGO"));
    ASSERT_FALSE(lstPeriodos.isEmpty());
    int lngContador = 0;
    for (const QStringList& p : lstPeriodos) {
        SCOPED_TRACE(p[0].toStdString());
        ++lngContador;
        ASSERT_TRUE(booInsertar(QStringLiteral("DATOS_DEC582"), mapDeclaracion(QStringLiteral("12345678Z"), p[0], lngContador)));
        const QString strDonde = QStringLiteral(" WHERE CONTADOR = %1").arg(lngContador);
        EXPECT_EQ(strContar(QStringLiteral("SELECT PERIODO_CAS FROM LST02") + strDonde), p[1]);
        EXPECT_EQ(strContar(QStringLiteral("SELECT PERIODO_EUS FROM LST02") + strDonde), p[2]);
        EXPECT_EQ(strContar(QStringLiteral("SELECT PER_DES_CAS FROM LST03") + strDonde), p[1]);
        EXPECT_EQ(strContar(QStringLiteral("SELECT PER_DES_EUS FROM LST03") + strDonde), p[2]);
    }
}

}  // namespace
