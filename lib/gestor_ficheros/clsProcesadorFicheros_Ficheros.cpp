// Record files, printed listings, the line splitter and the data-file reader.
#include "clsProcesadorFicheros.h"

#include "Conversiones.h"
#include "ErroresEjecucion.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/Impresora.h"
#include "ModFunction.h"
#include "plataforma/LecturaDispositivo.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>

namespace gestor_ficheros {

namespace {

// Moves lists of text lines from memory to files and the printer, and turns a data file into
// decoded records. booFSP_COL cuts one line at a separator; booCOL_FTX and booCOL_IMP send a line
// list to a device or to printed pages, and the format listings feed both. TratarFicheroDatos
// works the other way: it reads a whole file, decodes its lines through booFTO_COL and stores the
// values under headings. The printer in m_impresora is shared between calls until one of them asks
// for the document to be finished.
constexpr qsizetype kLongitudMaximaLinea = 32767;

}  // namespace

// --- splitting --------------------------------------------------------------------------------------

bool clsProcesadorFicheros::booFSP_COL(const QString& p_strRegistro, ColTextos& p_Datos, const QString& p_strSeparador,
                                       int p_intCampos) const {
    // The output is emptied before the length check, so a refused line leaves an empty list and
    // not the items of an earlier call.
    p_Datos.Clear();
    // The limit counts characters: a line of 32767 is split, one of 32768 is refused with an
    // overflow notice.
    if (p_strRegistro.size() > kLongitudMaximaLinea) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("FSP_COL"));
        return false;
    }
    // A separator of more than one character never matches: the whole line is one item.
    const bool booSeparador = p_strSeparador.size() == 1;
    const QChar chrSeparador = booSeparador ? p_strSeparador[0] : QChar();
    QString strItem;
    for (QChar c : p_strRegistro) {
        // Tabs and line ends are dropped before the separator is tested, so they never get into an
        // item, and a tab passed as the separator does not split the line.
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) continue;
        if (booSeparador && c == chrSeparador) {
            p_Datos.Add(plataforma::strRecortar(strItem));
            strItem.clear();
        } else {
            strItem += c;
        }
    }
    // Text after the last separator becomes an item only if there is some. With ';' as separator,
    // "a;b;" gives two items, while "a;;b" gives three with an empty one in the middle. The list
    // is then filled with empty items up to p_intCampos, so "a;b;" with 4 ends with four; a longer
    // list is not cut.
    if (!strItem.isEmpty()) p_Datos.Add(plataforma::strRecortar(strItem));
    while (p_intCampos > 0 && p_Datos.Count() < p_intCampos) p_Datos.Add(QString());
    return true;
}

