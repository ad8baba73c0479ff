#include "clsGestorMarImpPA.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFile>

namespace gestor_importaciones {

using plataforma::ConexionSqlite;
using plataforma::ResultadoPaso;
using plataforma::SentenciaSqlite;

const QString clsGestorMarImpPA::kTituloLibreria = QStringLiteral("XJ05_GesImpor");
const QString clsGestorMarImpPA::kTabla = QStringLiteral("MARCAS_IMPORTACION");
const QString clsGestorMarImpPA::kColumna = QStringLiteral("IDENTIFICADOR");

namespace {

// Identifiers are compared as Jet compared text, without regard to case, whatever collation a table
// brought along; every identifier is a bound value, never part of the statement or of a pattern.
const QString kBorrarIgual = QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = ?1 COLLATE NOCASE");
const QString kBorrarPrefijo =
    QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE substr(IDENTIFICADOR, 1, length(?1)) = ?1 COLLATE NOCASE");
const QString kInsertar = QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (?1)");
const QString kBuscar =
    QStringLiteral("SELECT 1 FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = ?1 COLLATE NOCASE LIMIT 1");
const QString kListar =
    QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR COLLATE NOCASE");
// As the data database's own script declares it.
const QString kCrear = QStringLiteral("CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE)");
const QString kEliminar = QStringLiteral("DROP TABLE MARCAS_IMPORTACION");

QString strNormalizar(const QString& p_strIdentificador) {
    return plataforma::strRecortar(plataforma::strMayusculas(p_strIdentificador));
}

// The caller's connection; without one the operation fails as a call on an unset object would.
ConexionSqlite& conexion(const gestor_datos::BaseDatos& p_Dtb) {
    if (!p_Dtb || !p_Dtb->booAbierta()) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_Dtb;
}

void AvisarFallo(const QString& p_strOperacion) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strOperacion);
}

// The marks file, opened once: it lies in the shared temporary folder, so a link planted at its name
// is refused rather than followed, and a file we create is the user's alone (it holds tax ids).
class FicheroMarcas {
public:
    explicit FicheroMarcas(const QString& p_strRuta) : m_booAbierto(plataforma::booAbrirParaEscribir(m_fic, p_strRuta)) {}

    bool booAbierto() const { return m_booAbierto; }
    bool booEscribir(const QByteArray& p_byt) { return m_fic.write(p_byt) == p_byt.size(); }
    // Only the closing itself counts here: a failed line has been reported already.
    bool booCerrar() {
        if (!m_fic.isOpen()) return true;
        m_fic.unsetError();
        m_fic.close();
        return m_fic.error() == QFileDevice::NoError;
    }

private:
    QFile m_fic;
    bool m_booAbierto;
};

}  // namespace

bool clsGestorMarImpPA::booMarcar(const QString& p_strIdentificador, const gestor_datos::BaseDatos& p_Dtb) {
    try {
        const QString strIdentificador = strNormalizar(p_strIdentificador);
        if (strIdentificador.isEmpty()) return true;
        // Refused as the engine refused a text longer than the column, before anything changes.
        if (strIdentificador.size() > kLongitudIdentificador) return false;
        ConexionSqlite& con = conexion(p_Dtb);
        // The delete and the insert stand or fall together, so that a refused insert leaves the old mark.
        // A savepoint nests inside a transaction the caller may have open.
        if (!booEjecutarSentenciaSQL(p_Dtb, QStringLiteral("SAVEPOINT marcar"))) return false;
        const bool booBien = booEjecutarSentenciaSQL(p_Dtb, kBorrarIgual, {strIdentificador}) &&
                             booEjecutarSentenciaSQL(p_Dtb, kInsertar, {strIdentificador}) &&
                             booEjecutarSentenciaSQL(p_Dtb, QStringLiteral("RELEASE marcar"));
        if (!booBien) con.booEjecutar(QStringLiteral("ROLLBACK TO marcar; RELEASE marcar"));
        return booBien;
    } catch (...) {
        AvisarFallo(QStringLiteral("booMarcar"));
        return false;
    }
}

bool clsGestorMarImpPA::booDesMarcar(const QString& p_strIdentificador, const gestor_datos::BaseDatos& p_Dtb,
                                     const bool& p_booTodosLosQueComiencenPor) {
    try {
        const QString strIdentificador = strNormalizar(p_strIdentificador);
        if (strIdentificador.isEmpty()) return true;
        conexion(p_Dtb);
        return booEjecutarSentenciaSQL(p_Dtb, p_booTodosLosQueComiencenPor ? kBorrarPrefijo : kBorrarIgual,
                                       {strIdentificador});
    } catch (...) {
        AvisarFallo(QStringLiteral("booDesMarcar"));
        return false;
    }
}

bool clsGestorMarImpPA::booMarcado(const QString& p_strIdentificador, const gestor_datos::BaseDatos& p_Dtb) {
    const QString strTitulo = QStringLiteral("booMarcado");
    try {
        const QString strIdentificador = strNormalizar(p_strIdentificador);
        if (strIdentificador.isEmpty()) return false;
        ConexionSqlite& con = conexion(p_Dtb);
        SentenciaSqlite sen;
        if (!con.booPreparar(kBuscar, &sen)) {
            plataforma::Avisar(con.strError(), strTitulo);
            return false;
        }
        if (!sen.booEnlazarTexto(1, strIdentificador)) {
            plataforma::Avisar(sen.strError(), strTitulo);
            return false;
        }
        const ResultadoPaso res = sen.resPaso();
        if (res == ResultadoPaso::Error) {
            plataforma::Avisar(sen.strError(), strTitulo);
            return false;
        }
        return res == ResultadoPaso::Fila;
    } catch (...) {
        AvisarFallo(strTitulo);
        return false;
    }
}

