/*
 * Loads an entity's definition from one data row and answers questions about its phrases and
 * associated entities. The language must be set before loading, since it picks the column suffix:
 * "E" reads DES_EUS, anything else DES_CAS. Names and codes are stored trimmed and in upper case,
 * while descriptions and messages stay as written.
 */
#include "clsEntidad.h"

#include "BFG_STR.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_importaciones {

namespace {

QString strNormalizado(const QString& p_str) { return plataforma::strRecortar(plataforma::strMayusculas(p_str)); }

}  // namespace

// False when a column read through Leer is missing; each one is reported and the remaining columns
// still load.
bool clsEntidad::booCargar(almacen::FilaDatos& p_Dato) {
    bool booCorrecto = true;
    // Each column on its own: a missing one keeps the field as it was.
    auto Leer = [&](const QString& p_strColumna, QString& p_strCampo, bool p_booNormalizar) {
        const QString* pstrValor = p_Dato.Item(p_strColumna);
        if (!pstrValor) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Cargar Entidad"));
            booCorrecto = false;
            return;
        }
        p_strCampo = p_booNormalizar ? strNormalizado(*pstrValor) : *pstrValor;
    };
    const QString strSufijo = m_strIdioma == QLatin1String("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    Leer(QStringLiteral("ENTIDAD"), m_strNombre, true);
    Leer(QStringLiteral("DES") + strSufijo, m_strDescricion, false);
    Leer(QStringLiteral("DES_PLURAL") + strSufijo, m_strDescripcionPlural, false);
    Leer(QStringLiteral("PADRE"), m_strPadre, true);
    Leer(QStringLiteral("LISTA_MSG") + strSufijo, m_strListaMensaje, false);
    Leer(QStringLiteral("LISTA_CODIGO"), m_strListaCodigo, true);
    Leer(QStringLiteral("LISTA_CAMPO"), m_strListaCampo, true);
    Leer(QStringLiteral("TIPO_REGISTRO"), m_strTipoRegistro, true);
    Leer(QStringLiteral("RECHAZO") + strSufijo, m_strMensajeRechazo, false);
    for (int n = 1; n <= 4; ++n) {
        QString strFrase;
        Leer(QStringLiteral("FRASE") + QString::number(n) + strSufijo, strFrase, false);
        // Added even when its column is missing, as an empty text, so later phrases keep their
        // positions.
        m_colFrases.Add(strFrase);
    }
    // This column is optional: missing or empty, it gives no warning and leaves the result alone.
    const QString* pstrAsociadas = p_Dato.Item(QStringLiteral("ENTIDAD_ASOCIADA"));
    if (pstrAsociadas && !pstrAsociadas->isEmpty())
        BFG_STR::DescomponerCadena(*pstrAsociadas, QStringLiteral(","), m_colEntidadesAsociadas, 0, true, true);
    return booCorrecto;
}

// A "-" as the phrase at index 1 switches the check off; an empty phrase still counts as yes.
bool clsEntidad::booComprobarExistencia() const {
    const QString* pstrFrase = m_colFrases.Item(1);
    return pstrFrase && *pstrFrase != QLatin1String("-");
}

// The name is looked up as given, without normalising it here.
bool clsEntidad::booEsEntidadAsociada(const QString& p_strEntidad) const {
    return m_colEntidadesAsociadas.booExiste(p_strEntidad);
}

}  // namespace gestor_importaciones
