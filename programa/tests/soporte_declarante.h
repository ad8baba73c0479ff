#pragma once

// The main program started on a copy of the installation, for the tests of the filer object and the
// filer entry window: every manager loaded, the data database the copy's QH582W05.MDB, boxes recorded.

#include "soporte_arranque.h"

#include "gestor_datos/TiposBaseDatos.h"
#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "plataforma/Servicio.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace soporte_declarante {

// Property values of a filer; PRO_COD is a number.
using Valores = std::vector<std::pair<const char*, const char*>>;

// A filer that breaks no rule.
extern const Valores kValido;

// The boxes shown, one "title: text" each.
QString strCajas(const plataforma::RegistroMensajes& p_registro);

class ProgramaEnMarcha : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    gestor_datos::BaseDatos Dtb() const;
    // Runs statements on the program's own connection to the data database.
    void Ejecutar(const QString& p_strSql) const;
    // The first column of the first row of a query with the NIF bound to its one parameter; "<ninguna>"
    // when no row comes back.
    QString strValor(const QString& p_strSql, const QString& p_strNif) const;
    int intFilas(const QString& p_strTabla, const QString& p_strNif) const;

    // A new filer memory object with the values given over the definition's defaults.
    std::shared_ptr<gestor_objetos::ObjetoMemoria> objFiler(const Valores& p_valores = kValido,
                                                            const Valores& p_cambios = {}) const;
    static gestor_objetos::ConjuntoValores colConjunto(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_obj);
    QString strPropiedad(const gestor_objetos::ObjetoMemoria& p_obj, const char* p_szPropiedad) const;
    // Stores a new filer through the filer object; asserts that it went in without a box.
    void Grabar(const Valores& p_valores = kValido, const Valores& p_cambios = {});

    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, FabricaImportadorRegistro> importador;
    // Once the program runs, the pick lists run their own loop, which the tests work from a timer.
    std::optional<plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt>> ventanas;
};

}  // namespace soporte_declarante
