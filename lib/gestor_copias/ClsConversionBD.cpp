/*
 * Moves the data of one database into another. booTranspasarDatos leads: it reads both versions,
 * copies the whole file when they are equal, and otherwise checks the destination's tables against
 * the registered list, fills a working copy of the destination and puts that copy in its place.
 * The destination itself is not written until the copy is complete, so a failed transfer of rows
 * leaves it as it was. Tables have to be registered with booAgregarTabla beforehand. Failures
 * inside the steps are thrown, then shown by the step's own catch block, which returns false or 0.
 */
#include "ClsConversionBD.h"

#include "BFG_BAS.h"
#include "BFG_FIC.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"

#include <QFile>
#include <QFileInfo>

namespace gestor_copias {

namespace {

QString strLocal(const QString& p_strRuta) { return plataforma::strRutaLocal(p_strRuta.trimmed()); }

// A failure of the engine inside a step, reported by the step's trap with the engine's text.
[[noreturn]] void Fallar(const plataforma::ConexionSqlite& p_dtb) {
    throw plataforma::ErrorEjecucion(0, p_dtb.strError());
}

// Called from the catch blocks. Number 0 marks a failure thrown with its own text, such as the
// engine's, which is shown as it is; the other numbers get their text from strTextoFallo.
QString strTextoTrampa() {
    const plataforma::FalloEjecucion fallo = plataforma::falloActual();
    return fallo.intNumero == 0 ? fallo.strDescripcion : plataforma::strTextoFallo(fallo);
}

// The working copy of a conversion, beside the destination so that it replaces it by a rename.
QString strCrearAlLado(const QString& p_strDestino) {
    // Tries .conv1, .conv2 and so on up to .conv999 and takes the first name that does not exist
    // yet, so a file left there by something else is not overwritten.
    for (int n = 1; n < 1000; ++n) {
        const QString strRuta = strLocal(p_strDestino) + QStringLiteral(".conv%1").arg(n);
        switch (plataforma::resCrearFicheroNuevo(strRuta)) {
            case plataforma::ResultadoCreacion::Creado: return strRuta;
            case plataforma::ResultadoCreacion::YaExiste: continue;
            case plataforma::ResultadoCreacion::Fallo: return QString();
        }
    }
    return QString();
}

}  // namespace

bool ClsConversionBD::booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos) {
    // The name is normalized here and in booTablaConsignada in the same way; the lookup depends on
    // both doing it alike, so " clientes" and "CLIENTES" are one table.
    const QString strTabla = p_strTabla.toUpper().trimmed();
    // Registering a table, even a repeated one, turns off the transfer of all tables, so
    // booComprobarTablas goes on to compare the list.
    m_booTransferirTodas = false;
    if (!m_colTablas.Add({strTabla, p_booTraspasarDatos}, strTabla)) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("booAgregarTabla"));
        plataforma::MsgBox(QStringLiteral("Nombre de Tabla repetido '") + strTabla + QStringLiteral("'."),
                           plataforma::Icono::Ninguno, QString());
        return false;
    }
    return true;
}

bool ClsConversionBD::booTablaConsignada(const QString& p_strTabla) const {
    return m_colTablas.booExiste(p_strTabla.toUpper().trimmed());
}

void ClsConversionBD::BorrarFichero(const QString& p_strRuta) {
    if (p_strRuta.isEmpty()) return;
    QFile::remove(strLocal(p_strRuta));
}

