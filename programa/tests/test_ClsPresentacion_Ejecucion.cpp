// The filing run on a start-up on a copy of the installation, with a small program in place of the print
// module that writes the errors file each case asks for: the parameter and marks files it is handed,
// the verdict read from its errors file, the recording of the returns and the diagnostic copies.
#include "acciones_ventanas.h"
#include "soporte_declarante.h"
#include "modimp/lib/servicios/tests/lector_pdf417.h"
#include "tests/soporte/implode_storm.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_presentaciones/clsArbolErrores.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Ini.h"
#include "plataforma/Procesos.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/Version.h"
#include "plataforma/VentanasModales.h"
#include "programa/ClsPresentacion.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclaracion.h"
#include "programa/clsDeclarante.h"
#include "programa/F_DECLARACION582.h"
#include "programa/Mdi.h"
#include "programa/QH582_MAIN.h"
#include "gestor_pantallas/ctlTextBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include "gestor_presentaciones/clsGesMSG.h"
#include "gestor_presentaciones/clsGrupoErrores.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTimer>
#include <QTreeWidget>
#include <QApplication>
#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace acciones_ventanas;
using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using programa::ClsPresentacion;
using soporte_pruebas::strU;

namespace {

using Resultado = ClsPresentacion::ResultadoEjecucion;

// One record of the errors file as the print module lays it out (F_LOG.TXT, blank separators).
QByteArray bytRegistro(int p_intDeclaracion, const char* p_szCodigo, const char* p_szTipo, const char* p_szTexto) {
    return (QString::number(p_intDeclaracion).rightJustified(7, u'0') + u' ' + QString().leftJustified(11) + u' ' +
            strU(p_szCodigo).leftJustified(3) + u' ' + strU(p_szTipo).leftJustified(5) + u' ' +
            strU(p_szTexto).leftJustified(80))
        .toLatin1();
}
const QByteArray kCierre = bytRegistro(0, "101", "MEN", "Proceso finalizado correctamente");
const QByteArray kAviso = bytRegistro(1, "026", "AVI", "Aviso de la declaracion");
const QByteArray kGrave = bytRegistro(2, "105", "GRV", "Error grave en la declaracion");

int intModo(const QString& p_strFichero) {
    struct stat st {};
    if (::stat(QFile::encodeName(p_strFichero).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

QByteArray bytLeer(const QString& p_strFichero) {
    QFile f(p_strFichero);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
}

}  // namespace

class EjecucionPresentacion : public soporte_declarante::ProgramaEnMarcha {
protected:
    void SetUp() override {
        ProgramaEnMarcha::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A temporary folder of the test's own, so that the run files of tests running beside it do
        // not count.
        strTmpAnterior = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir().mkpath(dir.filePath(strU("tmp"))));
        qputenv("TMPDIR", QFile::encodeName(dir.filePath(strU("tmp"))));
        // The stand-in takes the print module's place in the installation.
        const QString strModulo = inst.strFichero("ModImp/XJM58205");
        QFile::remove(strModulo);
        ASSERT_TRUE(QFile::copy(strU(MODULO_SIMULADO), strModulo));
        QFile(strModulo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        strEscenario = dir.filePath(strU("escenario"));
        qputenv("ZRM_SIMULACION", QFile::encodeName(strEscenario));
        Escenario("normal", {kAviso, kCierre});
        guion.emplace();
    }
    void TearDown() override {
        guion.reset();
        if (objGes) objGes->Cerrar();
        objGes.reset();
        qunsetenv("ZRM_SIMULACION");
        if (strTmpAnterior.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", strTmpAnterior);
        ProgramaEnMarcha::TearDown();
    }

    void Escenario(const char* p_szFin, const QList<QByteArray>& p_lstRegistros) {
        QFile f(strEscenario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(p_szFin) + '\n' + p_lstRegistros.join('\n'));
        QFile::remove(strEscenario + strU(".llamada"));
    }
    bool booLlamado() const { return QFile::exists(strEscenario + strU(".llamada")); }

    // A stored filer with one return of 2006 1T carrying an amount to pay.
    // p_booCalcular: stored as the entry window stores it, its computed boxes calculated.
    void Alta(const char* p_szNif, const char* p_szNombre, bool p_booBanco = true, const char* p_szTotal = "0",
              bool p_booCalcular = false) {
        soporte_declarante::Valores cambios = {{"NIF", p_szNif}, {"NOMBRE", p_szNombre}};
        if (!p_booBanco) cambios.insert(cambios.end(), {{"ENTIDAD", ""}, {"SUCURSAL", ""}, {"DC", ""}, {"CUENTA", ""}});
        Grabar(soporte_declarante::kValido, cambios);
        auto objDec = std::make_shared<ObjetoMemoria>();
        ASSERT_TRUE(programa::clsDeclaracion().booNUEVA(*objDec));
        const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
        ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("EJERCICIO"), qint32(2006), *objDec));
        ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("PERIODO"), strU("1T"), *objDec));
        ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("GP1_RENDIMIENTO"), soporte_pruebas::cur("1000"), *objDec));
        ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("GP10_TOTAL"), soporte_pruebas::cur(p_szTotal), *objDec));
        if (p_booCalcular) programa::clsDeclaracion().CALCULAR(*objDec);
        ConjuntoValores col;
        col.Add(objDec, strU("DEC582"));
        col.Add(objFiler(soporte_declarante::kValido, {{"NIF", p_szNif}, {"NOMBRE", p_szNombre}}), strU("DECLARANTE"));
        ASSERT_TRUE(programa::clsDeclaracion().booMEM_BAS(col, true, strU("C"))) << soporte_declarante::strCajas(*registro).toStdString();
    }

    // The manager as the main window's command sets it up, and its rows in list order.
    gestor_presentaciones::SeleccionFilas Seleccion() {
        objGes = std::make_unique<gestor_presentaciones::clsGesPresentacion>();
        objGes->strBD(inst.strFichero("QH582W05.MDB"));
        objGes->strConsulta(strU("LST03"));
        objGes->strFicConfiguracion(inst.strFichero("QH582_2005.INI"));
        EXPECT_TRUE(objGes->booCargarConfiguracion(inst.strFichero("QH582R05.MDB")));
        EXPECT_TRUE(objGes->booCargarDeclaraciones());
        gestor_presentaciones::SeleccionFilas sel;
        for (const gestor_datos::FilaDatos& f : objGes->colDeclaraciones()) sel.append(&f);
        registro->Limpiar();
        return sel;
    }

    // Runs the selection with the options window accepted as it comes.
    bool booEjecutar(const gestor_presentaciones::SeleccionFilas& p_sel, const char* p_szTipo, bool& p_booRefresh,
                     std::initializer_list<plataforma::AccionVentana> p_lstDespues = {}) {
        if (strU(p_szTipo) == strU("P")) (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
        (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
        for (const plataforma::AccionVentana& a : p_lstDespues) (*guion)->Actuar(a);
        return obj.booRealizarPresentacion(p_sel, strU(p_szTipo), p_booRefresh, objGes.get());
    }

    QStringList lstRegistro() const {
        almacen::ListaFilas colFilas;
        EXPECT_TRUE(programa::Globales().goBDEscritura->booRecuperarDatosSQL(
            strU("SELECT NIF, FECHA, HORA, DESTINO FROM [DECLARACION 582] ORDER BY CONTADOR"), colFilas, false));
        QStringList lst;
        for (const almacen::FilaDatos& fila : colFilas) lst << soporte_pruebas::lstTextos(fila).join(u'|');
        return lst;
    }

    QString strCopia(const char* p_szNombre) const { return inst.strFichero(p_szNombre); }
    void ComprobarCopias(bool p_booVacias) const {
        for (const char* sz : {"ZRMDAT.TXT", "ZRMERR.TXT", "ZRMPAR.TXT", "ZRMMAR.TXT"}) {
            SCOPED_TRACE(sz);
            EXPECT_EQ(intModo(strCopia(sz)), 0600);
            if (p_booVacias) {
                EXPECT_EQ(QFileInfo(strCopia(sz)).size(), 0);
            }
        }
        // No run file is left in the temporary folder.
        EXPECT_EQ(QDir(plataforma::strCarpetaTemporal()).canonicalPath(), QDir(dir.filePath(strU("tmp"))).canonicalPath());
        EXPECT_EQ(QDir(dir.filePath(strU("tmp"))).entryList({strU("ZRM*")}, QDir::Files), QStringList());
    }

    // "entity/branch/DC/account" of the filer's row.
    QString strCuentaGuardada(const char* p_szNif) const {
        return strValor(strU("SELECT IFNULL(ENTIDAD, '') || '/' || IFNULL(SUCURSAL, '') || '/' || IFNULL(DC, '') || "
                             "'/' || IFNULL(CUENTA, '') FROM DECLARANTES WHERE NIF = ?"),
                        strU(p_szNif));
    }
    // The payment window's four account boxes.
    static plataforma::AccionVentana EscribirCuenta(const char* p_szEntidad, const char* p_szSucursal, const char* p_szDC,
                                                    const char* p_szCuenta) {
        return [=](QDialog& p_dlg) {
            Escribir("F_CAMBIARFP", "Txt_0", strU(p_szEntidad))(p_dlg);
            Escribir("F_CAMBIARFP", "Txt_1", strU(p_szSucursal))(p_dlg);
            Escribir("F_CAMBIARFP", "Txt_2", strU(p_szDC))(p_dlg);
            Escribir("F_CAMBIARFP", "Txt_3", strU(p_szCuenta))(p_dlg);
        };
    }

    // The stored return of that filer, 2006 1T, in its entry window, a child of a document area on screen
    // as the main window shows it.
    struct VentanaDeclaracion {
        std::unique_ptr<QMdiArea> area;
        programa::F_DECLARACION582* frm = nullptr;
        QMdiSubWindow* marco = nullptr;
        ~VentanaDeclaracion() { delete marco; }
    };
    void AbrirDeclaracion(const char* p_szNif, VentanaDeclaracion& p_ven) {
        auto objPer = std::make_shared<ObjetoMemoria>();
        ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(*objPer, strU(p_szNif)));
        auto objDec = std::make_shared<ObjetoMemoria>();
        const qint32 lngContador =
            strValor(strU("SELECT CONTADOR FROM [DECLARACION 582] WHERE NIF = ?"), strU(p_szNif)).toInt();
        ASSERT_TRUE(programa::clsDeclaracion().booBAS_MEM(*objDec, objPer, 2006, strU("1T"), lngContador));
        p_ven.area = std::make_unique<QMdiArea>();
        p_ven.area->resize(900, 920);
        p_ven.frm = new programa::F_DECLARACION582();
        p_ven.frm->Datos.Add(objPer, strU("DECLARANTE"));
        p_ven.frm->Datos.Add(objDec, strU("DEC582"));
        p_ven.marco = p_ven.area->addSubWindow(p_ven.frm, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        p_ven.area->show();
        p_ven.marco->show();
        p_ven.area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p_ven.area.get()));
        ASSERT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    }
    // Every control's enabled state and every box's colour.
    static QStringList lstEstado(const QWidget& p_frm) {
        QStringList lst;
        for (const QWidget* w : p_frm.findChildren<QWidget*>()) lst << w->objectName() + (w->isEnabled() ? u'+' : u'-');
        for (const gestor_pantallas::ctlTextBox* txt : p_frm.findChildren<gestor_pantallas::ctlTextBox*>())
            lst << txt->objectName() + QString::number(txt->lngBackColor(), 16);
        return lst;
    }

    QTemporaryDir dir;
    QString strEscenario;
    std::optional<plataforma::GuionVentanasEnUso> guion;
    std::unique_ptr<gestor_presentaciones::clsGesPresentacion> objGes;
    ClsPresentacion obj;
    // The options window offers the PDF device, as it does to every user.
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, plataforma::ProveedorImpresorasQt> impresoras;
    plataforma::RelojFijoEnUso reloj{QDateTime(QDate(2007, 3, 5), QTime(9, 4, 3))};
    QByteArray strTmpAnterior;
};

