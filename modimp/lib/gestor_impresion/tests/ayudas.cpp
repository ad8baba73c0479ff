/*
 * Turns layouts, message boxes and loaded fields into plain strings, so that a test can compare a
 * whole result with one list equality. One helper writes the file that a processor then loads, two
 * flatten what came out, and the last builds the values handed to a print call.
 */
#include "ayudas.h"

#include "plataforma/PaginasCodigo.h"

#include <QFile>

namespace pruebas_impresion {

bool booEscribirDiseno(const QString& p_strRuta, const QStringList& p_lstLineas) {
    QFile fic(p_strRuta);
    if (!fic.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray byt = plataforma::bytA1252(p_lstLineas.join(QStringLiteral("\r\n")));
    // A short write counts as failure. The last line gets no line break.
    return fic.write(byt) == byt.size();
}

QStringList lstCajas(const plataforma::RegistroMensajes& p_registro) {
    QStringList lst;
    for (const plataforma::Mensaje& m : p_registro.Mensajes()) lst.append(m.strTitulo + QLatin1Char('|') + m.strTexto);
    return lst;
}

QStringList lstCamposCargados(const gestor_impresion::ClsProcesadorImpresion& p_proc) {
    QStringList lst;
    // Positions count from 1. The page found by its code is used unchecked, so a counted position
    // must lead to a loaded page.
    for (qint16 i = 1; i <= p_proc.lngNumPaginas(); ++i) {
        const gestor_impresion::clsPagina* pagina = p_proc.Pagina(p_proc.strCodigoPagina(i));
        for (const auto& c : pagina->Campos) {
            lst.append(QStringList{c->strPagina, QString::number(c->lngPy), QString::number(c->lngPx),
                                   QString::number(c->lngContador), c->strTipo, c->strAlineacion,
                                   QString::number(c->lngLongitud), c->booVital ? QStringLiteral("S") : QStringLiteral("N"),
                                   c->booTabla ? QStringLiteral("S") : QStringLiteral("N"), c->strTag, c->strObjeto,
                                   c->strPropiedad, c->strDescripcion}
                           .join(QLatin1Char('|')));
        }
    }
    return lst;
}

gestor_impresion::Mascara mascara(std::initializer_list<std::pair<int, QString>> p_lst) {
    gestor_impresion::Mascara col;
    // Value first, key second: {7, "7"} stores "7" under "K_7".
    for (const auto& par : p_lst) col.Add(par.second, QStringLiteral("K_") + QString::number(par.first));
    return col;
}

}  // namespace pruebas_impresion
