// The services the filing callback calls: the name of the electronic-filing file, the payment boxes and
// the start of the print module.
#include "gestor_presentaciones/clsGesMSG.h"
#include "gestor_presentaciones/clsGesPresentacion.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using gestor_presentaciones::clsGesPresentacion;
using soporte_pruebas::strU;

namespace {

// Leaves an empty file, closed when f goes out of scope. A failed ASSERT here returns from this
// helper only, so the calling test is marked as failed but goes on.
void Tocar(const QString& p_strRuta) {
    QFile f(p_strRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(NombreFicheroInternet, TablaDeCasos) {
    QTemporaryDir dir;
    const QString strRuta = dir.path();
    // Numbers 1 and 2 are taken on disk, so the next numbered name for 2006, T, 02 has to be
    // 000003.
    Tocar(QDir(strRuta).filePath("2006T02cE000001.582"));
    Tocar(QDir(strRuta).filePath("2006T02cE000002.582"));
    // A year out of range takes the platform clock's, which is not the machine's.
    plataforma::RelojFijoEnUso reloj{QDateTime(QDate(2007, 3, 5), QTime(9, 0, 0))};
    const QString strAnio = QStringLiteral("2007");
    struct Caso {
        qint16 intEjercicio;
        const char* szPeriodicidad;
        qint16 intPeriodo;
        qint32 lngDeclaraciones;
        const char* szNif;
        QString strNombre;
        QString strAviso;  // empty: no box
    };
    // A name is year, periodicity, two-digit period, then "i" and the NIF without its letter for
    // one declaration, or "cE" and the next free number for 5 or 0. So 2006, " t ", 2, 1, "
    // 12345678z " gives 2006T02i12345678. Period 3 with "A" becomes 00 with no box, while 3 with
    // "S" becomes 00 with one; the unknown "Q" turns into X and keeps its period 07.
    const Caso casos[] = {
        {2006, " t ", 2, 1, " 12345678z ", "2006T02i12345678.582", ""},
        {2006, "T", 2, 5, "12345678Z", "2006T02cE000003.582", ""},
        {2006, "T", 2, 0, "12345678Z", "2006T02cE000003.582", ""},
        {2006, "A", 3, 1, "1234", "2006A00i1234.582", ""},
        {2006, "M", 12, 1, "1234", "2006M12i1234.582", ""},
        {2006, "Q", 7, 1, "1234", "2006X07i1234.582", "Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"},
        {2006, "S", 13, 1, "1234", "2006S00i1234.582", QString::fromUtf8("Número de periodo erróneo '13' se asume 0")},
        {2006, "T", 0, 1, "1234", "2006T00i1234.582",
         QString::fromUtf8("Número de periodo erróneo '0' para una periodicidad 'T'.(Se asume 0).")},
        {2006, "S", 3, 1, "1234", "2006S00i1234.582",
         QString::fromUtf8("Número de periodo erróneo '3' para una periodicidad 'S'.(Se asume 0).")},
        {-1, "T", 1, 1, "1234", strAnio + "T01i1234.582", "Ejercicio incorrecto '-1' se asume '" + strAnio + "'"},
    };
    clsGesPresentacion obj;
    for (const Caso& c : casos) {
        // A new record for each row, so the count below belongs to that row alone although obj is
        // shared by them all.
        plataforma::RegistroMensajesEnUso registro;
        // The extension goes in with blanks around it and must come out as plain ".582".
        const QString strNombre = obj.strNombreFicheroInternet(c.intEjercicio, strU(c.szPeriodicidad), c.intPeriodo,
                                                               c.lngDeclaraciones, strU(c.szNif), " 582 ", strRuta);
        EXPECT_EQ(strNombre, gestor_ficheros::BFG_FIC::strComponerRuta(strRuta, c.strNombre)) << c.strNombre.toStdString();
        if (c.strAviso.isEmpty()) {
            EXPECT_EQ(registro->Count(), 0) << c.strNombre.toStdString();
        } else {
            // Ultimo is read only once a box is known to exist; a failure here ends the whole
            // table.
            ASSERT_EQ(registro->Count(), 1) << c.strNombre.toStdString();
            EXPECT_EQ(registro->Ultimo().strTexto, c.strAviso);
            EXPECT_EQ(registro->Ultimo().strTitulo, "XJ05_GesPre");
            EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::Aceptar);
        }
    }
}

TEST(NombreFicheroInternet, CarpetaLlenaNoDaNombre) {
    QTemporaryDir dir;
    // Takes every number from 000001 to 004999, padded to six digits as the numbered names are.
    for (int i = 1; i < 5000; ++i) Tocar(QDir(dir.path()).filePath(QStringLiteral("2006T02cE%1.582").arg(i, 6, 10, QLatin1Char('0'))));
    plataforma::RegistroMensajesEnUso registro;
    clsGesPresentacion obj;
    // Two declarations ask for a numbered name, which carries no NIF, so an empty one will do.
    // With no number left the result is an empty string and one box that names the folder.
    EXPECT_EQ(obj.strNombreFicheroInternet(2006, "T", 2, 2, QString(), "582", dir.path()), QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_TRUE(registro->Ultimo().strTexto.contains(dir.path()));
}

// The payment boxes over a catalogue of two texts.
class MensajesPago : public ::testing::Test {
protected:
    void SetUp() override {
        gestor_presentaciones::ColeccionMensajes col;
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // others follow it in plain braces.
        for (const auto& [szCodigo, szTexto] :
             {std::pair{"M_MENTITULO", "Forma de pago"}, {"M_MENSAJE1", "Domiciliadas: "}, {"M_MENSAJE2", "Carta de pago: "},
              {"M_MENTITULO2", "Cambiar forma de pago"}, {"M_MENSAJE3", "Sin importe"}}) {
            gestor_presentaciones::MensajeCatalogo m;
            // The same text goes in under both languages, so the expected boxes do not depend on
            // which one the catalogue is using.
            m.Add(strU(szTexto), "C");
            m.Add(strU(szTexto), "E");
            col.Add(m, strU(szCodigo));
        }
        m_obj.objGestorMensajes()->colMensajes(col);
    }
    clsGesPresentacion m_obj;
};

TEST_F(MensajesPago, DomiciliacionYCartaDePago) {
    plataforma::RegistroMensajesEnUso registro;
    QWidget frm;
    frm.show();
    // Starts as true so that the false expected below proves the call writes it, even when both
    // counts are 0 and no box is shown.
    bool booCancelado = true;
    m_obj.MostrarMensajeDomiciliacionCartaPago(0, 0, booCancelado, &frm);
    EXPECT_FALSE(booCancelado);
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_TRUE(frm.isVisible());

    // A count of 0 drops its line, but the line break after the first text stays.
    m_obj.MostrarMensajeDomiciliacionCartaPago(3, 0, booCancelado, &frm);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, "Domiciliadas: 3\r\n");
    EXPECT_EQ(registro->Ultimo().strTitulo, "Forma de pago");
    EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::AceptarCancelar);
    EXPECT_FALSE(booCancelado);

    // The reply has to be set before the call, because the box is answered inside it.
    registro->Responder(plataforma::Respuesta::Cancelar);
    m_obj.MostrarMensajeDomiciliacionCartaPago(1, 2, booCancelado, &frm);
    EXPECT_EQ(registro->Ultimo().strTexto, "Domiciliadas: 1\r\nCarta de pago: 2");
    EXPECT_TRUE(booCancelado);
    EXPECT_TRUE(frm.isVisible());
}

TEST_F(MensajesPago, SinOpcionDeCambio) {
    plataforma::RegistroMensajesEnUso registro;
    // The code is found despite its blanks, and the title comes from M_MENTITULO2, not from the
    // M_MENTITULO of the other box.
    m_obj.MostrarMensajeSinOpcionCambioFP(" M_MENSAJE3 ");
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, "Sin importe");
    EXPECT_EQ(registro->Ultimo().strTitulo, "Cambiar forma de pago");
}

