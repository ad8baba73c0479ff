// A return's value set and its two masks: the export mask the barcode text is filled from and the
// print mask of the forms.

#include "ayuda_declaracion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace ayuda_declaracion;
using plataforma::Variante;
using soporte_pruebas::cur;

namespace {

const QString kDEC582 = QStringLiteral("DEC582");
const QString kOTROS = QStringLiteral("OTROS");

QStringList lstClaves(const gestor_objetos::ConjuntoValores& p_conj) {
    QStringList lst;
    for (int i = 1; i <= p_conj.Count(); ++i) lst << p_conj.strClave(i);
    return lst;
}

TEST(Mascaras, NuevoCreaLosCuatroObjetosConSusDefectos) {
    Entorno ent;
    ASSERT_TRUE(ent.m_booListo);
    gestor_objetos::ConjuntoValores conj;
    modimp::clsDeclaracion582 dec;
    ASSERT_TRUE(dec.booNuevo(ent.m_gestor, conj));
    EXPECT_EQ(lstClaves(conj), (QStringList{strU("DECLARANTE"), strU("DEC582"), strU("OTROS"), strU("XMLIMP")}));
    EXPECT_EQ(ent.varValor(conj, kDEC582, strU("EJERCICIO")), Variante(qint32(2006)));
    EXPECT_EQ(ent.varValor(conj, kDEC582, strU("GP8_PORCENTAJE")), Variante(cur("0.25")));
    EXPECT_EQ(ent.varValor(conj, kOTROS, strU("REFERENCIA")), Variante(strU("0000000000")));

    // A set that already holds the filer gets nothing more.
    gestor_objetos::ConjuntoValores conjOcupado;
    conjOcupado.Add(std::make_shared<gestor_objetos::ObjetoMemoria>(), strU("DECLARANTE"));
    EXPECT_FALSE(dec.booNuevo(ent.m_gestor, conjOcupado));
    EXPECT_EQ(lstClaves(conjOcupado), QStringList{strU("DECLARANTE")});
    EXPECT_EQ(ent.lstTitulos(), QStringList{strU("Agregar Objeto")});
}

TEST(Mascaras, ExportacionSinPuntoEnElResultadoYConTablaDePartidas) {
    Entorno ent;
    ASSERT_TRUE(ent.m_booListo);
    gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
    RellenarDeclaracionCorrecta(ent, conj);
    ent.Poner(conj, kOTROS, strU("PDF_RESULTADO"), cur("123.45"));
    ent.Poner(conj, kDEC582, strU("GP1_RENDIMIENTO"), cur("10"));
    ent.Poner(conj, kDEC582, strU("GP2_PORCENTAJE"), cur("0"));
    gestor_objetos::MascaraConTablas mascara;
    mascara.colTextos.Add(strU("anterior"), strU("K_9999"));  // the previous return's items go
    modimp::clsDeclaracion582 dec;
    ASSERT_TRUE(dec.booObtenerMAC_FIC(ent.m_gestor, conj, mascara));
    EXPECT_FALSE(mascara.colTextos.booExiste(strU("K_9999")));
    EXPECT_EQ(*mascara.colTextos.Item(strU("K_317")), strU("12345"));
    EXPECT_EQ(*mascara.colTextos.Item(strU("K_101")), strU("12345678Z"));
    ASSERT_TRUE(mascara.colTextos.Item(strU("K_401")));  // the filing data are in too
    const gestor_objetos::TablaPartidas* pTabla = mascara.colTablas.Item(gestor_objetos::kClaveTablaPartidas);
    ASSERT_TRUE(pTabla);
    QStringList lstPartidas;
    for (const gestor_objetos::RegistroPartida& reg : *pTabla) lstPartidas << *reg.Item(strU("PARTIDA"));
    // Empty boxes have no record: box 1, and the percentages but the one set to 0.
    EXPECT_EQ(lstPartidas, (QStringList{strU("1"), strU("29"), strU("32"), strU("31"), strU("33"), strU("34")}));
    EXPECT_EQ(ent.m_registro->Count(), 0);
}

TEST(Mascaras, ExportacionSegunLasDefiniciones) {
    {
        // Without a counter the result is not in the mask, which is otherwise complete.
        Entorno::Opciones opc;
        opc.fnDefiniciones = [](QStringList& p_lst) {
            if (p_lst.value(2) == QLatin1String("PDF_RESULTADO")) p_lst[10] = QStringLiteral("0");
        };
        Entorno ent(opc);
        ASSERT_TRUE(ent.m_booListo);
        gestor_objetos::MascaraConTablas mascara;
        modimp::clsDeclaracion582 dec;
        EXPECT_TRUE(dec.booObtenerMAC_FIC(ent.m_gestor, ent.conjNuevo(), mascara));
        EXPECT_FALSE(mascara.colTextos.booExiste(strU("K_317")));
        EXPECT_TRUE(mascara.colTablas.booExiste(gestor_objetos::kClaveTablaPartidas));
    }
    {
        // The filing data's version under the filer's NIF counter.
        Entorno::Opciones opc;
        opc.fnDefiniciones = [](QStringList& p_lst) {
            if (p_lst.value(0) == QLatin1String("XMLIMP") && p_lst.value(2) == QLatin1String("VERSION"))
                p_lst[10] = QStringLiteral("101");
        };
        Entorno ent(opc);
        ASSERT_TRUE(ent.m_booListo);
        gestor_objetos::MascaraConTablas mascara;
        modimp::clsDeclaracion582 dec;
        EXPECT_FALSE(dec.booObtenerMAC_FIC(ent.m_gestor, ent.conjNuevo(), mascara));
        EXPECT_FALSE(mascara.colTablas.booExiste(gestor_objetos::kClaveTablaPartidas));
        EXPECT_GE(ent.m_registro->Count(), 1);
    }
}

TEST(Mascaras, ImpresionConSignoDePorcentajeSalvoEnElEnvio) {
    Entorno ent;
    ASSERT_TRUE(ent.m_booListo);
    gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
    ent.Poner(conj, kDEC582, strU("GP1_PORCENTAJE"), cur("12.5"));
    ent.Poner(conj, kDEC582, strU("GP2_PORCENTAJE"), cur("0"));
    const QString strClave1 = strU("K_") + QString::number(ent.m_gestor.lngContador(kDEC582, strU("GP1_PORCENTAJE")));
    const QString strClave2 = strU("K_") + QString::number(ent.m_gestor.lngContador(kDEC582, strU("GP2_PORCENTAJE")));
    modimp::clsDeclaracion582 dec;
    gestor_objetos::Mascara mascara;
    for (const bool booInternet : {false, true}) {
        SCOPED_TRACE(booInternet);
        mascara.Add(strU("anterior"), strU("K_9999"));
        ASSERT_TRUE(dec.booObtenerMAC_IMP(ent.m_gestor, conj, mascara, booInternet));
        EXPECT_FALSE(mascara.booExiste(strU("K_9999")));
        EXPECT_EQ(*mascara.Item(strClave1), booInternet ? strU("12,50") : strU("12,50%"));
        EXPECT_EQ(*mascara.Item(strClave2), QString());
    }
    EXPECT_EQ(ent.m_registro->Count(), 0);

    // A value set without the filing data fails, with its box.
    conj.Remove(strU("XMLIMP"));
    EXPECT_FALSE(dec.booObtenerMAC_IMP(ent.m_gestor, conj, mascara, false));
    EXPECT_EQ(ent.lstTitulos(), QStringList{strU("Obtener MAC IMP")});
}

// Each identification and box line of the installed filing layout reads a counter of the return's own
// objects: a return's block is written from its print mask, and the return's XMLIMP keeps its defaults
// (the filing summary is computed into the filing value set), so a line reading an XMLIMP counter, or no
// property at all, comes out empty in every return.
TEST(Mascaras, LasLineasDeCadaDeclaracionDelEnvioLeenSuMascara) {
    Entorno ent(Entorno::Opciones{true, strU("C"), {}});
    ASSERT_TRUE(ent.m_booListo);
    gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
    gestor_objetos::ConjuntoValores conjInternet = ent.conjNuevo();
    RellenarDeclaracionCorrecta(ent, conj);
    ASSERT_TRUE(ent.m_mi.booObtenerValoresCalculados(conj, conjInternet, true, false));
    gestor_objetos::Mascara mascara;
    for (const QString& strObjeto : {strU("DECLARANTE"), kDEC582, kOTROS})
        ASSERT_TRUE(ent.m_gestor.booObtenerMAC_IMP(**conj.Item(strObjeto), strObjeto, mascara, false));

    QFile fic(strU(FICHERO_F_XML));
    ASSERT_TRUE(fic.open(QIODevice::ReadOnly));
    QStringList lstMal;
    int intLineas = 0;
    QString strPeriodo;
    for (QString strLinea : QString::fromLatin1(fic.readAll()).split(u'\n')) {
        strLinea.remove(u'\r').remove(u'\t');
        QStringList lst = strLinea.split(u'|');
        for (QString& str : lst) str = str.trimmed();
        const QString strSeccion = lst.value(0);
        if (strSeccion != QLatin1String("RI") && !strSeccion.startsWith(QLatin1String("RP"))) continue;
        ++intLineas;
        const QString strClave = strU("K_") + lst.value(2);
        // A fixed or always empty value reads nothing.
        if (!lst.value(3).isEmpty()) continue;
        if (!mascara.booExiste(strClave) ||
            ent.m_gestor.lngContador(lst.value(4), lst.value(5)) != lst.value(2).toInt())
            lstMal << strLinea;
        else if (strSeccion == QLatin1String("RI") && lst.value(1) == QLatin1String("PERIODO"))
            strPeriodo = *mascara.Item(strClave);
    }
    EXPECT_GT(intLineas, 0);
    EXPECT_TRUE(lstMal.isEmpty()) << lstMal.join(u'\n').toStdString();
    // The return's period written as the sender block writes it.
    EXPECT_EQ(strPeriodo, strU("2"));
    EXPECT_EQ(strPeriodo, ent.strValor(conjInternet, strU("XMLIMP"), strU("XML_COD_PERIODO")));
    EXPECT_EQ(ent.m_registro->Count(), 0);
}

TEST(Mascaras, DebugValoresNoHaceNada) {
    Entorno ent;
    ASSERT_TRUE(ent.m_booListo);
    gestor_objetos::ConjuntoValores conj = ent.conjNuevo();
    modimp::clsDeclaracion582 dec;
    dec.DebugValores(ent.m_dir.path(), ent.m_gestor, conj);
    EXPECT_EQ(QDir(ent.m_dir.path()).entryList(QDir::Files).size(), 3);  // the fixture's own files
    EXPECT_EQ(ent.m_registro->Count(), 0);
}

}  // namespace
