#pragma once

#include "clsCampo_XML.h"

#include "plataforma/Coleccion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace gestor_xml {

// Texts keyed "K_" + counter, as the object model renders a mask.
using Mascara = plataforma::Coleccion<QString>;
// A plain list of texts.
using ListaTextos = plataforma::Coleccion<QString>;

// The electronic-filing file of a print run: the layout F_XML_582.TXT, one block per return appended
// to a returns file as each return comes, then the document (envelope header with date, time and the
// keyed digest of the data part, sender data, returns, barcode records) sealed and zipped at the
// caller's path. Values are written exactly as they stand: the receiver reads these bytes.
class clsGestor_XML {
public:
    // Zips one document into the archive at p_strArchivo, replacing it; the default is the services'
    // zip writer.
    using FnComprimir = std::function<bool(const QString& p_strDocumento, const QString& p_strArchivo)>;

    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo() const { return m_booDesarrollo; }
    void booDesarrollo(bool p_boo) { m_booDesarrollo = p_boo; }
    qint32 lngMaxDeclaraciones() const { return m_lngMaxDeclaraciones; }
    void lngMaxDeclaraciones(qint32 p_lng) { m_lngMaxDeclaraciones = p_lng; }
    qint32 lngMaxTamaño() const { return m_lngMaxTamano; }
    void lngMaxTamaño(qint32 p_lng) { m_lngMaxTamano = p_lng; }
    QString strNomRegistroP() const { return m_strNomRegistroP; }
    void strNomRegistroP(const QString& p_str) { m_strNomRegistroP = p_str; }
    // "E1" too many returns, "E2" file too large or not produced; a generation never clears it.
    QString strCodigoError() const { return m_strCodigoError; }
    void strCodigoError(const QString& p_str) { m_strCodigoError = p_str; }
    // The plain copy of the last document, written for the user alone (mode 0600).
    QString strZRMNET() const { return m_strZRMNET; }
    void strZRMNET(const QString& p_str) { m_strZRMNET = p_str; }

    bool booCargarFormato(const QString& p_strNF);
    void AddDeclaracion(const Mascara& p_Datos, const ListaTextos& p_colPDF, bool p_booPresentador);
    bool booGenerarFichero(const QString& p_strFichero, const Mascara& p_colDatos, bool p_booPresentador);

    void FijarCompresor(FnComprimir p_fnComprimir) { m_fnComprimir = std::move(p_fnComprimir); }
    // The returns file, for tests.
    QString strFicheroDeclaraciones() const { return m_strFicheroDeclaraciones; }

private:
    struct Seccion {
        QString strClave;
        QList<clsCampo_XML> lstCampos;
    };
    enum class ClaseLinea { Plana, Casilla };

    const Seccion* pSeccion(const QString& p_strClave) const;
    bool booGuardarSeccion(Seccion p_seccion);
    QString strValor(const clsCampo_XML& p_campo, const Mascara* p_Datos, const QString& p_strHash) const;
    QStringList lstSeccion(const QString& p_strClave, const Mascara* p_Datos, ClaseLinea p_clase,
                           const QString& p_strHash) const;
    bool booEscribirLineas(const QString& p_strFichero, const QStringList& p_lstLineas, bool p_booUltimaSinFin = false);
    bool booConcatenar(const QString& p_strOrigen, const QString& p_strDestino);

    QList<Seccion> m_lstSecciones;
    QList<QStringList> m_lstDeclaraciones;
    QString m_strFicheroDeclaraciones;
    bool m_booDesarrollo = false;
    qint32 m_lngMaxDeclaraciones = 100;
    qint32 m_lngMaxTamano = 10000;
    QString m_strNomRegistroP = QStringLiteral("RP");
    QString m_strCodigoError;
    QString m_strZRMNET;
    FnComprimir m_fnComprimir;
};

}  // namespace gestor_xml
