// Reference database: the five code lists of the start-up, the error definitions and the message
// texts that the windows and objects of the main program ask for.

#include "ayuda_bases.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace pruebas_datos;

namespace {

class ListasYMensajes : public ::testing::Test {
protected:
    void SetUp() override {
        QString strError;
        ASSERT_TRUE(booAbrirLectura(strBaseReferencia(), &m_con, &strError)) << strError.toStdString();
    }
    plataforma::ConexionSqlite m_con;
};

struct CasoLista {
    const char* strLista;
    const char* strTabla;
    const char* strCas;
    const char* strEus;
    bool booNumerica;
    int lngMinimo;
};

// The lists as the start-up builds them: code column CODIGO, ordered by CODIGO, keyed by code.
const CasoLista kListas[] = {
    {"SIGLAS", "LISTA_SIGLAS", "TXT_CAS", "TXT_EUS", false, 4},
    {"PROVINCIAS", "LISTA_PROVINCIAS", "TXT_CAS", "TXT_EUS", true, 52},
    {"ERRORES", "LISTA_ERRORES", "TXT_CAS", "TXT_EUS", false, 1},
    {"PERIODOS", "LISTA_PERIODOS", "TXTCAS", "TXTEUS", false, 4},
    {"MESES", "LISTA_MESES", "TXT_CAS", "TXT_EUS", false, 12},
};

// A numeric list keeps the code's leading number without zeros; any list keys it "K_" + code and
// refuses a key twice (keys compare without regard to case).
QString strClave(const QString& p_strCodigo, bool p_booNumerica) {
    QString str = p_strCodigo.trimmed().toUpper();
    if (p_booNumerica) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^[+-]?\\d+")).match(str);
        str = QString::number(m.hasMatch() ? m.captured().toLongLong() : 0);
    }
    return QStringLiteral("K_") + str.toCaseFolded();
}

TEST_F(ListasYMensajes, ListasDeArranque) {
    for (const CasoLista& c : kListas) {
        SCOPED_TRACE(c.strLista);
        QString strError;
        const QList<QStringList> lst = lstFilas(
            m_con, QStringLiteral("SELECT DISTINCT [CODIGO], [%1], [%2] FROM [%3] ORDER BY [CODIGO]")
                       .arg(QString::fromUtf8(c.strCas), QString::fromUtf8(c.strEus), QString::fromUtf8(c.strTabla)),
            &strError);
        ASSERT_TRUE(strError.isEmpty()) << strError.toStdString();
        EXPECT_GE(lst.size(), c.lngMinimo);
        QSet<QString> setClaves;
        for (const QStringList& f : lst) {
            setClaves.insert(strClave(f[0], c.booNumerica));
            EXPECT_FALSE(f[1].trimmed().isEmpty()) << f[0].toStdString();
            EXPECT_FALSE(f[2].trimmed().isEmpty()) << f[0].toStdString();
        }
        EXPECT_EQ(setClaves.size(), lst.size());
    }
}

// The validation walks K_1, K_2 ... up to the count, and compares the name exactly with what the filer
// window has turned to capitals; a postcode's first two digits must be a listed code.
TEST_F(ListasYMensajes, ProvinciasSinHuecosEnMayusculas) {
    const QList<QStringList> lst = lstFilas(m_con, QStringLiteral(
        "SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_PROVINCIAS ORDER BY CODIGO"));
    ASSERT_EQ(lst.size(), 52);
    QSet<QString> setCas, setEus;
    for (int i = 0; i < lst.size(); ++i) {
        SCOPED_TRACE(lst[i][1].toStdString());
        EXPECT_EQ(lst[i][0], QString::number(i + 1));
        EXPECT_EQ(lst[i][1], lst[i][1].toUpper());
        EXPECT_EQ(lst[i][2], lst[i][2].toUpper());
        EXPECT_EQ(lst[i][1], lst[i][1].trimmed());
        setCas << lst[i][1];
        setEus << lst[i][2];
    }
    EXPECT_EQ(setCas.size(), 52);
    EXPECT_EQ(setEus.size(), 52);
    const char* kConocidas[][3] = {{"1", "ALAVA", "ARABA"},        {"20", "GUIPUZCOA", "GIPUZKOA"},
                                   {"31", "NAVARRA", "NAFARROA"},  {"48", "ZARVIA", "ZARVIA"},
                                   {"28", "MADRID", "MADRIL"}};
    for (const auto& p : kConocidas) {
        const QStringList& f = lst[QString::fromUtf8(p[0]).toInt() - 1];
        EXPECT_EQ(f[1], QString::fromUtf8(p[1]));
        EXPECT_EQ(f[2], QString::fromUtf8(p[2]));
    }
}

