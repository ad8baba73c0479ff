#pragma once

#include "ayuda_pruebas.h"

#include "gestor_objetos/TiposObjetos.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include "tests/soporte/soporte_pruebas.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

namespace pruebas_gestor_datos {

// The named connections of the tests, as rows CONEXION|TABLA|CAMPO|CLAVE|OBJETO|PROPIEDAD|TIPO_BAS.
QStringList lstConexionesPrueba();

// A reference database with the object definitions and the given connections, read through the SQLite
// storage by the object model and the SQL generator.
class GeneradorSQL : public BaseTemporal {
protected:
    void SetUp() override;
    // Creates the reference database with these connection rows and loads both managers from it.
    ::testing::AssertionResult Cargar(const QStringList& p_lstConexiones);

    // A value set with DECLARANTE, DEC582 and PRUEBA created with their defaults.
    gestor_objetos::ConjuntoValores colValores() const;
    // Sets a property through the object model's typed write.
    void Asignar(gestor_objetos::ConjuntoValores& p_col, const char* p_strObjeto, const char* p_strPropiedad,
                 const plataforma::Variante& p_var) const;
    // A filer and a return with every kind of value.
    gestor_objetos::ConjuntoValores colDeclarante() const;

    QString m_strReferencia;
    gestor_datos::clsInterfazAlmacDAO36 m_objReferencia;
    gestor_objetos::clsgestorObjetos m_objGestor;
    gestor_datos::clsGestorConexSQL m_objConexiones;
};

}  // namespace pruebas_gestor_datos
