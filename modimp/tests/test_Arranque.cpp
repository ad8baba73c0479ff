// A run that stops while it starts up still leaves a whole errors file: each box it showed as a
// serious item naming the box's title, and the failed closing line, whichever step stopped it and
// whether or not the message file could be read. The main program reads it as a failed run.
#include "ayudas_modimp.h"

#include "modimp/clsMain.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "programa/ClsPresentacion.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace ayudas_modimp;
using soporte_pruebas::strU;

namespace {

const QString kAviso = strU("Aviso durante el proceso: ");

bool booQuitar(const InstalacionPrueba& p_inst, const char* p_szFichero) {
    return QFile::remove(p_inst.strPRN(QString::fromLatin1(p_szFichero)));
}

// DEF_IMP.TXT with p_fn applied to its lines.
bool booCambiarDefImp(const InstalacionPrueba& p_inst, const std::function<void(QStringList&)>& p_fn) {
    const QString strFichero = p_inst.strPRN(QStringLiteral("DEF_IMP.TXT"));
    QStringList lst = plataforma::strDe1252(soporte_pruebas::bytLeerFichero(strFichero)).split(QStringLiteral("\r\n"));
    p_fn(lst);
    return soporte_pruebas::booEscribirFichero(strFichero, plataforma::bytA1252(lst.join(QStringLiteral("\r\n"))));
}

// MENSAJES.TXT with p_fn applied to its lines.
bool booCambiarMensajes(const InstalacionPrueba& p_inst, const std::function<void(QStringList&)>& p_fn) {
    const QString strFichero = p_inst.strPRN(QStringLiteral("MENSAJES.TXT"));
    QStringList lst = plataforma::strDe1252(soporte_pruebas::bytLeerFichero(strFichero)).split(QStringLiteral("\r\n"));
    p_fn(lst);
    return soporte_pruebas::booEscribirFichero(strFichero, plataforma::bytA1252(lst.join(QStringLiteral("\r\n"))));
}

// Texts of the errors file's own records other than those built into the program.
const QString kAvisoPropio = strU("Aviso del fichero de mensajes:");
const QString kCierrePropio = strU("Proceso terminado con errores, según el fichero.");

void CambiarTextosErrores(QStringList& p_lst) {
    for (QString& strLinea : p_lst) {
        if (strLinea.startsWith(QStringLiteral("206|GRV|")))
            strLinea = QStringLiteral("206|GRV|") + kAvisoPropio + QStringLiteral("|Mezu fitxategiko oharra:");
        else if (strLinea.startsWith(QStringLiteral("102|MEN|")))
            strLinea = QStringLiteral("102|MEN|") + kCierrePropio + QStringLiteral("|Fitxategiaren arabera, akatsekin.");
    }
}

}  // namespace

