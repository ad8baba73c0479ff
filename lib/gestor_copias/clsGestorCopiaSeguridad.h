#pragma once

#include "CabeceraCopia.h"
#include "ClsConversionBD.h"

#include "plataforma/Coleccion.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace gestor_copias {

class CarpetaPrivada;

// Backs up the files registered below the working folder into one backup file, verifies what it wrote,
// and restores such a file after the user has seen its content report. One instance per command.
//
// A restore replaces nothing before the backup has been unpacked and checked whole: its header layout,
// exactly one entry naming a registered file, a blob that expands to exactly its recorded size, a
// sound SQLite file of this program. The data database is copied into "_bak" of the working folder
// before it is replaced, and is replaced in one step.
class clsGestorCopiaSeguridad {
public:
    clsGestorCopiaSeguridad();
    ~clsGestorCopiaSeguridad();
    clsGestorCopiaSeguridad(const clsGestorCopiaSeguridad&) = delete;
    clsGestorCopiaSeguridad& operator=(const clsGestorCopiaSeguridad&) = delete;

    QString strClave;
    QString strCarpetaTrabajo;
    QString strCarpetaSeleccionArchivos;
    ClsConversionBD& objConversorBD() { return *m_objConversorBD; }
    QString strModelo;
    qint16 intEjercicio = 0;
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;
    QString strFIni;
    QStringList colConsultas;
    QString strFicheroBAK;
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    // How long the statements on an unpacked database may run (ms) before its check or its report
    // counts as failed.
    qint32 lngPlazoConsultas = 30000;

    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo);
    // Asks for the backup file (the value passed in is not used), writes it beside that path, verifies
    // it and only then puts it in place.
    bool booSalvar(QString& p_strFichero, bool& p_booCancelado);
    bool booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor);

    // Folder and name trimmed and joined by one separator, in their own case.
    static QString strComponerRutaCs(const QString& p_strPrimero, const QString& p_strSegundo);
    QString strNombreCopiaDefecto() const;

    // The texts of the refusal of a backup that is not sound.
    static QString strTextoCopiaNoValida(const QString& p_strIdioma);
    static QString strTituloRestaurar() { return QStringLiteral("Restaurar copia de seguridad"); }

    // Reading and writing of the file itself, also used by the tests and the fuzz harness.
    bool booCrearFichero(const QString& p_strFicheroBlobs, const QString& p_strFicheroCopia);
    bool booRecuperarCabeceras(const QString& p_strFicheroCopia);
    // The entries read by booRecuperarCabeceras or built by the save.
    const QList<cabecera::LineaFichero>& colCabeceras() const { return m_colCabeceras; }
    // A restore's reading of the chosen backup, without its dialog and without replacing anything: the
    // header and its entries checked, the one entry unpacked into p_strCarpetaTemp (which must exist)
    // after its content check; p_strRestaurado receives the unpacked file. Also the fuzz harness's
    // entry.
    bool booLeerCopia(const QString& p_strElegido, const QString& p_strCarpetaTemp, bool& p_booCancelado,
                      QString& p_strRestaurado);
    // The checks of a restore before anything is unpacked: one entry, a blank sub-path and a plain name
    // registered with booAgregarFichero.
    bool booEntradasRestaurables() const;

private:
    struct Fichero {
        QString strSubRutina;
        QString strNombre;
    };

    bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen);
    bool booRecomponerFicheros(const QString& p_strFicheroCopia, bool p_booModo, bool& p_booCancelado,
                               const QString& p_strCarpetaDestino, QString& p_strUltimoDestino);
    bool booRellenarCabeceras(const QString& p_strSubRuta, const QString& p_strNombre, qint64 p_lngComp,
                              qint64 p_lngOrig);
    bool booAgregarFicheroBinario(const QString& p_strDestino, const QString& p_strOrigen);
    bool booComprobarCopiaSeguridad(const QString& p_strFicheroCopia);
    bool booComprobarArchivo(const QString& p_strBlob, const QString& p_strFichero);

    // The restore's own steps.
    enum class Contenido { Aceptado, Cancelado, Rechazado };
    Contenido resAceptarContenido(const QString& p_strFicheroCopia, const QString& p_strBlob);
    bool booDescomprimirFichero(const QString& p_strDestino, const QString& p_strBlob);
    bool booExisteArchivo(const QString& p_strRuta) const;
    bool booComprobarBaseRestaurada(const QString& p_strBD, const QString& p_strDestino);
    bool booCopiaSeguridadActual(const QString& p_strBD);
    bool booReemplazarBase(const QString& p_strRestaurada, const QString& p_strDestino, bool p_booUtilizarConversor);
    void AvisarCopiaNoValida();

    std::unique_ptr<ClsConversionBD> m_objConversorBD;
    QList<Fichero> m_colFicheros;
    QList<cabecera::LineaFichero> m_colCabeceras;
    cabecera::CabeceraLeida m_cabLeida;
    bool m_booCabeceraLeida = false;
    // The key tag matched but the header's layout did not hold.
    bool m_booFormatoErroneo = false;
    // The private folder of the command running: blobs and the content check's copy.
    CarpetaPrivada* m_pCarpeta = nullptr;
    // Set when the restore refused the backup (its notice shown), so the failure is not a cancellation.
    bool m_booRechazada = false;
    // The recorded original size of the entry being unpacked.
    qint64 m_lngTamOrigActual = -1;
};

}  // namespace gestor_copias
