/*
 * Keeps a set of fixed-width record types, loaded from an INI file or copied from the registry of
 * definition files, and uses it to decompose, validate and build records. Work on one record type
 * goes to its clsFPFormato, found by name; this code handles the search, the messages and the
 * sequence of calls. The order of m_colFormatos matters: it gives the section numbers in the INI
 * file and decides which type wins when a record is identified. Saves of a single field go to
 * m_strFichero, so they need an earlier complete load.
 */
#include "clsFPFichero.h"

#include "BFG_FINI.h"
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "clsProcesadorFicheros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <algorithm>
#include <limits>

namespace gestor_ficheros {

namespace {

void AvisarFallo(qint16 p_intFallo, const QString& p_strTitulo) { Avisar(plataforma::strFallo(p_intFallo), p_strTitulo); }

}  // namespace

// A record type that fails or repeats a name turns the result false but does not stop the loop, so
// the later ones are still read. Only a load without failures reaches the renumbering.
bool clsFPFichero::booCargar(const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("Cargar Formato");
    // The earlier record types go even when the load then fails.
    m_colFormatos = ColFormatos();
    m_strDescripcionCAS = BFG_FINI::strLeerINI(p_strFichero, QStringLiteral("General"), QStringLiteral("DES_CAS"), QString());
    m_strDescripcionEUS = BFG_FINI::strLeerINI(p_strFichero, QStringLiteral("General"), QStringLiteral("DES_EUS"), QString());
    // A missing count (or file) reads as empty, which is no number: nothing is read.
    qint64 llFormatos = 0;
    if (!Conversiones::booLeerEntero(
            BFG_FINI::strLeerINI(p_strFichero, QStringLiteral("General"), QStringLiteral("NUM_FORMATOS"), QString()),
            &llFormatos) ||
        llFormatos > std::numeric_limits<qint32>::max()) {
        AvisarFallo(plataforma::fallo::kTipos, strTitulo);
        return false;
    }
    bool booOk = true;
    for (qint32 i = 1; i <= llFormatos; ++i) {
        auto objFormato = std::make_shared<clsFPFormato>();
        if (!objFormato->booCargar(p_strFichero, i)) {
            booOk = false;
            continue;
        }
        // The name is copied out first because the pointer may already be empty once it is moved
        // into the collection.
        const QString strNombre = objFormato->strNombre();
        if (!m_colFormatos.Add(std::move(objFormato), strNombre)) {
            AvisarFallo(plataforma::fallo::kClaveRepetida, strTitulo);
            booOk = false;
        }
    }
    if (!booOk) return false;
    GenerarDatosCalculados();
    // Set last, so a file that failed to load does not become the target of later single-field
    // saves.
    m_strFichero = p_strFichero;
    return true;
}

bool clsFPFichero::booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo) {
    const QString strTitulo = QStringLiteral("Guadar Campo: '") + p_strCampo + QStringLiteral("' del Formato '") +
                              p_strFormato + QStringLiteral("'.");
    if (m_strFichero.isEmpty()) {
        plataforma::MsgBox(QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."),
                           plataforma::Icono::Informacion, strTitulo);
        return false;
    }
    // The target section depends on the numbers of the record type and of the field, so both are
    // brought in line with the current order first. An imported type, for example, may still have
    // number 0 until this call.
    GenerarDatosCalculados();
    const std::shared_ptr<clsFPFormato>* pobjFormato = m_colFormatos.Item(p_strFormato);
    if (!pobjFormato) {
        AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
        return false;
    }
    const std::shared_ptr<clsFPCampo>* pobjCampo = (*pobjFormato)->colCampos().Item(p_strCampo);
    if (!pobjCampo) {
        AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
        return false;
    }
    return (*pobjFormato)->booGuardarCampo(m_strFichero, **pobjCampo);
}