TEST(LlamarModuloImpresion, EsperaAQueTermine) {
    QTemporaryDir dir;
    const QString strGuion = QDir(dir.path()).filePath("modulo.sh");
    // The script writes its own path, $0, to a temporary name and renames it to $1 at the end, so
    // the output exists only when complete. The sleep makes a call that returned early show up as
    // a missing file.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strGuion, "sleep 0.3\nprintf '%s' \"$0\" > \"$1.tmp\"\nmv \"$1.tmp\" \"$1\"\n"));
    // The blanks in the name check that an argument reaches the program whole, not split in two.
    const QString strSalida = QDir(dir.path()).filePath("hecho con blancos.txt");
    plataforma::RegistroMensajesEnUso registro;
    clsGesPresentacion obj;
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_TRUE(obj.booLlamarModuloImpresion("/bin/sh", {strGuion, strSalida}));
    // Somewhat under the 300 ms of the sleep, to leave room for timer precision.
    EXPECT_GE(reloj.elapsed(), 250);
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strSalida), strGuion.toUtf8());
    EXPECT_EQ(registro->Count(), 0);

    // A program that does not exist gives false and a single box; the record was still empty
    // before this call, so the list holds just that title.
    EXPECT_FALSE(obj.booLlamarModuloImpresion(QDir(dir.path()).filePath("NOESTA.exe"), {"a", "b"}));
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList{"booLanzarProceso"});
}