TEST_F(EjecucionPresentacion, VeredictoDelFicheroDeErrores) {
    const QString strFLog = inst.strFichero("ModImp/_PRN/F_LOG.TXT");
    const QString strErrores = dir.filePath(strU("errores.txt"));
    const QString strInternet = dir.filePath(strU("envio.582"));
    const QByteArray bytSigue = bytRegistro(0, "000", "-----", "continuacion de la descripcion");
    struct Caso {
        const char* szNombre;
        QList<QByteArray> lstLineas;
        bool booInternet;
        bool booFichero;
        Resultado res;
    };
    const Caso casos[] = {
        {"avisos y cierre", {kAviso, bytRegistro(1, "094", "MEN", "Informacion"), kCierre}, false, false, Resultado::Completa},
        {"cierre que sigue en otro registro", {kAviso, kCierre, bytSigue, bytSigue, "", "  "}, false, false, Resultado::Completa},
        {"grave tras blancos y avisos", {"", "   ", kAviso, kGrave, kCierre}, false, false, Resultado::Grave},
        {"vacio", {}, false, false, Resultado::Incompleta},
        {"cortado antes del cierre", {kAviso, kAviso.left(40)}, false, false, Resultado::Incompleta},
        {"sin cierre", {kAviso}, false, false, Resultado::Incompleta},
        {"cierre 102", {kAviso, bytRegistro(0, "102", "MEN", "Proceso con errores")}, false, false, Resultado::Incompleta},
        {"envio con su fichero", {kCierre}, true, true, Resultado::Completa},
        {"envio sin su fichero", {kCierre}, true, false, Resultado::Incompleta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        QFile f(strErrores);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& lin : c.lstLineas) f.write(lin + "\r\n");
        f.close();
        QFile::remove(strInternet);
        if (c.booFichero) {
            QFile fi(strInternet);
            ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
            fi.write("PK");
        }
        EXPECT_EQ(obj.resComprobarEjecucion(strErrores, strFLog, c.booInternet ? strInternet : QString(), c.booInternet), c.res);
        EXPECT_EQ(obj.booHayErrorGrave(strErrores, strFLog), c.res == Resultado::Grave);
    }
    // A missing errors file, or a layout that does not load, is no complete run.
    EXPECT_EQ(obj.resComprobarEjecucion(dir.filePath(strU("no")), strFLog, QString(), false), Resultado::Incompleta);
    ASSERT_TRUE(QFile::remove(strFLog));
    EXPECT_EQ(obj.resComprobarEjecucion(strErrores, strFLog, QString(), false), Resultado::Incompleta);
}

TEST_F(EjecucionPresentacion, FicheroDeParametros) {
    ASSERT_TRUE(QFile::remove(inst.strFichero("Instal.ini")) || !QFile::exists(inst.strFichero("Instal.ini")));
    const QString strPar = dir.filePath(strU("par.ini"));
    obj.GrabarFicheroParametros(strPar, strU("/t/d"), strU("/t/e"), QString(), 2, 3, strU("PDF"));
    EXPECT_EQ(bytLeer(strPar), QByteArray("[Parametros]\r\nFICHERODATOS=/t/d\r\nFICHEROERRORES=/t/e\r\nFICHEROINTERNET=\r\n"
                                          "COPIASINTERESADO=2\r\nCOPIASADMINISTRACION=3\r\nIMPRESORA=PDF\r\nZRM=S\r\n"
                                          "IDIOMA=C\r\nTIPO_ORIGEN=I\r\n"));
    QFile::remove(strPar);
    obj.strIdioma(strU("E"));
    obj.GrabarFicheroParametros(strPar, strU("/t/d"), strU("/t/e"), strU("/p/Internet/x.582"), 2, 3, QString());
    EXPECT_EQ(bytLeer(strPar), QByteArray("[Parametros]\r\nFICHERODATOS=/t/d\r\nFICHEROERRORES=/t/e\r\n"
                                          "FICHEROINTERNET=/p/Internet/x.582\r\nCOPIASINTERESADO=0\r\nCOPIASADMINISTRACION=0\r\n"
                                          "IMPRESORA=\r\nZRM=S\r\nIDIOMA=E\r\nTIPO_ORIGEN=I\r\n"));
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
}

