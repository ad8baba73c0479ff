#include "plataforma/Impresora.h"
#include "plataforma/Servicio.h"
#include "tests/soporte/dispositivo_fallido.h"
#include "tests/soporte/impresora_nula.h"
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "tests/soporte/sin_sitio.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using pruebas_ficheros::booCargarTexto;
using pruebas_ficheros::lstValores;
using soporte_pruebas::lstTextos;

namespace {

// What the stand-in printers were asked to do: each document as its pages of lines.
struct Impresos {
    // A document is added here only when its printer ends it, so a job that is still open does not
    // appear.
    QList<QList<QStringList>> lstDocumentos;
    // One entry for each printed line, as font name and size, in printing order across all
    // documents.
    QStringList lstFuentes;
};

// A printer whose pages hold ten lines of the listing font.
class ImpresoraPrueba : public soporte_pruebas::ImpresoraNula {
public:
    // Starts with one empty page, because booImprimir appends to the last page and needs one to
    // exist.
    explicit ImpresoraPrueba(std::shared_ptr<Impresos> p_impresos) : m_impresos(std::move(p_impresos)) {
        m_lstPaginas.append(QStringList());
    }
    // Records a line and moves the position down by 100. If the line would pass the bottom of the
    // page, a marker is stored ahead of it, so a missing page break spoils the page contents that
    // the test compares.
    bool booImprimir(const QString& p_str, bool) override {
        if (m_dblY + 100 > dblAltoPagina()) m_lstPaginas.last().append(QStringLiteral("<fuera de la página>"));
        m_lstPaginas.last().append(p_str);
        m_impresos->lstFuentes.append(m_strFuente + QLatin1Char(' ') + QString::number(m_dblTamano));
        m_dblY += 100;
        return true;
    }
    // Adds a page but leaves m_dblY as it is. The position has to be brought back to the top
    // separately, or the next lines get the marker.
    bool booNuevaPagina() override {
        m_lstPaginas.append(QStringList());
        return true;
    }
    // Stores a copy of the pages and does not clear them, so a second document on the same printer
    // would repeat those of the first.
    bool booFinDocumento() override {
        m_impresos->lstDocumentos.append(m_lstPaginas);
        return true;
    }

private:
    std::shared_ptr<Impresos> m_impresos;
    QList<QStringList> m_lstPaginas;
};

// Hands out a new printer on each call to Crear, whatever the name requested. The record is held
// through a shared pointer, so it stays readable after the printers that filled it are gone.
class ProveedorPrueba : public plataforma::IProveedorImpresoras {
public:
    ProveedorPrueba() : m_impresos(std::make_shared<Impresos>()) {}
    QStringList lstImpresoras() const override { return {QStringLiteral("Prueba")}; }
    QString strPredeterminada() const override { return QStringLiteral("Prueba"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return std::make_unique<ImpresoraPrueba>(m_impresos); }
    Impresos& impresos() { return *m_impresos; }

private:
    std::shared_ptr<Impresos> m_impresos;
};

// Installs the stand-in printers for a test.
using ImpresorasEnUso = plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorPrueba>;

// Builds a collection of lines from literals, read as UTF-8 so that accented text arrives intact.
ColTextos lineas(std::initializer_list<const char*> p_lst) {
    ColTextos col;
    for (const char* str : p_lst) col.Add(QString::fromUtf8(str));
    return col;
}

// The line of 100 hyphens that frames the headings in the listings.
const QString kRaya(100, QLatin1Char('-'));

}  // namespace

TEST(FicherosDeLineas, SaltosDeLineaYPaginaDeCodigos) {
    plataforma::RegistroMensajesEnUso registro;
    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("salida.txt"));
    clsProcesadorFicheros objProcesador;
    // With true as the last argument, the final line gets no line end. booGenerarFichero, used
    // below, ends every line.
    EXPECT_TRUE(objProcesador.booCOL_FTX(strFichero, lineas({"A", "Código"}), true));
    // "ó" becomes the single byte F3. The literal is split after it because the "d" of "digo" is
    // also a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strFichero), QByteArray("A\r\nC\xf3" "digo"));
    EXPECT_TRUE(objProcesador.booGenerarFichero(strFichero, lineas({"A", "B"})));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strFichero), QByteArray("A\r\nB\r\n"));
    // An empty collection still succeeds and leaves an empty file in place of the earlier
    // contents.
    EXPECT_TRUE(objProcesador.booGenerarFichero(strFichero, ColTextos()));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strFichero), QByteArray());
    EXPECT_EQ(registro->Count(), 0);

    EXPECT_FALSE(objProcesador.booGenerarFichero(dir.filePath(QStringLiteral("no_hay/salida.txt")), lineas({"A"})));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("COL_FXT"));

    // A device that gives out after the first line, or in the middle of the second: one notice, the
    // other lines still offered.
    struct Caso { qint64 llLimite; const char* strEscritos; };
    // With a limit of 3 the first line and its line end fit exactly. With 4 the "B" gets in, but
    // its line end does not.
    for (const Caso& c : {Caso{3, "A\r\n"}, Caso{4, "A\r\nB"}}) {
        SCOPED_TRACE(c.llLimite);
        registro->Limpiar();
        soporte_pruebas::DispositivoFallido dispositivo;
        dispositivo.FijarLimiteEscritura(c.llLimite);
        ASSERT_TRUE(dispositivo.open(QIODevice::WriteOnly));
        EXPECT_FALSE(objProcesador.booCOL_FTX(dispositivo, lineas({"A", "B", "C"}), false));
        EXPECT_EQ(dispositivo.bytEscritos(), QByteArray(c.strEscritos));
        // Several lines fail to go out, yet the call reports the failure once.
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("COL_FXT"));
    }
}

