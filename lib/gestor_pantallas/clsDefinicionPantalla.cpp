/*
 * Puts the captions of a screen on the controls of its window, in the language asked for. Each
 * definition row is checked for length, its index is converted, the control is looked up in the
 * window and its caption is assigned. A row that fails a step is skipped and the rest are still
 * processed, so one bad row costs only its own caption and a false result.
 */
#include "clsDefinicionPantalla.h"

#include "AvisosPantallas.h"
#include "B_Controles.h"
#include "PropiedadesControl.h"

using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar) {
    const QString strTitulo = QStringLiteral("Inicializar Pantalla");
    if (!p_Form) {
        Avisar(QStringLiteral("No se ha recibido la ventana de la pantalla '") + m_strPantalla + QStringLiteral("'."),
               strTitulo);
        return false;
    }
    if (p_booCentrar) propiedades::CentrarVentana(p_Form);

    bool booCompleta = true;
    const bool booEuskera = p_strIdioma == QLatin1String("E");
    for (const DefinicionControl& objFila : m_colControles) {
        // The columns below are dereferenced without a null check, so this length test has to come
        // before them.
        if (objFila.Count() < kDefTipoControl) {
            Avisar(strFaltaColumna(QStringLiteral("DEFINICIONES_PAN"), kDefTipoControl), strTitulo);
            booCompleta = false;
            continue;
        }
        qint32 lngIndice = -1;
        if (!B_Controles::booIndiceControl(*objFila.Item(kDefIndice), lngIndice)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
            booCompleta = false;
            continue;
        }
        const QString& strTipo = *objFila.Item(kDefTipoControl);
        QObject* pControl = nullptr;
        if (!B_Controles::booAsignarControl(p_Form, *objFila.Item(kDefControl), lngIndice, strTipo, pControl)) {
            booCompleta = false;
            continue;
        }
        B_Controles::AsignarDescripcionControl(pControl, strTipo, *objFila.Item(booEuskera ? kDefDesEus : kDefDesCas));
    }
    return booCompleta;
}

}  // namespace gestor_pantallas
