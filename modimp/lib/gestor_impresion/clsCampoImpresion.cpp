/*
 * Turns a layout record into a field, and a field plus a mask into a piece of text or a picture on
 * paper. A value is looked up by the field's counter, aligned to the field's length and handed to
 * one shared drawing routine, which reaches the printer through the page and its processor, so a
 * field prints nothing until it is attached to both. Listing rows reuse the same path with Y moved
 * down per row, and annex items fill a field on the fly. Faults are mostly caught per field and
 * shown with its counter, so that one bad field does not stop the page.
 */
#include "clsCampoImpresion.h"

#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "clsPagina.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Textos.h"

#include <limits>

namespace gestor_impresion {

namespace {

// In a field of this kind the value is the path of a picture file, not text to print.
const QString kTipoImagen = QStringLiteral("BMP");
const QString kTituloAsignar = QStringLiteral("Asignar Propiedades");
const QString kTituloAnexo = QStringLiteral("Imprimir Anexo");

QString strItem(const ColTextos& p_Datos, int p_intItem) {
    const QString* p = p_Datos.Item(p_intItem);
    return p ? *p : QString();
}

// Just "S", in either case and with blanks around it, means yes; a missing or empty item counts as
// no.
bool booSi(const QString& p_str) { return plataforma::strRecortar(p_str).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0; }

// A whole-number item; a wrong one is reported and leaves the member as it was.
void LeerEntero(const ColTextos& p_Datos, int p_intItem, qint32& p_lngMiembro) {
    try {
        // The member is written only once the conversion has returned, so a throw cannot disturb
        // it and the items read after it are still taken.
        p_lngMiembro = B_Impresion::lngEntero(strItem(p_Datos, p_intItem));
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloAsignar);
    }
}

// A text of an annex item; a missing key is reported and gives the empty text.
QString strDatoAnexo(const Mascara& p_Datos, const QString& p_strClave) {
    const QString* p = p_Datos.Item(p_strClave);
    if (!p) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloAnexo);
        return QString();
    }
    return *p;
}

// A missing key and a text that is no number both give 0 after a box, so the annex item goes on
// with its other data.
qint32 lngDatoAnexo(const Mascara& p_Datos, const QString& p_strClave) {
    const QString* p = p_Datos.Item(p_strClave);
    if (!p) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloAnexo);
        return 0;
    }
    try {
        return B_Impresion::lngEntero(*p);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloAnexo);
        return 0;
    }
}

}  // namespace

// Items count from 1, and 1, 5 and 8 are not read here. An absent item reads as empty text.
void clsCampoImpresion::AsignarPropiedades(const ColTextos& p_Datos) {
    strPagina = plataforma::strRecortar(strItem(p_Datos, 2)).toUpper();
    // The record holds Y before X: item 3 is Y and item 4 is X.
    LeerEntero(p_Datos, 4, lngPx);
    LeerEntero(p_Datos, 3, lngPy);
    LeerEntero(p_Datos, 14, lngLongitud);
    // Upper case matters here, because strValor compares the alignment exactly with "D", "C" and
    // "I".
    strAlineacion = plataforma::strRecortar(strItem(p_Datos, 10)).toUpper();
    strObjeto = plataforma::strRecortar(strItem(p_Datos, 12)).toUpper();
    strPropiedad = plataforma::strRecortar(strItem(p_Datos, 13)).toUpper();
    strTag = plataforma::strRecortar(strItem(p_Datos, 7)).toUpper();
    LeerEntero(p_Datos, 6, lngContador);
    strDescripcion = plataforma::strRecortar(strItem(p_Datos, 15));
    booVital = booSi(strItem(p_Datos, 11));
    booTabla = booSi(strItem(p_Datos, 16));
    // Set before the kind is read, so that a field with an unknown kind is reported and then
    // prints as text, even if this object held another kind before.
    strTipo = QStringLiteral("TXT");
    const QString strTipoLeido = B_Impresion::strTipoCampo(strItem(p_Datos, 9));
    if (strTipoLeido.isEmpty())
        B_Impresion::AvisarTipoNoTratable(strItem(p_Datos, 9));
    else
        strTipo = strTipoLeido;
}