namespace {
// Takes the out-of-space scenario as its parameter, so the same test body runs once for each entry
// of kEscenariosSinSitio.
class FicherosSinSitio : public ::testing::TestWithParam<soporte_pruebas::EscenarioSinSitio> {};
}  // namespace

// The record file handed in replaced, and one made new: a failure keeps what was there and says so.
TEST_P(FicherosSinSitio, EscrituraSinSitioAvisaYDejaElFichero) {
    soporte_pruebas::CarpetaSinSitio carpeta(GetParam());
    // Some scenarios cannot be set up on every system. The test is then skipped with the reason,
    // rather than failing for something unrelated to the writer.
    if (!carpeta.strNoDisponible().isEmpty()) GTEST_SKIP() << carpeta.strNoDisponible().toStdString();
    const QByteArray bytAnterior("INI20060101\r\nDEC12345678Z\r\nFIR\r\n");
    const QString strAnterior = carpeta.strRuta(QStringLiteral("M582.TXT"));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strAnterior, bytAnterior));
    ColTextos colLineas;
    // Makes 100 lines that together exceed kTamanoSinSitio: the division can lose at most 99
    // characters, while the line ends add 200 bytes.
    for (int i = 0; i < 100; ++i) colLineas.Add(QString(soporte_pruebas::kTamanoSinSitio / 100, QLatin1Char('0' + i % 10)));
    for (const QString& strFichero : {strAnterior, carpeta.strRuta(QStringLiteral("NUEVO.TXT"))}) {
        SCOPED_TRACE(strFichero.toStdString());
        // The outcome is packed into one byte array: the result, the number of notices and the
        // last title. The notice register lives inside the lambda, so it counts this one write and
        // nothing from the previous round.
        const auto bytResultado = carpeta.bytEjecutar([&] {
            plataforma::RegistroMensajesEnUso registro;
            clsProcesadorFicheros objProcesador;
            const bool booOk = objProcesador.booGenerarFichero(strFichero, colLineas);
            return QByteArray(booOk ? "escrito, " : "no escrito, ") + QByteArray::number(registro->Count()) + " " +
                   registro->Ultimo().strTitulo.toUtf8();
        });
        EXPECT_EQ(bytResultado, QByteArray("no escrito, 1 COL_FXT"));
        // The new file must not exist after its failed write, and no partial or temporary file may
        // remain next to the old one.
        EXPECT_EQ(carpeta.lstEntradas(), QStringList{QStringLiteral("M582.TXT")});
    }
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strAnterior), bytAnterior);
}

// Names each run after its scenario, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Escenarios, FicherosSinSitio, ::testing::ValuesIn(soporte_pruebas::kEscenariosSinSitio),
                         soporte_pruebas::strNombreEscenario);

