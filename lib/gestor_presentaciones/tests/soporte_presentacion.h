#pragma once

// The filing manager's test fixture: copies of the built reference and data databases in a folder of
// the test's own, returns added to the data copy, a manager set up as the main window's command sets
// it, and a filing callback that records what the selection window hands it.

#include "gestor_presentaciones/IPresentacion.h"
#include "gestor_presentaciones/clsGesPresentacion.h"

#include "plataforma/BaseSqlite.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace soporte_presentacion {

// One return of the fixture: the filer's NIF and name, year, period, and the amounts as stored.
struct Declaracion {
    QString strNif;
    QString strNombre;
    int intEjercicio = 2006;
    QString strPeriodo = QStringLiteral("1T");
    QString strTotal = QStringLiteral("100");
    QString strRecargo = QStringLiteral("0");
    QString strDemora = QStringLiteral("0");
    QString strEntidad = QStringLiteral("2095");
};

class CarpetaPresentacion {
public:
    CarpetaPresentacion() {
        EXPECT_TRUE(m_dir.isValid());
        EXPECT_TRUE(QFile::copy(QStringLiteral(BASE_REFERENCIA), strReferencia()));
        EXPECT_TRUE(QFile::copy(QStringLiteral(BASE_DATOS), strDatos()));
        QFile::setPermissions(strReferencia(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(strDatos(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString strReferencia() const { return m_dir.filePath(QStringLiteral("QH582R05.MDB")); }
    QString strDatos() const { return m_dir.filePath(QStringLiteral("QH582W05.MDB")); }
    QString strIni() const { return m_dir.filePath(QStringLiteral("QH582_2005.INI")); }
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }

    // Runs statements on a copy; each must succeed.
    static void Ejecutar(const QString& p_strBase, const QStringList& p_lstSql) {
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(p_strBase));
        for (const QString& strSql : p_lstSql) ASSERT_TRUE(con.booEjecutar(strSql)) << strSql.toStdString() << con.strError().toStdString();
    }
    void EjecutarReferencia(const QStringList& p_lstSql) const { Ejecutar(strReferencia(), p_lstSql); }

    // Adds the returns to the data copy, numbered from 1 in order; a filer is added once.
    void AgregarDeclaraciones(const QList<Declaracion>& p_lstDeclaraciones) {
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(strDatos()));
        ASSERT_TRUE(con.booComenzar());
        for (const Declaracion& d : p_lstDeclaraciones) {
            const QString strNif = strLiteral(d.strNif);
            con.booEjecutar(QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES (%1, %2)")
                                .arg(strNif, strLiteral(d.strNombre)));
            con.booEjecutar(QStringLiteral("INSERT OR IGNORE INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) "
                                           "VALUES (%1, %2, '0001', '81', '0123456789')")
                                .arg(strNif, strLiteral(d.strEntidad)));
            ASSERT_TRUE(con.booEjecutar(
                QStringLiteral("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR, GP10_TOTAL, GP10_RECARGO, "
                               "GP10_DEMORA) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(strNif, QString::number(d.intEjercicio), strLiteral(d.strPeriodo), QString::number(++m_lngContador),
                         d.strTotal, d.strRecargo, d.strDemora)))
                << con.strError().toStdString();
        }
        ASSERT_TRUE(con.booConfirmar());
    }

    // The manager as the main window's command sets it up, before the configuration load.
    void Preparar(gestor_presentaciones::clsGesPresentacion& p_obj, const QString& p_strIdioma = QStringLiteral("C")) const {
        p_obj.strIdioma(p_strIdioma);
        p_obj.strBD(strDatos());
        p_obj.strCaption(QStringLiteral("Impresión y presentación por Internet de declaraciones"));
        p_obj.strConsulta(QStringLiteral("LST03"));
        p_obj.strFicConfiguracion(strIni());
        p_obj.booExclusivo(false);
        p_obj.booHabilitarFormaPago(true);
    }

    static QString strLiteral(const QString& p_str) {
        QString str = p_str;
        str.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + str + QLatin1Char('\'');
    }

private:
    QTemporaryDir m_dir;
    qint32 m_lngContador = 0;
};

// The filing callback of the tests: it records each call with the NIFs of the rows it was handed and
// answers as the test says; a test's step may run inside the run.
class PresentacionRegistro : public gestor_presentaciones::IPresentacion {
public:
    struct Llamada {
        QString strMiembro;
        QString strTipo;
        QStringList lstNifs;
    };

    QString strIdioma() const override { return m_strIdioma; }
    void strIdioma(const QString& p_str) override { m_strIdioma = p_str; }
    bool booZarviNetMostrado() const override { return m_booZarviNet; }
    void booZarviNetMostrado(bool p_boo) override { m_booZarviNet = p_boo; }

    bool booValidarSeleccion(const gestor_presentaciones::SeleccionFilas& p_Datos, const QString& p_strTipo,
                             QStringList& p_colErrores) override {
        lstLlamadas.append({QStringLiteral("booValidarSeleccion"), p_strTipo, lstNifs(p_Datos)});
        if (!booValidar && !strErrorValidacion.isEmpty()) p_colErrores << strErrorValidacion;
        return booValidar;
    }
    bool booRealizarPresentacion(const gestor_presentaciones::SeleccionFilas& p_Datos, const QString& p_strTipo,
                                 bool& p_booRefresh, gestor_presentaciones::clsGesPresentacion*) override {
        lstLlamadas.append({QStringLiteral("booRealizarPresentacion"), p_strTipo, lstNifs(p_Datos)});
        if (fnDuranteRun) fnDuranteRun();
        p_booRefresh = booRefresh;
        return booRealizar;
    }
    bool booModificarFormaPago(gestor_presentaciones::clsGesPresentacion*, const gestor_datos::FilaDatos& p_Datos) override {
        const QString* p = p_Datos.Item(QStringLiteral("NIF"));
        lstLlamadas.append({QStringLiteral("booModificarFormaPago"), QString(), {p ? *p : QString()}});
        return booModificar;
    }

    QStringList lstMiembros() const {
        QStringList lst;
        for (const Llamada& l : lstLlamadas) lst << l.strMiembro;
        return lst;
    }

    bool booValidar = true;
    QString strErrorValidacion = QStringLiteral("Selección no válida");
    bool booRealizar = true;
    bool booRefresh = false;
    bool booModificar = false;
    std::function<void()> fnDuranteRun;
    QList<Llamada> lstLlamadas;

private:
    static QStringList lstNifs(const gestor_presentaciones::SeleccionFilas& p_Datos) {
        QStringList lst;
        for (const gestor_datos::FilaDatos* p : p_Datos) {
            const QString* pNif = p->Item(QStringLiteral("NIF"));
            lst << (pNif ? *pNif : QString());
        }
        return lst;
    }

    QString m_strIdioma = QStringLiteral("C");
    bool m_booZarviNet = false;
};

}  // namespace soporte_presentacion