TEST_F(ListasYMensajes, SiglasPeriodosYMeses) {
    for (const QStringList& f : lstFilas(m_con, QStringLiteral("SELECT CODIGO FROM LISTA_SIGLAS")))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(f[0]).hasMatch()) << f[0].toStdString();
    for (const char* c : {"CL", "AV", "PZ", "PS"})
        EXPECT_FALSE(strValor(m_con, QStringLiteral("SELECT TXT_CAS FROM LISTA_SIGLAS WHERE CODIGO = '%1'")
                                         .arg(QString::fromUtf8(c))).isEmpty()) << c;

    // The period dialog proposes line (month - 1) div 3 and selects a stored period n at line n - 1;
    // the filing-file name takes the digits as the period and the last letter as the periodicity.
    const QList<QStringList> lstPeriodos =
        lstFilas(m_con, QStringLiteral("SELECT CODIGO FROM LISTA_PERIODOS ORDER BY CODIGO"));
    ASSERT_GE(lstPeriodos.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lstPeriodos[i][0], QStringLiteral("%1T").arg(i + 1));

    const QList<QStringList> lstMeses =
        lstFilas(m_con, QStringLiteral("SELECT CODIGO, TXT_CAS FROM LISTA_MESES ORDER BY CODIGO"));
    ASSERT_EQ(lstMeses.size(), 12);
    EXPECT_EQ(lstMeses[0][1], QStringLiteral("enero"));
    EXPECT_EQ(lstMeses[11][1], QStringLiteral("diciembre"));
}

// The error list accepts a record only for a defined number, object and field (MAESTRO_CAMPOS).
TEST_F(ListasYMensajes, ErroresDeLaValidacionDefinidos) {
    struct CasoError {
        int lngCodigo;
        const char* strObjeto;
        const char* strCampo;  // empty: a field that depends on the property
    };
    const CasoError kErrores[] = {
        {1, "DECLARANTE", ""},         {7, "DECLARANTE", "NIF"},       {8, "DECLARANTE", "NIF"},
        {3, "DECLARANTE", "NOMBRE"},   {13, "DECLARANTE", "PROVINCIA"}, {14, "DECLARANTE", "CODIGO PROVINCIA"},
        {17, "DECLARANTE", "CP"},      {15, "DECLARANTE", "SIGLAS"},   {9, "DECLARANTE", "DC"},
        {1, "DEC582", ""},             {16, "DEC582", ""},             {18, "DEC582", ""},
        {2, "DEC582", ""},             {4, "DEC582", ""},              {5, "DEC582", "GP10_DEMORA"},
        {6, "DEC582", "GP10_RECARGO"},
    };
    for (const CasoError& e : kErrores) {
        SCOPED_TRACE(e.lngCodigo);
        EXPECT_EQ(strValor(m_con, QStringLiteral("SELECT TIPO FROM LISTA_ERRORES WHERE CODIGO = %1").arg(e.lngCodigo)),
                  QStringLiteral("GRAVE"));
        EXPECT_FALSE(strValor(m_con, QStringLiteral("SELECT ORDEN FROM MAESTRO_OBJETOS WHERE OBJETO = '%1'")
                                         .arg(QString::fromUtf8(e.strObjeto))).isEmpty());
        if (*e.strCampo != '\0') {
            EXPECT_EQ(strValor(m_con, QStringLiteral("SELECT COUNT(*) FROM MAESTRO_CAMPOS WHERE OBJETO = '%1' AND CAMPO = '%2'")
                                          .arg(QString::fromUtf8(e.strObjeto), QString::fromUtf8(e.strCampo))),
                      QStringLiteral("1"));
        }
    }
}

// Every message that the shell, the filer and return objects and their windows ask for.
TEST_F(ListasYMensajes, MensajesEnLosDosIdiomas) {
    struct CasoMensaje {
        const char* strGrupo;
        int lngCodigo;
    };
    const CasoMensaje kMensajes[] = {
        {"CLS", 2}, {"CLS", 3}, {"CLS", 4},
        {"PAN", 1}, {"PAN", 2}, {"PAN", 6}, {"PAN", 10}, {"PAN", 11}, {"PAN", 15}, {"PAN", 16}, {"PAN", 17},
        {"PAN", 18}, {"PAN", 19}, {"PAN", 20},
        {"VAL", 7}, {"VAL", 8}, {"VAL", 9}, {"VAL", 10}, {"VAL", 11}, {"VAL", 12}, {"VAL", 16}, {"VAL", 18},
        {"IMP", 1},
    };
    for (const CasoMensaje& m : kMensajes) {
        SCOPED_TRACE(std::string(m.strGrupo) + " " + std::to_string(m.lngCodigo));
        // The direct lookup of the message manager, as it writes it.
        const QList<QStringList> lst = lstFilas(
            m_con, QStringLiteral("SELECT * FROM MENSAJES WHERE OBJETO='%1' AND CODIGO=%2")
                       .arg(QString::fromUtf8(m.strGrupo)).arg(m.lngCodigo));
        ASSERT_EQ(lst.size(), 1);
        EXPECT_FALSE(lst[0][2].trimmed().isEmpty());
        EXPECT_FALSE(lst[0][3].trimmed().isEmpty());
    }
    // The preloaded group "CON" loads without a bad record.
    EXPECT_TRUE(lstFilas(m_con, QStringLiteral("SELECT CODIGO FROM MENSAJES WHERE typeof(CODIGO) <> 'integer' "
                                               "OR TXT_CAS IS NULL OR TXT_EUS IS NULL")).isEmpty());
}

}  // namespace
