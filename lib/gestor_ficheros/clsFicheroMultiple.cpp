/*
 * Packs several files into one container file and takes them out again. Each entry is a line with
 * a 9-digit length, a blank and a descriptor of size, name and description in code page 1252,
 * followed directly by the file's bytes. There is no index, so booLeerLista walks from line to
 * line to build the list of entries. Opening, creating and adding go through that walk, and the
 * item functions and extraction work on its result. Callers count entries and positions from 1.
 */
#include "gestor_ficheros/clsFicheroMultiple.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/B_FICHEROS_ESPECIALES.h"
#include "gestor_ficheros/ErroresEjecucion.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace gestor_ficheros {

namespace {

constexpr qint64 kBloqueAgregar = 5000;
constexpr qint64 kBloqueExtraer = 10000;
// The 9 digits and the blank in front of each descriptor line.
constexpr qint64 kCabecera = 10;
// Up to 12 bytes a container is refused without a box.
constexpr qint64 kMinimoContenedor = 13;
constexpr qint64 kMaximoL = 999999999;
constexpr qint64 kMaximo32 = std::numeric_limits<qint32>::max();

QString strFallo(qint16 p_intNumero) { return plataforma::strFallo(p_intNumero); }

// A number written with ASCII digits only, without sign or blanks; -1 for anything else or when it
// exceeds p_lngMaximo.
qint64 lngNumeroPlano(QByteArrayView p_byt, qint64 p_lngMaximo) {
    // Eighteen digits fit in a qint64, so the loop cannot overflow before the comparison with
    // p_lngMaximo. Leading zeros are accepted: 000000042 gives 42.
    if (p_byt.isEmpty() || p_byt.size() > 18) return -1;
    qint64 lng = 0;
    for (const char chr : p_byt) {
        if (chr < '0' || chr > '9') return -1;
        lng = lng * 10 + (chr - '0');
    }
    return lng > p_lngMaximo ? -1 : lng;
}

qint64 lngNumeroPlano(const QString& p_str, qint64 p_lngMaximo) {
    for (const QChar chr : p_str) {
        if (chr.unicode() > 0x7F) return -1;
    }
    return lngNumeroPlano(QByteArrayView(p_str.toLatin1()), p_lngMaximo);
}

// A name read from a container is outside input: it must name a file inside the target folder.
bool booNombreAlmacenadoValido(const QString& p_strNombre) {
    if (p_strNombre.isEmpty() || p_strNombre == QLatin1String(".") || p_strNombre == QLatin1String("..")) return false;
    return !p_strNombre.contains(QLatin1Char('/')) && !p_strNombre.contains(QLatin1Char('\\')) &&
           !p_strNombre.contains(QChar(0));
}

}  // namespace

