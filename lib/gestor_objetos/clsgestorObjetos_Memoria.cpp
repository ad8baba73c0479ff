// The object manager: memory objects, their typed access, checks, copies, dump and masks.
#include "clsgestorObjetos.h"

#include "AvisosObjetos.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/Mensajes.h"

#include <QDir>

using plataforma::Moneda;
using plataforma::TipoVariante;
using plataforma::Variante;
using plataforma::strMayusculas;
using plataforma::strRecortar;
using namespace gestor_objetos::avisos;

namespace gestor_objetos {

namespace {

// The memory types this code can treat. They are compared exactly, case included; only
// booCopiarObjeto trims and uppercases the type first.
const QString kCUR = QStringLiteral("CUR");
const QString kLNG = QStringLiteral("LNG");
const QString kBOO = QStringLiteral("BOO");
const QString kSTR = QStringLiteral("STR");

// Whether the caller's variable has the type that the memory type asks for; other memory types ask nothing.
bool booTipoCoincide(const QString& p_strTipo, const Variante& p_var) {
    // The types must be equal and nothing is converted: a 32-bit integer offered for a CUR
    // property is refused, even though both are numbers.
    if (p_strTipo == kCUR) return p_var.tipo() == TipoVariante::Moneda;
    if (p_strTipo == kBOO) return p_var.tipo() == TipoVariante::Booleano;
    if (p_strTipo == kSTR) return p_var.tipo() == TipoVariante::Texto;
    if (p_strTipo == kLNG) return p_var.tipo() == TipoVariante::Entero32;
    return true;
}

// An empty variable of the memory type.
Variante varVacia(const QString& p_strTipo) {
    // The type of the result matters as much as its value: RecuperarValor accepts the variable
    // only if booTipoCoincide finds the matching type. A type outside the four gets an empty text.
    if (p_strTipo == kCUR) return Variante(Moneda());
    if (p_strTipo == kLNG) return Variante(qint32(0));
    if (p_strTipo == kBOO) return Variante(false);
    return Variante(QString());
}

// p_strAccion must end with an opening quote, because the property name follows it directly and
// the closing quote is added here. "Intenta asignar a la propiedad '" with property B gives
// "Intenta asignar a la propiedad 'B' del objeto ...".
QString strTipoNoCoincide(const char* p_strAccion, const QString& p_strObjeto, const QString& p_strPropiedad,
                          const QString& p_strTipo) {
    return QLatin1String(p_strAccion) + p_strPropiedad + QStringLiteral("' ") + QStringLiteral("del objeto '") +
           p_strObjeto + QStringLiteral("' ") + QStringLiteral("una variable que no es del tipo '") + p_strTipo +
           QLatin1Char('\'');
}

}  // namespace

Variante clsgestorObjetos::ListaValores(const QString& p_strObjeto, const ObjetoMemoria& p_Valores,
                                        ListaRegistrosValor& p_Lista, const QString& p_strIdioma) const {
    const QString strTitulo = QStringLiteral("Lista Valores");
    // Emptied before the object is looked up, so an unknown object leaves an empty list and not
    // the old one.
    p_Lista.Clear();
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, strTitulo);
    if (!pDef) return Variante();
    // Positions count from 1. The position is passed as a qint16, which sets a limit of 32767
    // properties.
    for (int i = 1; i <= pDef->Propiedades().Count(); ++i) {
        const QString strNombre = pDef->strPropiedad(static_cast<qint16>(i));
        QString strValor;
        // A property without value shows a notice but still gets its record, with an empty VALOR,
        // so the list keeps one record per property in the order of the definition.
        if (const Variante* pValor = p_Valores.Item(strNombre)) strValor = strRecortar(pValor->strTexto());
        else Avisar(strNoExisteValor(strNombre), strTitulo);
        RegistroValor objRegistro;
        objRegistro.Add(strNombre, QStringLiteral("PROPIEDAD"));
        objRegistro.Add(pDef->strDescripcion(strNombre, p_strIdioma), QStringLiteral("DESCRIPCION"));
        objRegistro.Add(strValor, QStringLiteral("VALOR"));
        p_Lista.Add(std::move(objRegistro));
    }
    // Callers get nothing from the return value; it is empty on success as well as for an unknown
    // object.
    return Variante();
}

bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, Variante& p_valor,
                                      const ObjetoMemoria& p_Objeto) const {
    const QString strTitulo = QStringLiteral("Recuperar Valor");
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, strTitulo);
    if (!pDef) return false;
    const QString strTipo = pDef->strTipoMemoria(p_strPropiedad);
    // What is tested is the caller's variable. For a CUR property it must come in holding a
    // Moneda, for example the one made by varVacia, or the read is refused with a notice.
    if (!booTipoCoincide(strTipo, p_valor)) {
        Avisar(strTipoNoCoincide("Intenta recuperar la propiedad '", p_strObjeto, p_strPropiedad, strTipo), strTitulo);
        return false;
    }
    const Variante* pValor = p_Objeto.Item(p_strPropiedad);
    // On this and the earlier failures p_valor is left untouched. booVacio depends on that,
    // because it goes on to examine the variable after a failed read.
    if (!pValor) {
        Avisar(strNoExisteValor(p_strPropiedad), strTitulo);
        return false;
    }
    p_valor = *pValor;
    return true;
}

bool clsgestorObjetos::AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const Variante& p_valor,
                                    ObjetoMemoria& p_Objeto) const {
    const QString strTitulo = QStringLiteral("Asignar Valor");
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, strTitulo);
    if (!pDef) return false;
    const QString strTipo = pDef->strTipoMemoria(p_strPropiedad);
    // The type is checked before anything is removed, so a refused assignment leaves the object as
    // it was.
    if (!booTipoCoincide(strTipo, p_valor)) {
        Avisar(strTipoNoCoincide("Intenta asignar a la propiedad '", p_strObjeto, p_strPropiedad, strTipo), strTitulo);
        return false;
    }
    // The new value goes to the end: values are found by name, never by position.
    if (!p_Objeto.Remove(p_strPropiedad)) {
        Avisar(strNoExisteValor(p_strPropiedad), strTitulo);
        return false;
    }
    // Remove has just freed the name, so the value can go in under the same key. With A, B and C
    // in the object, assigning B leaves A, C, B. As a failed Remove has already returned, this
    // replaces values and never brings in a new property; booCrearObjeto has to prepare the object
    // first.
    return p_Objeto.Add(p_valor, p_strPropiedad);
}

bool clsgestorObjetos::booCrearObjeto(const QString& p_strObjeto, ObjetoMemoria& p_Objeto) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, QStringLiteral("Crear Objeto"));
    // An unknown object gives false after the notice, and p_Objeto is not touched.
    return pDef && pDef->booCrearObjeto(p_Objeto);
}

bool clsgestorObjetos::booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                const ObjetoMemoria& p_Objeto) const {
    // An unknown object gives an empty type here after its own notice, and then falls into the
    // unknown-type branch below, which shows a second one.
    const QString strTipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
    // Both values of a boolean are real answers, so it never counts as empty.
    if (strTipo == kBOO) return false;
    // A type that cannot be judged is reported and answered as not empty, so
    // booErrorDatoObligatorio does not count it as missing.
    if (strTipo != kCUR && strTipo != kLNG && strTipo != kSTR) {
        Avisar(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto +
                   QStringLiteral("' tiene un tipo desconocido '") + strTipo + QLatin1Char('\''),
               QStringLiteral("Gestor de Objetos"));
        return false;
    }
    // A value that cannot be read leaves the empty variable, and so counts as empty.
    Variante var = varVacia(strTipo);
    RecuperarValor(p_strObjeto, p_strPropiedad, var, p_Objeto);
    // Zero is the empty value of both numeric types: an amount of 0 and a value never filled in
    // give the same answer. An obligatory number with 0 is therefore an error in
    // booErrorDatoObligatorio.
    if (strTipo == kCUR) return var.curValor().booCero();
    if (strTipo == kLNG) return var.lngValor() == 0;
    return plataforma::booBlanco(var.strValor());
}

bool clsgestorObjetos::booContador(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria&,
                                   QString& p_strKey) const {
    // The answer depends on the definition alone; the memory object in the signature has no name
    // because its values are not used.
    const qint32 lngCont = lngContador(p_strObjeto, p_strPropiedad);
    if (lngCont == 0) return false;
    // Counter 7 gives the key "K_7".
    p_strKey = QStringLiteral("K_") + QString::number(lngCont);
    return true;
}

Variante clsgestorObjetos::varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, QStringLiteral("Valor Por defecto de una Propiedad"));
    // For an unknown object the result is an empty text, not a Variante without value.
    return pDef ? pDef->varValorDefecto(p_strPropiedad) : Variante(QString());
}

bool clsgestorObjetos::booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                               const ObjetoMemoria& p_Objeto) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, QStringLiteral("Comprobar campo vacío"));
    // The order of the conditions counts: booVacio, which may show notices of its own, runs only
    // for obligatory properties. An unknown object gives false, that is, no error, after the
    // notice.
    return pDef && pDef->booObligatorio(p_strPropiedad) && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
}

