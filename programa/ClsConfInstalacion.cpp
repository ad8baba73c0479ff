/*
 * Decides whether this workstation works locally or on a shared network folder, and records the
 * choice in the INI file. On a first run the dialogs are repeated until the user picks local or
 * the network files are in place; then the type and folder are written and the working folder is
 * derived from them. The other queries read the INI again on each call, so the INI path and the
 * list of network files must be set before completing the installation.
 */
#include "ClsConfInstalacion.h"

#include "programa/F_RED.h"
#include "programa/F_RUTA_BD.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QGuiApplication>

namespace programa {

namespace {

namespace BFG_FIC = gestor_ficheros::BFG_FIC;

const QString kstrSeccion = QStringLiteral("Instalacion");
const QString kstrPrimeraVez = QStringLiteral("PrimeraVez");
const QString kstrTipoInstalacion = QStringLiteral("TipoInstalacion");
const QString kstrCarpetaRed = QStringLiteral("CarpetaRed");
const QString kstrLocal = QStringLiteral("LOCAL");
const QString kstrRed = QStringLiteral("RED");

// Called from catch blocks, since it reports the failure currently being handled.
void AvisarFallo(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
}

// The hourglass while the network files are copied.
class CursorEspera {
public:
    // Without a GUI application the cast gives null and the cursor is left alone; the flag makes
    // the destructor undo only what was set.
    CursorEspera() : m_booPuesto(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_booPuesto) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorEspera() {
        if (m_booPuesto) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the override cursor twice.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool m_booPuesto;
};

// Removes one final separator, so "/datos/" becomes "/datos"; a path of a single character, such
// as the root "/", is kept whole.
QString strSinSeparadorFinal(const QString& p_strRuta) {
    if (p_strRuta.size() > 1 && (p_strRuta.endsWith(QLatin1Char('/')) || p_strRuta.endsWith(QLatin1Char('\\'))))
        return p_strRuta.left(p_strRuta.size() - 1);
    return p_strRuta;
}

}  // namespace

ClsConfInstalacion::ClsConfInstalacion() = default;

// The default is S, so an INI without the key counts as a first run.
bool ClsConfInstalacion::booPrimeraVez() const {
    return plataforma::strMayusculas(strLeer(kstrPrimeraVez, QStringLiteral("S"))) == QStringLiteral("S");
}

QString ClsConfInstalacion::strTipoInstalacion() const {
    return plataforma::strMayusculas(strLeer(kstrTipoInstalacion, kstrLocal));
}

// A local installation ignores CarpetaRed; any other type reads it, with the program folder as the
// default.
QString ClsConfInstalacion::strCarpetaTrabajo() const {
    if (strTipoInstalacion() == kstrLocal) return strCarpetaPrograma();
    return strLeer(kstrCarpetaRed, strCarpetaPrograma());
}

void ClsConfInstalacion::AgregarArchivosRed(const QString& p_strArchivo) {
    try {
        // Empty names are left out because the size of this list is what a complete network folder
        // is measured against.
        if (!p_strArchivo.isEmpty()) colArchivosRed.append(p_strArchivo);
    } catch (...) {
        AvisarFallo(QStringLiteral("Agregar Archivo Red"));
    }
}

bool ClsConfInstalacion::booCompletarInstalacion() {
    const QString strTitulo = QStringLiteral("Completar Instalacion");
    bool booResultado = true;
    bool booRed = false;
    QString strCarpeta;
    try {
        // Later runs leave here, before any dialog or any write to the INI.
        if (!booPrimeraVez()) return true;
        for (;;) {
            F_RED frmRed;
            frmRed.intMostrar();
            booRed = frmRed.booRed();
            if (!booRed) break;
            // A failed copy in an earlier round leaves its folder here; without clearing it,
            // cancelling the next path dialog would try that folder again.
            strCarpeta.clear();
            for (;;) {
                F_RUTA_BD frmRuta;
                frmRuta.intMostrar();
                // Cancelling the path leaves strCarpeta empty, which leads back to the choice
                // between local and network.
                if (!frmRuta.booAceptado()) break;
                const qsizetype lngPresentes = lngArchivosRedPresentes(frmRuta.strRuta());
                // A folder is accepted when it has none of the files (a new one) or all of them
                // (already installed by another workstation). With two files listed, a folder
                // holding just one is refused and the path is asked again.
                if (lngPresentes == 0 || lngPresentes == colArchivosRed.size()) {
                    strCarpeta = frmRuta.strRuta();
                    break;
                }
                plataforma::MsgBox(
                    QStringLiteral("La ruta indicada: ") + frmRuta.strRuta() + QStringLiteral(" no es válida."),
                    plataforma::Icono::Informacion, QStringLiteral("ZRM"));
            }
            if (!strCarpeta.isEmpty() && booInstalarArchivosRed(strCarpeta)) break;
        }
    } catch (...) {
        AvisarFallo(strTitulo);
        booResultado = false;
    }
    // Each step from here has its own try, so a failure in one is reported and the next is still
    // attempted; any of them makes the result false.
    try {
        Escribir(kstrTipoInstalacion, booRed ? kstrRed : kstrLocal);
    } catch (...) {
        AvisarFallo(strTitulo);
        booResultado = false;
    }
    try {
        // A local installation blanks the folder key.
        Escribir(kstrCarpetaRed, booRed ? strCarpeta : QString());
    } catch (...) {
        AvisarFallo(strTitulo);
        booResultado = false;
    }
    try {
        // Must come after both writes: strCarpetaTrabajo reads the type and the folder back from
        // the INI.
        if (m_objRecuperador) m_objRecuperador->RecuperarDatos(strCarpetaTrabajo());
    } catch (...) {
        AvisarFallo(strTitulo);
        booResultado = false;
    }
    return booResultado;
}

// A folder set on the object takes precedence over the platform's own.
QString ClsConfInstalacion::strCarpetaPrograma() const {
    return strSinSeparadorFinal(m_strCarpetaPrograma.isEmpty() ? plataforma::strCarpetaPrograma()
                                                               : m_strCarpetaPrograma);
}

// Only a network installation with a blank folder is refused, with a message naming the key, the
// section and the INI file.
bool ClsConfInstalacion::booCarpetaTrabajoValida() const {
    if (strTipoInstalacion() == kstrLocal || !plataforma::booBlanco(strCarpetaTrabajo())) return true;
    plataforma::MsgBox(QStringLiteral("La clave ") + kstrCarpetaRed + QStringLiteral(" de [") + kstrSeccion +
                           QStringLiteral("] en ") + m_StrFicheroINI + QStringLiteral(" está vacía."),
                       plataforma::Icono::Informacion, QStringLiteral("Completar Instalación"));
    return false;
}

// A copy that fails takes back the files this attempt copied: a folder left with some of the network
// files would be refused as neither new nor complete when the user tries it again.
bool ClsConfInstalacion::booInstalarArchivosRed(const QString& p_strCarpeta) {
    QStringList lstCopiados;
    bool booCorrecto = true;
    try {
        const CursorEspera cursor;
        for (const QString& strArchivo : colArchivosRed) {
            const QString strDestino = strDestinoRed(p_strCarpeta, strArchivo);
            // A file already there is never overwritten, and finding one means that another
            // workstation came first.
            if (BFG_FIC::booExisteFichero(strDestino)) {
                m_booPrimerPuesto = false;
                continue;
            }
            if (!booCopiarArchivoRed(strArchivo, strDestino)) {
                booCorrecto = false;
                break;
            }
            // Noted only after a successful copy, so the clean-up below cannot delete files that
            // were in the folder before this attempt.
            lstCopiados.append(strDestino);
        }
    } catch (...) {
        AvisarFallo(QStringLiteral("Instalar Archivos de Red"));
        booCorrecto = false;
    }
    if (!booCorrecto) {
        for (const QString& strCopiado : lstCopiados) QFile::remove(plataforma::strRutaLocal(strCopiado));
    }
    return booCorrecto;
}

// Tells the user the reason with both paths, and leaves the clean-up to the caller.
bool ClsConfInstalacion::booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino) {
    QString strMotivo;
    if (BFG_FIC::booCopiarFicheroSinAviso(p_strOrigen, p_strDestino, &strMotivo)) return true;
    plataforma::MsgBox(
        strMotivo + QStringLiteral("\r\nOrigen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") + p_strDestino,
        plataforma::Icono::Informacion, QStringLiteral("Copiar Archivo de Red"));
    return false;
}

QString ClsConfInstalacion::strLeer(const QString& p_strClave, const QString& p_strDefecto) const {
    return gestor_ficheros::BFG_FINI::strLeerINI(m_StrFicheroINI, kstrSeccion, p_strClave, p_strDefecto);
}

void ClsConfInstalacion::Escribir(const QString& p_strClave, const QString& p_strValor) const {
    gestor_ficheros::BFG_FINI::EscribirINI(m_StrFicheroINI, kstrSeccion, p_strClave, p_strValor);
}

// Keeps just the file name of the source, so a file listed with its program folder maps to the
// same name directly inside p_strCarpeta.
QString ClsConfInstalacion::strDestinoRed(const QString& p_strCarpeta, const QString& p_strArchivo) const {
    return BFG_FIC::strComponerRuta(p_strCarpeta, BFG_FIC::strExtraerNombreFichero(p_strArchivo));
}

qsizetype ClsConfInstalacion::lngArchivosRedPresentes(const QString& p_strCarpeta) const {
    qsizetype lngPresentes = 0;
    for (const QString& strArchivo : colArchivosRed)
        lngPresentes += BFG_FIC::booExisteFichero(strDestinoRed(p_strCarpeta, strArchivo)) ? 1 : 0;
    return lngPresentes;
}

}  // namespace programa
