/*
 * Looks for the previous year's database in two stages that share one local result. The codes in
 * colCodigos are turned into paths through the INI and checked without asking; if that yields
 * nothing and the question is not suppressed, the user is asked and may pick a file in a dialog
 * until one validates. The public fields must be filled before booObtenerBdEjAnterior is called,
 * and booRechazado tells a refusal from a plain failure afterwards.
 */
#include "clsObtenerBdAnterior.h"

#include "F_BUSCAR_BD.h"
#include "QH582_MAIN.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

namespace programa {

namespace {

const QString kstrTitulo = QStringLiteral("Fichero Mdb Anterior");

}  // namespace

// An empty result means that the code has no data folder, and the search moves on to the next
// code; an exception gives the same result after a notice.
QString clsObtenerBdAnterior::strRutaAplicacion(const QString& p_strCodigo) {
    try {
        const QString strCarpeta = gestor_ficheros::BFG_FINI::strCarpetaDatosPrograma(p_strCodigo, StrFicheroINI);
        if (plataforma::booBlanco(strCarpeta)) return QString();
        return gestor_ficheros::BFG_FIC::strComponerRuta(strCarpeta, strBaseDatosEscritura);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Ruta Aplicacion"));
        return QString();
    }
}

// The existence test comes first, so the validation is not run on a path without a file.
bool clsObtenerBdAnterior::booAceptable(const QString& p_strRuta) {
    return gestor_ficheros::BFG_FIC::booExisteFichero(p_strRuta) && QH582_MAIN::booValidarBDAnterior(p_strRuta);
}

bool clsObtenerBdAnterior::booObtenerBdEjAnterior(QString& p_strRuta) {
    QString strElegida;
    m_booRechazado = false;

    // The registered programs, in order; the first one with a data folder decides.
    try {
        while (!colCodigos.isEmpty()) {
            // takeFirst shortens the public list, so a second call starts with the codes left over
            // from the first.
            const QString strRuta = strRutaAplicacion(colCodigos.takeFirst());
            if (strRuta.isEmpty()) continue;
            if (booAceptable(strRuta)) strElegida = strRuta;
            // Stops even when the file was not acceptable: if A has no folder and B has one
            // without a valid database, C is never tried and the question follows.
            break;
        }
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kstrTitulo);
    }

    // With booOmitirPregunta set, a failed search returns false while booRechazado stays false.
    if (strElegida.isEmpty() && !booOmitirPregunta) {
        try {
            const plataforma::Respuesta resp = plataforma::MsgBox(
                QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
                               "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?"),
                plataforma::Icono::Pregunta, QStringLiteral("Zarviako Tenru Oltandia"), plataforma::Botones::SiNo);
            if (resp != plataforma::Respuesta::Si) {
                m_booRechazado = true;
            } else {
                QString strPropuesta =
                    gestor_ficheros::BFG_FIC::strComponerRuta(strRutaInstalacionDefecto, strBaseDatosEscritura);
                // Each round builds a new dialog that proposes the path chosen last, so the user
                // can correct it. The loop ends with a valid database, a cancel or an exception.
                for (;;) {
                    F_BUSCAR_BD frmBuscar;
                    frmBuscar.strAplicacion(strTituloAplicacion);
                    frmBuscar.strBDE(strPropuesta);
                    frmBuscar.intMostrar();
                    if (!frmBuscar.booAceptado()) {
                        m_booRechazado = true;
                        break;
                    }
                    strPropuesta = frmBuscar.strBDE();
                    if (QH582_MAIN::booValidarBDAnterior(strPropuesta)) {
                        strElegida = strPropuesta;
                        break;
                    }
                    plataforma::MsgBox(
                        QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"),
                        plataforma::Icono::Informacion, QStringLiteral("Zarviaako Tenru Oltandia"));
                }
            }
        } catch (...) {
            plataforma::Avisar(plataforma::falloActual().strDescripcion, kstrTitulo);
        }
    }

    // After an exception strElegida is still empty, so the caller's variable is cleared rather
    // than left with its old value.
    p_strRuta = strElegida;
    return !p_strRuta.isEmpty();
}

}  // namespace programa