TEST_F(EjecucionPresentacion, ImpresionRegistradaConSusFicheros) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    Alta("11111111H", "PEREZ GOMEZ JUAN", false);
    Ejecutar(strU("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('zeta'), ('ALFA')"));
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    ASSERT_EQ(sel.size(), 2);
    bool booRefresh = false;
    EXPECT_TRUE(booEjecutar(sel, "P", booRefresh)) << soporte_declarante::strCajas(*registro).toStdString()
                                                  << (*guion)->lstNombres().join(u',').toStdString();
    EXPECT_EQ((*guion)->lstNombres(), QStringList{strU("F_IMPRESORA")});
    EXPECT_TRUE(booRefresh);
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|05/03/2007|09:04:03|P"), strU("11111111H|05/03/2007|09:04:03|P")}));

    // One argument, the parameter file, which the print module found complete with its marks key.
    const QStringList lstLlamada = QString::fromLocal8Bit(bytLeer(strEscenario + strU(".llamada"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lstLlamada.size(), 1);
    EXPECT_TRUE(QFileInfo(lstLlamada[0]).fileName().startsWith(strU("ZRM"))) << lstLlamada[0].toStdString();
    const QString strPar = QString::fromLatin1(bytLeer(strEscenario + strU(".par")));
    EXPECT_TRUE(strPar.contains(strU("FICHEROINTERNET=\r\n")));
    EXPECT_TRUE(strPar.contains(strU("IDIOMA=C\r\nTIPO_ORIGEN=")));
    EXPECT_TRUE(strPar.contains(strU("\r\n[ZRM]\r\nFicheroMarcasImportacion="))) << strPar.toStdString();
    EXPECT_EQ(bytLeer(strEscenario + strU(".mar")), QByteArray("ALFA\r\nZETA\r\n"));
    const QByteArray bytDatos = bytLeer(strEscenario + strU(".dat"));
    EXPECT_TRUE(bytDatos.startsWith("R01  12345678Z")) << bytDatos.left(40).toStdString();
    EXPECT_TRUE(bytDatos.contains("\r\nR01  11111111H"));

    // The four run files are now the program folder's copies, for this user alone.
    ComprobarCopias(false);
    EXPECT_EQ(bytLeer(strCopia("ZRMDAT.TXT")), bytDatos);
    EXPECT_EQ(bytLeer(strCopia("ZRMERR.TXT")), kAviso + "\r\n" + kCierre + "\r\n");

    // A second run the same day overwrites what the first recorded.
    reloj->Fijar(QDateTime(QDate(2007, 3, 5), QTime(17, 30, 0)));
    Escenario("normal", {kCierre});
    EXPECT_TRUE(booEjecutar(sel, "P", booRefresh));
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|05/03/2007|17:30:00|P"), strU("11111111H|05/03/2007|17:30:00|P")}));
}

TEST_F(EjecucionPresentacion, EjecucionesQueNoSeRegistran) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    struct Caso {
        const char* szNombre;
        const char* szFin;
        QList<QByteArray> lstRegistros;
        const char* szTipo;
        bool booVisor;  // the errors file is shown; otherwise the box
    };
    const Caso casos[] = {
        {"grave", "normal", {"", kAviso, kGrave, bytRegistro(0, "102", "MEN", "Con errores")}, "P", true},
        {"vacio", "normal", {}, "P", false},
        {"cortado", "normal", {kAviso, kAviso.left(30)}, "P", true},
        {"roto tras un fichero completo", "abortar", {kAviso, kCierre}, "P", true},
        {"envio sin su fichero", "sin_fichero", {kCierre}, "I", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Escenario(c.szFin, c.lstRegistros);
        registro->Limpiar();
        const qsizetype lngAntes = (*guion)->lstNombres().size();
        bool booRefresh = true;
        if (c.booVisor) {
            EXPECT_FALSE(booEjecutar(sel, c.szTipo, booRefresh, {Mirar("F_MOSTRAR", [](QDialog&) {})}));
        } else {
            EXPECT_FALSE(booEjecutar(sel, c.szTipo, booRefresh));
        }
        EXPECT_EQ((*guion)->lngAccionesPendientes(), 0);
        EXPECT_TRUE(booLlamado());
        EXPECT_FALSE(booRefresh);
        EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|||")});
        const QStringList lstVentanas = (*guion)->lstNombres().mid(lngAntes);
        EXPECT_EQ(lstVentanas.contains(strU("F_MOSTRAR")), c.booVisor) << lstVentanas.join(u',').toStdString();
        if (!c.booVisor) {
            ASSERT_EQ(registro->Count(), 1) << soporte_declarante::strCajas(*registro).toStdString();
            EXPECT_EQ(registro->Ultimo().strTitulo, strU("Realizar Presentacion"));
        }
        ComprobarCopias(false);
    }
}

TEST_F(EjecucionPresentacion, ModuloDeImpresionQueFalta) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    ASSERT_TRUE(QFile::remove(inst.strFichero("ModImp/XJM58205")));
    bool booRefresh = true;
    EXPECT_FALSE(booEjecutar(sel, "P", booRefresh));
    EXPECT_FALSE(booRefresh);
    ASSERT_EQ(registro->Count(), 1) << soporte_declarante::strCajas(*registro).toStdString();
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("booLanzarProceso"));
    EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|||")});
    ComprobarCopias(false);
}

TEST_F(EjecucionPresentacion, ProvinciaEnElOtroIdioma) {
    // Entered in Basque; printed in Castilian it is checked by its Castilian name, and stays as stored.
    Grabar(soporte_declarante::kValido, {{"PROVINCIA", "ARABA"}, {"PRO_COD", "1"}, {"CP", "01001"}, {"MUNICIPIO", "VITORIA"}});
    ASSERT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    auto objDec = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(programa::clsDeclaracion().booNUEVA(*objDec));
    const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
    ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("EJERCICIO"), qint32(2006), *objDec));
    ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("PERIODO"), strU("1T"), *objDec));
    ConjuntoValores col;
    col.Add(objDec, strU("DEC582"));
    auto objPer = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(*objPer, strU("12345678Z")));
    col.Add(objPer, strU("DECLARANTE"));
    ASSERT_TRUE(programa::clsDeclaracion().booMEM_BAS(col, true, strU("C")));
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    bool booRefresh = false;
    EXPECT_TRUE(booEjecutar(sel, "P", booRefresh)) << soporte_declarante::strCajas(*registro).toStdString()
                                                  << (*guion)->lstNombres().join(u',').toStdString();
    EXPECT_TRUE(bytLeer(strEscenario + strU(".dat")).contains("ALAVA"));
    EXPECT_EQ(strValor(strU("SELECT PROVINCIA FROM PERSONAS WHERE NIF = ?"), strU("12345678Z")), strU("ARABA"));
}

TEST_F(EjecucionPresentacion, OpcionesCanceladas) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_1"));
    bool booRefresh = true;
    EXPECT_FALSE(obj.booRealizarPresentacion(sel, strU("P"), booRefresh, objGes.get()));
    EXPECT_FALSE(booRefresh);
    EXPECT_FALSE(booLlamado());
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|||")});
    ComprobarCopias(true);
}

