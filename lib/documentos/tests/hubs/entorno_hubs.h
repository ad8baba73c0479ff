#pragma once

// A program folder with the built documents database, layout and pictures; the documents run through
// their controllers and the real hubs, with scripted section forms, the modal windows scripted, the
// boxes recorded, the clock fixed on 24/02/2006 and printers that record what they print into PDFs.

#include "formularios_guionados.h"

#include "documentos/ImpresoraActual.h"
#include "documentos/tests/impresion/impresora_grabadora.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/entorno_pruebas.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace pruebas_hubs {

enum class Documento { Requerimiento, Rectificacion, Recurso };

// The names that tell the documents apart in the tests.
struct DatosDocumento {
    Documento doc;
    const char* szHub;
    const char* szObjeto;
    const char* szTabla;
    const char* szPrefijo;        // "CONT_"
    const char* szPrimero;        // "CON_" or "REC_"
    const char* szColumnaNif;     // the document table's column of the filer's NIF
    const char* szConexionPersona;   // the filer's person connection
    const char* szConexionDocPersonas;  // the document row of the persons form
    const char* szPropAlegacion;
    const char* szPropDocumentacion;
    const char* szColumnaAlegacion;
    const char* szColumnaDocumentacion;
    int intImprimir;  // the index of the print button; exit and reopen follow
};
const DatosDocumento& Datos(Documento p_doc);
std::string strNombre(Documento p_doc);

// One picture drawn, with the lines printed before it (so the next line's job and page are its own).
struct ImagenDibujada {
    QByteArray hash;
    qsizetype lngLineasAntes = 0;
};

// The recording PDF printer, also keeping a fingerprint of every picture it draws.
class ImpresoraConImagenes : public pruebas_documentos_impresion::ImpresoraGrabadora {
public:
    ImpresoraConImagenes(pruebas_documentos_impresion::RegistroImpresion& p_r, QList<ImagenDibujada>& p_lstImagenes,
                         const QString& p_strNombre, const QString& p_strCarpeta)
        : ImpresoraGrabadora(p_r, p_strNombre, p_strCarpeta), m_r(p_r), m_lstImagenes(p_lstImagenes) {}
    bool booImagen(const QImage& p_img, double a, double b, double c, double d) override;

private:
    pruebas_documentos_impresion::RegistroImpresion& m_r;
    QList<ImagenDibujada>& m_lstImagenes;
};

class ProveedorConImagenes : public plataforma::IProveedorImpresoras {
public:
    ProveedorConImagenes(pruebas_documentos_impresion::RegistroImpresion& p_r, QList<ImagenDibujada>& p_lstImagenes,
                         QString p_strCarpeta)
        : m_r(p_r), m_lstImagenes(p_lstImagenes), m_strCarpeta(std::move(p_strCarpeta)) {}
    QStringList lstImpresoras() const override { return {QStringLiteral("Oficina"), QStringLiteral("PDF")}; }
    QString strPredeterminada() const override { return QStringLiteral("Oficina"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString& p_strNombre) override;
    QString strCarpetaDocumentosPdf() const override { return QDir::cleanPath(m_strCarpeta); }

private:
    pruebas_documentos_impresion::RegistroImpresion& m_r;
    QList<ImagenDibujada>& m_lstImagenes;
    QString m_strCarpeta;
};

QByteArray hashImagen(const QImage& p_img);

class EntornoHubs : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs the document through its controller: with p_booContribuyente the filer list's record of
    // the filer (NIF "12345678Z") is handed first; the hub acts on the script queued before.
    void Ejecutar(Documento p_doc, const char* p_szIdioma = "C", bool p_booContribuyente = false, bool p_booPruebas = false);

    // The script's steps on the hub and the windows it opens.
    void Actuar(plataforma::AccionVentana p_accion) { m_guion->Actuar(std::move(p_accion)); }
    void Pulsar(Documento p_doc, int p_intBoton);
    // Looks at which buttons of the hub are enabled, in index order.
    void MirarHabilitados(Documento p_doc, QList<int>& p_lstHabilitados);
    // The print options: the locality typed, the copies, on the PDF device, accepted.
    void Opciones(const char* p_szLocalidad, const char* p_szCopias);
    // The saved documents list: opens its first row, or leaves.
    void ListaAbrirPrimero();
    void ListaSalir();
    void Fotografiar(const QString& p_strNombre);

    // Answers of the scripted forms that store their section as the real forms do.
    Respuesta Cabecera(Documento p_doc);
    Respuesta Personas(Documento p_doc, bool p_booRepresentante = false);
    Respuesta Suspension();
    void Responder(Respuesta p_r) { m_formas.colRespuestas.push_back(std::move(p_r)); }

    // A stored document through the forms: the header (appeal: persons and identification), the
    // persons and the two texts, in one run that stays open for the steps queued after it.
    void Completar(Documento p_doc, const QString& p_strAlegacion, const QString& p_strDocumentacion);

    QString strColumna(Documento p_doc, const char* p_szColumna, qint32 p_lngSecuencia) const;
    qint32 lngDocumentos(Documento p_doc) const;
    bool booSql(const QString& p_strSQL) const;

    // The text of a PDF as pdftotext reads it.
    static QString strTextoPdf(const QString& p_strPdf);
    // The lines printed in a job, in order.
    QStringList lstLineasTrabajo(int p_intTrabajo) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_dirPdf;
    QTemporaryDir m_dirWindows;
    std::optional<EntornoEnUso> m_windir;
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 2, 24), QTime(10, 0))};
    plataforma::GuionVentanasEnUso m_guion;
    plataforma::RegistroMensajesEnUso m_msg;
    pruebas_documentos_impresion::RegistroImpresion m_impreso;
    QList<ImagenDibujada> m_lstImagenes;
    std::optional<plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorConImagenes>> m_proveedor;
    documentos::ImpresoraActual m_actual;
    GuionFormas m_formas;
    std::optional<FabricaGuionada> m_fabrica;
};

}  // namespace pruebas_hubs