qint32 ClsConversionBD::lngVersionBD(const QString& p_strBD) {
    if (!gestor_ficheros::BFG_FIC::booExisteFichero(p_strBD)) {
        plataforma::MsgBox(QStringLiteral("No se encuentra la base de datos cuya versión desea consultar.") +
                               QStringLiteral("\r\n\r\nBase de datos: ") + p_strBD,
                           plataforma::Icono::Informacion, QStringLiteral("Nueva Versión"));
        return 0;
    }
    try {
        plataforma::ConexionSqlite dtb;
        if (!dtb.booAbrir(strLocal(p_strBD), {.booSoloLectura = true, .booExterno = true})) Fallar(dtb);
        plataforma::SentenciaSqlite sen;
        if (!dtb.booPreparar(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"), &sen)) Fallar(dtb);
        if (!sen.booPaso()) throw plataforma::ErrorEjecucion(0, sen.strError());
        // MAX over an empty table still returns one row, holding NULL, so the step above succeeds
        // and the missing version has to be caught here.
        if (sen.booNulo(0)) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
        const qint64 lng = sen.lngEntero(0);
        // SQLite integers have 64 bits; a value outside the 32-bit range is reported as an
        // overflow instead of being cut by the cast.
        if (lng < std::numeric_limits<qint32>::min() || lng > std::numeric_limits<qint32>::max())
            throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        return static_cast<qint32>(lng);
    } catch (...) {
        plataforma::Avisar(strTextoTrampa(), QStringLiteral("Nueva Versión"));
        return 0;
    }
}

bool ClsConversionBD::booComprobarTablas(const QString& p_strBD) {
    if (!gestor_ficheros::BFG_FIC::booExisteFichero(p_strBD)) {
        plataforma::MsgBox(QStringLiteral("No se encuentra el archivo '") + p_strBD + QStringLiteral("'."),
                           plataforma::Icono::Informacion, QString());
        return false;
    }
    try {
        plataforma::ConexionSqlite dtb;
        if (!dtb.booAbrir(strLocal(p_strBD), {.booSoloLectura = true})) Fallar(dtb);
        if (m_booTransferirTodas) return true;
        QStringList lstTablas;
        if (!BFG_BAS::booListarTablas(dtb, lstTablas)) Fallar(dtb);
        // The names are already in lstTablas, so the database is closed before a message box can
        // keep the user waiting.
        dtb.cerrar();
        int intContadas = 0;
        for (const QString& strTabla : lstTablas) {
            const QString strNombre = strTabla.toUpper().trimmed();
            ++intContadas;
            if (!booTablaConsignada(strNombre)) {
                plataforma::MsgBox(QStringLiteral("No se encuentra la tabla '") + strNombre + QStringLiteral("'."),
                                   plataforma::Icono::Informacion, QString());
                return false;
            }
        }
        // The loop proves that each table of the database is registered; the count finds the
        // opposite case. With 3 tables in the database and 4 registered, every lookup succeeds and
        // only 3 against 4 shows the table that is missing.
        if (intContadas != m_colTablas.Count()) {
            plataforma::MsgBox(QStringLiteral("El número de tablas de la BD ") + QString::number(intContadas) +
                                   QStringLiteral(" es diferente al de tablas consignadas ") +
                                   QString::number(m_colTablas.Count()) + u'.',
                               plataforma::Icono::Informacion, QString());
            return false;
        }
        return true;
    } catch (...) {
        plataforma::Avisar(strTextoTrampa(), QStringLiteral("booComprobarTablas"));
        return false;
    }
}

bool ClsConversionBD::booCopiarRegistrosTablas(const QString& p_strBD_Origen, const QString& p_strCopia) {
    if (p_strCopia.trimmed().isEmpty()) return false;
    try {
        plataforma::ConexionSqlite dtb;
        // Works on the copy, opened for this connection alone, and not on the destination.
        if (!dtb.booAbrir(strLocal(p_strCopia), {.booExclusivo = true})) Fallar(dtb);
        // The origin comes from a backup: attached read-only by its bound path, read under the
        // outside-file rules.
        if (!dtb.booAdjuntarExterno(strLocal(p_strBD_Origen), QStringLiteral("origen"))) Fallar(dtb);
        // One transaction covers the deletions and the insertions of all the tables, so they are
        // confirmed together or not at all.
        if (!dtb.booComenzar()) Fallar(dtb);
        try {
            // All the tables to be carried are emptied before the first insertion, so new rows do
            // not meet old ones in a table still waiting its turn. A table registered without its
            // rows is skipped in both loops and keeps the destination's rows.
            for (const Tabla& tab : m_colTablas) {
                if (!tab.booDatos) continue;
                const QString strId = plataforma::ConexionSqlite::strIdentificador(tab.strTabla);
                if (strId.isEmpty() || !dtb.booEjecutar(QStringLiteral("DELETE FROM ") + strId)) Fallar(dtb);
            }
            for (const Tabla& tab : m_colTablas) {
                if (!tab.booDatos) continue;
                plataforma::SentenciaSqlite sen;
                // The columns are taken from the origin, whose design may differ. Naming them in
                // the INSERT lets the destination have further columns, which get their defaults;
                // an origin column that the destination lacks makes the statement fail and undoes
                // the whole transfer.
                if (!dtb.booPreparar(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'origen') ORDER BY cid"), &sen))
                    Fallar(dtb);
                sen.booEnlazarTexto(1, tab.strTabla);
                QStringList lstColumnas;
                while (sen.booPaso()) {
                    // These names come from the origin's file and are joined into the SQL text, so
                    // each one passes through strIdentificador, and one it cannot turn into an
                    // identifier stops the transfer.
                    const QString strId = plataforma::ConexionSqlite::strIdentificador(sen.strTexto(0));
                    if (strId.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
                    lstColumnas << strId;
                }
                // booPaso returns false at the end of the rows and also on an error; without this
                // test a failed read would pass for a shorter list of columns.
                if (!sen.booTerminada()) throw plataforma::ErrorEjecucion(0, sen.strError());
                sen.finalizar();
                if (lstColumnas.isEmpty())
                    throw plataforma::ErrorEjecucion(0, QStringLiteral("no such table: origen.") + tab.strTabla);
                const QString strColumnas = lstColumnas.join(QStringLiteral(", "));
                const QString strId = plataforma::ConexionSqlite::strIdentificador(tab.strTabla);
                // For a table T with the columns A and B this runs INSERT INTO main.T (A, B)
                // SELECT A, B FROM origen.T, with the same order on both sides.
                if (!dtb.booEjecutar(QStringLiteral("INSERT INTO main.") + strId + QStringLiteral(" (") + strColumnas +
                                     QStringLiteral(") SELECT ") + strColumnas + QStringLiteral(" FROM origen.") + strId))
                    Fallar(dtb);
            }
            if (!dtb.booConfirmar()) Fallar(dtb);
        } catch (...) {
            // Undoes the changes and passes the failure on to the outer catch, which shows it.
            dtb.booDeshacer();
            throw;
        }
        return true;
    } catch (...) {
        plataforma::Avisar(strTextoTrampa(), QStringLiteral("Copia Registro de Tablas"));
        return false;
    }
}

bool ClsConversionBD::booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino) {
    const bool booSinOrigen = p_strBD_Origen.isEmpty();
    const bool booSinDestino = p_strBD_Destino.isEmpty();
    // Both parameters are tested before returning, so a call lacking the two shows both messages.
    if (booSinOrigen)
        plataforma::MsgBox(QStringLiteral("Debe establecer el parametro 'strBD_Origen'."), plataforma::Icono::Informacion, QString());
    if (booSinDestino)
        plataforma::MsgBox(QStringLiteral("Debe establecer el parametro 'strBD_Destino'."), plataforma::Icono::Informacion, QString());
    if (booSinOrigen || booSinDestino) return false;
    try {
        const qint32 lngOrigen = lngVersionBD(p_strBD_Origen);
        const qint32 lngDestino = lngVersionBD(p_strBD_Destino);
        // A version that cannot be read is no reason to take either file as it stands.
        if (lngOrigen <= 0 || lngDestino <= 0) return false;
        // Equal versions need no list of tables: the file is copied whole and the registered
        // tables are not consulted.
        if (lngOrigen == lngDestino) return BFG_FIC::booCopiarFichero(p_strBD_Origen, p_strBD_Destino);
        if (!booComprobarTablas(p_strBD_Destino)) return false;
        const QString strCopia = strCrearAlLado(p_strBD_Destino);
        bool booBien = !strCopia.isEmpty();
        if (!booBien) plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), QStringLiteral("Transpasar Datos"));
        // From here each step runs only if the previous ones succeeded. The copy starts as the
        // destination's file, so it has the current design and the rows of the tables that are not
        // carried.
        booBien = booBien && BFG_FIC::booCopiarFichero(p_strBD_Destino, strCopia);
        booBien = booBien && booCopiarRegistrosTablas(p_strBD_Origen, strCopia);
        if (booBien) {
            // The copy was created as a new file with its own permissions; it takes the
            // destination's before the swap, so the replaced file keeps the access it had.
            QFile::setPermissions(strCopia, QFile::permissions(strLocal(p_strBD_Destino)));
            QString strMotivo;
            if (!plataforma::booSustituirFichero(strCopia, strLocal(p_strBD_Destino), &strMotivo)) {
                plataforma::Avisar(strMotivo, QStringLiteral("Transpasar Datos"));
                booBien = false;
            }
        }
        // Reached after success and failure alike. After the swap nothing is left under this name;
        // after a failed step it removes the unfinished copy, and an empty path is ignored.
        BorrarFichero(strCopia);
        return booBien;
    } catch (...) {
        plataforma::Avisar(strTextoTrampa(), QStringLiteral("Transpasar Datos"));
        return false;
    }
}

}  // namespace gestor_copias
