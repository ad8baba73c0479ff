/*
 * Splits texts at a one-character separator and searches them. DescomponerCadena calls
 * DividirCadena on what is left of the text until that is empty, so "a|b|" gives two parts and
 * "|a" gives an empty one and "a".
 */
#include "BFG_STR.h"

#include "plataforma/Textos.h"

namespace gestor_errores::BFG_STR {

bool DividirCadena(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strIzquierda,
                   QString& p_strDerecha, bool p_booRecortar) {
    const QChar chrSeparador = p_strSeparador.isEmpty() ? QLatin1Char('|') : p_strSeparador.at(0);
    bool booResultado = true;
    const qsizetype lngPosicion = p_strTexto.indexOf(chrSeparador);
    if (lngPosicion >= 0) {
        // p_strTexto is read again for the right part, so the left output must not be the same
        // object.
        p_strIzquierda = p_strTexto.left(lngPosicion);
        p_strDerecha = p_strTexto.mid(lngPosicion + 1);
    } else if (!p_strTexto.isEmpty()) {
        p_strIzquierda = p_strTexto;
        p_strDerecha = QString();
    } else {
        p_strIzquierda = QString();
        p_strDerecha = QString();
        booResultado = false;
    }
    if (p_booRecortar) {
        p_strIzquierda = plataforma::strRecortar(p_strIzquierda);
        p_strDerecha = plataforma::strRecortar(p_strDerecha);
    }
    return booResultado;
}

void DescomponerCadena(const QString& p_strTexto, const QString& p_strSeparador,
                       plataforma::Coleccion<QString>& p_colPartes, qint16 p_intMinimo, bool p_booRecortar) {
    p_colPartes.Clear();
    QString strResto = p_strTexto;
    for (;;) {
        QString strParte;
        QString strNuevoResto;
        if (!DividirCadena(strResto, p_strSeparador, strParte, strNuevoResto, false)) break;
        // Trimming the rest too makes a run of blanks one separator: "a   b" leaves "  b", cut to
        // "b". Otherwise two empty parts would come between them.
        if (p_booRecortar) {
            strParte = plataforma::strRecortar(strParte);
            strNuevoResto = plataforma::strRecortar(strNuevoResto);
        }
        p_colPartes.Add(strParte);
        strResto = strNuevoResto;
    }
    while (p_colPartes.Count() < p_intMinimo) p_colPartes.Add(QString());
}

bool booContieneCadena(const QString& p_strTexto, const QString& p_strBuscado) {
    return p_strTexto.contains(p_strBuscado, Qt::CaseSensitive);
}

}  // namespace gestor_errores::BFG_STR
