// Editing the loaded formats in memory and saving them as a definition file.
#include "clsProcesadorFicheros.h"

#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros {

namespace {

// Changes the loaded formats held in m_colFormatos and writes them out again as text. The editing
// methods look a format up by name and leave work on its fields to the format object, while
// removal and renaming act on the collection itself. An unknown format name gets a notice and
// changes nothing. Edits stay in memory until a save method runs; the save methods lead to
// booFormatos_Guardar, which gathers the lines of the formats and hands them to booGenerarFichero.
void AvisarFormatoNoEncontrado(const QString& p_strFormato) {
    AvisoSimple(QStringLiteral("No se encuentra el formato '") + p_strFormato + QStringLiteral("'"));
}

}  // namespace

// --- editing ----------------------------------------------------------------------------------------

void clsProcesadorFicheros::InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo) {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Insertar Campo Vacio"));
        AvisarFormatoNoEncontrado(p_strFormato);
        return;
    }
    objFormato->AgregarCampoVacio(p_strCampo);
}

// One entry for three actions, tried in this order: p_booBorrar deletes the field p_strCampo, a
// non-empty p_strCampo changes that field with p_Datos, and an empty one adds a new field made
// from p_Datos. When deleting, p_Datos is not looked at.
bool clsProcesadorFicheros::booABM_Campo(const QString& p_strFormato, const QString& p_strCampo, const Mascara& p_Datos,
                                         bool p_booBorrar) {
    const auto objFormato = objFormatoNombrado(p_strFormato);
    if (!objFormato) {
        AvisarFormatoNoEncontrado(p_strFormato);
        return false;
    }
    if (p_booBorrar) return objFormato->booBorrarCampo(p_strCampo);
    if (!p_strCampo.isEmpty()) return objFormato->booModificarCampo(p_strCampo, p_Datos);
    return objFormato->booAgregarCampo(p_Datos, true);
}

bool clsProcesadorFicheros::booBorrarFormato(const QString& p_strFormato) {
    // Remove tells whether the key was there, so no lookup is needed before it.
    if (!m_colFormatos.Remove(p_strFormato)) {
        Avisar(QStringLiteral("No existe ") + p_strFormato + QStringLiteral("' en la Colección de Formatos"),
               QStringLiteral("Error del Formato"));
        return false;
    }
    return true;
}

bool clsProcesadorFicheros::booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo) {
    // Positions count from 1, so a result below 1 means that the old name is not in the
    // collection.
    const int intPosicion = m_colFormatos.lngPosicion(p_strViejo);
    const QString strNuevo = plataforma::strMayusculas(plataforma::strRecortar(p_strNuevo));
    // A format without a name could not be found again.
    if (intPosicion < 1 || strNuevo.isEmpty()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Modificar Formato"));
        return false;
    }
    // Holding a share of the format here keeps it alive when its old entry is removed below.
    const auto objFormato = *m_colFormatos.Item(intPosicion);
    // The new entry goes before the old one, so the format keeps its place once the old one leaves.
    if (!m_colFormatos.AddAntes(objFormato, intPosicion, strNuevo)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Modificar Formato"));
        Avisar(QStringLiteral("El Formato ") + p_strNuevo + QStringLiteral(" definido existe"),
               QStringLiteral("Error del Formato"));
        return false;
    }
    // The insertion pushed the old entry one place on. For a format at position 3, the new key now
    // sits at 3 and the old one at 4, and 4 is the one to remove.
    m_colFormatos.Remove(intPosicion + 1);
    // The key in the collection and the name inside the format are separate, so both must change.
    // The name comes last: if AddAntes refuses the key, the format still carries its old name.
    objFormato->strNombre(strNuevo);
    return true;
}

// --- saving -----------------------------------------------------------------------------------------

bool clsProcesadorFicheros::booFicheroFor_GuardarCambios() {
    if (m_strFicheroCargado.isEmpty()) {
        Avisar(QStringLiteral("No se pueden guardar los cambios si no se ha cargado previamente el formato"),
               QStringLiteral("Guardar Cambios"));
        return false;
    }
    return booFicheroFor_Guardar(m_strFicheroCargado);
}

bool clsProcesadorFicheros::booFicheroFor_Guardar(const QString& p_strFichero) {
    if (p_strFichero.isEmpty()) {
        Avisar(QStringLiteral("No se pueden abrir el fichero '") + p_strFichero + QStringLiteral(" ' nombre Vacío"),
               QStringLiteral("Guardar Cambios"));
        return false;
    }
    return booFormatos_Guardar(p_strFichero);
}

bool clsProcesadorFicheros::booFormatos_Guardar(const QString& p_strFichero) {
    // Every line is made before the file is touched: a field that fails its check leaves it as it was.
    ColTextos colLineas;
    // The formats add to one shared list, so their order in the collection is their order in the
    // file.
    for (const auto& objFormato : m_colFormatos) {
        if (!objFormato->booFicheroFormato(m_strSeparador, colLineas)) return false;
    }
    return booGenerarFichero(p_strFichero, colLineas);
}

}  // namespace gestor_ficheros
