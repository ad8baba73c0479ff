#pragma once

#include "plataforma/Mensajes.h"
#include "almacen/TiposAlmacen.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pruebas_gestor_datos {

using soporte_pruebas::cur;
using soporte_pruebas::lstTextos;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

// Tests that build their own small database files in a temporary folder.
class BaseTemporal : public ::testing::Test {
protected:
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    // Creates the file (replacing it) and runs the script on it.
    static ::testing::AssertionResult Crear(const QString& p_strRuta, const QString& p_strScript);
    // Inserts rows given as "|"-separated values; the value \N is NULL.
    static ::testing::AssertionResult Insertar(const QString& p_strRuta, const QString& p_strTabla,
                                               const QStringList& p_lstFilas);
    // Runs a statement on the file over a connection of its own.
    static ::testing::AssertionResult Ejecutar(const QString& p_strRuta, const QString& p_strSQL);

    QTemporaryDir m_dir;
};

// Rows as "a|b|c" texts.
QStringList lstFilas(const almacen::ListaFilas& p_colFilas);

}  // namespace pruebas_gestor_datos
