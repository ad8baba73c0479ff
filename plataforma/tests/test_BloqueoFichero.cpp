#include "plataforma/BloqueoFichero.h"

#include "proceso_hijo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using plataforma::BloqueoFichero;
using plataforma::OpcionesBloqueo;
using Fallo = BloqueoFichero::Fallo;
using Modo = BloqueoFichero::Modo;
using pruebas_plataforma::lngEnHijo;

namespace {

int intPermisos(const QString& p_strRuta) {
    struct stat st = {};
    return ::stat(QFile::encodeName(p_strRuta).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

OpcionesBloqueo opcCrear() {
    OpcionesBloqueo opc;
    opc.booCrear = true;
    return opc;
}

class BloqueoFicheroPrueba : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const char* p_strNombre) const { return m_dir.filePath(QString::fromUtf8(p_strNombre)); }
    QTemporaryDir m_dir;
};

// Two locks on one file conflict unless both are shared, even when one process holds both: the lock
// belongs to the open file, not to the process. The first one's end lets the second in.
TEST_F(BloqueoFicheroPrueba, ConflictosEnUnMismoProceso) {
    struct Caso {
        Modo primero;
        Modo segundo;
        bool booConflicto;
    };
    const Caso kCasos[] = {
        {Modo::Compartido, Modo::Compartido, false},
        {Modo::Compartido, Modo::Exclusivo, true},
        {Modo::Exclusivo, Modo::Compartido, true},
        {Modo::Exclusivo, Modo::Exclusivo, true},
    };
    const QString strFichero = strRuta("base.lck");
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.primero) << "/" << static_cast<int>(c.segundo));
        BloqueoFichero segundo;
        {
            BloqueoFichero primero;
            ASSERT_TRUE(primero.booTomar(strFichero, c.primero, opcCrear()));
            EXPECT_EQ(segundo.booTomar(strFichero, c.segundo, opcCrear()), !c.booConflicto);
            EXPECT_EQ(segundo.fallo(), c.booConflicto ? Fallo::Ocupado : Fallo::Ninguno);
            EXPECT_EQ(segundo.booTomado(), !c.booConflicto);
        }
        if (c.booConflicto) {
            EXPECT_TRUE(segundo.booTomar(strFichero, c.segundo));
        }
        // And another process is kept out alike.
        const int lngHijo = lngEnHijo([&] {
            BloqueoFichero otro;
            return otro.booTomar(strFichero, Modo::Exclusivo) ? 100 : static_cast<int>(otro.fallo());
        });
        EXPECT_EQ(lngHijo, static_cast<int>(Fallo::Ocupado));
    }
}

TEST_F(BloqueoFicheroPrueba, AperturaSegunOpciones) {
    BloqueoFichero bloqueo;
    // Without creating, a missing file is told apart from one that cannot be opened.
    EXPECT_FALSE(bloqueo.booTomar(strRuta("falta"), Modo::Exclusivo));
    EXPECT_EQ(bloqueo.fallo(), Fallo::NoExiste);
    EXPECT_FALSE(QFileInfo::exists(strRuta("falta")));
    // Creating in a missing folder cannot be done: that is no missing lock file.
    EXPECT_FALSE(bloqueo.booTomar(strRuta("no_hay/base.lck"), Modo::Compartido, opcCrear()));
    EXPECT_EQ(bloqueo.fallo(), Fallo::NoSeAbre);
    EXPECT_FALSE(bloqueo.strErrorSistema().isEmpty());

    const mode_t intMascara = ::umask(022);
    OpcionesBloqueo opc = opcCrear();
    ASSERT_TRUE(bloqueo.booTomar(strRuta("privado"), Modo::Exclusivo, opc));
    opc.intPermisos = 0666;
    BloqueoFichero comun;
    ASSERT_TRUE(comun.booTomar(strRuta("comun"), Modo::Compartido, opc));
    ::umask(intMascara);
    EXPECT_EQ(intPermisos(strRuta("privado")), 0600);
    EXPECT_EQ(intPermisos(strRuta("comun")), 0644);
    EXPECT_EQ(comun.fallo(), Fallo::Ninguno);
    EXPECT_TRUE(comun.strErrorSistema().isEmpty());

    // A link at the name is followed unless it is refused.
    ASSERT_TRUE(QFile::link(strRuta("destino"), strRuta("enlace")));
    opc = opcCrear();
    opc.booSinEnlaces = true;
    EXPECT_FALSE(bloqueo.booTomar(strRuta("enlace"), Modo::Exclusivo, opc));
    EXPECT_EQ(bloqueo.fallo(), Fallo::NoSeAbre);
    EXPECT_FALSE(QFileInfo::exists(strRuta("destino")));
    EXPECT_TRUE(bloqueo.booTomar(strRuta("enlace"), Modo::Exclusivo, opcCrear()));
    EXPECT_TRUE(QFileInfo::exists(strRuta("destino")));
}