bool clsgestorObjetos::booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, QStringLiteral("Comprobar Admite Negativos"));
    return pDef && pDef->booAdmiteNegativo(p_strPropiedad);
}

qint32 clsgestorObjetos::lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, QStringLiteral("Comprobar Admite Negativos"));
    // Zero is also the answer for an unknown object.
    return pDef ? pDef->lngContadorAlternativo(p_strPropiedad) : 0;
}

void clsgestorObjetos::ObtenerListaPropiedades(const QString& p_strObjeto, ListaPropiedades& p_Lista) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strObjeto, QStringLiteral("Obtener Lista Propiedades"));
    // With an unknown object p_Lista stays as the caller passed it, so callers that need an empty
    // list then must bring one.
    if (pDef) pDef->ObtenerListaPropiedades(p_Lista);
}

// Writes ZRM_<object>.TXT in p_strRuta (a relative or blank folder is taken in the program folder, never in
// the working folder): one line NAME=value a property, CR LF, Windows-1252. It shows nothing.
void clsgestorObjetos::MostrarValoresObjeto(const QString& p_strRuta, const ObjetoMemoria& p_Valores,
                                            const QString& p_strObjeto) const {
    // The object name becomes part of a file name: it must not lead out of the folder.
    if (p_strObjeto.contains(QLatin1Char('/')) || p_strObjeto.contains(QLatin1Char('\\')) || p_strObjeto == QLatin1String(".."))
        return;
    QString strCarpeta = strRecortar(p_strRuta);
    if (strCarpeta.isEmpty()) strCarpeta = plataforma::strCarpetaPrograma();
    else if (QDir::isRelativePath(plataforma::strRutaLocal(strCarpeta)))
        strCarpeta = plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), strCarpeta);
    // The list starts empty and stays so for an unknown object; the file is then still written,
    // with no lines.
    ListaPropiedades colNombres;
    ObtenerListaPropiedades(p_strObjeto, colNombres);
    QByteArray bytVolcado;
    for (const QString& strNombre : colNombres) {
        const Variante* pValor = p_Valores.Item(strNombre);
        // The dump ends at the first property that has no value. With A, B and C defined and B
        // missing, the file holds only the line of A.
        if (!pValor) break;
        // Each line is encoded on its own and gathered in memory, so the file is replaced in a
        // single step at the end.
        bytVolcado += plataforma::bytA1252(strNombre + QLatin1Char('=') + pValor->strTexto() + QStringLiteral("\r\n"));
    }
    // The values may be a filer's personal data. A dump that cannot be written leaves the last one whole.
    plataforma::booReemplazarFichero(
        plataforma::strCombinarRuta(strCarpeta, QStringLiteral("ZRM_") + p_strObjeto + QStringLiteral(".TXT")), bytVolcado,
        nullptr, plataforma::PermisosFichero::SoloPropietario);
}

bool clsgestorObjetos::booObtenerMAC_IMP(const ObjetoMemoria& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         Mascara& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const QString& p_strIdioma) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strNombreObjeto, QStringLiteral("Obtener MAC_IMP"));
    // The manager only finds the definition; the mask itself is built there from the values passed
    // in. The three methods from here on work the same way and return false, after the notice, for
    // an unknown object.
    return pDef && pDef->booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
}

bool clsgestorObjetos::booObtenerMAC_FIC(const ObjetoMemoria& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         Mascara& p_MAC_FIC, bool p_booUtilizarContadorAlternativo) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strNombreObjeto, QStringLiteral("Obtener MAC_FIC"));
    return pDef && pDef->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo);
}

bool clsgestorObjetos::booObtenerTablaPartidas(const ObjetoMemoria& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                               TablaPartidas& p_TablaPartidas, bool p_booTexto) const {
    const clsDefinicionObjeto* pDef = pDefinicion(p_strNombreObjeto, QStringLiteral("Obtener Tabla de Partidas"));
    return pDef && pDef->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
}

