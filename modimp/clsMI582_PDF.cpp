// The barcode of a return: its text in the format PDF582, a temporary file of one line, the diagnostic
// copy ZRMPDF.TXT and the generator's bitmap named in OTROS.
#include "modimp/clsMI582.h"

#include "modimp/FuncionesModImp.h"
#include "modimp/clsDeclaracion582.h"

#include "generales/FuncionesBasicas.h"
#include "generales/clsFicheroTemporal.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/servicios/clsPDF.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

namespace modimp {

namespace {

// The engine's shape of the box table: rows of texts keyed by field name under the table's name.
gestor_ficheros::ColValores colTablasFichero(const gestor_objetos::MascaraConTablas& p_Mascara) {
    gestor_ficheros::ColValores colTablas;
    for (int i = 1; i <= p_Mascara.colTablas.Count(); ++i) {
        auto valTabla = gestor_ficheros::ValorFichero::Coleccion();
        for (const gestor_objetos::RegistroPartida& registro : *p_Mascara.colTablas.Item(i)) {
            auto valFila = gestor_ficheros::ValorFichero::Coleccion();
            for (int j = 1; j <= registro.Count(); ++j)
                valFila.col()->Add(gestor_ficheros::ValorFichero(*registro.Item(j)), registro.strClave(j));
            valTabla.col()->Add(valFila);
        }
        colTablas.Add(valTabla, p_Mascara.colTablas.strClave(i));
    }
    return colTablas;
}

}  // namespace

bool clsMI582::booObtenerFicheroPDF(gestor_objetos::ConjuntoValores& p_Declaracion, bool p_booInternet,
                                    ListaPDF& p_colPDF) {
    bool booError = false;
    generales::clsFicheroTemporal objTemporal;
    QString strTemporal;
    try {
        gestor_objetos::MascaraConTablas mascara;
        {
            clsDeclaracion582 objDeclaracion;
            if (!objDeclaracion.booObtenerMAC_FIC(*m_clsGestorObjetos, p_Declaracion, mascara)) booError = true;
        }
        QString strTexto;
        if (!booError) {
            const gestor_ficheros::ColValores colTablas = colTablasFichero(mascara);
            strTexto = m_clsProcesadorPDF->strMAC_FTO(QStringLiteral("PDF582"), mascara.colTextos, &colTablas);
            if (!p_booInternet) strTexto = generales::FuncionesBasicas::strConvertir_HOST_OEM(strTexto);
            p_colPDF.Add(strTexto, QStringLiteral("1"));
            // No text, no barcode: the engine has shown why, and the return is not printed without one.
            if (strTexto.isEmpty()) booError = true;
        }
        if (!booError) {
            strTemporal = objTemporal.strCrear(QString());
            gestor_ficheros::clsProcesadorFicheros objFichero;
            gestor_ficheros::ColTextos colLineas;
            colLineas.Add(strTexto);
            // The text lives within this call: it is not synced.
            if (strTemporal.isEmpty() ||
                !objFichero.booCOL_FTX(strTemporal, colLineas, false, plataforma::Sincronizacion::Ninguna))
                booError = true;
        }
        if (!booError)
            CopiarFicheroSinErrores(strTemporal,
                                    plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QStringLiteral("ZRMPDF.TXT")));
        if (!booError) {
            servicios::clsPDF objPDF;
            objPDF.booBorrarBMPsCreados(false);
            objPDF.intNum_Maximo_Bloques(1);
            objPDF.intFormato(24);
            objPDF.strNF_Origen(strTemporal);
            bool booRC = true;
            if (objPDF.booGenerar(booRC)) {
                gestor_objetos::ObjetoMemoria& objOtros = objObjeto(p_Declaracion, QStringLiteral("OTROS"));
                for (qint16 i = 1; i <= objPDF.intNum_Bloques(); ++i)
                    m_clsGestorObjetos->AsignarValor(QStringLiteral("OTROS"),
                                                     QStringLiteral("PDF_BMP_") + QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')),
                                                     objPDF.strNF_Bloque(i), objOtros);
            } else {
                // A return whose barcode cannot be made is not printed or filed without it.
                if (m_colErroresEnCurso)
                    AgregarError(QStringLiteral("207"), QStringLiteral("GRV"),
                                 plataforma::strRecortar(strMensaje(QStringLiteral("207"), QStringLiteral("GRV"))) +
                                     u' ' + QString::number(objPDF.intError()),
                                 m_strReferenciaEnCurso, *m_colErroresEnCurso);
                booError = true;
            }
        }
    } catch (...) {
        plataforma::MsgBox(plataforma::falloActual().strDescripcion, plataforma::Icono::Informacion,
                           QStringLiteral("Obtener Fichero PDF"));
        booError = true;
    }
    if (!strTemporal.isEmpty()) BorrarFichero(strTemporal);
    return !booError;
}

}  // namespace modimp
