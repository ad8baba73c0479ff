#include "clsFicheroUnico.h"

#include "FuncionesBasicas.h"
#include "plataforma/Rutas.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace generales {

namespace {

// Opens the slot's file (creating it when p_booCrear) and takes it; nothing is held when another holds
// it. A holder may delete its file between our opening and our lock, and a deleted file holds no slot.
plataforma::BloqueoFichero bloqueoTomar(const QString& p_strRuta, bool p_booCrear) {
    plataforma::OpcionesBloqueo opciones;
    opciones.booCrear = p_booCrear;
    opciones.booSinEnlaces = true;
    for (int intIntento = 0; intIntento < 3; ++intIntento) {
        plataforma::BloqueoFichero bloqueo;
        if (!bloqueo.booTomar(p_strRuta, plataforma::BloqueoFichero::Modo::Exclusivo, opciones)) break;
        if (bloqueo.booSigueEnSuRuta()) return bloqueo;
    }
    return {};
}

bool booATexto(const plataforma::Variante& p_var, QString* p_str) {
    if (p_var.booNulo() || p_var.tipo() == plataforma::TipoVariante::Objeto) return false;
    *p_str = p_var.strTexto();
    return true;
}

}  // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::strFileExt(const QString& p_strFileExt) {
    if (FuncionesBasicas::booStrVacio(p_strFileExt) || p_strFileExt == QLatin1String(".")) return;
    if (!p_strFileExt.startsWith(u'.')) {
        m_strFileExt = u'.' + p_strFileExt;
    } else if (!p_strFileExt.mid(1).contains(u'.')) {
        m_strFileExt = p_strFileExt;
    }
}

void clsFicheroUnico::strPath(const QString& p_strPath) {
    if (FuncionesBasicas::booStrVacio(p_strPath)) return;
    m_strPath = FuncionesBasicas::strAddBS(p_strPath);
}

QString clsFicheroUnico::strCrear(const plataforma::Variante& p_strPath,
                                  const plataforma::Variante& p_strPrefijo,
                                  const plataforma::Variante& p_intLongitud,
                                  const plataforma::Variante& p_strFileExt,
                                  const plataforma::Variante& p_intCodigoInicio) {
    try {
        if (booAbierto()) return {};
        QString strTexto;
        if (!p_strPath.booVacio()) {
            if (!booATexto(p_strPath, &strTexto)) return {};
            strPath(strTexto);
        }
        if (!p_strPrefijo.booVacio()) {
            if (!booATexto(p_strPrefijo, &strTexto)) return {};
            m_strPrefijo = strTexto;
        }
        if (!p_intLongitud.booVacio() && !p_intLongitud.booAEntero16(&m_intLongitud)) return {};
        if (!p_strFileExt.booVacio()) {
            if (!booATexto(p_strFileExt, &strTexto)) return {};
            strFileExt(strTexto);
        }
        qint32 lngCodigo = 0;
        if (!p_intCodigoInicio.booVacio() && !p_intCodigoInicio.booAEntero32(&lngCodigo)) return {};

        if (FuncionesBasicas::booStrVacio(m_strPath)) return {};
        const QString strCarpeta = plataforma::strRutaLocal(m_strPath);
        const QFileInfo fiCarpeta(strCarpeta);
        // A folder we cannot write to has no free slot: every code would be tried in vain.
        if (!fiCarpeta.isDir() || !fiCarpeta.isWritable()) return {};
        const int intAncho = m_intLongitud - static_cast<int>(m_strPrefijo.size());
        if (m_intLongitud == 0 || intAncho < 1) return {};
        // The name stays inside the folder.
        for (const QString& str : {m_strPrefijo, m_strFileExt}) {
            if (str.contains(u'/') || str.contains(u'\\') || str.contains(QChar(u'\0'))) return {};
        }

        const double dblMayor = std::pow(10.0, intAncho) - 1;
        // The first code is tried even above the largest; its rightmost digits name it.
        while (true) {
            const QString strCodigo = FuncionesBasicas::strAlinNumeroDer(
                QString::number(lngCodigo), static_cast<qint16>(intAncho), QStringLiteral("0"));
            const QString strNombre = m_strPrefijo + strCodigo + m_strFileExt;
            plataforma::BloqueoFichero bloqueo = bloqueoTomar(plataforma::strRutaLocal(m_strPath + strNombre), true);
            if (bloqueo.booTomado()) {
                // Whatever a process that ended left in the slot goes.
                bloqueo.booVaciar();
                m_bloqueo = std::move(bloqueo);
                m_strCodigo = strCodigo;
                m_strFileName = strNombre;
                return m_strPath + strNombre;
            }
            if (lngCodigo == std::numeric_limits<qint32>::max()) return {};
            ++lngCodigo;
            if (lngCodigo > dblMayor) return {};
        }
    } catch (...) {
        return {};
    }
}

bool clsFicheroUnico::booCerrar() {
    if (!booAbierto()) return false;
    m_bloqueo.Soltar();
    return true;
}

bool clsFicheroUnico::booBorrar() {
    try {
        if (m_strFileName.isEmpty()) return false;
        const QString strRuta = plataforma::strRutaLocal(m_strPath + m_strFileName);
        // The name goes while the lock is held, so that no other process takes a file that then vanishes.
        if (!booAbierto()) m_bloqueo = bloqueoTomar(strRuta, false);
        if (!booAbierto()) return false;
        // A folder set while the file was held names another file, which is not ours to delete.
        const bool booBorrado = m_bloqueo.strRuta() == strRuta && m_bloqueo.booBorrarFichero();
        m_bloqueo.Soltar();
        return booBorrado;
    } catch (...) {
        return false;
    }
}

}  // namespace generales