TEST(FicherosDeDatos, BloquesIniDatoFir) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral(
        "INI|-|TIPO|TXT|3|INI|S\nINI|1|FECHA|TXT|8\n"
        "DEC|-|TIPO|TXT|3|DEC|S\nDEC|1|NIF|TXT|9\n"
        "FIR|-|TIPO|TXT|3|FIR|S")));
    struct Caso { const char* strDatos; const char* strListas; };
    // Records before the first INI are dropped, as in the second case. After an INI only one DEC
    // is taken: DEC2 in the third case is left out. Blank lines are skipped, and a new INI may
    // follow a DEC without a FIR between them, as in the fourth.
    const Caso kCasos[] = {
        {"INI20060101\r\nDEC12345678Z\r\nFIR\r\n", "[INI|20060101] [DEC|12345678Z] [FIR]"},
        {"DEC11111111A\r\nINI20060101\r\nDEC12345678Z\r\nFIR", "[INI|20060101] [DEC|12345678Z] [FIR]"},
        {"INI20060101\r\nDEC1\r\nDEC2\r\nFIR\r\n", "[INI|20060101] [DEC|1] [FIR]"},
        {"\r\n   \r\nINI1\r\nDEC2\r\nINI3\r\nDEC4\r\nFIR", "[INI|1] [DEC|2] [INI|3] [DEC|4] [FIR]"},
        // a line no format identifies is left out and the lines after it are still read
        {"INI20060101\r\nXXXbasura\r\nDEC12345678Z\r\nFIR", "[INI|20060101] [DEC|12345678Z] [FIR]"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strDatos);
        QByteArray bytDatos(c.strDatos);
        QBuffer buffer(&bytDatos);
        buffer.open(QIODevice::ReadOnly);
        ColValores colContenedor;
        // Old content must be discarded on entry. If it stayed, it would shift the groups of four
        // read below.
        colContenedor.Add(QStringLiteral("viejo"));
        objProcesador.TratarFicheroDatos(buffer, colContenedor);
        QStringList lstListas;
        // Each record takes four entries: a hyphen line at i, the heading with the format name at
        // i + 1, and the list of values at i + 3. The entry at i + 2 is not checked here.
        for (int i = 1; i <= colContenedor.Count(); i += 4) {
            EXPECT_EQ(colContenedor.Item(i)->strTexto(), kRaya);
            const ValorFichero* pLista = colContenedor.Item(i + 3);
            ASSERT_TRUE(pLista && pLista->booColeccion());
            EXPECT_EQ(colContenedor.Item(i + 1)->strTexto(), QStringLiteral("    Formato: ") + pLista->col()->Item(1)->strTexto());
            lstListas << QStringLiteral("[") + lstValores(*pLista->col()).join(QLatin1Char('|')) + QStringLiteral("]");
        }
        EXPECT_EQ(lstListas.join(QLatin1Char(' ')), QString::fromUtf8(c.strListas));
    }
    EXPECT_EQ(registro->Count(), 0);

    QTemporaryDir dir;
    ColValores colContenedor;
    colContenedor.Add(QStringLiteral("viejo"));
    // The overload that takes a path empties the collection even when the file cannot be opened,
    // and gives a notice.
    objProcesador.TratarFicheroDatos(dir.filePath(QStringLiteral("no_hay.txt")), colContenedor);
    EXPECT_EQ(colContenedor.Count(), 0);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Tratamiento Datos"));
}