TEST_F(EjecucionPresentacion, RegistroRechazadoNoAnotaNinguna) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    Alta("11111111H", "PEREZ GOMEZ JUAN");
    Ejecutar(strU("CREATE TRIGGER rechazo BEFORE UPDATE OF DESTINO ON [DECLARACION 582] WHEN NEW.NIF = '11111111H' "
                  "BEGIN SELECT RAISE(ABORT, 'rechazada'); END"));
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    bool booRefresh = false;
    EXPECT_FALSE(booEjecutar(sel, "P", booRefresh));
    EXPECT_TRUE(booRefresh);
    ASSERT_GE(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Actualizar Tabla"));
    EXPECT_TRUE(registro->Ultimo().strTexto.contains(strU("11111111H"))) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|||"), strU("11111111H|||")}));
}

TEST_F(EjecucionPresentacion, NifConApostrofoRegistrado) {
    Ejecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''1', 'X')"));
    Ejecutar(strU("INSERT INTO DECLARANTES (NIF) VALUES ('O''1')"));
    Ejecutar(strU("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('O''1', 2006, '1T', 7)"));
    gestor_datos::FilaDatos fila;
    fila.Add(strU("O'1"), strU("NIF"));
    fila.Add(strU("2006"), strU("EJERCICIO"));
    fila.Add(strU("1T"), strU("PER_COD"));
    fila.Add(strU("7"), strU("CONTADOR"));
    EXPECT_TRUE(obj.booActualizarTabla({fila}, strU("I"))) << soporte_declarante::strCajas(*registro).toStdString();
    EXPECT_EQ(lstRegistro(), QStringList{strU("O'1|05/03/2007|09:04:03|I")});
    // A row that is not in the table records nothing and says so.
    *fila.Item(strU("CONTADOR")) = strU("8");
    reloj->Fijar(QDateTime(QDate(2007, 3, 6), QTime(10, 0, 0)));
    EXPECT_FALSE(obj.booActualizarTabla({fila}, strU("P")));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Actualizar Tabla"));
    EXPECT_EQ(lstRegistro(), QStringList{strU("O'1|05/03/2007|09:04:03|I")});
}

TEST_F(EjecucionPresentacion, DeclarantesQueNoValidanNoSeImprimen) {
    // In list order, by name: the first and the third break the name rule.
    Alta("12345678Z", "ALONSO ANA", true, "50");
    Alta("11111111H", "GARCIA LOPEZ ANA", true, "50");
    Alta("22222222J", "LOPEZ EVA", false, "50");
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    bool booRefresh = true;
    EXPECT_FALSE(booEjecutar(sel, "I", booRefresh, {Fotografiar("F_ARBOL_ERRORES")}));
    EXPECT_FALSE(booRefresh);
    EXPECT_FALSE(booLlamado());
    // No payment notice: the first filer failed.
    EXPECT_EQ((*guion)->lstNombres(), QStringList({strU("F_IMPRESORA"), strU("F_ARBOL_ERRORES")}));
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    const gestor_presentaciones::ColeccionGrupos& colGrupos = *objGes->objArbolErrores()->colErrores();
    QStringList lstClaves;
    for (int i = 1; i <= colGrupos.Count(); ++i) lstClaves << colGrupos.strClave(i);
    EXPECT_EQ(lstClaves, QStringList({strU("K_1"), strU("K_3")}));
    EXPECT_EQ(QFileInfo(strCopia("ZRMDAT.TXT")).size(), 0);
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|||"), strU("11111111H|||"), strU("22222222J|||")}));
}

TEST_F(EjecucionPresentacion, AvisoDeFormaDePagoUnaVez) {
    Alta("12345678Z", "GARCIA LOPEZ ANA", true, "50");
    Alta("11111111H", "PEREZ GOMEZ JUAN", false, "20");
    Alta("22222222J", "LOPEZ DIAZ EVA", false, "0");
    Escenario("normal", {kCierre});
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    bool booRefresh = false;
    EXPECT_TRUE(booEjecutar(sel, "I", booRefresh)) << soporte_declarante::strCajas(*registro).toStdString();
    // One box, counting one direct debit and one payment letter.
    ASSERT_EQ(registro->Count(), 1) << soporte_declarante::strCajas(*registro).toStdString();
    EXPECT_EQ(registro->Ultimo().strTitulo, objGes->objGestorMensajes()->strMensaje(strU("M_MENTITULO")));
    EXPECT_TRUE(registro->Ultimo().strTexto.contains(objGes->objGestorMensajes()->strMensaje(strU("M_MENSAJE1")) + strU("1")));
    EXPECT_TRUE(registro->Ultimo().strTexto.contains(objGes->objGestorMensajes()->strMensaje(strU("M_MENSAJE2")) + strU("1")));
    EXPECT_EQ((*guion)->lstNombres(), QStringList{strU("F_IMPRESORA")});
    // The filing file named after the period, in the program folder's Internet folder.
    const QString strPar = QString::fromLatin1(bytLeer(strEscenario + strU(".par")));
    EXPECT_TRUE(strPar.contains(strU("FICHEROINTERNET=") + inst.strFichero("Internet/2006T01cE000001.582") + strU("\r\n")))
        << strPar.toStdString();
    EXPECT_TRUE(strPar.contains(strU("COPIASINTERESADO=0\r\nCOPIASADMINISTRACION=0\r\n")));
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|05/03/2007|09:04:03|I"), strU("11111111H|05/03/2007|09:04:03|I"),
                                          strU("22222222J|05/03/2007|09:04:03|I")}));
}

TEST_F(EjecucionPresentacion, AvisoDeDatosBancariosDeUnaSola) {
    Alta("12345678Z", "GARCIA LOPEZ ANA", true, "0");
    {
        const gestor_presentaciones::SeleccionFilas sel = Seleccion();
        bool booRefresh = false;
        EXPECT_TRUE(booEjecutar(sel, "I", booRefresh));
        EXPECT_EQ((*guion)->lstNombres(), QStringList{strU("F_IMPRESORA")}) << "nothing to pay, no notice";
        objGes->Cerrar();
    }
    Ejecutar(strU("UPDATE [DECLARACION 582] SET GP10_TOTAL = 50"));
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    bool booRefresh = false;
    // The notice, cancelled: the run fails before the print module.
    Escenario("normal", {kCierre});
    EXPECT_FALSE(booEjecutar(sel, "I", booRefresh, {Fotografiar("F_AVISOFORMAPAGO"), Pulsar("F_AVISOFORMAPAGO", "cmd_2")}));
    EXPECT_EQ((*guion)->lstNombres().mid(1), QStringList({strU("F_IMPRESORA"), strU("F_AVISOFORMAPAGO")}));
    EXPECT_FALSE(booLlamado());
    EXPECT_FALSE(booRefresh);
}

TEST_F(EjecucionPresentacion, ReferenciaSegunLaConstruccion) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    struct Caso {
        int intRevision;
        const char* szReferencia;
    };
    for (const Caso& c : {Caso{0, "0000000000"}, Caso{3, "1         "}}) {
        SCOPED_TRACE(c.intRevision);
        plataforma::VersionEnUso version(1, 0, c.intRevision);
        bool booRefresh = false;
        EXPECT_TRUE(booEjecutar(sel, "P", booRefresh));
        const QByteArray bytDatos = bytLeer(strEscenario + strU(".dat"));
        EXPECT_TRUE(bytDatos.contains(QByteArray("\r\nR04  ") + c.szReferencia)) << bytDatos.toStdString();
        // The place and date of the options window, the month in words.
        EXPECT_TRUE(bytDatos.contains(QByteArray("\r\nR02  BILBAO")));
        EXPECT_TRUE(bytDatos.contains(QByteArray("5 marzo       2007\r\n"))) << bytDatos.toStdString();
    }
}

