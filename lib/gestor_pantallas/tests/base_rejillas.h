#pragma once

#include "plataforma/Mensajes.h"
#include "gestor_pantallas/clsControladorGrid.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace pruebas_rejillas {

using soporte_pruebas::strU;

// The storage of the data database, which also keeps every SELECT it is given and can run something of
// the test's before it answers.
class AlmacenGrabador : public almacen::IInterfazAlmac {
public:
    explicit AlmacenGrabador(almacen::IInterfazAlmac& p_base) : m_base(p_base) {}
    bool booRecuperarDatos(const almacen::ListaTextos& p_Campos, const almacen::ListaTextos& p_Tablas,
                           const almacen::ListaOpciones& p_Opciones,
                           const almacen::ListaTextos& p_CamposOrdenacion, almacen::ListaFilas& p_Datos) override {
        return m_base.booRecuperarDatos(p_Campos, p_Tablas, p_Opciones, p_CamposOrdenacion, p_Datos);
    }
    bool booRecuperarDatosSQL(const QString& p_strSQL, almacen::ListaFilas& p_Datos, bool p_booIndexar) override {
        lstSQL.append(p_strSQL);
        if (fnAlConsultar) fnAlConsultar();
        return m_base.booRecuperarDatosSQL(p_strSQL, p_Datos, p_booIndexar);
    }
    QStringList lstSQL;
    std::function<void()> fnAlConsultar;

private:
    almacen::IInterfazAlmac& m_base;
};

// The filer list's window: its grid and the buttons that need a row (one of them in a control array).
class VentanaLista : public QWidget {
public:
    VentanaLista();
    QTableWidget* grdLista;
    QPushButton* cmdModificar;
    QPushButton* cmdBorrar_0;
    QPushButton* cmdBorrar_1;
};

// A reference database with the row object LST01_ITEM (NIF, NOMBRE, PRO_COD, SALDO, ALTA), its screen
// and the connection LISTA_DECLARANTES over DECLARANTES, and a data database with four filers, both
// made in a temporary folder and read through the SQLite storage.
class BaseRejillas : public ::testing::Test {
protected:
    void SetUp() override;
    // Binds a controller to the window as the filer list does; conditions and columns go before.
    void Inicializar(gestor_pantallas::clsControladorGrid& p_ctl);
    // The filer list as the listings print it: the name hidden, the balance right-aligned, loaded in
    // NIF order.
    void CargarListaDeListado(gestor_pantallas::clsControladorGrid& p_ctl);
    // The cell texts of a grid row, header (row 0) included.
    QStringList lstFila(int p_intFila) const;
    // The NIF of every loaded row, in order.
    QStringList lstNif(const gestor_pantallas::clsControladorGrid& p_ctl) const;
    static gestor_datos::ListaCamposOrden colOrden(const QStringList& p_lstCampos);

    QTemporaryDir m_dir;
    gestor_datos::clsInterfazAlmacDAO36 m_objReferencia;
    gestor_datos::clsInterfazAlmacDAO36 m_objDatos;
    std::unique_ptr<AlmacenGrabador> m_objAlmacen;
    gestor_objetos::clsgestorObjetos m_objObjetos;
    gestor_datos::clsGestorConexSQL m_objConexiones;
    gestor_pantallas::clsGestorPantallas m_objPantallas;
    VentanaLista m_Form;
};

}  // namespace pruebas_rejillas