QString clsCampoImpresion::strPropiedadesGrid() const {
    const QChar kTab = QLatin1Char('\t');
    return strDescripcion + kTab + QString::number(lngPx) + kTab + QString::number(lngPy) + kTab +
           QString::number(lngContador) + kTab + (booVital ? QLatin1Char('S') : QLatin1Char('N'));
}

// Lets the user find the field in the layout: for counter 12 the message ends in " Contador '12'".
QString clsCampoImpresion::strTextoContador(const QString& p_strFallo) const {
    return p_strFallo + QStringLiteral(" Contador '") + QString::number(lngContador) + QLatin1Char('\'');
}

// A field with counter 7 takes the mask's text "K_7". The page's vital rule calls this too, so a
// missing value can raise its box before anything is printed, or for a page that is then left out.
QString clsCampoImpresion::strValor(const Mascara& p_Datos) const {
    try {
        const QString* pValor = p_Datos.Item(QStringLiteral("K_") + QString::number(lngContador));
        // Thrown into the catch below, so that a missing value is reported with the field's
        // counter like other faults here.
        if (!pValor) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
        // A path has to stay as it is; aligning it to the field's length would change the file
        // name.
        if (strTipo == kTipoImagen) return *pValor;
        if (strAlineacion == QLatin1String("D")) return B_Impresion::strAlinearDerecha(*pValor, lngLongitud);
        if (strAlineacion == QLatin1String("C")) return B_Impresion::strCentrar(*pValor, lngLongitud);
        if (strAlineacion == QLatin1String("I")) return B_Impresion::strAlinearIzquierda(*pValor, lngLongitud);
        return *pValor;
    } catch (...) {
        plataforma::Avisar(strTextoContador(plataforma::falloActual().strDescripcion), QStringLiteral("Valor Campo"));
        return QString();
    }
}

// Every check that can end without drawing comes before impresoraDibujo, since that call starts
// the pending page or document. A blank value therefore leaves no trace on the printer.
void clsCampoImpresion::ImprimirEnPosicion(const QString& p_strTexto, qint32 p_lngX, qint32 p_lngY) {
    if (plataforma::strRecortar(p_strTexto).isEmpty() || !Pagina || !Pagina->Procesador) return;
    ClsProcesadorImpresion& proc = *Pagina->Procesador;
    if (!proc.impresora()) return;
    QImage img;
    if (strTipo == kTipoImagen) {
        // A picture that cannot be read prints nothing, and starts no page.
        img = proc.imgImagen(plataforma::strRecortar(p_strTexto), false);
        if (img.isNull()) return;
    }
    plataforma::IImpresora& imp = *proc.impresoraDibujo();
    imp.FijarNegrita(false);
    imp.FijarTamanoFuente(proc.dblTamañoLetra());
    const QString strFuente = proc.strTipoLetra();
    // The face reported back is compared by its beginning and without case: asking for "COURIER"
    // and getting "Courier New" passes, while "Arial" does not.
    imp.FijarFuente(strFuente);
    // A printer that reports another face than the one asked for gets the plain fixed-pitch one.
    if (!plataforma::strRecortar(imp.strFuente()).toUpper().startsWith(plataforma::strRecortar(strFuente).toUpper())) {
        imp.FijarTamanoFuente(proc.dblTamañoLetra());
        imp.FijarFuente(QStringLiteral("COURIER"));
    }
    // The bottom of the line box lands 171 twips below Y whatever the font's size.
    const qint32 lngAlto = B_Impresion::lngRedondearPar(imp.dblAltoTexto(QStringLiteral("[")));
    imp.FijarX(p_lngX);
    // Y becomes a double before the sum, so a position near the integer limit cannot overflow.
    // Pictures use this same shifted Y.
    imp.FijarY(static_cast<double>(p_lngY) + 10 + (161 - lngAlto));
    if (strTipo == kTipoImagen)
        imp.booImagen(img, imp.dblX(), imp.dblY(), 0, 0);
    else
        imp.booImprimir(p_strTexto);
}

void clsCampoImpresion::ImprimirTexto(const QString& p_strTexto) { ImprimirEnPosicion(p_strTexto, lngPx, lngPy); }

