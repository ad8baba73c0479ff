#pragma once

#include "plataforma/Variante.h"

#include <QString>
#include <QStringList>

namespace servicios {

// The barcode generator: prepends the 100-character control record to a text file, compresses the
// result and draws it as a macro-PDF417 sequence, one 1-bit BMP per symbol (our own encoder). The [PDF]
// section of ZRM.INI in the Windows folder switches the debug log (Zrm.log there), the diagnostic copies
// and the record type. The control record is built, prepended and checked here too.
class clsPDF {
public:
    clsPDF();
    // After a run that made every block, removes what it left (the bitmaps only with booBorrarBMPsCreados).
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    bool booBorrarBMPsCreados() const { return m_booBorrarBMPsCreados; }
    void booBorrarBMPsCreados(bool p_boo) { m_booBorrarBMPsCreados = p_boo; }
    // The symbols' rows (3-90).
    qint16 intFormato() const { return m_intFormato; }
    void intFormato(qint16 p_int) { m_intFormato = p_int; }
    qint16 intNum_Maximo_Bloques() const { return m_intNum_Maximo_Bloques; }
    qint16 intNum_Bloques() const { return m_intNum_Bloques; }
    // 20 rows outside 3-90, 30 more blocks than allowed, 40 no source set, 200 an encoder, bitmap or
    // run-time failure; never cleared.
    qint16 intError() const { return m_intError; }
    qint16 intContador() const { return m_intContador; }
    bool booGenerado() const { return m_booGenerado; }
    bool booIniciado() const { return m_booIniciado; }
    void intNum_Maximo_Bloques(qint16 p_int) { m_intNum_Maximo_Bloques = p_int; }
    void intContador(qint16 p_int) { m_intContador = p_int; }
    // One run; p_booGenerarRC is set to true (the record is always prepended). True when every block
    // was written.
    bool booGenerar(bool& p_booGenerarRC);
    // The record of type "A0" or "A1" of the file, or "" (after its box) on any failure.
    QString strRegistroControl(const QString& p_strTipo, const QString& p_strFichero);
    // Removes the compressed file, the bitmaps when booBorrarBMPsCreados, and resets the run.
    void Borrar();
    // The bitmap of block p_intInd (from 1), or the empty value outside 1..intNum_Bloques.
    plataforma::Variante strNF_Bloque(qint16 p_intInd) const;
    QString strNF_Origen() const { return m_strNF_Origen; }
    void strNF_Origen(const QString& p_strFichero);
    // Separates the record from a file into a new "LPDF" temporary file (p_strFicheroSinRC, left for
    // the caller) and checks it; p_strCodigoError "" on success, else "-", "C", "F", "L" or "V".
    bool booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC, QString& p_strCodigoError);

private:
    void ReiniciarEjecucion();
    void Log(const QString& p_strLinea) const;
    bool booAgregarRC(const QString& p_strOrigen, const QString& p_strRC, const QString& p_strDestino);
    void CopiarDiagnostico(const QString& p_strOrigen, const QString& p_strNombre) const;
    QString strConstruirRegistro(QStringList& p_lstDatos, int p_intLongitudDatos);
    static QString strCampoNumerico(qint64 p_lng);
    static void lngVocales(const QByteArray& p_bytLinea, qint32& p_lngVocales, qint32& p_lngDigitos,
                           qint32& p_lngBlancos);
    bool booTipoRCValido(const QString& p_strTipo) const;
    bool booSetupEncoder();
    bool booCodificar();

    bool m_booBorrarBMPsCreados = true;
    qint16 m_intFormato = 58;
    qint16 m_intNum_Maximo_Bloques = 1;
    qint16 m_intNum_Bloques = 0;
    qint16 m_intError = 0;
    qint16 m_intContador = 0;
    bool m_booGenerado = false;
    bool m_booIniciado = false;
    QString m_strNF_Origen;
    QString m_strNF_Comprimido;
    QStringList m_strNF_Bloques;  // entry i - 1 is block i
    QStringList m_colTiposRC;
    bool m_booDebug = false;
    bool m_booCopiaRC = false;
};

}  // namespace servicios