bool clsProcesadorFicheros::booDescomponerRegistro(const QString& p_strRegistro, ColTextos& p_Datos,
                                                   const QString& p_strSeparador, int p_intCampos) const {
    return booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

// --- writing a line list ----------------------------------------------------------------------------

bool clsProcesadorFicheros::booCOL_FTX(QIODevice& p_dispositivo, const ColTextos& p_Datos, bool p_booSinSaltoL) const {
    bool booOk = true;
    const QByteArray bytSalto("\r\n");
    int intLinea = 0;
    for (const QString& strLinea : p_Datos) {
        ++intLinea;
        QByteArray bytLinea = plataforma::bytA1252(strLinea);
        // p_booSinSaltoL leaves out the line end after the last line only: the lines A and B
        // become A, CR LF, B.
        if (!(p_booSinSaltoL && intLinea == p_Datos.Count())) bytLinea += bytSalto;
        // A write that takes fewer bytes than the line has counts as failed too. The loop still
        // tries the remaining lines, but the result stays false.
        if (p_dispositivo.write(bytLinea) != bytLinea.size()) {
            // One notice for the whole list: the lines after a failed one usually fail the same way.
            if (booOk) Avisar(plataforma::strFallo(plataforma::fallo::kEscritura), QStringLiteral("COL_FXT"));
            booOk = false;
        }
    }
    return booOk;
}

bool clsProcesadorFicheros::booCOL_FTX(const QString& p_strFichero, const ColTextos& p_Datos, bool p_booSinSaltoL,
                                       plataforma::Sincronizacion p_sincronizacion) const {
    // A line that cannot be written has had its notice from the lines' writer; making the file and
    // putting it in place are told here. Either way the old file stays as it was, but for a file of one
    // step, which is written over in place.
    bool booAbierto = false;
    // This starts as true so that a failure before the lines' writer has run still gets its notice
    // below.
    bool booLineas = true;
    QString strMotivo;
    const bool booOk = plataforma::booReemplazarFichero(
        plataforma::strRutaLocal(p_strFichero),
        [&](QIODevice& p_dispositivo) {
            booAbierto = true;
            booLineas = booCOL_FTX(p_dispositivo, p_Datos, p_booSinSaltoL);
            return booLineas;
        },
        &strMotivo, plataforma::PermisosFichero::DelAnterior, p_sincronizacion);
    // booAbierto picks the text of the notice: false means that no device was ever handed over, so
    // the file could not be made; true means that the failure came after writing had begun.
    if (!booOk && booLineas)
        Avisar(plataforma::strFallo(booAbierto ? plataforma::fallo::kEscritura : plataforma::fallo::kAccesoFichero) +
                   QLatin1Char('\n') + strMotivo,
               QStringLiteral("COL_FXT"));
    return booOk;
}

bool clsProcesadorFicheros::booGenerarFichero(const QString& p_strFichero, const ColTextos& p_Datos) const {
    // With false as the last argument, the last line gets its line end like the others.
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

// --- printing a line list ---------------------------------------------------------------------------

bool clsProcesadorFicheros::booCOL_IMP(const ColTextos& p_Datos, bool p_booFinalizarImpreso) {
    bool booOk = true;
    // The printer is made for the first list that has lines and stays in m_impresora, so later
    // calls go on in the same document. An empty list makes no printer, which is why the closing
    // step below tests for one.
    if (!m_impresora && p_Datos.Count() > 0) {
        m_impresora = plataforma::ProveedorImpresoras().Crear(QString());
        if (!m_impresora) {
            Avisar(plataforma::strFallo(plataforma::fallo::kImpresora), QStringLiteral("COL_IMP"));
            return false;
        }
    }
    for (const QString& strLinea : p_Datos) {
        // The font is set before the text height is measured, because the height depends on it.
        m_impresora->FijarFuente(QStringLiteral("Courier New"));
        m_impresora->FijarTamanoFuente(8);
        const double dblAlto = m_impresora->dblAltoTexto(QStringLiteral("X"));
        // A line that would cross the foot of the page starts a new one. With a page height of 100
        // and a line height of 12, a line at 84 ends at 96 and stays, while one at 90 would end at
        // 102 and moves on. The test for Y above 0 keeps a line at the very top from causing an
        // empty page, even if it is taller than the page.
        if (m_impresora->dblY() > 0 && m_impresora->dblY() + dblAlto > m_impresora->dblAltoPagina()) {
            m_impresora->booNuevaPagina();
            m_impresora->FijarX(0);
            m_impresora->FijarY(0);
        }
        if (!m_impresora->booImprimir(strLinea)) {
            if (booOk) Avisar(m_impresora->strUltimoError(), QStringLiteral("COL_IMP"));
            booOk = false;
        }
    }
    if (p_booFinalizarImpreso && m_impresora) {
        if (!m_impresora->booFinDocumento()) {
            Avisar(m_impresora->strUltimoError(), QStringLiteral("COL_IMP"));
            booOk = false;
        }
        // The printer is let go even when closing the document failed, so the next call starts a
        // new document instead of going on with a broken one.
        m_impresora.reset();
    }
    return booOk;
}

bool clsProcesadorFicheros::booGenerarImpreso(const ColTextos& p_Datos, bool p_booFinalizarImpreso) {
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

// --- format listings --------------------------------------------------------------------------------

bool clsProcesadorFicheros::booObtenerInformeFormatos(const QString& p_strFormato, ColTextos& p_Datos) const {
    // An empty or blank name selects all the formats; otherwise names are compared trimmed and in
    // upper case. A name that matches nothing gives an empty list, and the result is still true.
    const QString strBuscado = plataforma::strMayusculas(plataforma::strRecortar(p_strFormato));
    p_Datos.Clear();
    for (const auto& objFormato : m_colFormatos) {
        if (strBuscado.isEmpty() || plataforma::strMayusculas(plataforma::strRecortar(objFormato->strNombre())) == strBuscado)
            objFormato->ObtenerInforme(p_Datos);
    }
    return true;
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const QString& p_strFormato) {
    // Without a name, each format is printed as a document of its own, because the inner call
    // finishes the printing each time. A format that fails does not stop the others, but it makes
    // the result false.
    if (p_strFormato.isEmpty()) {
        bool booOk = true;
        for (int i = 1; i <= m_colFormatos.Count(); ++i) {
            if (!booFormato_A_Impresora((*m_colFormatos.Item(i))->strNombre())) booOk = false;
        }
        return booOk;
    }
    ColTextos colLineas;
    if (!booObtenerInformeFormatos(p_strFormato, colLineas)) return false;
    return booGenerarImpreso(colLineas, true);
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero) const {
    ColTextos colLineas;
    if (!booObtenerInformeFormatos(p_strFormato, colLineas)) return false;
    return booGenerarFichero(p_strFichero, colLineas);
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const QString& p_strFor, ColValores& p_Maestro, ColTextos& p_colList) const {
    const auto objFormato = objFormatoNombrado(p_strFor);
    if (!objFormato) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Listbox_MAO"));
        return false;
    }
    return objFormato->booLstbox_Maestro_For(p_Maestro, p_colList);
}

// --- reading a data file ----------------------------------------------------------------------------

void clsProcesadorFicheros::TratarFicheroDatos(const QString& p_strFichero, ColValores& p_Contenedor) const {
    p_Contenedor.Clear();
    QFile fichero(plataforma::strRutaLocal(p_strFichero));
    if (!fichero.open(QIODevice::ReadOnly)) {
        Avisar(fichero.exists() ? plataforma::strFallo(plataforma::fallo::kAccesoFichero) : plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado), QStringLiteral("Tratamiento Datos"));
        return;
    }
    TratarFicheroDatos(fichero, p_Contenedor);
}

void clsProcesadorFicheros::TratarFicheroDatos(QIODevice& p_dispositivo, ColValores& p_Contenedor) const {
    p_Contenedor.Clear();
    // The same string goes to the sequence check of each line, so it must be set up outside the
    // loop.
    QString strEstado = QStringLiteral(" ");
    QByteArray bytDatos;
    if (!plataforma::booLeerTodo(p_dispositivo, &bytDatos)) {
        // Half a file read is no file: nothing of it is taken.
        Avisar(plataforma::strFallo(plataforma::fallo::kEscritura), QStringLiteral("Tratamiento Datos"));
        return;
    }
    QString strTexto = plataforma::strDe1252(bytDatos);
    // The CR LF pairs are replaced first. In the other order each pair would turn into two line
    // breaks.
    strTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lstLineas = strTexto.split(QLatin1Char('\n'));
    for (const QString& strLinea : lstLineas) {
        if (plataforma::booBlanco(strLinea)) continue;
        // A line no format identifies is left out like a line out of sequence, and reading goes on.
        auto colValores = std::make_shared<ColValores>();
        // The result is not used: an empty list is what marks a line without values, and the next
        // test looks at that.
        booFTO_COL(strLinea, *colValores);
        if (colValores->Count() == 0) continue;
        // The text of the first value drives both the sequence check and the heading, and the
        // empty case was left out just above, so item 1 exists.
        const ValorFichero* pPrimero = colValores->Item(1);
        if (!ModFunction::booComprobarSecuencia(pPrimero->strTexto(), strEstado)) continue;
        p_Contenedor.Add(Conversiones::strRaya());
        p_Contenedor.Add(Conversiones::strCabeceraFormato(pPrimero->strTexto()));
        p_Contenedor.Add(Conversiones::strRaya());
        // An accepted line adds four entries: a rule, a heading, a rule and the nested list of its
        // values. colValores is moved from here, so this has to be its last use.
        p_Contenedor.Add(ValorFichero(std::move(colValores)));
    }
}

}  // namespace gestor_ficheros