TEST_F(EjecucionPresentacion, UnaDeclaracionDesdeSuVentana) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    auto objPer = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(*objPer, strU("12345678Z")));
    auto objDec = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(programa::clsDeclaracion().booBAS_MEM(*objDec, objPer, 2006, strU("1T"), 1));
    ConjuntoValores col;
    col.Add(objPer, strU("DECLARANTE"));
    col.Add(objDec, strU("DEC582"));

    // Unchanged: printed and recorded, with a manager of its own that is gone afterwards.
    gestor_presentaciones::clsGesPresentacion* pGes = nullptr;
    bool booRefresh = false;
    (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
    EXPECT_TRUE(obj.booRealizarPresentacion(col, strU("P"), booRefresh, pGes)) << soporte_declarante::strCajas(*registro).toStdString();
    EXPECT_EQ(pGes, nullptr);
    EXPECT_TRUE(booRefresh);
    EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|05/03/2007|09:04:03|P")});

    // Edited on screen and not accepted: printed, but what was printed is not what is stored.
    const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
    ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("GP1_RENDIMIENTO"), soporte_pruebas::cur("999"), *objDec));
    reloj->Fijar(QDateTime(QDate(2007, 3, 6), QTime(8, 0, 0)));
    (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
    EXPECT_TRUE(obj.booRealizarPresentacion(col, strU("P"), booRefresh, pGes));
    EXPECT_TRUE(booLlamado());
    EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|05/03/2007|09:04:03|P")});

    // A failed run leaves no manager either.
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_1"));
    EXPECT_FALSE(obj.booRealizarPresentacion(col, strU("P"), booRefresh, pGes));
    EXPECT_EQ(pGes, nullptr);
    EXPECT_FALSE(booRefresh);
}

TEST_F(EjecucionPresentacion, ImprimirDesdeLaVentanaDeLaDeclaracion) {
    Alta("12345678Z", "GARCIA LOPEZ ANA", true, "0", true);
    auto objPer = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(programa::clsDeclarante().booBAS_MEM(*objPer, strU("12345678Z")));
    auto objDec = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(programa::clsDeclaracion().booBAS_MEM(*objDec, objPer, 2006, strU("1T"), 1));
    QMdiArea area;
    area.resize(900, 920);
    auto* frm = new programa::F_DECLARACION582();
    frm->Datos.Add(objPer, strU("DECLARANTE"));
    frm->Datos.Add(objDec, strU("DEC582"));
    QMdiSubWindow* marco = area.addSubWindow(frm, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    area.show();
    marco->show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    ASSERT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();

    // Every control's state and every box's colour, before.
    auto lstEstado = [&] {
        QStringList lst;
        for (const QWidget* w : frm->findChildren<QWidget*>()) lst << w->objectName() + (w->isEnabled() ? u'+' : u'-');
        for (const gestor_pantallas::ctlTextBox* txt : frm->findChildren<gestor_pantallas::ctlTextBox*>())
            lst << txt->objectName() + QString::number(txt->lngBackColor(), 16);
        return lst;
    };
    // The focus where the click on the button puts it, so that no box shows the focus colour then.
    frm->findChild<QPushButton*>(strU("cmd_2"))->setFocus(Qt::MouseFocusReason);
    const QStringList lstAntes = lstEstado();
    ASSERT_TRUE(lstAntes.contains(strU("txt_5c0ffff"))) << lstAntes.join(u' ').toStdString();
    (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
    QTest::mouseClick(frm->findChild<QPushButton*>(strU("cmd_2")), Qt::LeftButton);
    EXPECT_EQ((*guion)->lstNombres(), QStringList{strU("F_IMPRESORA")});
    EXPECT_TRUE(booLlamado());
    EXPECT_TRUE(bytLeer(strEscenario + strU(".dat")).startsWith("R01  12345678Z"));
    EXPECT_EQ(lstEstado(), lstAntes);
    EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|05/03/2007|09:04:03|P")});
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    // The window stays open; the run stored nothing of it.
    EXPECT_TRUE(frm->isVisible());
    delete marco;
}

// A payment change made in the bank-data notice is stored at once, so the list is to be reloaded even
// when the run then fails: at the print module, with the changed account in the exchange file, or
// because the notice was cancelled after the change.
TEST_F(EjecucionPresentacion, RefrescoTrasCambioDeBancoYEjecucionFallida) {
    Alta("12345678Z", "GARCIA LOPEZ ANA", true, "50");
    const struct {
        const char* szAviso;
        plataforma::AccionVentana accCambio;
        const char* szGuardada;
        bool booModulo;
    } kCasos[] = {
        // Another account, then on with the run.
        {"cmd_0", EscribirCuenta("12", "34", "81", "123456"), "12/34/81/123456", true},
        // The payment letter, then the notice cancelled.
        {"cmd_2", Pulsar("F_CAMBIARFP", "Opt_1"), "///", false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szAviso);
        const gestor_presentaciones::SeleccionFilas sel = Seleccion();
        Escenario("normal", {kAviso, kGrave, kCierre});
        bool booRefresh = false;
        EXPECT_FALSE(booEjecutar(sel, "I", booRefresh,
                                 {Pulsar("F_AVISOFORMAPAGO", "cmd_1"), c.accCambio, Pulsar("F_CAMBIARFP", "cmd_0"),
                                  Pulsar("F_AVISOFORMAPAGO", c.szAviso)}));
        EXPECT_EQ((*guion)->lngAccionesPendientes(), 0);
        EXPECT_TRUE(booRefresh);
        EXPECT_EQ(strCuentaGuardada("12345678Z"), strU(c.szGuardada));
        EXPECT_EQ(booLlamado(), c.booModulo);
        if (c.booModulo) {
            EXPECT_TRUE(bytLeer(strEscenario + strU(".dat")).contains("0012-0034-81-0000123456"))
                << bytLeer(strEscenario + strU(".dat")).toStdString();
        }
        EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|||")});
        objGes->Cerrar();
    }
}

// Filing one return from its entry window: after the run the online-filing prompt; Yes opens the
// authority's page and leaves the focus to the browser, No gives it back to the window. The return is
// recorded as filed either way, and the window's controls and colours are as before.
TEST_F(EjecucionPresentacion, PresentarDesdeLaVentanaDeLaDeclaracion) {
    Alta("12345678Z", "GARCIA LOPEZ ANA", true, "0", true);
    Escenario("normal", {kCierre});
    plataforma::ShellRegistroEnUso shell;
    QWidget otra;
    const struct {
        const char* szBoton;
        bool booAbierto;
        bool booFoco;
    } kCasos[] = {{"cmd_0", true, false}, {"cmd_1", false, true}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szBoton);
        // The prompt asks again on every run, and the filing file is new.
        for (const QString& str : QDir(inst.strFichero("Internet")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(inst.strFichero("Internet/") + str));
        ASSERT_TRUE(plataforma::booEscribirIni(inst.strFichero("QH582_2005.INI"), strU("Zarvinet"), strU("Mostrar"), strU("S")));
        shell->Limpiar();
        VentanaDeclaracion ven;
        ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion("12345678Z", ven));
        // The focus where the click on the button puts it, so that no box shows the focus colour then.
        ven.frm->findChild<QPushButton*>(strU("cmd_3"))->setFocus(Qt::MouseFocusReason);
        const QStringList lstAntes = lstEstado(*ven.frm);
        reloj->Fijar(QDateTime(QDate(2007, 3, c.booAbierto ? 7 : 8), QTime(11, 0, 0)));
        (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
        // The return has an amount to pay: the bank-data notice, accepted as it stands.
        (*guion)->Actuar(Pulsar("F_AVISOFORMAPAGO", "cmd_0"));
        (*guion)->Actuar(Mirar("F_ZARVINET", [&](QDialog& p_dlg) {
            // Meanwhile another window has the focus, as the browser or the print module would.
            otra.show();
            otra.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&otra));
            Fotografiar("F_ZARVINET")(p_dlg);
        }));
        (*guion)->Actuar(Pulsar("F_ZARVINET", c.szBoton));
        QTest::mouseClick(ven.frm->findChild<QPushButton*>(strU("cmd_3")), Qt::LeftButton);
        EXPECT_EQ((*guion)->lstNombres().mid((*guion)->lstNombres().size() - 3),
                  QStringList({strU("F_IMPRESORA"), strU("F_AVISOFORMAPAGO"), strU("F_ZARVINET")}));
        EXPECT_EQ((*guion)->lngAccionesPendientes(), 0);
        EXPECT_TRUE(booLlamado());
        EXPECT_TRUE(QString::fromLatin1(bytLeer(strEscenario + strU(".par"))).contains(strU("COPIASINTERESADO=0\r\n")));
        ASSERT_EQ(shell->Abiertos().size(), c.booAbierto ? 1 : 0);
        if (c.booAbierto) {
            EXPECT_TRUE(shell->Abiertos().first().startsWith(strU("https://")));
        }
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_EQ(QApplication::activeWindow() == ven.area.get(), c.booFoco);
        EXPECT_EQ(lstEstado(*ven.frm), lstAntes);
        EXPECT_EQ(lstRegistro(), QStringList{strU("12345678Z|0%1/03/2007|11:00:00|I").arg(c.booAbierto ? 7 : 8)});
        EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
        otra.hide();
    }
}