TEST(ListadosDeFormatos, DescripcionEnFichero) {
    QTemporaryDir dir;
    const QString strFichero = dir.filePath(QStringLiteral("formatos.txt"));
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    // The format name is accepted with surrounding blanks and in lower case.
    ASSERT_TRUE(objProcesador.booFormato_A_Fichero(QStringLiteral(" r02 "), strFichero));
    const QStringList lst = QString::fromLatin1(soporte_pruebas::bytLeerFichero(strFichero)).split(QStringLiteral("\r\n"));
    // Three heading lines, eight fields, a blank line with the total line, and the empty piece
    // that split leaves after the last line end: 14 in all.
    ASSERT_EQ(lst.size(), 3 + 8 + 2 + 1);
    EXPECT_EQ(lst[0], kRaya);
    EXPECT_EQ(lst[1], QStringLiteral("    Formato: R02"));
    EXPECT_EQ(lst[2], kRaya);
    // number, start, end, length, counter (blank for none), then type, default and name in 5, 10, 40
    auto strLinea = [](const char* p_strNumeros, const char* p_strTipo, const char* p_strDefecto, const char* p_strNombre) {
        // The numbers arrive already laid out in 30 characters. With columns of 5, 10 and 40
        // added, a line has 85, the size checked below.
        return QString::fromUtf8(p_strNumeros) + QString::fromUtf8(p_strTipo).leftJustified(5)
               + QString::fromUtf8(p_strDefecto).leftJustified(10) + QString::fromUtf8(p_strNombre).leftJustified(40);
    };
    EXPECT_EQ(lst[3], strLinea("    1     1     3     3       ", "TXT", "R02", "TIPO"));
    EXPECT_EQ(lst[4], strLinea("    2     4     5     2    20 ", "NUM", "0", "CODIGO"));
    EXPECT_EQ(lst[7], strLinea("    5    13    17     5    21 ", "CENT", "", "VALOR"));
    // The end is start + length - 1: 25 + 6 - 1 = 30. As this is the last field, it matches the
    // record length in the closing line.
    EXPECT_EQ(lst[10], strLinea("    8    25    30     6    22 ", "NUM+-", "+0", "TOTAL"));
    EXPECT_EQ(lst[3].size(), 85);
    EXPECT_EQ(lst[11], QString());
    EXPECT_EQ(lst[12], QStringLiteral("    Formato: R02  tiene longitud de Registro 30"));

    // An empty name lists every format loaded, which for the test file means two.
    ASSERT_TRUE(objProcesador.booFormato_A_Fichero(QString(), strFichero));
    const QString strTodos = QString::fromLatin1(soporte_pruebas::bytLeerFichero(strFichero));
    EXPECT_EQ(strTodos.count(QStringLiteral("tiene longitud de Registro")), 2);
    EXPECT_TRUE(strTodos.contains(QStringLiteral("    Formato: R01  tiene longitud de Registro 130")));
}

TEST(ListadosDeFormatos, ImpresionEnCourierNew) {
    plataforma::RegistroMensajesEnUso registro;
    ImpresorasEnUso impresoras;
    clsProcesadorFicheros objProcesador;
    ColTextos colLineas;
    for (int i = 1; i <= 25; ++i) colLineas.Add(QStringLiteral("linea %1").arg(i));

    // The job stays open until a call ends it: both calls go into one document.
    EXPECT_TRUE(objProcesador.booCOL_IMP(colLineas, false));
    // Nothing is recorded yet, because a printer adds its document only when the job is ended.
    EXPECT_TRUE(impresoras->impresos().lstDocumentos.isEmpty());
    EXPECT_TRUE(objProcesador.booGenerarImpreso(lineas({"fin"}), true));
    ASSERT_EQ(impresoras->impresos().lstDocumentos.size(), 1);
    const QList<QStringList>& lstPaginas = impresoras->impresos().lstDocumentos.first();
    // The 25 lines and "fin" make 26, which fill pages of 10, 10 and 6. "fin" follows "linea 25"
    // on the same page, so the second call continues where the first one stopped.
    ASSERT_EQ(lstPaginas.size(), 3);
    EXPECT_EQ(lstPaginas[0].size(), 10);
    EXPECT_EQ(lstPaginas[0].first(), QStringLiteral("linea 1"));
    EXPECT_EQ(lstPaginas[1].first(), QStringLiteral("linea 11"));
    EXPECT_EQ(lstPaginas[2], QStringList({QStringLiteral("linea 21"), QStringLiteral("linea 22"), QStringLiteral("linea 23"),
                                          QStringLiteral("linea 24"), QStringLiteral("linea 25"), QStringLiteral("fin")}));
    EXPECT_EQ(impresoras->impresos().lstFuentes.count(QStringLiteral("Courier New 8")), 26);

    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    // Cleared between calls because the record keeps growing. lstPaginas refers to a document
    // inside it and must not be used from here on.
    impresoras->impresos().lstDocumentos.clear();
    EXPECT_TRUE(objProcesador.booFormato_A_Impresora(QString()));
    EXPECT_EQ(impresoras->impresos().lstDocumentos.size(), 2);  // one document per format
    impresoras->impresos().lstDocumentos.clear();
    EXPECT_TRUE(objProcesador.booFormato_A_Impresora(QStringLiteral("  ")));
    EXPECT_EQ(impresoras->impresos().lstDocumentos.size(), 1);  // blanks trim to "all", in one document
    impresoras->impresos().lstDocumentos.clear();
    // An unknown format prints nothing, yet returns true and gives no notice.
    EXPECT_TRUE(objProcesador.booFormato_A_Impresora(QStringLiteral("R77")));
    EXPECT_TRUE(impresoras->impresos().lstDocumentos.isEmpty());
    EXPECT_EQ(registro->Count(), 0);
}

