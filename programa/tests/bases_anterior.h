#pragma once

// Last year's data databases for the import tests, made from the shipped empty data database (copied,
// then changed by SQL), and the registry of installed help programs that points at them.

#include "plataforma/BaseSqlite.h"
#include "plataforma/Ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace bases_anterior {

// Two filers, each a person with its filer row, every column given.
inline const char* const kFilas =
    "INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, PORTAL, LETRA, ESCALERA, PISO, MANO, MUNICIPIO, PROVINCIA, "
    "PRO_COD, CP, TELEFONO) VALUES "
    "('11111111H', 'ANA PEREZ', 'CL', 'MAYOR', '1', 'A', 'B', '3', 'IZ', 'BILBAO', 'BIZKAIA', 48, '48001', "
    "'944000001'),"
    "('22222222J', 'LUIS GIL', 'AV', 'SOL', '22', 'C', 'D', '5', 'DR', 'IRUN', 'GIPUZKOA', 20, '20301', '943000002');"
    "INSERT INTO DECLARANTES (NIF, ACTIVIDAD, EPIGRAFE, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES "
    "('11111111H', 'COMERCIO', 651, '2095', '0001', '12', '1234567890'),"
    "('22222222J', 'HOSTELERIA', 671, '3035', '0002', '34', '0987654321');";

// The rows above as the data database holds them after a copy.
inline QStringList lstPersonasEsperadas() {
    return {QStringLiteral("11111111H|ANA PEREZ|CL|MAYOR|1|A|B|3|IZ|BILBAO|BIZKAIA|48|48001|944000001"),
            QStringLiteral("22222222J|LUIS GIL|AV|SOL|22|C|D|5|DR|IRUN|GIPUZKOA|20|20301|943000002")};
}
inline QStringList lstDeclarantesEsperados() {
    return {QStringLiteral("11111111H|COMERCIO|651|2095|0001|12|1234567890"),
            QStringLiteral("22222222J|HOSTELERIA|671|3035|0002|34|0987654321")};
}

// Both tables with their columns in the reverse order of the data database's.
inline const char* const kColumnasInvertidas =
    "DROP TABLE DECLARANTES; DROP TABLE PERSONAS;"
    "CREATE TABLE PERSONAS (TELEFONO TEXT(12) COLLATE NOCASE, CP TEXT(5) COLLATE NOCASE, PRO_COD INTEGER, "
    "PROVINCIA TEXT(25) COLLATE NOCASE, MUNICIPIO TEXT(30) COLLATE NOCASE, MANO TEXT(2) COLLATE NOCASE, "
    "PISO TEXT(2) COLLATE NOCASE, ESCALERA TEXT(2) COLLATE NOCASE, LETRA TEXT(2) COLLATE NOCASE, "
    "PORTAL TEXT(5) COLLATE NOCASE, CALLE TEXT(40) COLLATE NOCASE, SIGLAS TEXT(2) COLLATE NOCASE, "
    "NOMBRE TEXT(40) COLLATE NOCASE, NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY);"
    "CREATE TABLE DECLARANTES (CUENTA TEXT(10) COLLATE NOCASE, DC TEXT(2) COLLATE NOCASE, "
    "SUCURSAL TEXT(4) COLLATE NOCASE, ENTIDAD TEXT(4) COLLATE NOCASE, EPIGRAFE INTEGER, "
    "ACTIVIDAD TEXT(40) COLLATE NOCASE, NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY "
    "REFERENCES PERSONAS (NIF) ON UPDATE CASCADE ON DELETE CASCADE);";

inline bool booEjecutar(const QString& p_strBase, const QString& p_strSql) {
    plataforma::ConexionSqlite con;
    const bool booBien = con.booAbrir(p_strBase) && con.booEjecutar(p_strSql);
    EXPECT_TRUE(booBien) << con.strError().toStdString();
    return booBien;
}

// A copy of the empty data database at p_strRuta (its folder made), changed by p_strSql.
inline bool booCrearBase(const QString& p_strVacia, const QString& p_strRuta, const QString& p_strSql) {
    QDir().mkpath(QFileInfo(p_strRuta).absolutePath());
    QFile::remove(p_strRuta);
    if (!QFile::copy(p_strVacia, p_strRuta)) {
        ADD_FAILURE() << "no se copió " << p_strVacia.toStdString();
        return false;
    }
    QFile::setPermissions(p_strRuta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return p_strSql.isEmpty() || booEjecutar(p_strRuta, p_strSql);
}

// Every row of the table, ordered by NIF, as its stored texts joined by "|" in the data database's
// column order.
inline QStringList lstFilas(const QString& p_strBase, const char* p_szTabla) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booSoloLectura = true;
    if (!con.booAbrir(p_strBase, modo)) {
        ADD_FAILURE() << con.strError().toStdString();
        return {};
    }
    const QString strTabla = QString::fromLatin1(p_szTabla);
    const QStringList lstColumnas =
        strTabla == QLatin1String("PERSONAS")
            ? QStringList{"NIF",  "NOMBRE", "SIGLAS",    "CALLE",     "PORTAL",  "LETRA", "ESCALERA",
                          "PISO", "MANO",   "MUNICIPIO", "PROVINCIA", "PRO_COD", "CP",    "TELEFONO"}
            : QStringList{"NIF", "ACTIVIDAD", "EPIGRAFE", "ENTIDAD", "SUCURSAL", "DC", "CUENTA"};
    plataforma::SentenciaSqlite sen;
    if (!con.booPreparar(QStringLiteral("SELECT ") + lstColumnas.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                             strTabla + QStringLiteral(" ORDER BY NIF"),
                         &sen)) {
        ADD_FAILURE() << con.strError().toStdString();
        return {};
    }
    QStringList lst;
    while (sen.booPaso()) {
        QStringList lstCampos;
        for (int i = 0; i < sen.lngColumnas(); ++i) lstCampos.append(sen.strTexto(i));
        lst.append(lstCampos.join(QLatin1Char('|')));
    }
    return lst;
}

// Registers a help program in ZRM.INI of the Windows folder: its executable's path under the code.
inline void Registrar(const QString& p_strWindows, const QString& p_strCodigo, const QString& p_strEjecutable) {
    QDir().mkpath(p_strWindows);
    EXPECT_TRUE(plataforma::booEscribirIni(p_strWindows + QStringLiteral("/ZRM.INI"),
                                           QStringLiteral("PROGRAMAS DE AYUDA"), p_strCodigo, p_strEjecutable));
}

// The previous program's INI beside its executable.
inline void EscribirIniAnterior(const QString& p_strCarpeta, const QString& p_strTipo, const QString& p_strRed) {
    QDir().mkpath(p_strCarpeta);
    const QString strIni = p_strCarpeta + QStringLiteral("/QH582_2004.INI");
    EXPECT_TRUE(plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                                           p_strTipo));
    EXPECT_TRUE(
        plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), p_strRed));
}

}  // namespace bases_anterior