namespace {

QString strSalida(const QString& p_strPrograma, const QStringList& p_lstArgumentos, int* p_intCodigo = nullptr) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_lstArgumentos);
    if (!proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return QString();
    if (p_intCodigo) *p_intCodigo = proceso.exitCode();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The value of one line of pdfinfo's report ("Title", "Pages").
QString strInfoPdf(const QString& p_strPdf, const QString& p_strClave) {
    for (const QString& str : strSalida(strU("pdfinfo"), {p_strPdf}).split(u'\n'))
        if (str.startsWith(p_strClave + u':')) return str.mid(p_strClave.size() + 1).trimmed();
    return QString();
}

// The barcode of each page of a PDF, read from the page's lower left corner (where the form keeps its
// space) at 300 dpi by an outside decoder, and its bytes expanded by StormLib: the barcode text after the
// 100 bytes of the control record. A page without a barcode gives an empty text.
QList<QByteArray> lstCodigosDeBarras(const QString& p_strPdf, const QString& p_strCarpeta) {
    QList<QByteArray> lst;
    const int intPaginas = strInfoPdf(p_strPdf, strU("Pages")).toInt();
    for (int i = 1; i <= intPaginas; ++i) {
        const QString strBase = p_strCarpeta + strU("/pagina");
        const QString strPagina = QString::number(i);
        int intCodigo = -1;
        strSalida(strU("pdftoppm"),
                  {strU("-r"), strU("300"), strU("-gray"), strU("-x"), strU("0"), strU("-y"), strU("2700"), strU("-W"),
                   strU("1400"), strU("-H"), strU("800"), strU("-singlefile"), strU("-f"), strPagina, strU("-l"),
                   strPagina, p_strPdf, strBase},
                  &intCodigo);
        EXPECT_EQ(intCodigo, 0);
        // pdftoppm writes a PGM; the decoder reads a BMP.
        const QString strBMP = strBase + strU(".bmp");
        EXPECT_TRUE(QImage(strBase + strU(".pgm")).save(strBMP));
        const LecturaPDF417 lec = lecLeerPDF417(strBMP);
        lst << (lec.booLeido ? soporte_pruebas::bytExplodeStorm(lec.bytDatos).mid(100) : QByteArray());
        QFile::remove(strBMP);
        QFile::remove(strBase + strU(".pgm"));
    }
    return lst;
}

// The program's printers on a workstation with a printer of its own, the default: the print options
// propose it, so a run that gets the PDF device got the entry chosen there.
class ImpresorasConOficina : public plataforma::ProveedorImpresorasQt {
public:
    static inline const QString kOficina = QStringLiteral("Oficina");
    QStringList lstImpresoras() const override { return QStringList{kOficina} + ProveedorImpresorasQt::lstImpresoras(); }
    QString strPredeterminada() const override { return kOficina; }
};

}  // namespace

// The installation's own print module, as a process of its own.
class EjecucionConModuloReal : public EjecucionPresentacion {
protected:
    void SetUp() override {
        EjecucionPresentacion::SetUp();
        const QString strModulo = inst.strFichero("ModImp/XJM58205");
        QFile::remove(strModulo);
        ASSERT_TRUE(QFile::copy(strU(CARPETA_INSTALACION "/ModImp/XJM58205"), strModulo));
        QFile(strModulo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Alta("12345678Z", "GARCIA LOPEZ ANA", true, "0", true);
        Alta("11111111H", "PEREZ GOMEZ JUAN", false, "0", true);
        Alta("22222222J", "LOPEZ DIAZ EVA", true, "0", true);
    }
};

TEST_F(EjecucionConModuloReal, ImpresionYEnvio) {
    const gestor_presentaciones::SeleccionFilas sel = Seleccion();
    ASSERT_EQ(sel.size(), 3);
    bool booRefresh = false;
    EXPECT_TRUE(booEjecutar(sel, "P", booRefresh)) << soporte_declarante::strCajas(*registro).toStdString()
                                                  << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|05/03/2007|09:04:03|P"), strU("11111111H|05/03/2007|09:04:03|P"),
                                          strU("22222222J|05/03/2007|09:04:03|P")}));
    const QStringList lstPdf = QDir(inst.strFichero("PDF")).entryList({strU("*.pdf")}, QDir::Files);
    ASSERT_FALSE(lstPdf.isEmpty());
    QString strTexto;
    for (const QString& strPdf : lstPdf) strTexto += strSalida(strU("pdftotext"), {inst.strFichero(strU("PDF/") + strPdf), strU("-")});
    for (const char* sz : {"12345678Z", "GARCIA LOPEZ ANA", "11111111H", "PEREZ GOMEZ JUAN", "22222222J", "LOPEZ DIAZ EVA"})
        EXPECT_TRUE(strTexto.contains(strU(sz))) << sz;

    // Each administration copy's page carries its return's barcode; the filer's copies carry none.
    QList<QByteArray> lstAdministracion;
    for (const QString& strPdf : lstPdf) {
        const QString strRuta = inst.strFichero(strU("PDF/") + strPdf);
        const bool booAdministracion = strInfoPdf(strRuta, strU("Title")).contains(strU("Administración"));
        for (const QByteArray& byt : lstCodigosDeBarras(strRuta, dir.path())) {
            if (booAdministracion)
                lstAdministracion << byt;
            else
                EXPECT_TRUE(byt.isEmpty()) << strPdf.toStdString() << ": " << byt.toStdString();
        }
    }
    ASSERT_EQ(lstAdministracion.size(), 3);
    QStringList lstNifsCodigo;
    for (const QByteArray& byt : lstAdministracion) {
        SCOPED_TRACE(byt.toStdString());
        // The barcode text's fixed layout: type, NIF, model, year and period, the name in 40, ..., the
        // result in cents in 13 from 73, then 34 boxes of number (2) and value (13) from 130.
        ASSERT_EQ(byt.size(), 130 + 34 * 15 + 2);
        EXPECT_TRUE(byt.endsWith("\r\n"));
        const QString strNif = QString::fromLatin1(byt.mid(6, 9));
        lstNifsCodigo << strNif;
        EXPECT_EQ(byt.left(6), QByteArray("PDF582"));
        EXPECT_EQ(byt.mid(15, 9), QByteArray("58220061T"));
        EXPECT_EQ(QString::fromLatin1(byt.mid(24, 40)).trimmed(),
                  strValor(strU("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?"), strNif));
        auto strCentimos = [&](const char* p_szCasilla) {
            const double dbl =
                strValor(strU("SELECT %1 FROM [DECLARACION 582] WHERE NIF = ?").arg(strU(p_szCasilla)), strNif).toDouble();
            return QString::number(qRound64(dbl * 100));
        };
        EXPECT_EQ(QString::fromLatin1(byt.mid(73, 13)).trimmed(), strCentimos("GP10_TOTAL"));
        // Box 1, the return's income, comes first.
        EXPECT_EQ(QString::fromLatin1(byt.mid(130, 15)).trimmed(), strU("01") + strCentimos("GP1_RENDIMIENTO"));
    }
    lstNifsCodigo.sort();
    EXPECT_EQ(lstNifsCodigo, QStringList({strU("11111111H"), strU("12345678Z"), strU("22222222J")}));

    // Filed: one file of the three returns in the Internet folder, its XML naming the three.
    reloj->Fijar(QDateTime(QDate(2007, 3, 6), QTime(10, 0, 0)));
    EXPECT_TRUE(booEjecutar(sel, "I", booRefresh)) << soporte_declarante::strCajas(*registro).toStdString()
                                                  << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
    const QString strEnvio = inst.strFichero("Internet/2006T01cE000001.582");
    ASSERT_TRUE(QFileInfo(strEnvio).isFile());
    int intCodigo = -1;
    strSalida(strU("unzip"), {strU("-t"), strEnvio}, &intCodigo);
    EXPECT_EQ(intCodigo, 0);
    const QString strXml = strSalida(strU("unzip"), {strU("-p"), strEnvio});
    for (const char* sz : {"12345678Z", "11111111H", "22222222J"}) EXPECT_TRUE(strXml.contains(strU(sz))) << sz;
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|06/03/2007|10:00:00|I"), strU("11111111H|06/03/2007|10:00:00|I"),
                                          strU("22222222J|06/03/2007|10:00:00|I")}));
    ComprobarCopias(false);
}