void clsCampoImpresion::ImprimirTextoFila(const QString& p_strTexto, qint32 p_lngFila) {
    // Rows count from 1, so row 1 lies on the field's own Y. With Y 3000 and a step of 200, row 4
    // lands on 3600. The sum is made in 64 bits so that the range check below sees the true
    // result.
    const qint64 lngY = qint64(lngPy) + qint64(p_lngFila - 1) * lngSalto;
    if (lngY > std::numeric_limits<qint32>::max() || lngY < std::numeric_limits<qint32>::min())
        throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    ImprimirEnPosicion(p_strTexto, lngPx, static_cast<qint32>(lngY));
}

// strValor reports its own faults and returns empty text, which is then skipped, so the catch here
// is left for faults while drawing and a missing value gives one box, not two.
void clsCampoImpresion::ImprimirCampo(const Mascara& p_Datos) {
    try {
        ImprimirTexto(strValor(p_Datos));
    } catch (...) {
        plataforma::Avisar(strTextoContador(plataforma::falloActual().strDescripcion), QStringLiteral("Imprimir Campo"));
    }
}

void clsCampoImpresion::ImprimirCampoListado(const Mascara& p_Datos, qint32 p_lngFila, qint32 p_lngSalto) {
    try {
        // ImprimirTextoFila reads the step from the member, so it must be set first. It stays in
        // the field afterwards.
        lngSalto = p_lngSalto;
        ImprimirTextoFila(strValor(p_Datos), p_lngFila);
    } catch (...) {
        plataforma::Avisar(strTextoContador(plataforma::falloActual().strDescripcion), QStringLiteral("Imprimir Campo"));
    }
}

// Overwrites the field's position, alignment, length and kind with those of the item, so call it
// on a throwaway field and not on one of the page's loaded fields.
void clsCampoImpresion::ImprimirAnexo(const Mascara& p_Datos) {
    try {
        lngPx = lngDatoAnexo(p_Datos, QStringLiteral("K_PX"));
        lngPy = lngDatoAnexo(p_Datos, QStringLiteral("K_PY"));
        strAlineacion = strDatoAnexo(p_Datos, QStringLiteral("K_ALIN"));
        QString strValorAnexo = strDatoAnexo(p_Datos, QStringLiteral("K_VALOR"));
        lngLongitud = lngDatoAnexo(p_Datos, QStringLiteral("K_LON"));
        const QString strLetra = strDatoAnexo(p_Datos, QStringLiteral("K_TIP"));
        strTipo = QStringLiteral("TXT");
        const QString strTipoLeido = B_Impresion::strTipoCampo(strLetra);
        if (strTipoLeido.isEmpty())
            B_Impresion::AvisarTipoNoTratable(strLetra);
        else
            strTipo = strTipoLeido;
        // Alignment needs the kind and the length, so it waits until both are read; a picture's
        // path is left alone.
        if (strTipo != kTipoImagen) strValorAnexo = B_Impresion::strAlinear(strAlineacion, strValorAnexo, lngLongitud);
        ImprimirTexto(strValorAnexo);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kTituloAnexo);
    }
}

// Samples: counter 12 gives "12XXX" for length 5 and "12" for length 2. Counter 123 with length 2
// gives "XX", so a cut number is never shown as if it were another counter. Length 0 gives empty
// text, which prints nothing.
QString clsCampoImpresion::StrDatoPrueba() const {
    try {
        const QString strContador = QString::number(lngContador);
        // Lengths outside 0 to 32767 are reported by the catch below and give empty text.
        if (lngLongitud < 0) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
        if (lngLongitud > 32767) throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        if (strContador.size() == lngLongitud) return strContador;
        if (lngLongitud < strContador.size()) return QString(lngLongitud, QLatin1Char('X'));
        return strContador + QString(lngLongitud - strContador.size(), QLatin1Char('X'));
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Valor Prueba"));
        return QString();
    }
}

// Drawing faults are dropped without a box, though StrDatoPrueba still reports a bad length. For a
// picture field the sample is taken as a path, so nothing prints unless such a file can be read.
void clsCampoImpresion::ImprimirCampoPrueba() {
    try {
        ImprimirTexto(StrDatoPrueba());
    } catch (...) {
    }
}

}  // namespace gestor_impresion
