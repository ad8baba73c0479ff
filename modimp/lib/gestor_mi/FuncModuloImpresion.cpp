/*
 * Turns the module's text files into lines and the lines into fields. A file is read whole,
 * decoded from Windows-1252 and cut at its line ends; a line is then cut at a separator character
 * into trimmed fields. Neither function keeps state, and both empty their output before filling
 * it. They differ in how they report failure: the splitter shows its own box, while the reader
 * hands the error text to its caller.
 */
#include "FuncModuloImpresion.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/LecturaDispositivo.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QFileInfo>

namespace gestor_mi::FuncModuloImpresion {

bool booSepararCampos(const QString& p_strLinea, plataforma::Coleccion<QString>& p_colCampos,
                      const QString& p_strSeparador, qint16 p_intMinimo) {
    p_colCampos.Clear();
    QString strCampo;
    for (qsizetype i = 0; i < p_strLinea.size(); ++i) {
        // Tested as the walk goes, so a line of exactly 32767 characters passes, and a longer one
        // fails with the fields before that point already in the collection.
        if (i + 1 > kLongitudMaximaLinea) {
            plataforma::MsgBox(plataforma::strTextoFallo({plataforma::fallo::kDesbordamiento,
                                                          plataforma::strFallo(plataforma::fallo::kDesbordamiento)}),
                               plataforma::Icono::Ninguno);
            return false;
        }
        const QChar c = p_strLinea[i];
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) continue;
        // A separator that is not exactly one character matches nothing, and the whole line
        // becomes one field.
        if (p_strSeparador.size() == 1 && c == p_strSeparador[0]) {
            p_colCampos.Add(plataforma::strRecortar(strCampo));
            strCampo.clear();
        } else {
            strCampo.append(c);
        }
    }
    const QString strUltimo = plataforma::strRecortar(strCampo);
    // The text after the last separator counts only if something is left after trimming: "A| |"
    // gives "A" and one empty field, and a minimum of 3 then pads a third.
    if (!strUltimo.isEmpty()) p_colCampos.Add(strUltimo);
    while (p_intMinimo > 0 && p_colCampos.Count() < p_intMinimo) p_colCampos.Add(QString());
    return true;
}

bool booLeerLineas(const QString& p_strFichero, QStringList& p_lstLineas, QString* p_strError) {
    p_lstLineas.clear();
    const QString strRuta = plataforma::strRutaLocal(p_strFichero);
    QFile fic(strRuta);
    auto booFallo = [&](qint16 p_intNumero) {
        if (p_strError) *p_strError = plataforma::strTextoFallo({p_intNumero, plataforma::strFallo(p_intNumero)});
        return false;
    };
    if (plataforma::strRecortar(p_strFichero).isEmpty()) return booFallo(plataforma::fallo::kRutaNoEncontrada);
    if (QFileInfo(strRuta).isDir() || !fic.open(QIODevice::ReadOnly))
        return booFallo(fic.exists() ? plataforma::fallo::kAccesoFichero : plataforma::fallo::kFicheroNoEncontrado);
    QByteArray byt;
    if (!plataforma::booLeerTodo(fic, &byt)) return booFallo(plataforma::fallo::kAccesoFichero);
    const QString str = plataforma::strDe1252(byt);
    qsizetype lngInicio = 0;
    for (qsizetype i = 0; i < str.size(); ++i) {
        const QChar c = str[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        p_lstLineas.append(str.mid(lngInicio, i - lngInicio));
        // CR LF is one line end: in "A\r\nB" the CR closes "A" and the LF is skipped, so the next
        // line starts at index 3 and no empty line appears between them.
        if (c == QLatin1Char('\r') && i + 1 < str.size() && str[i + 1] == QLatin1Char('\n')) ++i;
        lngInicio = i + 1;
    }
    if (lngInicio < str.size()) p_lstLineas.append(str.mid(lngInicio));
    return true;
}

}  // namespace gestor_mi::FuncModuloImpresion
