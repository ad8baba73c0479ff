#pragma once

#include "modimp/clsDeclaracion582.h"
#include "modimp/clsMI582.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_mi/ClsGestorErrores.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Variante.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace ayuda_declaracion {

using soporte_pruebas::strU;

// The print module's managers of one run as the driver wires them, over the object files, the record
// formats and the parameter template of the build, and a message file whose texts are "M" and the
// code in Castilian, "E" and the code in Basque (so a test reads which messages a text is made of).
class Entorno {
public:
    struct Opciones {
        bool booInternet = false;  // the run writes a filing file
        QString strIdioma = QStringLiteral("C");
        // Changes the object definitions: called with the fields of every OBJ_PRO.TXT line.
        std::function<void(QStringList& p_lstCampos)> fnDefiniciones;
    };
    Entorno();
    explicit Entorno(const Opciones& p_opciones);

    // A value set with the four memory objects and their defaults.
    gestor_objetos::ConjuntoValores conjNuevo();
    void Poner(gestor_objetos::ConjuntoValores& p_conj, const QString& p_strObjeto, const QString& p_strPropiedad,
               const plataforma::Variante& p_valor);
    plataforma::Variante varValor(const gestor_objetos::ConjuntoValores& p_conj, const QString& p_strObjeto,
                                  const QString& p_strPropiedad) const;
    QString strValor(const gestor_objetos::ConjuntoValores& p_conj, const QString& p_strObjeto,
                     const QString& p_strPropiedad) const {
        return varValor(p_conj, p_strObjeto, p_strPropiedad).strValor();
    }

    // A record of an R format with the values under their field counters (other fields blank).
    QString strRegistroR(const QString& p_strFormato, const QMap<int, QString>& p_mapValores = {});
    // A box record of the format from its field values after the type.
    QString strRegistroP(const QString& p_strFormato, const QStringList& p_lstValores);

    // Code, type and description of each item of the list, "code|type|description".
    QStringList lstErrores() const;
    QStringList lstCodigos() const;
    QStringList lstTitulos() { return soporte_pruebas::lstTitulos(m_registro); }

    plataforma::RegistroMensajesEnUso m_registro;
    QTemporaryDir m_dir;
    gestor_objetos::clsgestorObjetos m_gestor{gestor_objetos::Construccion::ModImp};
    gestor_ficheros::clsProcesadorFicheros m_procesador;
    gestor_mi::clsGestorMensajes m_mensajes;
    gestor_mi::clsGestorParametros m_parametros;
    gestor_mi::ClsGestorErrores m_errores;
    modimp::clsMI582 m_mi;
    gestor_mi::ListaErrores m_colErrores;
    bool m_booListo = false;
};

// The message codes of the fixture's file, with their types.
inline constexpr const char* kMensajes[][2] = {
    {"051", "GRV"}, {"147", "GRV"}, {"148", "GRV"}, {"157", "GRV"}, {"158", "GRV"}, {"160", "GRV"},
    {"095", "GRV"}, {"005", "GRV"}, {"006", "GRV"}, {"010", "GRV"}, {"012", "GRV"}, {"013", "GRV"}, {"025", "GRV"},
    {"121", "GRV"}, {"122", "GRV"}, {"120", "GRV"}, {"131", "GRV"}, {"132", "GRV"}, {"154", "GRV"}, {"163", "GRV"},
    {"164", "GRV"}, {"203", "GRV"}, {"026", "AVI"}, {"028", "AVI"}, {"150", "MEN"}, {"151", "MEN"}, {"152", "MEN"},
    {"153", "MEN"}, {"156", "MEN"}, {"204", "MEN"}, {"205", "MEN"},
};

// A return that passes every check: a natural-person filer with three names, a valid account,
// period 2 of 2006, place and date, the lowest percentages and no amounts.
void RellenarDeclaracionCorrecta(Entorno& p_ent, gestor_objetos::ConjuntoValores& p_conj);

}  // namespace ayuda_declaracion
