#pragma once

// What the backup tests share: a working folder with a copy of the build's data database filled with
// filers, the manager set up as the main window sets it, the user's steps in the backup windows, an
// outside reader of the backup file written from its layout tables, and StormLib's explode.

#include "gestor_copias/clsGestorCopiaSeguridad.h"

#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/BaseSqlite.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

extern "C" {
unsigned int explode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param);
}

namespace soporte_copias {

// StormLib's explode; false when it does not return 0.
inline bool booExplodeStorm(const QByteArray& p_byt, QByteArray* p_bytSalida) {
    struct Flujo {
        const QByteArray* entrada;
        qsizetype pos = 0;
        QByteArray salida;
    } f{&p_byt, 0, {}};
    auto leer = [](char* p_buf, unsigned int* p_size, void* p_param) -> unsigned int {
        auto* pf = static_cast<Flujo*>(p_param);
        const qsizetype n = std::min<qsizetype>(*p_size, pf->entrada->size() - pf->pos);
        std::memcpy(p_buf, pf->entrada->constData() + pf->pos, static_cast<std::size_t>(n));
        pf->pos += n;
        return static_cast<unsigned int>(n);
    };
    auto escribir = [](char* p_buf, unsigned int* p_size, void* p_param) {
        static_cast<Flujo*>(p_param)->salida.append(p_buf, *p_size);
    };
    std::vector<std::max_align_t> trabajo((1 << 20) / sizeof(std::max_align_t));
    const unsigned int intRes = explode(leer, escribir, reinterpret_cast<char*>(trabajo.data()), &f);
    *p_bytSalida = f.salida;
    return intRes == 0;
}

// The backup file as its layout tables describe it, read without the library's reader.
struct EntradaLeida {
    QByteArray bytSubRuta, bytNombre, bytTamComp, bytTamOrig;
    qint64 lngComp = 0, lngOrig = 0, lngInicio = 0;
};
struct CopiaLeida {
    QByteArray bytLargo, bytClave, bytFecha, bytHora, bytComentario, bytEntradas;
    qint64 lngLargo = 0;
    QList<EntradaLeida> lstEntradas;
    bool booFinesLinea = true;
    bool booTamanoCuadra = false;
};
inline CopiaLeida copLeer(const QByteArray& p_byt) {
    CopiaLeida c;
    c.bytLargo = p_byt.mid(0, 10);
    c.bytClave = p_byt.mid(10, 40);
    c.bytFecha = p_byt.mid(50, 12);
    c.bytHora = p_byt.mid(62, 10);
    c.bytComentario = p_byt.mid(72, 40);
    c.bytEntradas = p_byt.mid(112, 6);
    c.booFinesLinea = p_byt.mid(118, 2) == QByteArrayLiteral("\r\n");
    c.lngLargo = c.bytLargo.trimmed().toLongLong();
    const int intN = c.bytEntradas.trimmed().toInt();
    qint64 lngBlob = c.lngLargo;
    for (int i = 0; i < intN; ++i) {
        const QByteArray lin = p_byt.mid(120 + 65 * i, 65);
        EntradaLeida e{lin.mid(0, 30), lin.mid(30, 15), lin.mid(45, 9), lin.mid(54, 9)};
        c.booFinesLinea = c.booFinesLinea && lin.mid(63, 2) == QByteArrayLiteral("\r\n");
        e.lngComp = e.bytTamComp.trimmed().toLongLong();
        e.lngOrig = e.bytTamOrig.trimmed().toLongLong();
        e.lngInicio = lngBlob;
        lngBlob += e.lngComp;
        c.lstEntradas.append(e);
    }
    c.booTamanoCuadra = lngBlob == p_byt.size();
    return c;
}

// A working folder of its own with the data database of the build, n filers with four returns each.
class EntornoCopias {
public:
    EntornoCopias() {
        QDir(m_dir.path()).mkpath(QStringLiteral("trabajo"));
        QDir(m_dir.path()).mkpath(QStringLiteral("copias"));
        QFile::copy(QStringLiteral(BASE_DATOS), strBD());
        QFile::setPermissions(strBD(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }
    QString strTrabajo() const { return m_dir.filePath(QStringLiteral("trabajo")); }
    QString strCopias() const { return m_dir.filePath(QStringLiteral("copias")); }
    QString strBD() const { return m_dir.filePath(QStringLiteral("trabajo/QH582W05.MDB")); }
    QString strIni() const { return m_dir.filePath(QStringLiteral("QH582_2005.ini")); }

    // Filers "F0001" .. with returns whose totals are 1000,50 x (i + 1), living in the towns given in
    // turn (BILBAO when none is).
    static bool booLlenar(const QString& p_strBD, int p_intDeclarantes, int p_intInicio = 0,
                          const QStringList& p_lstMunicipios = {}) {
        plataforma::ConexionSqlite dtb;
        if (!dtb.booAbrir(p_strBD) || !dtb.booComenzar()) return false;
        plataforma::SentenciaSqlite senP, senD, senR;
        if (!dtb.booPreparar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES (?1, ?2, ?3)"), &senP) ||
            !dtb.booPreparar(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES (?1)"), &senD) ||
            !dtb.booPreparar(QStringLiteral("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR, GP10_TOTAL) "
                                            "VALUES (?1, 2006, ?2, ?3, ?4)"),
                             &senR))
            return false;
        for (int i = p_intInicio; i < p_intInicio + p_intDeclarantes; ++i) {
            const QString strNif = QStringLiteral("F%1").arg(i, 7, 10, QChar(u'0'));
            senP.booReiniciar();
            senP.booEnlazarTexto(1, strNif);
            senP.booEnlazarTexto(2, QStringLiteral("DECLARANTE %1").arg(i));
            senP.booEnlazarTexto(3, p_lstMunicipios.isEmpty() ? QStringLiteral("BILBAO")
                                                               : p_lstMunicipios[(i - p_intInicio) % p_lstMunicipios.size()]);
            if (senP.resPaso() != plataforma::ResultadoPaso::Fin) return false;
            senD.booReiniciar();
            senD.booEnlazarTexto(1, strNif);
            if (senD.resPaso() != plataforma::ResultadoPaso::Fin) return false;
            for (int t = 1; t <= 4; ++t) {
                senR.booReiniciar();
                senR.booEnlazarTexto(1, strNif);
                senR.booEnlazarTexto(2, QStringLiteral("%1T").arg(t));
                senR.booEnlazarEntero(3, qint64(i) * 4 + t);
                senR.booEnlazarReal(4, t == 1 ? 1000.5 * (i + 1) : 0.0);
                if (senR.resPaso() != plataforma::ResultadoPaso::Fin) return false;
            }
        }
        return dtb.booConfirmar();
    }

    // The manager as the main window sets it for a backup or a restore.
    void Preparar(gestor_copias::clsGestorCopiaSeguridad& p_obj, const QString& p_strIdioma = QStringLiteral("C")) const {
        p_obj.strIdioma = p_strIdioma;
        p_obj.strClave = QStringLiteral("COP_582_2006");
        p_obj.strModelo = QStringLiteral("582");
        p_obj.intEjercicio = 2006;
        p_obj.strCarpetaTrabajo = strTrabajo();
        p_obj.strCarpetaSeleccionArchivos = strCopias();
        p_obj.strBDLectura = QStringLiteral(BASE_REFERENCIA);
        p_obj.strFIni = strIni();
        p_obj.colConsultas << QStringLiteral("RESUMEN_DECLARANTES");
        for (const auto& [strTabla, booDatos] : {std::pair{"T_VERSION", false}, {"T_DESTINOS", false}, {"PERSONAS", true},
                                                 {"DECLARANTES", true}, {"DECLARACION 582", true}, {"MARCAS_IMPORTACION", true}})
            p_obj.objConversorBD().booAgregarTabla(QString::fromLatin1(strTabla), booDatos);
        p_obj.booAgregarFichero(QString(), QStringLiteral("QH582W05.MDB"));
    }

    QTemporaryDir m_dir;
};

// A system temporary folder of the case's own, so that its private folders are seen apart from those of
// cases running beside it.
class TemporalPropio {
public:
    TemporalPropio() : m_entorno("TMPDIR", m_dir.path()) {}
    QString strRuta() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    EntornoEnUso m_entorno;
};

// Every temporary folder of a backup command in the system's temporary folder.
inline QStringList lstCarpetasPrivadas() {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("ZRM_CS_*")}, QDir::Dirs | QDir::Hidden);
}
// What a folder holds besides its own database.
inline QStringList lstSobrantes(const QString& p_strCarpeta) {
    QStringList lst = QDir(p_strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    lst.removeAll(QStringLiteral("QH582W05.MDB"));
    return lst;
}

// The user's steps in the save dialog: a name typed, then accept.
inline plataforma::AccionVentana GuardarComo(const QString& p_strNombre) {
    return [p_strNombre](QDialog& p_dlg) {
        acciones_ventanas::Escribir("F_GUARDAR", "txtArchivo", p_strNombre)(p_dlg);
        acciones_ventanas::Pulsar("F_GUARDAR", "Cmd_0")(p_dlg);
    };
}
// A click on a file of the open dialog's list, then accept.
inline plataforma::AccionVentana Elegir(const QString& p_strNombre) {
    return [p_strNombre](QDialog& p_dlg) {
        if (!acciones_ventanas::booEnVentana(p_dlg, "F_ELEGIR")) return;
        auto* pLista = p_dlg.findChild<QListWidget*>(QStringLiteral("Archivo"));
        ASSERT_TRUE(pLista);
        const QList<QListWidgetItem*> lst = pLista->findItems(p_strNombre, Qt::MatchExactly);
        ASSERT_EQ(lst.size(), 1) << p_strNombre.toStdString();
        const QRect rct = pLista->visualItemRect(lst.first());
        QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, rct.center());
        acciones_ventanas::Pulsar("F_ELEGIR", "Cmd_0")(p_dlg);
    };
}

}  // namespace soporte_copias