// The checks come before the first change, so a refused call leaves the record type as it was.
// Once the swap is done it stays in memory, even if writing to the file then fails and the result
// is false.
bool clsFPFichero::booModificarCampo(const QString& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo) {
    const QString strTitulo = QStringLiteral("Modificar Campo");
    if (!p_objCampo) {
        AvisarFallo(plataforma::fallo::kObjetoNoEstablecido, strTitulo);
        return false;
    }
    const std::shared_ptr<clsFPFormato>* pobjFormato = m_colFormatos.Item(p_strFormato);
    if (!pobjFormato) {
        AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
        AvisoSimple(QStringLiteral("No se pudo hallar el formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    clsFPFormato& objFormato = **pobjFormato;
    // The field replaced is the one of the new object's name: this cannot rename a field.
    const QString strCampo = p_objCampo->strNombre();
    const int lngPosicion = objFormato.colCampos().lngPosicion(strCampo);
    if (lngPosicion == 0) {
        AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
        AvisoSimple(QStringLiteral("No se pudo encontrar el campo '") + strCampo + QStringLiteral("' del formato '") +
                    p_strFormato + QStringLiteral("'."));
        return false;
    }
    // The caller's object itself takes the old one's place.
    clsFPFormato::ColCampos& colCampos = objFormato.colCampos();
    colCampos.Remove(lngPosicion);
    // After the removal the old position exists only if the field was not the last one. With five
    // fields, replacing number 2 inserts before the field now at 2, while replacing number 5
    // leaves four, so 5 <= 4 fails and the field is added at the end.
    if (lngPosicion <= colCampos.Count())
        colCampos.AddAntes(p_objCampo, lngPosicion, strCampo);
    else
        colCampos.Add(p_objCampo, strCampo);
    // The new object needs its field number before it is written, and the key index must stop
    // pointing at the object just replaced. The record length may change too.
    objFormato.GenerarDatosCalculados();
    if (!m_strFichero.isEmpty() && !objFormato.booGuardarCampo(m_strFichero, *p_objCampo)) return false;
    return true;
}

// Each record type takes its position as its number while it is written, so no separate
// renumbering is needed. One that fails does not stop the rest.
bool clsFPFichero::booGuardar(const QString& p_strFichero) {
    BFG_FINI::EscribirINI(p_strFichero, QStringLiteral("General"), QStringLiteral("DES_CAS"), m_strDescripcionCAS);
    BFG_FINI::EscribirINI(p_strFichero, QStringLiteral("General"), QStringLiteral("DES_EUS"), m_strDescripcionEUS);
    BFG_FINI::EscribirINI(p_strFichero, QStringLiteral("General"), QStringLiteral("NUM_FORMATOS"),
                          QString::number(m_colFormatos.Count()));
    bool booOk = true;
    for (int i = 1; i <= m_colFormatos.Count(); ++i) {
        if (!(*m_colFormatos.Item(i))->booGuardar(p_strFichero, i)) booOk = false;
    }
    return booOk;
}

bool clsFPFichero::booFTO_MAC(const QString& p_strRegistro, Mascara& p_colValores, QString& p_strFormato,
                              bool p_booValidar, bool p_booRecuperarValoresNoImportables, ColTextos* p_colErrores) {
    return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                       p_booRecuperarValoresNoImportables, p_colErrores, true);
}

// An empty p_strFormato starts a search and receives the name found, so a caller that reuses the
// variable for the next record fixes the type instead of searching again. When no type is found,
// the function returns before touching p_colValores.
bool clsFPFichero::booRecuperarValoresRegistro(const QString& p_strRegistro, Mascara& p_colValores,
                                               QString& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables, ColTextos* p_colErrores,
                                               bool p_booPorContador) {
    ColTextos colErroresPropios;
    ColTextos& colErrores = p_colErrores ? *p_colErrores : colErroresPropios;
    const clsFPFormato* pobjFormato = nullptr;
    if (p_strFormato.isEmpty()) {
        // The first match in collection order wins, so a type with looser key fields placed
        // earlier hides a stricter one after it.
        for (const std::shared_ptr<clsFPFormato>& objFormato : m_colFormatos) {
            if (objFormato->booIdentificarRegistro(p_strRegistro)) {
                pobjFormato = objFormato.get();
                break;
            }
        }
        if (!pobjFormato) {
            colErrores.Add(QStringLiteral("El registro no pertenece a ninguno de los formatos posibles"));
            return false;
        }
        p_strFormato = pobjFormato->strNombre();
    } else {
        const std::shared_ptr<clsFPFormato>* pobj = m_colFormatos.Item(p_strFormato);
        if (!pobj) {
            AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("Validar Registro"));
            return false;
        }
        pobjFormato = pobj->get();
    }
    bool booOk = true;
    if (p_booValidar) {
        // Validation looks every value up by field name, whatever keys the caller gets back.
        Mascara colPorNombre;
        Mascara& colValidados = p_booPorContador ? colPorNombre : p_colValores;
        pobjFormato->ObtenerValores(p_strRegistro, colValidados, p_booRecuperarValoresNoImportables, true);
        if (!pobjFormato->booValidar(colValidados, colErrores, false, true)) booOk = false;
        // ObtenerValores empties its target and uses one kind of key per call, so the record is
        // decomposed a second time for the caller.
        if (p_booPorContador)
            pobjFormato->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, false);
    } else {
        pobjFormato->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, !p_booPorContador);
    }
    return booOk;
}