bool clsgestorObjetos::booCopiarObjeto(const QString& p_strObjeto, const ObjetoMemoria& p_ObjOrigen,
                                       ObjetoMemoria& p_objDestino) const {
    const QString strTitulo = QStringLiteral("Copiar Objeto");
    // Emptying the destination must not empty the source when both are one object.
    if (&p_ObjOrigen == &p_objDestino) {
        // The values are saved in a local copy and the method calls itself with it. The two
        // addresses then differ, so it goes only one level deep.
        const ObjetoMemoria objCopia = p_ObjOrigen;
        return booCopiarObjeto(p_strObjeto, objCopia, p_objDestino);
    }
    // Emptied before the definition is looked up, so an unknown object leaves the destination
    // empty.
    p_objDestino.Clear();
    // The search is made here and not through pDefinicion because a missing object also shows a
    // message box besides the notice.
    const std::shared_ptr<clsDefinicionObjeto>* ppDef = m_colObjetos.Item(p_strObjeto);
    if (!ppDef || !*ppDef) {
        Avisar(strNoExisteObjeto(p_strObjeto), strTitulo);
        plataforma::MsgBox(QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                               QStringLiteral("' en la lista de objetos."),
                           plataforma::Icono::Ninguno, QStringLiteral("Gestor de Objetos"));
        return false;
    }
    // Fills the destination with its initial values first. AsignarValor can only replace a value
    // already present, so without this step each assignment below would be refused.
    booCrearObjeto(p_strObjeto, p_objDestino);
    ListaPropiedades colNombres;
    ObtenerListaPropiedades(p_strObjeto, colNombres);
    for (const QString& strNombre : colNombres) {
        // The type is normalised before it is compared, so " cur " counts as CUR.
        const QString strTipo = strMayusculas(strRecortar((*ppDef)->strTipoMemoria(strNombre)));
        if (strTipo != kCUR && strTipo != kLNG && strTipo != kBOO && strTipo != kSTR) {
            Avisar(QStringLiteral("La propiedad '") + strNombre + QStringLiteral("' del objeto '") + p_strObjeto +
                       QStringLiteral("' tiene un tipo no tratable '") + strTipo + QStringLiteral("'."),
                   strTitulo);
            // Only this property is skipped; it keeps what booCrearObjeto gave it and the copy
            // goes on.
            continue;
        }
        // A value missing from the source keeps its default in the destination.
        Variante var = varVacia(strTipo);
        // The variable starts with the right type so that the read is accepted. For a LNG property
        // with 5 in the source, var goes from 0 to 5, and AsignarValor then replaces the initial
        // value in the destination with 5.
        if (RecuperarValor(p_strObjeto, strNombre, var, p_ObjOrigen)) AsignarValor(p_strObjeto, strNombre, var, p_objDestino);
    }
    // True means that the definition was found and the properties were gone through. Single
    // properties may have failed, each with its own notice.
    return true;
}

bool clsgestorObjetos::booAgregarObjeto_Col(const QString& p_strObjeto, const ConjuntoValores& p_colObjetosOrigen,
                                            ConjuntoValores& p_colObjetosDestino) const {
    const QString strTitulo = QStringLiteral("Agregar Objeto");
    // The key in the source collection must be the object name itself, because the same text is
    // used to find the definition in booCopiarObjeto.
    const std::shared_ptr<ObjetoMemoria>* ppOrigen = p_colObjetosOrigen.Item(p_strObjeto);
    if (!ppOrigen || !*ppOrigen) {
        Avisar(QStringLiteral("La colección origen no tiene la clave '") + p_strObjeto + QStringLiteral("'."), strTitulo);
        Avisar(QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                   QStringLiteral("' en la colección origen de objetos.") + QStringLiteral("\r\n") +
                   QStringLiteral("Compruebe que lo ha insertado con la clave correspondiente: '") + p_strObjeto +
                   QLatin1Char('\''),
               strTitulo);
        return false;
    }
    // The copy is built in a new object, so source and destination collections do not share it,
    // and a failed copy adds nothing to the destination.
    auto objNuevo = std::make_shared<ObjetoMemoria>();
    // No notice is needed here, since booCopiarObjeto has already told the user about the unknown
    // object.
    if (!booCopiarObjeto(p_strObjeto, **ppOrigen, *objNuevo)) return false;
    // A refused Add is taken as a repeated key: an object already in the destination is not
    // replaced, and the new copy is dropped on return.
    if (!p_colObjetosDestino.Add(objNuevo, p_strObjeto)) {
        Avisar(strClaveRepetida(p_strObjeto), strTitulo);
        Avisar(QStringLiteral("No se puedo agregar el objeto '") + p_strObjeto +
                   QStringLiteral("' a la colección destino de objetos.") + QStringLiteral("\r\n") +
                   QStringLiteral("Compruebe que no le ha agregado antes."),
               strTitulo);
        return false;
    }
    return true;
}

}  // namespace gestor_objetos