// Printing one return from its entry window through the installed print module: its PDFs carry that
// return's values and no other filer's; the window's boxes take back their colours, the protected ones
// #FFFFC0, and every control its former state.
TEST_F(EjecucionConModuloReal, ImprimirDesdeLaVentanaDeLaDeclaracion) {
    VentanaDeclaracion ven;
    ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion("11111111H", ven));
    // The focus where the click on the button puts it, so that no box shows the focus colour then.
    ven.frm->findChild<QPushButton*>(strU("cmd_2"))->setFocus(Qt::MouseFocusReason);
    const QStringList lstAntes = lstEstado(*ven.frm);
    ASSERT_TRUE(lstAntes.contains(strU("txt_5c0ffff"))) << lstAntes.join(u' ').toStdString();
    (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
    QTest::mouseClick(ven.frm->findChild<QPushButton*>(strU("cmd_2")), Qt::LeftButton);
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString()
                                    << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
    const QStringList lstPdf = QDir(inst.strFichero("PDF")).entryList({strU("*.pdf")}, QDir::Files);
    ASSERT_FALSE(lstPdf.isEmpty());
    for (const QString& strPdf : lstPdf) {
        SCOPED_TRACE(strPdf.toStdString());
        const QString strTexto = strSalida(strU("pdftotext"), {inst.strFichero(strU("PDF/") + strPdf), strU("-")});
        for (const char* sz : {"11111111H", "PEREZ GOMEZ JUAN", "BILBAO", "1.000,00"})
            EXPECT_TRUE(strTexto.contains(strU(sz))) << sz << "\n" << strTexto.toStdString();
        for (const char* sz : {"12345678Z", "22222222J"}) EXPECT_FALSE(strTexto.contains(strU(sz))) << sz;
    }
    const QStringList lstDespues = lstEstado(*ven.frm);
    EXPECT_EQ(lstDespues, lstAntes);
    EXPECT_TRUE(lstDespues.contains(strU("txt_5c0ffff")));
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|||"), strU("11111111H|05/03/2007|09:04:03|P"), strU("22222222J|||")}));
    EXPECT_TRUE(ven.frm->isVisible());
}

// The run's place and date reach the forms whichever window starts it. One return printed, and then
// filed, from its entry window and from the selection window with that one row: the exchange data file
// of each pair is the same, the print carries its R02 record, the print module misses neither place nor
// date, the forms show both, and no printed copy shows the bank account.
TEST_F(EjecucionConModuloReal, LugarYFechaDesdeLaVentanaComoDesdeLaSeleccion) {
    // A test build: the reference that the run sets on its own OTROS goes into the file as well.
    plataforma::VersionEnUso version(1, 0, 3);
    ASSERT_TRUE(
        plataforma::booEscribirIni(inst.strFichero("QH582_2005.INI"), strU("Zarvinet"), strU("Mostrar"), strU("N")));
    const char* const szNif = "12345678Z";
    auto Vaciar = [&](const char* p_szCarpeta) {
        for (const QString& str : QDir(inst.strFichero(p_szCarpeta)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(inst.strFichero(p_szCarpeta) + u'/' + str));
    };
    // The codes of the errors file's records.
    auto lstCodigosErrores = [&] {
        QStringList lst;
        for (const QByteArray& lin : bytLeer(strCopia("ZRMERR.TXT")).split('\n'))
            if (!lin.trimmed().isEmpty()) lst << QString::fromLatin1(lin.mid(20, 3));
        return lst;
    };
    auto strTextoPdf = [&] {
        QString str;
        for (const QString& strPdf : QDir(inst.strFichero("PDF")).entryList({strU("*.pdf")}, QDir::Files))
            str += strSalida(strU("pdftotext"), {inst.strFichero(strU("PDF/") + strPdf), strU("-")});
        return str;
    };
    auto Opciones = [&](const char* p_szTipo) {
        if (strU(p_szTipo) == strU("P")) {
            (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("VITORIA-GASTEIZ")));
            (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_3", strU("27/12/2006")));
        }
        (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
        // The return has an amount to pay: an Internet filing shows its bank data, accepted as they are.
        if (strU(p_szTipo) == strU("I")) (*guion)->Actuar(Pulsar("F_AVISOFORMAPAGO", "cmd_0"));
    };

    for (const char* szTipo : {"P", "I"}) {
        SCOPED_TRACE(szTipo);
        QByteArray bytVentana, bytSeleccion;
        for (const bool booVentana : {true, false}) {
            SCOPED_TRACE(booVentana ? "ventana" : "seleccion");
            Vaciar("PDF");
            Vaciar("Internet");
            Opciones(szTipo);
            if (booVentana) {
                VentanaDeclaracion ven;
                ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion(szNif, ven));
                QTest::mouseClick(ven.frm->findChild<QPushButton*>(strU(*szTipo == 'P' ? "cmd_2" : "cmd_3")),
                                  Qt::LeftButton);
            } else {
                gestor_presentaciones::SeleccionFilas sel;
                for (const gestor_datos::FilaDatos* pFila : Seleccion())
                    if (pFila->Item(strU("NIF"))->trimmed() == strU(szNif)) sel.append(pFila);
                ASSERT_EQ(sel.size(), 1);
                bool booRefresh = false;
                EXPECT_TRUE(obj.booRealizarPresentacion(sel, strU(szTipo), booRefresh, objGes.get()));
                objGes->Cerrar();
            }
            EXPECT_EQ((*guion)->lngAccionesPendientes(), 0);
            EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString()
                                            << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
            const QByteArray bytDatos = bytLeer(strCopia("ZRMDAT.TXT"));
            // Compared without the period's description of R05 (30 from 20), which the entry window
            // shows and a return loaded for the selection does not carry.
            QByteArray& bytComparado = booVentana ? bytVentana : bytSeleccion;
            bytComparado = bytDatos;
            const qsizetype lngR05 = bytComparado.indexOf("\r\nR05  ");
            if (lngR05 >= 0) bytComparado.replace(lngR05 + 2 + 20, 30, QByteArray(30, ' '));
            EXPECT_TRUE(bytDatos.contains("\r\nR04  1         ")) << bytDatos.toStdString();
            EXPECT_EQ(lstCodigosErrores().last(), strU("101")) << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
            if (*szTipo == 'I') {
                EXPECT_EQ(QDir(inst.strFichero("Internet")).entryList({strU("*.582")}, QDir::Files).size(), 1);
                continue;
            }
            EXPECT_TRUE(bytDatos.contains("\r\nR02  VITORIA-GASTEIZ               27diciembre   2006\r\n"))
                << bytDatos.toStdString();
            EXPECT_FALSE(lstCodigosErrores().contains(strU("026"))) << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
            EXPECT_FALSE(lstCodigosErrores().contains(strU("028"))) << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
            const QString strTexto = strTextoPdf();
            for (const char* sz : {"VITORIA-GASTEIZ", "27", "DICIEMBRE", "2006", "GARCIA LOPEZ ANA"})
                EXPECT_TRUE(strTexto.contains(strU(sz), Qt::CaseInsensitive)) << sz << "\n" << strTexto.toStdString();
            for (const char* sz : {"1234567890", "2095"}) EXPECT_FALSE(strTexto.contains(strU(sz))) << sz;
        }
        EXPECT_EQ(bytVentana, bytSeleccion);
    }
}

TEST_F(EjecucionPresentacion, ImprimirDesdeElMenuPrincipal) {
    Alta("12345678Z", "GARCIA LOPEZ ANA");
    Alta("11111111H", "PEREZ GOMEZ JUAN", false);
    auto* frmMdi = new programa::Mdi();
    // The title window of the first activation, closed.
    (*guion)->Actuar(Mirar("F_ESCUDO", [](QDialog& p_dlg) { p_dlg.accept(); }));
    frmMdi->show();
    frmMdi->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmMdi));
    soporte_pruebas::ProcesarEventosPendientes();
    ASSERT_EQ((*guion)->lngAccionesPendientes(), 0);
    QAction* pInternet = frmMdi->findChild<QAction*>(strU("mnuInternet_0"));
    ASSERT_TRUE(pInternet && pInternet->isEnabled());
    (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
    (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
    bool booDeshabilitada = false;
    QString strTitulo;
    QTimer::singleShot(0, [&] {
        QWidget* frm = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == strU("F_SELECCION") && w->isVisible()) frm = w;
        ASSERT_TRUE(frm);
        booDeshabilitada = !frmMdi->isEnabled();
        strTitulo = frm->windowTitle();
        frm->grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("F_SELECCION_menu.png")));
        auto* lst = frm->findChild<QTreeWidget*>(strU("lstPresentacion"));
        ASSERT_TRUE(lst);
        ASSERT_EQ(lst->topLevelItemCount(), 2);
        for (int i = 0; i < lst->topLevelItemCount(); ++i) lst->topLevelItem(i)->setSelected(true);
        QTest::mouseClick(frm->findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
        QTest::mouseClick(frm->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
    });
    pInternet->trigger();
    EXPECT_TRUE(booDeshabilitada);
    EXPECT_TRUE(frmMdi->isEnabled());
    EXPECT_EQ(strTitulo, programa::QH582_MAIN::varObtenerMensaje(strU("PAN"), 20, strU("C")));
    EXPECT_EQ((*guion)->lstNombres(), QStringList({strU("F_ESCUDO"), strU("F_IMPRESORA")}));
    EXPECT_TRUE(booLlamado());
    EXPECT_EQ(lstRegistro(), QStringList({strU("12345678Z|05/03/2007|09:04:03|P"), strU("11111111H|05/03/2007|09:04:03|P")}));
    EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString();
    delete frmMdi;
}