// An entry that fails turns the result false, but the remaining ones are still imported. A format
// with tables is skipped with a message and does not affect the result.
bool clsFPFichero::booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                                      const plataforma::Coleccion<plataforma::Variante>* p_colFormatos) {
    const QString strTitulo = QStringLiteral("Importar Formato");
    const clsProcesadorFicheros::ColFormatos& colRegistro = p_ProcesadorFicheros.colFormatos();
    plataforma::Coleccion<plataforma::Variante> colTrabajo;
    if (!p_colFormatos) {
        // Running backwards matters for identification, where the first match wins: with three
        // formats in the registry, number 3 is added first and tried before 2 and 1.
        for (int i = colRegistro.Count(); i >= 1; --i) colTrabajo.Add(plataforma::Variante(static_cast<qint32>(i)));
    } else {
        colTrabajo = *p_colFormatos;
    }
    bool booOk = true;
    for (const plataforma::Variante& entrada : colTrabajo) {
        const std::shared_ptr<ClsFormato>* pobjOrigen = nullptr;
        qint32 lngPosicion = 0;
        if (entrada.tipo() == plataforma::TipoVariante::Texto)
            pobjOrigen = colRegistro.Item(entrada.strValor());
        else if (entrada.booAEntero32(&lngPosicion))
            pobjOrigen = colRegistro.Item(lngPosicion);
        if (!pobjOrigen) {
            AvisarFallo(plataforma::fallo::kArgumento, strTitulo);
            booOk = false;
            continue;
        }
        const ClsFormato& objOrigen = **pobjOrigen;
        if (objOrigen.booTieneTabla()) {
            AvisoSimple(QStringLiteral("No se puede importar el formato '") + objOrigen.strNombre() +
                        QStringLiteral("' ya que contiene tablas."));
            continue;
        }
        auto objFormato = std::make_shared<clsFPFormato>();
        objFormato->strNombre(objOrigen.strNombre());
        for (const std::shared_ptr<ElementoFormato>& elemento : objOrigen.colCampos()) {
            const auto objCampoOrigen = std::dynamic_pointer_cast<ClsCampo>(elemento);
            if (!objCampoOrigen) continue;
            const ClsCampo& origen = *objCampoOrigen;
            auto objCampo = std::make_shared<clsFPCampo>();
            objCampo->strNombre(origen.strNombreCampo());
            // Fields that define the type become keys and, by the same flag, not modifiable. Their
            // default value, taken below from strCampoCiego, is what booIdentificarRegistro later
            // compares the record with.
            objCampo->booClave(origen.booDefineTipo());
            objCampo->booObligatorio(origen.booObligatorio());
            objCampo->lnglongitud(origen.lngLongRealCampo());
            objCampo->lngPosicionInicial(origen.lngPosicionInicial(0));
            objCampo->strDescripcionCAS(origen.strCampoDescripcion());
            objCampo->strDescripcionEUS(QStringLiteral("@"));
            objCampo->booModificable(!origen.booDefineTipo());
            objCampo->booImportable(origen.booImportable());
            objCampo->strValorDefecto(origen.strCampoCiego());
            objCampo->strTag(QString());
            const QString& strTipoOrigen = origen.strTipoCampo();
            if (strTipoOrigen == QLatin1String("NUM") || strTipoOrigen == QLatin1String("FTO_CENT")) {
                objCampo->strTipo(QStringLiteral("NUM"));
            } else {
                if (strTipoOrigen != QLatin1String("TXT"))
                    AvisoSimple(QStringLiteral("Campo de tipo no convertible '") + strTipoOrigen +
                                QStringLiteral("' , se asume TEXTO.\r\n Formato: ") + objFormato->strNombre() +
                                QStringLiteral("\r\n Campo: ") + origen.strNombreCampo());
                objCampo->strTipo(QStringLiteral("TXT"));
            }
            objCampo->lngContador(origen.lngContador());
            const QString strNombre = objCampo->strNombre();
            if (!objFormato->colCampos().Add(std::move(objCampo), strNombre)) {
                AvisarFallo(plataforma::fallo::kClaveRepetida, strTitulo);
                booOk = false;
            }
        }
        // Without the key index the type would never be identified, and without the length its
        // generated records would have no room for a field. The type's own number stays 0 until
        // clsFPFichero::GenerarDatosCalculados or booGuardar assigns it.
        objFormato->GenerarDatosCalculados();
        const QString strNombre = objFormato->strNombre();
        if (!m_colFormatos.Add(std::move(objFormato), strNombre)) {
            AvisarFallo(plataforma::fallo::kClaveRepetida, strTitulo);
            booOk = false;
        }
    }
    return booOk;
}

