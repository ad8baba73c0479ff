/*
 * Heap sort over a collection whose positions start at 1. Ordenar first turns the rows into a heap
 * and then repeatedly swaps the first row with the last unsorted one, calling Criba each time to
 * restore the heap over the shorter range. Criba chooses rows through booPrecede, and both it and
 * IntercambiarElementos write through SustituirElemento. Failures are caught and reported inside
 * these steps, so the caller carries on with the next one.
 */
#include "clsOrdenacion.h"

#include "plataforma/FallosEjecucion.h"

#include <cstdlib>

namespace gestor_copias {

namespace {

const QString kstrTitulo = QStringLiteral("Método de ordenación del montículo");

// Called from catch blocks, while the failure being handled is still the current one. The step's
// name ends the title, as in ":Criba".
void Avisar(const QString& p_strParte) {
    plataforma::Avisar(plataforma::strTextoFallo(plataforma::falloActual()), kstrTitulo + p_strParte);
}

// Turns the null that Item gives for a missing column into an exception, so the comparisons can
// work on plain references.
const QString& strValor(const clsOrdenacion::Fila& p_fila, qint16 p_intColumna) {
    const QString* pstr = p_fila.Item(p_intColumna);
    if (!pstr) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
    return *pstr;
}

}  // namespace

// "1000,50 EUR" becomes "1000.50 EUR", reading stops at the blank, and the key is 1000.5.
double clsOrdenacion::dblClaveImporte(const QString& p_strValor) {
    QString str = p_strValor;
    str.replace(u',', u'.');
    // The leading number with a point as decimal separator: blanks, tabs and line feeds skipped, an
    // optional sign, digits with at most one point, an optional exponent (E or D).
    qsizetype i = 0;
    const qsizetype n = str.size();
    while (i < n && (str[i] == u' ' || str[i] == u'\t' || str[i] == u'\n' || str[i] == u'\r')) ++i;
    QByteArray bytNumero;
    if (i < n && (str[i] == u'+' || str[i] == u'-')) bytNumero.append(char(str[i++].unicode()));
    bool booPunto = false;
    bool booDigito = false;
    for (; i < n; ++i) {
        const QChar c = str[i];
        if (c >= u'0' && c <= u'9') {
            bytNumero.append(char(c.unicode()));
            booDigito = true;
        } else if (c == u'.' && !booPunto) {
            bytNumero.append('.');
            booPunto = true;
        } else {
            // A second point ends the number as any other character does: "1,2,3" reads as 1.2.
            break;
        }
    }
    // Empty text, a lone sign or a lone point sort as zero.
    if (!booDigito) return 0.0;
    if (i < n && (str[i] == u'E' || str[i] == u'e' || str[i] == u'D' || str[i] == u'd')) {
        qsizetype j = i + 1;
        // Written as "e" whichever letter was read, because strtod does not take D as an exponent
        // mark. It is appended only if a digit follows, so "5E+" stays 5 and "5D2" gives 500.
        QByteArray bytExp("e");
        if (j < n && (str[j] == u'+' || str[j] == u'-')) bytExp.append(char(str[j++].unicode()));
        bool booExp = false;
        for (; j < n && str[j] >= u'0' && str[j] <= u'9'; ++j) {
            bytExp.append(char(str[j].unicode()));
            booExp = true;
        }
        if (booExp) bytNumero.append(bytExp);
    }
    return std::strtod(bytNumero.constData(), nullptr);
}

// Strict order: equal keys give false in both directions, so a tie never moves a row up in Criba.
bool clsOrdenacion::booPrecede(const Fila& p_a, const Fila& p_b, bool p_booImporte, qint16 p_intColumna,
                               bool p_booDescendente) {
    const QString& strA = strValor(p_a, p_intColumna);
    const QString& strB = strValor(p_b, p_intColumna);
    if (p_booImporte) {
        const double dblA = dblClaveImporte(strA);
        const double dblB = dblClaveImporte(strB);
        return p_booDescendente ? dblA > dblB : dblA < dblB;
    }
    const int intCmp = QString::compare(strA, strB, Qt::CaseSensitive);
    return p_booDescendente ? intCmp > 0 : intCmp < 0;
}

// The row is taken by value because Criba passes one that lives in this same collection; the copy
// exists before Remove changes it.
void clsOrdenacion::SustituirElemento(Filas& p_Col, int p_lngPosicion, Fila p_Item, const QString& p_strClave) {
    try {
        if (p_lngPosicion < 1 || p_lngPosicion > p_Col.Count())
            throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        const QString strClave = p_strClave.trimmed().toUpper();
        // Must be worked out before Remove shortens the collection. With 5 rows, replacing row 5
        // leaves nothing to insert before, so the new one is appended; replacing row 2 inserts
        // before the row that has moved into position 2.
        const bool booUltima = p_lngPosicion == p_Col.Count();
        p_Col.Remove(p_lngPosicion);
        const bool booBien = booUltima || p_Col.Count() == 0 ? p_Col.Add(std::move(p_Item), strClave)
                                                            : p_Col.AddAntes(std::move(p_Item), p_lngPosicion, strClave);
        if (!booBien) throw plataforma::ErrorEjecucion(plataforma::fallo::kClaveRepetida);
    } catch (...) {
        Avisar(QStringLiteral(":SustituirElemento"));
    }
}

// Each key travels with its row: key A ends at position p_b. The first replacement keeps the
// count, so p_b is still the right position for the second.
void clsOrdenacion::IntercambiarElementos(Filas& p_Col, int p_a, const QString& p_strClaveA, int p_b,
                                          const QString& p_strClaveB) {
    try {
        if (p_a == p_b) return;
        const Fila* pA = p_Col.Item(p_a);
        const Fila* pB = p_Col.Item(p_b);
        if (!pA || !pB) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        // Both rows are copied before either is replaced, as the pointers lead into the collection
        // being changed.
        Fila filA = *pA;
        Fila filB = *pB;
        SustituirElemento(p_Col, p_a, std::move(filB), p_strClaveB);
        SustituirElemento(p_Col, p_b, std::move(filA), p_strClaveA);
    } catch (...) {
        Avisar(QStringLiteral(":IntercambiarElementos"));
    }
}

// Sinks the row at p_i within 1..p_n, given that the parts below it are already heaps. Children of
// k sit at 2k and 2k + 1. Ascending keys 1, 5, 3 with p_i = 1: 5 beats 3 and moves up to position
// 1, then 1 lands at position 2, giving 5, 1, 3.
void clsOrdenacion::Criba(Filas& p_Col, int p_i, int p_n, bool p_booImporte, qint16 p_intColumna,
                          bool p_booDescendente) {
    int k = p_i;
    int j = 2 * k;
    Fila x;
    try {
        const Fila* pX = p_Col.Item(k);
        if (!pX) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        x = *pX;
    } catch (...) {
        Avisar(QStringLiteral(":Criba"));
        // Without the row to sink nothing has been moved yet, so the collection is left as it was.
        return;
    }
    bool booTerminado = false;
    while (j <= p_n && !booTerminado) {
        // When j equals p_n there is no right child inside the heap; row j + 1 may already be in
        // its final place.
        if (j < p_n) {
            bool booDerecho = true;  // a failed test takes the right child
            try {
                booDerecho = booPrecede(*p_Col.Item(j), *p_Col.Item(j + 1), p_booImporte, p_intColumna, p_booDescendente);
            } catch (...) {
                Avisar(QStringLiteral(":Criba"));
            }
            if (booDerecho) ++j;
        }
        bool booParar = true;  // a failed test finishes the step
        try {
            booParar = !booPrecede(x, *p_Col.Item(j), p_booImporte, p_intColumna, p_booDescendente);
        } catch (...) {
            Avisar(QStringLiteral(":Criba"));
        }
        if (booParar) {
            booTerminado = true;
        } else {
            // The child is copied up and stays at j as well, until the next turn or the final
            // replacement overwrites it.
            SustituirElemento(p_Col, k, *p_Col.Item(j), QString());
            k = j;
            j = 2 * k;
        }
    }
    SustituirElemento(p_Col, k, std::move(x), QString());
}

void clsOrdenacion::Ordenar(Filas& p_Col, const QString& p_strTipo, qint16 p_intColumna, bool p_booDescendente) {
    try {
        const bool booImporte = p_strTipo.left(2) == QStringLiteral("IM");
        int n = p_Col.Count();
        // Positions above n / 2 have no children, so building starts at the last parent: with 5
        // rows, at 2, whose children are 4 and 5. Going down to 1 gives Criba sorted-out parts
        // below each parent.
        for (int i = n / 2; i >= 1; --i) Criba(p_Col, i, n, booImporte, p_intColumna, p_booDescendente);
        while (n > 1) {
            IntercambiarElementos(p_Col, 1, QString(), n, QString());
            // Row n now holds its final value, so the heap must shrink before Criba runs or that
            // row would be drawn back in.
            --n;
            Criba(p_Col, 1, n, booImporte, p_intColumna, p_booDescendente);
        }
    } catch (...) {
        Avisar(QStringLiteral(":Ordenar"));
    }
}

}  // namespace gestor_copias