bool clsGestorMarImpPA::booComprobarBD(const gestor_datos::BaseDatos& p_Dtb) {
    const QString strTitulo = QStringLiteral("booComprobarBD");
    try {
        ConexionSqlite& con = conexion(p_Dtb);
        QStringList lstTablas;
        {
            SentenciaSqlite sen;
            if (!con.booPreparar(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'"), &sen)) {
                plataforma::Avisar(con.strError(), strTitulo);
                return false;
            }
            while (sen.booPaso()) lstTablas << sen.strTexto(0);
            if (!sen.booTerminada()) {
                plataforma::Avisar(sen.strError(), strTitulo);
                return false;
            }
        }

        bool booCorrecta = false;
        bool booIncorrecta = false;
        for (const QString& strTabla : lstTablas) {
            if (plataforma::strNombreNormalizado(strTabla) != kTabla) continue;
            SentenciaSqlite sen;
            if (!con.booPreparar(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'main')"), &sen) ||
                !sen.booEnlazarTexto(1, strTabla)) {
                plataforma::Avisar(sen.booPreparada() ? sen.strError() : con.strError(), strTitulo);
                return false;
            }
            while (sen.booPaso()) {
                if (plataforma::strNombreNormalizado(sen.strTexto(0)) == kColumna) booCorrecta = true;
            }
            if (!booCorrecta && !sen.booTerminada()) {
                plataforma::Avisar(sen.strError(), strTitulo);
                return false;
            }
            if (booCorrecta) break;
            booIncorrecta = true;
        }
        if (booCorrecta) return true;

        if (booIncorrecta) {
            // No is the default: a run without a user must not lose a table.
            const plataforma::Respuesta resp = plataforma::MsgBox(
                QStringLiteral("Ya existe la tabla '") + kTabla + QStringLiteral("' ¿Desea eliminarla?"),
                plataforma::Icono::Pregunta, kTituloLibreria, plataforma::Botones::SiNo, 2);
            if (resp != plataforma::Respuesta::Si) return false;
            if (!booEjecutarSentenciaSQL(p_Dtb, kEliminar)) {
                plataforma::MsgBox(
                    QStringLiteral("No se pudo eliminar la tabla existente '") + kTabla + QStringLiteral("'."),
                    plataforma::Icono::Informacion, kTituloLibreria);
                return false;
            }
        }
        if (!booEjecutarSentenciaSQL(p_Dtb, kCrear)) {
            plataforma::MsgBox(QStringLiteral("No se pudo crear la tabla de marcas de importación."),
                               plataforma::Icono::Informacion, kTituloLibreria);
            return false;
        }
        return true;
    } catch (...) {
        AvisarFallo(strTitulo);
        return false;
    }
}

bool clsGestorMarImpPA::booGenerarFicheroMarcas(const gestor_datos::BaseDatos& p_Dtb, const QString& p_strFicheroMarcas,
                                                const QString& p_strFicheroParametros) {
    const QString strTitulo = QStringLiteral("booGenerarFicheroMarcas");
    try {
        ConexionSqlite& con = conexion(p_Dtb);
        SentenciaSqlite sen;
        if (!con.booPreparar(kListar, &sen)) {
            plataforma::Avisar(con.strError(), strTitulo);
            return false;
        }
        // The first row is read before the file is touched, so that rows that cannot be read leave it
        // as it was.
        ResultadoPaso res = sen.resPaso();
        if (res == ResultadoPaso::Error) {
            plataforma::Avisar(sen.strError(), strTitulo);
            return false;
        }

        FicheroMarcas fichero(plataforma::strRutaLocal(p_strFicheroMarcas));
        if (!fichero.booAbierto()) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), strTitulo);
            return false;
        }
        bool booBien = true;
        for (; res == ResultadoPaso::Fila; res = sen.resPaso()) {
            if (sen.booNulo(0)) continue;
            const QString strIdentificador = strNormalizar(sen.strTexto(0));
            if (strIdentificador.isEmpty()) continue;
            // A line that cannot be written is reported and the next one is still tried.
            if (!fichero.booEscribir(plataforma::bytA1252(strIdentificador) + QByteArrayLiteral("\r\n"))) {
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kEscritura), strTitulo);
                booBien = false;
            }
        }
        if (res == ResultadoPaso::Error) {
            plataforma::Avisar(sen.strError(), strTitulo);
            booBien = false;
        }
        if (!fichero.booCerrar()) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kEscritura), strTitulo);
            booBien = false;
        }
        sen.finalizar();
        if (!booBien) return false;

        // The INI writer's own failures are ignored: the print module then simply finds no marks.
        plataforma::booEscribirIni(plataforma::strRutaLocal(p_strFicheroParametros), QStringLiteral("ZRM"),
                                   QStringLiteral("FicheroMarcasImportacion"), p_strFicheroMarcas);
        return true;
    } catch (...) {
        AvisarFallo(strTitulo);
        return false;
    }
}

bool clsGestorMarImpPA::booEjecutarSentenciaSQL(const gestor_datos::BaseDatos& p_Dtb, const QString& p_strSQL,
                                                const QStringList& p_lstValores) {
    try {
        if (!p_Dtb || !p_Dtb->booAbierta()) return false;
        SentenciaSqlite sen;
        if (!p_Dtb->booPreparar(p_strSQL, &sen)) return false;
        for (int i = 0; i < p_lstValores.size(); ++i) {
            if (!sen.booEnlazarTexto(i + 1, p_lstValores[i])) return false;
        }
        return sen.resPaso() == ResultadoPaso::Fin;
    } catch (...) {
        return false;
    }
}

}  // namespace gestor_importaciones