// Each field is copied over a line of blanks, so gaps between fields stay blank and, where fields
// overlap, the later one wins. An unknown record type gives an empty text without a message, while
// a misplaced field shows one.
QString clsFPFichero::strGenerarRegistro(const QString& p_strFormato, const Mascara& p_colValores) const {
    const std::shared_ptr<clsFPFormato>* pobjFormato = m_colFormatos.Item(plataforma::strRecortar(p_strFormato));
    if (!pobjFormato) return QString();
    const clsFPFormato& objFormato = **pobjFormato;
    QString strRegistro(std::max<qint32>(objFormato.lnglongitud(), 0), QLatin1Char(' '));
    for (const std::shared_ptr<clsFPCampo>& objCampo : objFormato.colCampos()) {
        const QString strSalida = objCampo->strObtenerValorSalida(p_colValores);
        const qint32 lngInicio = objCampo->lngPosicionInicial();
        // A field that starts outside the record cannot be written into it.
        if (lngInicio < 1 || lngInicio > strRegistro.size()) {
            AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("Generar Registro"));
            return QString();
        }
        // The copy is limited by the text, the field length and the room left in the record, so
        // replace swaps equal amounts and the record keeps its length. With a record of 10, start
        // 4, length 5 and text AB, the limits are 2, 5 and 7: two characters go to positions 4 and
        // 5.
        const qsizetype lngCopia = std::min<qsizetype>({strSalida.size(), std::max<qint32>(objCampo->lnglongitud(), 0),
                                                        strRegistro.size() - (lngInicio - 1)});
        strRegistro.replace(lngInicio - 1, lngCopia, strSalida.left(lngCopia));
    }
    return strRegistro;
}

// Numbers run from 1 in collection order, the same numbering booGuardar uses for the sections.
void clsFPFichero::GenerarDatosCalculados() {
    qint32 lngNumero = 0;
    for (const std::shared_ptr<clsFPFormato>& objFormato : m_colFormatos) {
        objFormato->lngNumero(++lngNumero);
        objFormato->GenerarDatosCalculados();
    }
}

void clsFPFichero::ObtenerDatosFormato(const QString& p_strFormato, ColFilasDatos& p_colDatos) const {
    const std::shared_ptr<clsFPFormato>* pobjFormato = m_colFormatos.Item(p_strFormato);
    if (!pobjFormato) {
        AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("Obtener datos Formato"));
        return;
    }
    (*pobjFormato)->ObtenerDatosFormato(p_colDatos);
}

}  // namespace gestor_ficheros
