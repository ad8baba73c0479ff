/*
 * Reads the print layout into pages with their fields and works out where each field lands on
 * paper, in twips. booLeerLineas decodes and splits the file, booLeerDefImp turns those items into
 * records, and rectCampo takes one of the resulting fields. A field record belongs to the page
 * record before it, so the order of the lines matters.
 */
#include "ayuda_paginas.h"

#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <cmath>

namespace pruebas_datos {

QString strFicheroDefImp() { return QStringLiteral(FICHERO_DEF_IMP); }
QString strDescripcion(const QString& p_strPagina) {
    return QStringLiteral(DIR_DESCRIPCIONES) + QStringLiteral("/P") + p_strPagina + QStringLiteral(".txt");
}
QString strCarpetaImagenes() { return QStringLiteral(DIR_IMAGENES); }

bool booLeerLineas(const QString& p_strFichero, QList<LineaLeida>& p_lstLineas) {
    p_lstLineas.clear();
    const QByteArray byt = soporte_pruebas::bytLeerFichero(p_strFichero);
    if (byt.isEmpty()) return false;
    const QString strTodo = plataforma::strDe1252(byt);
    // The last line must be terminated too; a file cut off in the middle of a line is refused.
    if (!strTodo.endsWith(QLatin1String("\r\n"))) return false;
    // Dropping the final CR LF first keeps split from adding an empty line at the end. Blank lines
    // inside the file stay, so intNumero matches the line in the file.
    const QStringList lst = strTodo.chopped(2).split(QStringLiteral("\r\n"));
    gestor_ficheros::clsProcesadorFicheros objProcesador;
    for (int i = 0; i < lst.size(); ++i) {
        LineaLeida linea;
        linea.intNumero = i + 1;
        linea.strTexto = lst[i];
        gestor_ficheros::ColTextos colElementos;
        objProcesador.booDescomponerRegistro(lst[i], colElementos, QStringLiteral("@"), 0);
        linea.lstElementos = soporte_pruebas::lstTextos(colElementos);
        p_lstLineas.append(linea);
    }
    return true;
}

bool booLeerDefImp(const QString& p_strFichero, QList<PaginaLeida>& p_lstPaginas, QString* p_strError) {
    p_lstPaginas.clear();
    QList<LineaLeida> lstLineas;
    if (!booLeerLineas(p_strFichero, lstLineas)) {
        *p_strError = QStringLiteral("no se puede leer ") + p_strFichero;
        return false;
    }
    // An empty item fails here as well, so a number missing from a field record is an error and
    // not a zero.
    const auto entero = [](const QString& p_str, int& p_int) {
        bool booOk = false;
        p_int = p_str.toInt(&booOk);
        return booOk;
    };
    for (const LineaLeida& linea : lstLineas) {
        // Filling up lets the fixed positions below, up to 15, be read from a short record. A
        // missing flag then reads as not "S". Records other than P and C are passed over.
        QStringList lst = linea.lstElementos;
        while (lst.size() < 25) lst.append(QString());
        const QString strTipo = lst[0].toUpper();
        const QString strDonde = QStringLiteral("línea %1: ").arg(linea.intNumero);
        if (strTipo == QLatin1String("P")) {
            PaginaLeida pag;
            pag.strCodigo = lst[1].toUpper();
            pag.strDescripcion = lst[2];
            pag.strFichero = lst[3].toUpper();
            pag.booVital = lst[4].toUpper() == QLatin1String("S");
            p_lstPaginas.append(pag);
        } else if (strTipo == QLatin1String("C")) {
            CampoLeido campo;
            campo.strPagina = lst[1].toUpper();
            // Only the last page is compared: a field that names an earlier page is rejected even
            // though that page exists.
            if (p_lstPaginas.isEmpty() || p_lstPaginas.last().strCodigo != campo.strPagina) {
                *p_strError = strDonde + QStringLiteral("campo fuera de su página");
                return false;
            }
            // The record gives Y before X.
            if (!entero(lst[2], campo.intY) || !entero(lst[3], campo.intX) || !entero(lst[5], campo.intContador) ||
                !entero(lst[13], campo.intLongitud)) {
                *p_strError = strDonde + QStringLiteral("número no válido");
                return false;
            }
            campo.strTipo = lst[8].toUpper();
            campo.strAlineacion = lst[9].toUpper();
            campo.booVital = lst[10].toUpper() == QLatin1String("S");
            campo.strObjeto = lst[11].toUpper();
            campo.strPropiedad = lst[12].toUpper();
            campo.strDescripcion = lst[14];
            campo.booTabla = lst[15].toUpper() == QLatin1String("S");
            p_lstPaginas.last().lstCampos.append(campo);
        }
    }
    return true;
}

QRect rectCampo(const CampoLeido& p_campo, int p_intFila, int p_intSalto) {
    const int intY = p_campo.intY + (p_intFila - 1) * p_intSalto;
    // With a text height of 181 this is Y - 10: the text starts slightly above the field's own Y.
    // A field at Y 1000 on row 3 with a step of 200 has intY 1400 and its top at 1390.
    const int intArriba = intY + 10 + (161 - kAltoTexto);
    if (p_campo.strTipo == QLatin1String("B")) {
        const double dblTwipsPixel = 1440.0 / kPuntosPulgadaSimbolo;
        // 583 modules of 3 pixels are 1749 pixels, at 4.8 twips each 8395.2, rounded up to 8396.
        // The height is 76 modules, 228 pixels, 1094.4 twips, so 1095. Rounding up keeps the
        // rectangle from being smaller than the symbol.
        const int intAncho = static_cast<int>(std::ceil(kModulosAnchoSimbolo * kPixelesModulo * dblTwipsPixel));
        const int intAlto = static_cast<int>(std::ceil(kModulosAltoSimbolo * kPixelesModulo * dblTwipsPixel));
        return QRect(p_campo.intX, intArriba, intAncho, intAlto);
    }
    // QRect includes its bottom right corner, hence the two - 1. Ten characters at X 500 cover 500
    // to 1459, 960 twips wide, and the height comes to 181.
    return QRect(QPoint(p_campo.intX, intArriba),
                 QPoint(p_campo.intX + p_campo.intLongitud * kAvanceCaracter - 1, intY + 171 - 1));
}

}  // namespace pruebas_datos
