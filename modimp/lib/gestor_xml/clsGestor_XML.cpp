/*
 * Builds an XML filing from a layout of sections and fields and from masks of values, then
 * compresses it. booCargarFormato must come first, because each element written is looked up in
 * the sections it loads. Each AddDeclaracion then appends its XML to a temporary file shared by
 * the whole object and keeps its PDF texts in memory. booGenerarFichero puts header, declarations
 * and PDF texts into a data file, computes its MD5, wraps both in the final document and
 * compresses that. Problems are shown in message boxes, and two limits also leave a code in
 * m_strCodigoError.
 */
#include "clsGestor_XML.h"

#include "CompresorDocumento.h"

#include "conversiones/FuncConversionYColecciones.h"
#include "modimp/lib/servicios/clsFicTemporal.h"
#include "modimp/lib/servicios/clsZrmMD5.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/LecturaDispositivo.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QFileInfo>

namespace gestor_xml {

namespace {

// booCargarFormato reads pieces 0 to 9 by index without checking, so lstPiezas must deliver at
// least this many.
constexpr int kPiezas = 10;
constexpr qint64 kBloqueCopia = 512;

void Avisar(const QString& p_strTexto, const QString& p_strTitulo,
            plataforma::Icono p_icono = plataforma::Icono::Informacion) {
    plataforma::MsgBox(p_strTexto, p_icono, p_strTitulo);
}

// The inner call needs its plataforma:: prefix: without it the name would find this function
// again.
QString strFallo(qint16 p_intNumero) {
    return plataforma::strTextoFallo({p_intNumero, plataforma::strFallo(p_intNumero)});
}

// The pieces of a layout line: TAB, LF and CR removed, split at "|", trimmed, an empty piece after the
// last "|" not taken, filled up to ten and cut at ten.
QStringList lstPiezas(QString p_strLinea) {
    p_strLinea.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    QStringList lst = p_strLinea.split(QLatin1Char('|'));
    for (QString& str : lst) str = plataforma::strRecortar(str);
    // "R0|A|1|" splits into four pieces; the empty last one is dropped and seven blanks are added
    // to reach ten.
    if (!lst.isEmpty() && lst.last().isEmpty()) lst.removeLast();
    while (lst.size() < kPiezas) lst.append(QString());
    return lst.mid(0, kPiezas);
}

QString strInicio(const QString& p_strElemento, const QString& p_strAtributos = QString()) {
    return QLatin1Char('<') + p_strElemento + p_strAtributos + QLatin1Char('>');
}
QString strFin(const QString& p_strElemento) { return QStringLiteral("</") + p_strElemento + QLatin1Char('>'); }
QString strVacio(const QString& p_strElemento, const QString& p_strAtributos = QString()) {
    return QLatin1Char('<') + p_strElemento + p_strAtributos + QStringLiteral(" />");
}
// Starts with a blank so that attributes can be chained and put straight after the element name.
QString strAtributo(const QString& p_strNombre, const QString& p_strValor) {
    return QLatin1Char(' ') + p_strNombre + QStringLiteral("='") + p_strValor + QLatin1Char('\'');
}

// The lines of a text file, split as a line-by-line reading splits them.
bool booLeerLineas(const QString& p_strFichero, QStringList& p_lstLineas) {
    QFile fic(plataforma::strRutaLocal(p_strFichero));
    QByteArray byt;
    // A blank name, a folder, a file that can't be opened and an incomplete read all return false
    // before a line is added, so the caller's list stays as it was.
    if (plataforma::strRecortar(p_strFichero).isEmpty() || QFileInfo(fic.fileName()).isDir() ||
        !fic.open(QIODevice::ReadOnly) || !plataforma::booLeerTodo(fic, &byt))
        return false;
    const QString str = plataforma::strDe1252(byt);
    qsizetype lngInicio = 0;
    // CR, LF and the pair CR LF each end one line. In "A\r\nB" the CR at 1 closes "A", the LF at 2
    // is skipped and the next line starts at 3. Empty lines are kept as empty entries.
    for (qsizetype i = 0; i < str.size(); ++i) {
        const QChar c = str[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        p_lstLineas.append(str.mid(lngInicio, i - lngInicio));
        if (c == QLatin1Char('\r') && i + 1 < str.size() && str[i + 1] == QLatin1Char('\n')) ++i;
        lngInicio = i + 1;
    }
    // Takes a last line that has no line end; a file that does end in one gets no extra empty
    // line.
    if (lngInicio < str.size()) p_lstLineas.append(str.mid(lngInicio));
    return true;
}

void Borrar(const QString& p_strFichero) {
    if (!p_strFichero.isEmpty()) QFile::remove(plataforma::strRutaLocal(p_strFichero));
}

}  // namespace

clsGestor_XML::clsGestor_XML()
    : m_strZRMNET(plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QStringLiteral("ZRMNET.TXT"))),
      m_fnComprimir(booComprimirDocumento) {
    // One file for the whole life of the object: declarations pile up in it until
    // booGenerarFichero copies them, and the destructor deletes it.
    m_strFicheroDeclaraciones = servicios::clsFicTemporal().strCrear();
}

clsGestor_XML::~clsGestor_XML() { Borrar(m_strFicheroDeclaraciones); }

// Compares folded keys, so two spellings that fold alike are the same section. The pointer leads
// into m_lstSecciones and must not be kept across the adding of a section; nullptr means not
// found.
const clsGestor_XML::Seccion* clsGestor_XML::pSeccion(const QString& p_strClave) const {
    const QString strPlegada = plataforma::strPlegarClave(p_strClave);
    for (const Seccion& s : m_lstSecciones) {
        if (plataforma::strPlegarClave(s.strClave) == strPlegada) return &s;
    }
    return nullptr;
}

// Keys stay unique: a repeated one is reported and refused, and the section stored first remains.
bool clsGestor_XML::booGuardarSeccion(Seccion p_seccion) {
    if (pSeccion(p_seccion.strClave)) {
        Avisar(strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Cargar formatos"));
        return false;
    }
    m_lstSecciones.append(std::move(p_seccion));
    return true;
}

bool clsGestor_XML::booCargarFormato(const QString& p_strNF) {
    QStringList lstLineas;
    if (!booLeerLineas(p_strNF, lstLineas)) {
        Avisar(strFallo(QFileInfo::exists(plataforma::strRutaLocal(p_strNF)) ? plataforma::fallo::kAccesoFichero
                                                                              : plataforma::fallo::kFicheroNoEncontrado),
               QStringLiteral("Cargar formatos"));
        return false;
    }
    const conversiones::FuncConversionYColecciones conv;
    // A refused section turns the result false but doesn't stop the loading, so the sections after
    // it are still stored.
    bool booCorrecto = true;
    Seccion seccion;
    for (const QString& strLinea : lstLineas) {
        const QStringList p = lstPiezas(strLinea);
        clsCampo_XML campo;
        campo.strNombre(p[1]);
        campo.lngContador(conv.lngPAN_MEM_Long(p[2]));
        campo.strVDefecto(p[3]);
        campo.strObjeto(p[4]);
        campo.strPropiedad(p[5]);
        campo.booTratable(plataforma::strNombreNormalizado(p[6]) == QLatin1String("S"));
        campo.booImprimible(plataforma::strNombreNormalizado(p[7]) == QLatin1String("S"));
        campo.strFTO_XML(p[8]);
        campo.lngLongitud(conv.lngPAN_MEM_Long(p[9]));
        // A section is a run of consecutive lines with the same first piece. With R0, RI, R0 the
        // second R0 run is a new section, which booGuardarSeccion refuses as repeated. The
        // moved-from seccion is given a fresh value before it is used again.
        if (p[0] != seccion.strClave) {
            if (!seccion.strClave.isEmpty() && !booGuardarSeccion(std::move(seccion))) booCorrecto = false;
            seccion = Seccion{p[0], {}};
        }
        seccion.lstCampos.append(campo);
    }
    // The last run has no change of key after it to store it, so it is stored here; a file without
    // lines stores nothing.
    if (!lstLineas.isEmpty() && !booGuardarSeccion(std::move(seccion))) booCorrecto = false;
    return booCorrecto;
}

// The first source that applies wins: the fixed value, then the names FCREAC, HCREAC and HASH,
// then the mask. A field with a fixed value therefore never reaches the mask, even if its counter
// is there.
QString clsGestor_XML::strValor(const clsCampo_XML& p_campo, const Mascara* p_Datos, const QString& p_strHash) const {
    const QString strDefecto = plataforma::strRecortar(p_campo.strVDefecto());
    if (strDefecto == QLatin1String("V")) return QString();
    if (!strDefecto.isEmpty()) return p_campo.strVDefecto();
    if (p_campo.strNombre() == QLatin1String("FCREAC")) return plataforma::Ahora().toString(QStringLiteral("yyyyMMdd"));
    if (p_campo.strNombre() == QLatin1String("HCREAC")) return plataforma::Ahora().toString(QStringLiteral("HHmmss"));
    if (p_campo.strNombre() == QLatin1String("HASH")) return p_strHash;
    // Counter 12 looks for the mask entry "K_12". p_Datos is null for the RC section, which has no
    // mask behind it.
    if (p_Datos) {
        if (const QString* pstr = p_Datos->Item(QStringLiteral("K_") + QString::number(p_campo.lngContador()))) return *pstr;
    }
    // Nothing supplied a value: the field is written empty and the generation goes on, with a
    // message unless m_booDesarrollo is set.
    if (!m_booDesarrollo)
        Avisar(QStringLiteral("Elemento no tratado:") + p_campo.strNombre(), QStringLiteral("Generar Sección"));
    return QString();
}

QStringList clsGestor_XML::lstSeccion(const QString& p_strClave, const Mascara* p_Datos, ClaseLinea p_clase,
                                      const QString& p_strHash) const {
    const Seccion* pSec = pSeccion(p_strClave);
    // An unknown section gives a message and no lines at all, not even its start and end elements.
    if (!pSec) {
        Avisar(strFallo(plataforma::fallo::kArgumento), QStringLiteral("Escribir sección"));
        return {};
    }
    QStringList lstValores;
    // One value per field in the order of lstCampos, so the loop below can pair them by index.
    for (const clsCampo_XML& campo : pSec->lstCampos) lstValores.append(strValor(campo, p_Datos, p_strHash));
    // The sections whose key starts with RP share the element name RP, though each is looked up
    // under its full key.
    const QString strElemento = p_strClave.startsWith(QLatin1String("RP")) ? QStringLiteral("RP") : p_strClave;
    QStringList lst{strInicio(strElemento)};
    for (qsizetype i = 0; i < pSec->lstCampos.size(); ++i) {
        const clsCampo_XML& campo = pSec->lstCampos[i];
        const QString& strV = lstValores[i];
        // A value of blanks alone counts as empty and gives a self-closed element.
        const bool booVacio = plataforma::strRecortar(strV).isEmpty();
        if (p_clase == ClaseLinea::Plana) {
            lst.append(booVacio ? strVacio(campo.strNombre())
                                : strInicio(campo.strNombre()) + strV + strFin(campo.strNombre()));
        } else {
            // In this form each field is a CMP element, with its name as the ID and its two flags
            // as S or N. The flat form uses the field's name as the element and leaves the flags
            // out.
            const QString strAtributos = strAtributo(QStringLiteral("ID"), campo.strNombre()) +
                                         strAtributo(QStringLiteral("IMP"), campo.booImprimible() ? QStringLiteral("S") : QStringLiteral("N")) +
                                         strAtributo(QStringLiteral("PRC"), campo.booTratable() ? QStringLiteral("S") : QStringLiteral("N"));
            const QString strCmp = QStringLiteral("CMP");
            lst.append(booVacio ? strVacio(strCmp, strAtributos) : strInicio(strCmp, strAtributos) + strV + strFin(strCmp));
        }
    }
    lst.append(strFin(strElemento));
    return lst;
}

// Always appends, so a file grows in the order of the calls. Text is turned into code page 1252
// here, and lines end in CR LF.
bool clsGestor_XML::booEscribirLineas(const QString& p_strFichero, const QStringList& p_lstLineas,
                                      bool p_booUltimaSinFin) {
    QFile fic(plataforma::strRutaLocal(p_strFichero));
    if (p_strFichero.isEmpty() || !fic.open(QIODevice::WriteOnly | QIODevice::Append)) {
        Avisar(strFallo(plataforma::fallo::kRutaNoEncontrada), QStringLiteral("Abrir fichero"));
        return false;
    }
    QByteArray byt;
    for (qsizetype i = 0; i < p_lstLineas.size(); ++i) {
        byt += plataforma::bytA1252(p_lstLineas[i]);
        // With p_booUltimaSinFin the last line gets no line end, so the file finishes exactly at
        // the closing element.
        if (!(p_booUltimaSinFin && i == p_lstLineas.size() - 1)) byt += QByteArrayLiteral("\r\n");
    }
    if (fic.write(byt) != byt.size()) {
        Avisar(strFallo(plataforma::fallo::kEscritura), QStringLiteral("Escribir linea"));
        return false;
    }
    fic.close();
    // Written bytes may still be in the buffer, so a full disk can show only on closing; the error
    // is read after it.
    if (fic.error() != QFileDevice::NoError) {
        Avisar(strFallo(plataforma::fallo::kEscritura), QStringLiteral("Cerrar fichero"));
        return false;
    }
    return true;
}

// Adds the bytes of p_strOrigen to the end of p_strDestino without converting them, as both files
// are already in their final code page.
bool clsGestor_XML::booConcatenar(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile origen(plataforma::strRutaLocal(p_strOrigen));
    QFile destino(plataforma::strRutaLocal(p_strDestino));
    if (!origen.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly | QIODevice::Append)) {
        Avisar(strFallo(plataforma::fallo::kFicheroNoEncontrado), QStringLiteral("Concatenar Ficheros"));
        return false;
    }
    char buffer[kBloqueCopia];
    for (;;) {
        const qint64 lngLeidos = origen.read(buffer, kBloqueCopia);
        // A negative count is a read error and 0 is the end of the file; writing is tried only for
        // a positive count, and a short write counts as a failure.
        if (lngLeidos < 0 || (lngLeidos > 0 && destino.write(buffer, lngLeidos) != lngLeidos)) {
            Avisar(strFallo(plataforma::fallo::kEscritura), QStringLiteral("Concatenar Ficheros"));
            return false;
        }
        if (lngLeidos == 0) break;
    }
    destino.close();
    if (destino.error() != QFileDevice::NoError) {
        Avisar(strFallo(plataforma::fallo::kEscritura), QStringLiteral("Concatenar Ficheros"));
        return false;
    }
    return true;
}

void clsGestor_XML::AddDeclaracion(const Mascara& p_Datos, const ListaTextos& p_colPDF, bool p_booPresentador) {
    // With a presenter the first entry is named 0 and the declarations follow as 1, 2; without one
    // they start at 1. booGenerarFichero must number its REG elements the same way.
    const qsizetype lngNombre = m_lstDeclaraciones.size() + (p_booPresentador ? 0 : 1);
    QStringList lst{strInicio(QStringLiteral("DECLAR"), strAtributo(QStringLiteral("NAME"), QString::number(lngNombre)))};
    lst += lstSeccion(QStringLiteral("RI"), &p_Datos, ClaseLinea::Plana, QString());
    lst += lstSeccion(m_strNomRegistroP, &p_Datos, ClaseLinea::Casilla, QString());
    lst.append(strFin(QStringLiteral("DECLAR")));
    booEscribirLineas(m_strFicheroDeclaraciones, lst);
    QStringList lstPDF;
    for (const QString& str : p_colPDF) lstPDF.append(str);
    // Added even when there are no PDF texts, because the size of this list is also the count of
    // declarations, and its positions give their names.
    m_lstDeclaraciones.append(lstPDF);
}

bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const Mascara& p_colDatos, bool p_booPresentador) {
    const qsizetype lngDeclaraciones = m_lstDeclaraciones.size();
    // Checked before anything is written: too many declarations give E1, and p_strFichero is not
    // touched.
    if (lngDeclaraciones > m_lngMaxDeclaraciones) {
        m_strCodigoError = QStringLiteral("E1");
        Borrar(m_strFicheroDeclaraciones);
        return false;
    }
    servicios::clsFicTemporal temporales;
    const QString strDatos = temporales.strCrear();
    // The presenter's entry is not counted as a declaration: three entries with a presenter give
    // NUMERO 2 and REG names 0, 1 and 2.
    const qsizetype lngDesfase = p_booPresentador ? 1 : 0;

    QStringList lst = lstSeccion(QStringLiteral("R0"), &p_colDatos, ClaseLinea::Plana, QString());
    lst.append(strInicio(QStringLiteral("RD"), strAtributo(QStringLiteral("NUMERO"), QString::number(lngDeclaraciones - lngDesfase))));
    booEscribirLineas(strDatos, lst);
    if (!booConcatenar(m_strFicheroDeclaraciones, strDatos)) {
        Borrar(strDatos);
        return false;
    }
    // The RD element opened in the header is closed only now, after the declarations have been
    // copied into it.
    lst = QStringList{strFin(QStringLiteral("RD")), strInicio(QStringLiteral("DATOS"))};
    for (qsizetype i = 0; i < lngDeclaraciones; ++i) {
        lst.append(strInicio(QStringLiteral("REG"), strAtributo(QStringLiteral("NAME"), QString::number(i + 1 - lngDesfase))));
        for (qsizetype k = 0; k < m_lstDeclaraciones[i].size(); ++k)
            lst.append(strInicio(QStringLiteral("SUBREG"), strAtributo(QStringLiteral("ORDEN"), QString::number(k + 1))) +
                       m_lstDeclaraciones[i][k] + strFin(QStringLiteral("SUBREG")));
        lst.append(strFin(QStringLiteral("REG")));
    }
    lst.append(strFin(QStringLiteral("DATOS")));
    // The data file ends without a line end, so the MD5 below covers nothing after the closing
    // DATOS element.
    booEscribirLineas(strDatos, lst, true);

    bool booCorrecto = true;
    QString strHash;
    {
        // The data file must be complete here and stay unchanged afterwards, since the RC section
        // carries this hash of its bytes.
        servicios::clsZrmMD5 sello;
        sello.booUtilizarTemporal(true);
        if (sello.booCodificarFichero(plataforma::strRutaLocal(strDatos))) {
            strHash = sello.strMD5();
        } else {
            plataforma::MsgBox(QStringLiteral("Error al generar el MD5"), plataforma::Icono::Critico,
                               QStringLiteral("Generar fichero"));
            booCorrecto = false;
        }
        sello.DestruirFicheroTemporal();
    }

    if (booCorrecto) {
        const QString strDocumento = temporales.strCrear();
        lst = QStringList{strInicio(QStringLiteral("ENVIO"))};
        // The hash has to come before the data in the document, which is why the data was built in
        // a file of its own first.
        lst += lstSeccion(QStringLiteral("RC"), nullptr, ClaseLinea::Plana, strHash);
        booEscribirLineas(strDocumento, lst);
        if (!booConcatenar(strDatos, strDocumento)) {
            Borrar(strDocumento);
            booCorrecto = false;
        } else {
            // The empty first line supplies the line end that the data file lacks, so the closing
            // element starts on its own line.
            booEscribirLineas(strDocumento, {QString(), strFin(QStringLiteral("ENVIO"))});
            // The whole filing document holds tax ids and accounts: its copy is for the user alone.
            QFile fic(plataforma::strRutaLocal(strDocumento));
            QByteArray byt;
            if (fic.open(QIODevice::ReadOnly) && plataforma::booLeerTodo(fic, &byt))
                plataforma::booReemplazarFichero(plataforma::strRutaLocal(m_strZRMNET), byt, nullptr,
                                                 plataforma::PermisosFichero::SoloPropietario,
                                                 plataforma::Sincronizacion::AlFinal);
            fic.close();
            // p_strFichero is the archive, not the XML. With no compressor set, the step counts as
            // failed.
            if (!m_fnComprimir || !m_fnComprimir(plataforma::strRutaLocal(strDocumento), plataforma::strRutaLocal(p_strFichero))) {
                Avisar(QStringLiteral("Error al comprimir fichero"), QStringLiteral("Crear Fichero"));
                booCorrecto = false;
            }
            Borrar(strDocumento);
        }
    }

    // Runs after earlier failures too, so a hash error that left no archive also ends with E2. A
    // size equal to m_lngMaxTamano still passes; a larger archive is deleted.
    const QFileInfo infArchivo(plataforma::strRutaLocal(p_strFichero));
    if (!infArchivo.isFile() || infArchivo.size() > m_lngMaxTamano) {
        m_strCodigoError = QStringLiteral("E2");
        Borrar(p_strFichero);
        booCorrecto = false;
    }
    Borrar(strDatos);
    return booCorrecto;
}

}  // namespace gestor_xml