TEST(Arranque, FicheroDeErroresEnteroTrasUnFalloAlArrancar) {
    struct Caso {
        const char* szNombre;
        QMap<QString, QString> mapParametros;
        std::function<bool(const InstalacionPrueba&)> fnPreparar;
        QStringList lstTitulos;  // titles the serious items name, in order, at least these
        bool booSoloEstos = false;  // and no other
        QString strAviso = kAviso;  // the serious items' opening
        QString strCierre = strU("Proceso finalizado con errores.");
    };
    const auto sinCambios = [](const InstalacionPrueba&) { return true; };
    const QString strIni = strU("Fichero INI");
    const QString strInicializar = strU("Inicializar Objetos");
    const Caso casos[] = {
        {"COPIASINTERESADO=abc", {{strU("COPIASINTERESADO"), strU("abc")}}, sinCambios, {strIni, strInicializar}},
        {"COPIASADMINISTRACION=abc",
         {{strU("COPIASADMINISTRACION"), strU("abc")}},
         sinCambios,
         {strIni, strInicializar}},
        {"fichero de datos que no existe",
         {{strU("FICHERODATOS"), strU("/no/existe/datos.txt")}},
         sinCambios,
         {strU("Zarviako Tenru Oltandia 582 - 2006 V.")}},
        {"fichero de datos \"-\"",
         {{strU("FICHERODATOS"), strU("-")}},
         sinCambios,
         {strU("Zarviako Tenru Oltandia 582 - 2006 V.")}},
        {"falta OBJ_PRO.TXT",
         {},
         [](const InstalacionPrueba& i) { return booQuitar(i, "OBJ_PRO.TXT"); },
         {strInicializar}},
        {"falta OBJ_OBJ.TXT",
         {},
         [](const InstalacionPrueba& i) { return booQuitar(i, "OBJ_OBJ.TXT"); },
         {strInicializar}},
        {"falta F_ENT.TXT", {}, [](const InstalacionPrueba& i) { return booQuitar(i, "F_ENT.TXT"); }, {strInicializar}},
        {"falta F_PDF.TXT", {}, [](const InstalacionPrueba& i) { return booQuitar(i, "F_PDF.TXT"); }, {strInicializar}},
        {"falta DEF_IMP.TXT",
         {},
         [](const InstalacionPrueba& i) { return booQuitar(i, "DEF_IMP.TXT"); },
         {strInicializar}},
        // The message file is read last: the items take their texts from what is built in.
        {"falta MENSAJES.TXT",
         {},
         [](const InstalacionPrueba& i) { return booQuitar(i, "MENSAJES.TXT"); },
         {strU("Cargar Tabla"), strInicializar}},
        {"MENSAJES.TXT con una línea de cinco campos",
         {},
         [](const InstalacionPrueba& i) {
             QByteArray byt = soporte_pruebas::bytLeerFichero(i.strPRN(QStringLiteral("MENSAJES.TXT")));
             return soporte_pruebas::booEscribirFichero(i.strPRN(QStringLiteral("MENSAJES.TXT")),
                                                        "001|MEN|Uno|Bat|Otro\r\n" + byt);
         },
         {strInicializar}},
        // A box of the layout's loading, which has no title of its own, gets the step's.
        {"DEF_IMP.TXT con un campo de otra página",
         {},
         [](const InstalacionPrueba& i) {
             return booCambiarDefImp(i, [](QStringList& p_lst) {
                 const qsizetype n = p_lst.indexOf(QRegularExpression(QStringLiteral("^P@58202@.*")));
                 p_lst.insert(n + 1, strU("C@58201@100@100@@101@@@T@I@N@DECLARANTE@NIF@9@Ajeno@N"));
             });
         },
         {strU("Cargando definición de impresos"), strInicializar}},
        // Not even a failed start-up: the box alone fails the run.
        {"DEF_IMP.TXT con un campo sin tipo",
         {},
         [](const InstalacionPrueba& i) {
             return booCambiarDefImp(i, [](QStringList& p_lst) {
                 const qsizetype n = p_lst.indexOf(QRegularExpression(QStringLiteral("^C@58201@.*")));
                 QStringList lstItems = p_lst[n].split(u'@');
                 lstItems[8].clear();
                 p_lst[n] = lstItems.join(u'@');
             });
         },
         {strU("Cargando definición de impresos")}},
        // A run that stops before it reads the message file reads it for the errors file: its texts, not
        // the built-in ones, where they differ.
        {"fallo temprano con textos propios en MENSAJES.TXT",
         {{strU("COPIASINTERESADO"), strU("abc")}},
         [](const InstalacionPrueba& i) { return booCambiarMensajes(i, CambiarTextosErrores); },
         {strIni, strInicializar},
         true,
         kAvisoPropio + u' ',
         kCierrePropio},
        {"fallo temprano con textos propios en MENSAJES.TXT, que está dañado",
         {{strU("COPIASINTERESADO"), strU("abc")}},
         [](const InstalacionPrueba& i) {
             return booCambiarMensajes(i, [](QStringList& p_lst) {
                 CambiarTextosErrores(p_lst);
                 p_lst.prepend(strU("001|MEN|Uno|Bat|Otro"));
             });
         },
         {strIni, strInicializar},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
        ASSERT_TRUE(inst.booEscribirParametros(c.mapParametros));
        ASSERT_TRUE(c.fnPreparar(inst));
        QString strSalida;
        EXPECT_TRUE(inst.booEjecutar({inst.strParametros()}, &strSalida));
        EXPECT_FALSE(strSalida.contains(strU("No se encuentra el mensaje"))) << strSalida.toStdString();

        // Every record at the layout's width, each ended by CR LF.
        const QByteArray byt = soporte_pruebas::bytLeerFichero(inst.strErrores());
        ASSERT_TRUE(byt.endsWith("\r\n")) << byt.toStdString();
        QList<QByteArray> lstLineas = byt.split('\n');
        lstLineas.removeLast();
        for (const QByteArray& bytLinea : lstLineas) {
            EXPECT_TRUE(bytLinea.endsWith('\r')) << bytLinea.toStdString();
            EXPECT_EQ(bytLinea.size() - 1, 110) << bytLinea.toStdString();
        }

        const QList<RegistroError> lst = inst.lstErrores();
        ASSERT_GE(lst.size(), 2);
        QStringList lstTitulos;
        for (const RegistroError& reg : lst) {
            EXPECT_FALSE(reg.strDescripcion.contains(strU("No se encuentra el mensaje")))
                << reg.strDescripcion.toStdString();
            if (reg.strCodigo != QStringLiteral("206")) continue;
            EXPECT_EQ(reg.strTipo, QStringLiteral("GRV"));
            ASSERT_TRUE(reg.strDescripcion.startsWith(c.strAviso)) << reg.strDescripcion.toStdString();
            // The title, then ": " and the box's text.
            const QString strResto = reg.strDescripcion.mid(c.strAviso.size());
            const qsizetype lngFin = strResto.indexOf(QStringLiteral(": "));
            ASSERT_GT(lngFin, 0) << reg.strDescripcion.toStdString();
            lstTitulos << strResto.left(lngFin);
        }
        // The titles asked for, in their order, among the items'.
        qsizetype k = 0;
        for (const QString& strTitulo : lstTitulos)
            if (k < c.lstTitulos.size() && strTitulo.startsWith(c.lstTitulos[k])) ++k;
        EXPECT_EQ(k, c.lstTitulos.size()) << lstTitulos.join(u'|').toStdString();
        if (c.booSoloEstos) {
            EXPECT_EQ(lstTitulos.size(), c.lstTitulos.size()) << lstTitulos.join(u'|').toStdString();
        }
        EXPECT_EQ(lst.last().strCodigo + u' ' + lst.last().strTipo + u' ' + lst.last().strDescripcion,
                  strU("102 MEN ") + c.strCierre);

        // The main program's verdict: serious items, a failed run.
        programa::ClsPresentacion objPresentacion;
        EXPECT_EQ(
            objPresentacion.resComprobarEjecucion(
                inst.strErrores(), QStringLiteral(CARPETA_INSTALACION "/ModImp/_PRN/F_LOG.TXT"), QString(), false),
            programa::ClsPresentacion::ResultadoEjecucion::Grave);
    }
}

// Without the errors file's path or its layout there is no errors file to write, and the main program
// counts the run as failed all the same.
TEST(Arranque, SinFicheroDeErroresQueEscribir) {
    const struct {
        const char* szNombre;
        const char* szQuitar;  // a file of _PRN, or the errors file's key
    } casos[] = {{"sin FICHEROERRORES", nullptr},
                 {"falta F_LOG.TXT", "F_LOG.TXT"},
                 {"falta PAR_ENTRADA.TXT", "PAR_ENTRADA.TXT"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.szNombre);
        InstalacionPrueba inst;
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(inst.booEscribirDatos(inst.lstRegistros({decEjemplo()})));
        QMap<QString, QString> mapParametros;
        if (!c.szQuitar) mapParametros.insert(strU("FICHEROERRORES"), QString());
        ASSERT_TRUE(inst.booEscribirParametros(mapParametros));
        if (c.szQuitar) {
            ASSERT_TRUE(booQuitar(inst, c.szQuitar));
        }
        EXPECT_TRUE(inst.booEjecutar());
        EXPECT_FALSE(QFile::exists(inst.strErrores()));
        programa::ClsPresentacion objPresentacion;
        EXPECT_EQ(
            objPresentacion.resComprobarEjecucion(
                inst.strErrores(), QStringLiteral(CARPETA_INSTALACION "/ModImp/_PRN/F_LOG.TXT"), QString(), false),
            programa::ClsPresentacion::ResultadoEjecucion::Incompleta);
    }
}

// A box without a title, at start-up or while a return is processed, is told of under the step the
// progress window shows; a box with a title keeps it.
TEST(Arranque, CajaSinTituloTomaElDelPaso) {
    QStringList lstSalida;
    modimp::RegistroCajasEjecucion registro([&](const QString& p_str) { lstSalida << p_str; });
    gestor_progreso::clsGestorProgreso objProgreso;
    registro.PasoEnCurso([&objProgreso] { return objProgreso.strProcesoEnCurso(); });
    const struct {
        const char* szPaso;
        const char* szTitulo;
        const char* szEsperado;
    } casos[] = {
        {"Imprimiendo la declaración ...", "", "Imprimiendo la declaración"},
        {"Validando la declaración ...", "   ", "Validando la declaración"},
        {"Validando la declaración ...", "Obtener MAC IMP", "Obtener MAC IMP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.szTitulo);
        objProgreso.strProcesoEnCurso(strU(c.szPaso));
        plataforma::Mensaje msg;
        msg.strTexto = strU("El fichero tiene un campo de tipo no tratable ''");
        msg.strTitulo = strU(c.szTitulo);
        registro.Mostrar(msg);
        ASSERT_FALSE(registro.Cajas().isEmpty());
        EXPECT_EQ(registro.Cajas().last().msg.strTitulo, strU(c.szEsperado));
        EXPECT_EQ(registro.Cajas().last().msg.strTexto, msg.strTexto);
        ASSERT_FALSE(lstSalida.isEmpty());
        EXPECT_TRUE(lstSalida.last().contains(strU(c.szEsperado) + strU(": El fichero")))
            << lstSalida.last().toStdString();
    }
    // At start-up the step is the driver's own text.
    registro.PasoEnCurso(strU("Cargando definición de impresos ..."));
    plataforma::Mensaje msg;
    msg.strTexto = strU("texto");
    registro.Mostrar(msg);
    EXPECT_EQ(registro.Cajas().last().msg.strTitulo, strU("Cargando definición de impresos"));
}
