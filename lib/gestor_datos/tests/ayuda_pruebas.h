#pragma once

#include "plataforma/Mensajes.h"
#include "almacen/TiposAlmacen.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pruebas_gestor_datos {

inline QString strU(const char* p_str) { return QString::fromUtf8(p_str); }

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
// The texts of a list, in order.
QStringList lstTextos(const almacen::ListaTextos& p_col);
// The titles of the boxes shown.
QStringList lstTitulos(plataforma::RegistroMensajes& p_registro);

}  // namespace pruebas_gestor_datos