TEST(ListadosDeFormatos, FilasDeRejilla) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    ASSERT_TRUE(objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba()));
    ColTextos colFilas = lineas({"anterior"});
    EXPECT_TRUE(objProcesador.booGridCampos_Formato(QStringLiteral("R01"), colFilas));
    // The rows are added after the existing one: 1 + 17 = 18.
    EXPECT_EQ(colFilas.Count(), 1 + 17);
    // A row is one string with its cells separated by tabs. Some cells without a value hold a
    // single blank and others nothing at all, so the exact text matters.
    EXPECT_EQ(*colFilas.Item(18), QStringLiteral("-\tRELLENO\tTXT\t4\tFILLER\t \tRelleno\t \t\t\tFILLER,"));
    EXPECT_EQ(registro->Count(), 0);

    EXPECT_FALSE(objProcesador.booGridCampos_Formato(QStringLiteral("R02"), colFilas));
    // The load stops partway through R02, and the two rows added before that stay in the
    // collection. A caller that needs all or nothing has to clear them itself.
    EXPECT_EQ(colFilas.Count(), 18 + 2);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga de Campos"));
    EXPECT_FALSE(objProcesador.booGridCampos_Formato(QStringLiteral("R77"), colFilas));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Grid Campos"));
}

TEST(ListadosDeFormatos, LineasDeUnMaestroQueSeConsume) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // Each mapped field ends with the object and property that receive its value: NIF goes to PER,
    // and A and B go to DEC.
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral(
        "L|-|TIPO|TXT|1|L|S\nL|1|NIF|TXT|3|||||PER|NIF\nL|2|A|TXT|2|||||DEC|A\nL|3|B|TXT|2|||||DEC|B")));
    ColValores colMaestro;
    QString strFormato;
    // By the widths 1, 3, 2 and 2, "L123aabb" splits into "L", "123", "aa" and "bb".
    ASSERT_TRUE(objProcesador.booFTO_MAO(QStringLiteral("L123aabb"), colMaestro, strFormato));
    ColTextos colLista = lineas({"anterior"});
    EXPECT_TRUE(objProcesador.booLstbox_Maestro_For(QStringLiteral("L"), colMaestro, colLista));
    // The earlier content of the list is replaced, unlike the grid rows, which are added. An
    // object's heading appears once for consecutive fields of the same object, so A and B share
    // that of DEC.
    EXPECT_EQ(lstTextos(colLista), QStringList({
        kRaya, QStringLiteral("    Formato: L"), kRaya,
        QStringLiteral(" "), QStringLiteral("    Objeto: PER"), QStringLiteral(" "), QStringLiteral("    Propiedad  NIF 123"),
        QStringLiteral(" "), QStringLiteral("    Objeto: DEC"), QStringLiteral(" "), QStringLiteral("    Propiedad  A aa"),
        QStringLiteral("    Propiedad  B bb"),
    }));
    EXPECT_EQ(registro->Count(), 0);
    // DEC itself is still in the master, but as an empty collection. The next call therefore
    // fails, and whoever needs a second listing has to fill the master again.
    EXPECT_EQ(colMaestro.Item(QStringLiteral("DEC"))->col()->Count(), 0);  // the listing took the values out

    EXPECT_FALSE(objProcesador.booLstbox_Maestro_For(QStringLiteral("L"), colMaestro, colLista));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Carga de Listbox"));

    registro->Limpiar();
    ColValores colVacio;
    // A master without the objects is treated more mildly than one whose objects are empty: the
    // call returns true and just gives notices, here for NIF, A and B.
    EXPECT_TRUE(objProcesador.booLstbox_Maestro_For(QStringLiteral("L"), colVacio, colLista));
    EXPECT_EQ(registro->Count(), 3);  // once for every mapped field
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("La colección esta incompleta ,faltan datos"));

    // A format that was never loaded makes the call return false, with a title different from that
    // of missing values.
    EXPECT_FALSE(objProcesador.booLstbox_Maestro_For(QStringLiteral("X"), colVacio, colLista));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Listbox_MAO"));
}
