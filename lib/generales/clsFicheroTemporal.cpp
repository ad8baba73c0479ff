/*
 * Builds temporary file names from a folder, a short prefix and a four-digit hexadecimal number,
 * and reserves a name by creating its file. strCrear settles prefix, number and folder and leaves
 * the search to strNombreTemporal; the name it gets back is the one that booReCrear empties and
 * Borrar deletes. Both do nothing while no name is held.
 */
#include "clsFicheroTemporal.h"

#include "FuncionesBasicas.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/Rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace generales {

namespace {

// How many numbers there are to try, 1 to 65535; 0 is left out because it asks for a free number.
constexpr int kNumeros = 0xFFFF;

// Prefix "_$$" and number 26 give "_$$001A.TMP"; the prefix keeps its case.
QString strNombre(const QString& p_strCarpeta, const QString& p_strPrefijo, quint16 p_intNumero) {
    return plataforma::strCombinarRuta(
        p_strCarpeta, p_strPrefijo +
                          QStringLiteral("%1").arg(p_intNumero, 4, 16, QLatin1Char('0')).toUpper() +
                          QStringLiteral(".TMP"));
}

// The platform's temporary name: with number 0 the first free number from a random start, its file
// created exclusively (no file or link of that name is ever opened); with another number only the name.
QString strNombreTemporal(const QString& p_strCarpeta, const QString& p_strPrefijo, qint16 p_intNumero) {
    const QString strPrefijo = p_strPrefijo.left(3);
    // The prefix names a file in the folder, never a way out of it.
    if (strPrefijo.contains(u'/') || strPrefijo.contains(u'\\') || strPrefijo.contains(QChar(u'\0')))
        return {};
    // The cast keeps the bits of a negative index, so -1 names FFFF.
    if (p_intNumero != 0) return strNombre(p_strCarpeta, strPrefijo, static_cast<quint16>(p_intNumero));

    if (!QFileInfo(plataforma::strRutaLocal(p_strCarpeta)).isDir()) return {};
    const int intInicio = static_cast<int>(QRandomGenerator::system()->bounded(kNumeros));
    for (int k = 0; k < kNumeros; ++k) {
        // Wraps round without ever giving 0: from a start of 65534 the first number is 65535 and
        // the next is 1.
        const quint16 intNumero = static_cast<quint16>((intInicio + k) % kNumeros + 1);
        const QString strFichero = strNombre(p_strCarpeta, strPrefijo, intNumero);
        const plataforma::ResultadoCreacion res = plataforma::resCrearFicheroNuevo(strFichero);
        if (res == plataforma::ResultadoCreacion::Creado) return strFichero;
        // Just a taken name is worth another try; any other failure would repeat for the numbers
        // that follow.
        if (res != plataforma::ResultadoCreacion::YaExiste) return {};
    }
    return {};
}

}  // namespace

void clsFicheroTemporal::Borrar() {
    if (!m_booCreado) return;
    QFile::remove(m_strNF_Temporal);
    m_strNF_Temporal.clear();
    m_booCreado = false;
}

bool clsFicheroTemporal::booReCrear() {
    return m_booCreado && plataforma::booVaciarFichero(m_strNF_Temporal);
}

QString clsFicheroTemporal::strCrear(const QString& p_strPath, const plataforma::Variante& p_strPrefijo,
                                     const plataforma::Variante& p_intIndice) {
    try {
        // The earlier name is forgotten but its file stays on disk, and a failure further on
        // leaves the object holding no name.
        if (m_booCreado) {
            m_strNF_Temporal.clear();
            m_booCreado = false;
        }
        const QString strPrefijo = p_strPrefijo.booVacio() ? QStringLiteral("_$$") : p_strPrefijo.strTexto();
        qint16 intIndice = 0;
        if (!p_intIndice.booVacio() && !p_intIndice.booAEntero16(&intIndice)) return {};
        // A folder already held, from strPath or an earlier call, wins over the argument.
        if (FuncionesBasicas::booStrVacio(m_strPath))
            m_strPath =
                FuncionesBasicas::booStrVacio(p_strPath) ? FuncionesBasicas::strGetTempPath() : p_strPath;

        const QString strNombre = strNombreTemporal(m_strPath, strPrefijo, intIndice);
        if (strNombre.isEmpty()) return {};
        m_strNF_Temporal = strNombre;
        // Set for a name built from an index too, so booReCrear and Borrar also act on that name.
        m_booCreado = true;
        return strNombre;
    } catch (...) {
        return {};
    }
}

}  // namespace generales