// A shared lock needs only reading: a file the user cannot write still takes one, not an exclusive one.
TEST_F(BloqueoFicheroPrueba, CompartidoSobreFicheroSinEscritura) {
    const QString strFichero = strRuta("ajeno.lck");
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, {}));
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(strFichero).constData(), 0444), 0);
    // Root writes anywhere, so the child gives up its rights before it tries.
    const int lngResultado = lngEnHijo([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 90;
        BloqueoFichero bloqueo;
        if (!bloqueo.booTomar(strFichero, Modo::Compartido, opcCrear())) return 91;
        BloqueoFichero exclusivo;
        if (exclusivo.booTomar(strFichero, Modo::Exclusivo, opcCrear())) return 92;
        if (exclusivo.fallo() != Fallo::NoSeAbre) return 93;
        // Opened for reading only, it cannot become exclusive either.
        if (bloqueo.booHacerExclusivo() || !bloqueo.booTomado()) return 94;
        return 0;
    });
    EXPECT_EQ(lngResultado, 0);
}

// A shared lock becomes exclusive only once nobody else holds one; a refusal keeps it shared.
TEST_F(BloqueoFicheroPrueba, HacerExclusivoSinOtrosTitulares) {
    const QString strFichero = strRuta("mejora.lck");
    BloqueoFichero primero;
    BloqueoFichero segundo;
    BloqueoFichero tercero;
    EXPECT_FALSE(primero.booHacerExclusivo());
    ASSERT_TRUE(primero.booTomar(strFichero, Modo::Compartido, opcCrear()));
    ASSERT_TRUE(segundo.booTomar(strFichero, Modo::Compartido));
    EXPECT_FALSE(primero.booHacerExclusivo());
    segundo.Soltar();
    EXPECT_FALSE(tercero.booTomar(strFichero, Modo::Exclusivo));
    EXPECT_TRUE(tercero.booTomar(strFichero, Modo::Compartido));
    tercero.Soltar();
    EXPECT_TRUE(primero.booHacerExclusivo());
    EXPECT_FALSE(tercero.booTomar(strFichero, Modo::Compartido));
    EXPECT_EQ(tercero.fallo(), Fallo::Ocupado);
    // An exclusive lock stays exclusive.
    EXPECT_TRUE(primero.booHacerExclusivo());
    primero.Soltar();
    EXPECT_TRUE(tercero.booTomar(strFichero, Modo::Exclusivo));
}

// The moved-to object holds the lock; the moved-from one holds nothing and lets nothing go.
TEST_F(BloqueoFicheroPrueba, SeMueveConSuBloqueo) {
    const QString strFichero = strRuta("movido");
    BloqueoFichero origen;
    ASSERT_TRUE(origen.booTomar(strFichero, Modo::Exclusivo, opcCrear()));
    BloqueoFichero destino(std::move(origen));
    EXPECT_FALSE(origen.booTomado());
    EXPECT_TRUE(destino.booTomado());
    EXPECT_EQ(destino.strRuta(), strFichero);
    origen.Soltar();
    BloqueoFichero intruso;
    EXPECT_FALSE(intruso.booTomar(strFichero, Modo::Compartido));

    // Moving onto a held lock lets that one go first.
    BloqueoFichero otro;
    ASSERT_TRUE(otro.booTomar(strRuta("otro"), Modo::Exclusivo, opcCrear()));
    otro = std::move(destino);
    EXPECT_TRUE(intruso.booTomar(strRuta("otro"), Modo::Exclusivo));
    intruso.Soltar();
    EXPECT_FALSE(intruso.booTomar(strFichero, Modo::Compartido));
    otro.Soltar();
    EXPECT_TRUE(intruso.booTomar(strFichero, Modo::Exclusivo));
}

// The name is deleted only while it still leads to the locked file; after that the name is free for
// a new file, which another holder can lock while the first still holds the old one.
TEST_F(BloqueoFicheroPrueba, BorrarSoloElFicheroBloqueado) {
    const QString strFichero = strRuta("puesto.lck");
    BloqueoFichero bloqueo;
    ASSERT_TRUE(bloqueo.booTomar(strFichero, Modo::Exclusivo, opcCrear()));
    EXPECT_TRUE(bloqueo.booSigueEnSuRuta());

    // Another file put at the name is not ours.
    ASSERT_TRUE(QFile::rename(strFichero, strRuta("apartado")));
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, "otro"));
    EXPECT_FALSE(bloqueo.booSigueEnSuRuta());
    EXPECT_FALSE(bloqueo.booBorrarFichero());
    EXPECT_TRUE(QFileInfo::exists(strFichero));
    ASSERT_TRUE(QFile::remove(strFichero));
    ASSERT_TRUE(QFile::rename(strRuta("apartado"), strFichero));

    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, "restos"));
    EXPECT_TRUE(bloqueo.booVaciar());
    EXPECT_EQ(QFileInfo(strFichero).size(), 0);
    EXPECT_TRUE(bloqueo.booBorrarFichero());
    EXPECT_FALSE(QFileInfo::exists(strFichero));
    EXPECT_TRUE(bloqueo.booTomado());
    EXPECT_FALSE(bloqueo.booSigueEnSuRuta());

    BloqueoFichero nuevo;
    EXPECT_TRUE(nuevo.booTomar(strFichero, Modo::Exclusivo, opcCrear()));
    EXPECT_TRUE(nuevo.booSigueEnSuRuta());
}

}  // namespace
