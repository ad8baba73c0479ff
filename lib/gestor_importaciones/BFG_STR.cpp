#include "BFG_STR.h"

#include "gestor_datos/BFG_BAS.h"
#include "gestor_errores/BFG_STR.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_importaciones::BFG_STR {

void DescomponerCadena(const QString& p_strTexto, const QString& p_strSeparador,
                       plataforma::Coleccion<QString>& p_colLista, qint16 p_intMinimo, bool p_booRecortar,
                       bool p_booClave) {
    gestor_datos::BFG_COL::VaciarColeccion(p_colLista);
    QString strResto = p_strTexto;
    QString strParte;
    QString strSiguiente;
    while (gestor_errores::BFG_STR::DividirCadena(strResto, p_strSeparador, strParte, strSiguiente)) {
        if (p_booRecortar) {
            strParte = plataforma::strRecortar(strParte);
            strSiguiente = plataforma::strRecortar(strSiguiente);
        }
        // An empty part under its own key would be no key at all: it goes in unkeyed.
        if (p_booClave && !strParte.isEmpty()) {
            if (!p_colLista.Add(strParte, strParte))
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida),
                                   QStringLiteral("Funciones generales de cadenas de caracteres:DescomponerCadena"));
        } else {
            p_colLista.Add(strParte);
        }
        strResto = strSiguiente;
    }
    // The filling parts are unkeyed: one empty key could not stand for them all.
    while (p_colLista.Count() < p_intMinimo) p_colLista.Add(QString());
}

}  // namespace gestor_importaciones::BFG_STR