// The checks that need no writing come before the container is opened, because opening it in
// read-write mode creates it when it does not exist.
bool clsFicheroMultiple::booAgregarFichero(QString p_strFichero, QString p_strDescripcion) {
    const QString strTitulo = QStringLiteral("Agregar Archivo: '") + p_strFichero + QStringLiteral("'.");
    p_strFichero = p_strFichero.trimmed();

    QFile ficOrigen(plataforma::strRutaLocal(p_strFichero));
    const QFileInfo infOrigen(ficOrigen.fileName());
    if (p_strFichero.isEmpty() || !infOrigen.isFile()) {
        Avisar(strFallo(plataforma::fallo::kFicheroNoEncontrado), strTitulo);
        return false;
    }
    const qint64 lngTamano = infOrigen.size();

    ColTextos colValores;
    colValores.Add(QString::number(lngTamano));
    colValores.Add(BFG_FIC::strExtraerNombreFichero(p_strFichero));
    colValores.Add(p_strDescripcion);
    const QString strDescriptor = B_FICHEROS_ESPECIALES::strComponerDescriptor(colValores);
    // The length field counts bytes: a character the page lacks would be stored as "?" and read back
    // as another name.
    const QByteArray bytDescriptor = plataforma::bytA1252(strDescriptor);
    if (plataforma::strDe1252(bytDescriptor) != strDescriptor) {
        Avisar(strFallo(plataforma::fallo::kArgumento), strTitulo);
        return false;
    }
    // The 2 is for the CR LF that ends the line. A descriptor of 30 bytes gives 32, written as
    // 000000032, and the whole line takes 10 + 32 = 42 bytes.
    const qint64 lngL = bytDescriptor.size() + 2;
    if (lngL > kMaximoL) {
        Avisar(strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        return false;
    }
    QByteArray bytLinea = QByteArray::number(lngL).rightJustified(9, '0');
    bytLinea += ' ';
    bytLinea += bytDescriptor;
    bytLinea += "\r\n";

    if (m_strNombre.isEmpty()) {
        Avisar(strFallo(plataforma::fallo::kFicheroNoEncontrado), strTitulo);
        return false;
    }
    const QFileInfo infContenedor(plataforma::strRutaLocal(m_strNombre));
    // Sizes and positions are 32-bit numbers for the callers of the list.
    if ((infContenedor.exists() ? infContenedor.size() : 0) + bytLinea.size() + lngTamano > kMaximo32) {
        Avisar(strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        return false;
    }
    if (!ficOrigen.open(QIODevice::ReadOnly)) {
        Avisar(strFallo(plataforma::fallo::kAccesoFichero), strTitulo);
        return false;
    }
    QFile ficContenedor(infContenedor.filePath());
    if (!ficContenedor.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        Avisar(strFallo(ficContenedor.exists() ? plataforma::fallo::kAccesoFichero : plataforma::fallo::kRutaNoEncontrada),
               strTitulo);
        return false;
    }
    // The size is taken and checked again on the open file, since it may have changed after the
    // first check. It is also the point to return to if something fails.
    const qint64 lngAnterior = ficContenedor.size();
    bool booOk = lngAnterior + bytLinea.size() + lngTamano <= kMaximo32 && ficContenedor.seek(lngAnterior) &&
                 ficContenedor.write(bytLinea) == bytLinea.size();
    // Exactly lngTamano bytes are copied, the size already written in the line. If the source has
    // become shorter, a read comes up short and the addition fails; anything it has gained is left
    // out.
    for (qint64 lngQueda = lngTamano; booOk && lngQueda > 0;) {
        const qint64 lngBloque = qMin(lngQueda, kBloqueAgregar);
        const QByteArray bytBloque = ficOrigen.read(lngBloque);
        booOk = bytBloque.size() == lngBloque && ficContenedor.write(bytBloque) == lngBloque;
        lngQueda -= lngBloque;
    }
    ficOrigen.close();
    booOk = booOk && ficContenedor.flush();
    if (!booOk) {
        // A line without its whole data would be read as an entry running past the end, or would
        // swallow the next entry's line: the container goes back to what it was.
        ficContenedor.resize(lngAnterior);
        // A container created by this call stays behind with 0 bytes, which booLeerLista reads as
        // an empty list.
        ficContenedor.close();
        Avisar(strFallo(plataforma::fallo::kEscritura), strTitulo);
        return false;
    }
    ficContenedor.close();

    // The list is read again into a local variable, so m_lstEntradas changes only after a complete
    // read; if that fails, the earlier list stays.
    QList<Entrada> lstEntradas;
    if (!booLeerLista(lstEntradas)) return false;
    m_lstEntradas = std::move(lstEntradas);
    return true;
}

bool clsFicheroMultiple::booAbrir(QString p_strFichero) {
    Cerrar();
    // booLeerLista opens the file named in m_strNombre, so the name is set first and cleared again
    // if reading fails, which leaves the object closed.
    m_strNombre = std::move(p_strFichero);
    QList<Entrada> lstEntradas;
    if (!booLeerLista(lstEntradas)) {
        m_strNombre.clear();
        return false;
    }
    m_lstEntradas = std::move(lstEntradas);
    return true;
}

// Once emptied, the file goes through booAbrir, which accepts a length of 0 as a container without
// entries. A blank name is refused before booVaciarFichero is called.
bool clsFicheroMultiple::booCrear(QString p_strFichero) {
    const QString strRuta = plataforma::strRutaLocal(p_strFichero);
    if (p_strFichero.trimmed().isEmpty() || !plataforma::booVaciarFichero(strRuta)) {
        Avisar(strFallo(QFileInfo(strRuta).absoluteDir().exists() ? plataforma::fallo::kAccesoFichero
                                                                   : plataforma::fallo::kRutaNoEncontrada),
               QStringLiteral("Crear"));
        return false;
    }
    return booAbrir(std::move(p_strFichero));
}

// Name and list are cleared together because the positions in the list hold only for that
// container.
void clsFicheroMultiple::Cerrar() {
    m_strNombre.clear();
    m_lstEntradas.clear();
}

bool clsFicheroMultiple::booLeerLista(QList<Entrada>& p_lstEntradas) const {
    const QString strTitulo = QStringLiteral("Cargar");
    p_lstEntradas.clear();
    QFile fic(plataforma::strRutaLocal(m_strNombre));
    if (m_strNombre.isEmpty() || !fic.open(QIODevice::ReadOnly)) {
        Avisar(strFallo(fic.exists() ? plataforma::fallo::kAccesoFichero : plataforma::fallo::kFicheroNoEncontrado),
               strTitulo);
        return false;
    }
    const qint64 lngLongitud = fic.size();
    if (lngLongitud == 0) return true;
    if (lngLongitud < kMinimoContenedor) return false;

    // Every length and size comes from the file: each is checked against what the file really holds
    // before anything is read or allocated by it.
    const auto booDanado = [&]() {
        p_lstEntradas.clear();
        Avisar(strFallo(plataforma::fallo::kArgumento), strTitulo);
        return false;
    };
    ColTextos colValores;
    qint64 lngPos = 0;
    // Each pass reads one line and jumps over its data. If the first line has length 32 and size
    // 100, its data start at offset 0 + 10 + 32 = 42, stored as position 43, and the next line is
    // expected at offset 142.
    while (lngPos < lngLongitud) {
        if (lngLongitud - lngPos < kCabecera || !fic.seek(lngPos)) return booDanado();
        const QByteArray bytCabecera = fic.read(kCabecera);
        if (bytCabecera.size() != kCabecera || bytCabecera.at(9) != ' ') return booDanado();
        // All nine characters must be digits: a sign or a blank gives -1, which the next check
        // rejects together with any length below the 2 bytes of the CR LF.
        const qint64 lngL = lngNumeroPlano(QByteArrayView(bytCabecera).first(9), kMaximoL);
        if (lngL < 2 || lngL > lngLongitud - lngPos - kCabecera) return booDanado();
        const QByteArray bytLinea = fic.read(lngL);
        if (bytLinea.size() != lngL || !bytLinea.endsWith("\r\n")) return booDanado();
        B_FICHEROS_ESPECIALES::booDescomponerDescriptor(plataforma::strDe1252(bytLinea), colValores);
        if (colValores.Count() < 3) return booDanado();
        const qint64 lngTamano = lngNumeroPlano(*colValores.Item(1), kMaximo32);
        const qint64 lngDatos = lngPos + kCabecera + lngL;
        if (lngTamano < 0 || lngDatos + 1 > kMaximo32) return booDanado();
        p_lstEntradas.append(Entrada{*colValores.Item(2), *colValores.Item(3), static_cast<int>(lngTamano),
                                     static_cast<int>(lngDatos + 1)});
        // The size is not compared with the file's length here. A last entry cut short ends the
        // loop and stays in the list, and booExtraerEntrada refuses it later.
        lngPos = lngDatos + lngTamano;
    }
    return true;
}

bool clsFicheroMultiple::booExtraerFichero(int& p_lngFichero, QString& p_strNuevaRuta, QString& p_strNuevoNombre) {
    const QString strTitulo;
    // 0 stands for the whole list and makes the range 1 to lngItemNumero(), which has nothing to
    // extract in an empty container and so succeeds. Any other number must exist.
    if (p_lngFichero != 0 && !pEntrada(p_lngFichero)) {
        Avisar(strFallo(plataforma::fallo::kSubindice), strTitulo);
        return false;
    }
    const int lngDesde = p_lngFichero == 0 ? 1 : p_lngFichero;
    const int lngHasta = p_lngFichero == 0 ? lngItemNumero() : p_lngFichero;

    p_strNuevaRuta = p_strNuevaRuta.trimmed();
    if (p_strNuevaRuta.isEmpty()) p_strNuevaRuta = BFG_FIC::strExtraerRuta(m_strNombre);

    // A new name counts only for a single entry; with 0 it would send the whole list to the same
    // target.
    const bool booNombreNuevo = p_lngFichero > 0 && !p_strNuevoNombre.isEmpty();
    // Every stored name is checked before anything is written, so a crafted entry stops the whole run.
    if (!booNombreNuevo) {
        for (int i = lngDesde; i <= lngHasta; ++i) {
            if (!booNombreAlmacenadoValido(m_lstEntradas.at(i - 1).strNombre)) {
                Avisar(strFallo(plataforma::fallo::kArgumento), strTitulo);
                return false;
            }
        }
    }
    for (int i = lngDesde; i <= lngHasta; ++i) {
        const Entrada& entrada = m_lstEntradas.at(i - 1);
        const QString strDestino =
            BFG_FIC::strComponerRuta(p_strNuevaRuta, booNombreNuevo ? p_strNuevoNombre : entrada.strNombre);
        // The first failure ends the run, and files extracted before it stay.
        if (!booExtraerEntrada(entrada, strDestino)) return false;
    }
    return true;
}

bool clsFicheroMultiple::booExtraerEntrada(const Entrada& p_entrada, const QString& p_strDestino) const {
    const QString strTitulo;
    QFile ficContenedor(plataforma::strRutaLocal(m_strNombre));
    if (!ficContenedor.open(QIODevice::ReadOnly)) {
        Avisar(strFallo(ficContenedor.exists() ? plataforma::fallo::kAccesoFichero
                                               : plataforma::fallo::kFicheroNoEncontrado),
               strTitulo);
        return false;
    }
    // A container cut short behind a line gives no target at all rather than a short one.
    const qint64 lngInicio = qint64(p_entrada.lngPosicion) - 1;
    // lngInicio is the stored position turned back into an offset from 0. It is 64 bits wide,
    // which keeps the sum with the size from overflowing.
    if (lngInicio + p_entrada.lngTamano > ficContenedor.size() || !ficContenedor.seek(lngInicio)) {
        Avisar(strFallo(plataforma::fallo::kEscritura), strTitulo);
        return false;
    }
    const QString strRuta = plataforma::strRutaLocal(p_strDestino);
    if (!QFileInfo(strRuta).absoluteDir().exists()) {
        Avisar(strFallo(plataforma::fallo::kRutaNoEncontrada), strTitulo);
        return false;
    }
    // Tells a failed read of the container from a failure on the target side: after a read failure
    // strMotivo is ignored and the general write message is shown.
    bool booLecturaOk = true;
    QString strMotivo;
    const bool booOk = plataforma::booReemplazarFichero(
        strRuta,
        [&](QIODevice& p_dispositivo) {
            for (qint64 lngQueda = p_entrada.lngTamano; lngQueda > 0;) {
                const qint64 lngBloque = qMin(lngQueda, kBloqueExtraer);
                const QByteArray bytBloque = ficContenedor.read(lngBloque);
                if (bytBloque.size() != lngBloque) {
                    booLecturaOk = false;
                    return false;
                }
                if (p_dispositivo.write(bytBloque) != lngBloque) return false;
                lngQueda -= lngBloque;
            }
            return true;
        },
        &strMotivo);
    if (!booOk) {
        Avisar(booLecturaOk && !strMotivo.isEmpty() ? strMotivo : strFallo(plataforma::fallo::kEscritura), strTitulo);
        return false;
    }
    return true;
}

// The pointer goes into m_lstEntradas, so it must not be kept across booAbrir, booAgregarFichero
// or Cerrar, which can replace or clear the list. Null marks a number outside 1 to
// lngItemNumero().
const clsFicheroMultiple::Entrada* clsFicheroMultiple::pEntrada(int p_lngFichero) const {
    if (p_lngFichero < 1 || p_lngFichero > lngItemNumero()) return nullptr;
    return &m_lstEntradas.at(p_lngFichero - 1);
}

QString clsFicheroMultiple::strItemNombre(int p_lngFichero) const {
    const Entrada* p = pEntrada(p_lngFichero);
    return p ? p->strNombre : QString();
}

// Stored positions are above 0, so 0 clearly means that the entry does not exist.
int clsFicheroMultiple::lngItemPosicion(int p_lngFichero) const {
    const Entrada* p = pEntrada(p_lngFichero);
    return p ? p->lngPosicion : 0;
}

// 0 can mean an entry that does not exist or one without bytes; lngItemPosicion tells them apart.
int clsFicheroMultiple::lngItemTamano(int p_lngFichero) const {
    const Entrada* p = pEntrada(p_lngFichero);
    return p ? p->lngTamano : 0;
}

QString clsFicheroMultiple::strItemDescripcion(int p_lngFichero) const {
    const Entrada* p = pEntrada(p_lngFichero);
    return p ? p->strDescripcion : QString();
}

}  // namespace gestor_ficheros