// Printed to the PDF device from the entry window and from the selection window, through the
// installation's print module: the print options, which propose another printer, name the folder where
// the PDFs of the run are then found, the whole of it in the entry's tip, and the device's own name goes
// to the run in its parameter file (the print module, finding no printer of a name it does not know,
// would print on its own default, here the PDF device too).
TEST_F(EjecucionConModuloReal, LasOpcionesNombranLaCarpetaDondeQuedanLosPdf) {
    // The program's own printers, as it sets them up at its start.
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ImpresorasConOficina> impresorasOficina;
    impresorasOficina->FijarCarpetaPdf(
        gestor_ficheros::BFG_FIC::strComponerRuta(programa::Globales().gstrCarpetaTrabajo, strU("PDF")));
    const QString strCarpeta = QDir::cleanPath(inst.strFichero("PDF"));
    for (const bool booVentana : {true, false}) {
        SCOPED_TRACE(booVentana ? "entry window" : "selection window");
        ASSERT_TRUE(QDir(strCarpeta).removeRecursively());
        QString strVisto;
        (*guion)->Actuar(Escribir("F_IMPRESORA", "Txt_0", strU("BILBAO")));
        (*guion)->Actuar(Mirar("F_IMPRESORA", [&](QDialog& p_dlg) {
            auto* cbo = p_dlg.findChild<QComboBox*>(strU("cboImpresoras"));
            ASSERT_TRUE(cbo);
            // First the default; the second run proposes the device the first one chose.
            if (booVentana) {
                EXPECT_EQ(cbo->currentText(), ImpresorasConOficina::kOficina);
            }
            const int intPdf = plataforma::intIndiceDispositivo(*cbo, plataforma::kImpresoraPdf);
            ASSERT_GE(intPdf, 0);
            cbo->setCurrentIndex(intPdf);
            strVisto = cbo->currentText();
            EXPECT_EQ(cbo->toolTip(), strCarpeta);
            if (booVentana) {
                EXPECT_TRUE(p_dlg.grab().save(QDir(strU(DIR_ARTEFACTOS)).filePath(strU("F_IMPRESORA_pdf.png"))));
            }
        }));
        (*guion)->Actuar(Pulsar("F_IMPRESORA", "cmd_0"));
        if (booVentana) {
            VentanaDeclaracion ven;
            ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion("11111111H", ven));
            QTest::mouseClick(ven.frm->findChild<QPushButton*>(strU("cmd_2")), Qt::LeftButton);
        } else {
            gestor_presentaciones::SeleccionFilas sel;
            for (const gestor_datos::FilaDatos* pFila : Seleccion())
                if (pFila->Item(strU("NIF"))->trimmed() == strU("11111111H")) sel.append(pFila);
            ASSERT_EQ(sel.size(), 1);
            bool booRefresh = false;
            EXPECT_TRUE(obj.booRealizarPresentacion(sel, strU("P"), booRefresh, objGes.get()));
            objGes->Cerrar();
        }
        EXPECT_EQ((*guion)->lngAccionesPendientes(), 0);
        EXPECT_EQ(registro->Count(), 0) << soporte_declarante::strCajas(*registro).toStdString()
                                        << bytLeer(strCopia("ZRMERR.TXT")).toStdString();
        // "PDF (…/PDF)": the end of the folder, as much as the list has room for.
        ASSERT_TRUE(strVisto.startsWith(strU("PDF (")) && strVisto.endsWith(u')')) << strVisto.toStdString();
        QString strParte = strVisto.mid(5, strVisto.size() - 6);
        if (strParte.startsWith(u'…')) strParte.remove(0, 1);
        EXPECT_TRUE(strParte.endsWith(strU("/PDF")) && strCarpeta.endsWith(strParte)) << strVisto.toStdString();
        // The run was given the device's name, and found its printer by it: the copies are in the folder.
        EXPECT_EQ(plataforma::strLeerIni(strCopia("ZRMPAR.TXT"), strU("Parametros"), strU("IMPRESORA"), strU("<none>"), 256),
                  plataforma::kImpresoraPdf);
        EXPECT_FALSE(QDir(strCarpeta).entryList({strU("*.pdf")}, QDir::Files).isEmpty());
    }
}
