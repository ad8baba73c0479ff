#pragma once

// Section forms that stand for the real ones in the hubs' tests: each opening records what the hub gave
// it, then the next answer of the script decides, and may store a section through the controller as the
// real form would.

#include "documentos/FabricaFormularios.h"
#include "documentos/clsHubDocumento.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRequerimiento.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>

namespace pruebas_hubs {

// What one form was given by the hub before it was shown.
struct FormaVista {
    QString strForma;  // "F_CAB_REQ", "F_PERSONAS", ...
    QString strIdioma;
    bool booAlta = false;
    QString strModelo;
    QString strTipo;  // the document kind given to F_PERSONAS
    bool booAlegacion = false;
    bool booDocumentacion = false;
    QString strTexto;  // the editor's text given in
    // The hub's records, while the form is open, and copies of them as they were given.
    documentos::RegistroPersona* pRecurrente = nullptr;
    documentos::RegistroPersona* pRepresentante = nullptr;
    documentos::RegistroPersona colRecurrente;
    documentos::RegistroPersona colRepresentante;
    bool booRegistros = false;
    // The controller handed over, seen through the hub's adapter.
    std::shared_ptr<documentos::IControladorHub> pControlador;
    // The editor's text handed back when it accepts.
    QString strTextoDevuelto;
};

// One answer: returns whether the form accepts (and stored).
using Respuesta = std::function<bool(FormaVista&)>;

struct GuionFormas {
    QList<FormaVista> lstVistas;
    std::deque<Respuesta> colRespuestas;
    // The factory gives no forms at all, as before the forms exist.
    bool booSinFormas = false;
};

// Installs, for its life, a factory of scripted forms.
class FabricaGuionada {
public:
    explicit FabricaGuionada(GuionFormas& p_guion);
    ~FabricaGuionada();
    FabricaGuionada(const FabricaGuionada&) = delete;
    FabricaGuionada& operator=(const FabricaGuionada&) = delete;

private:
    std::unique_ptr<documentos::IFabricaFormulariosDocumentos> m_anterior;
};

// Values of the document's properties, as a form takes them from its controls: texts, or whole numbers
// for the 32-bit properties.
using Valores = QList<QPair<QString, QVariant>>;

// Stores the values through the connection as a section form does: a fresh object of defaults, the
// values, then the controller's store; the result of the store.
bool booGuardar(FormaVista& p_f, const QString& p_strObjeto, const QString& p_strConexion, const Valores& p_valores,
                bool p_booAlta, bool p_booPersona = false);

// Answers that accept after storing, cancel, or accept the editor with a text.
Respuesta Aceptar(std::function<bool(FormaVista&)> p_fnGuardar);
Respuesta Cancelar();
Respuesta AceptarTexto(const QString& p_strTexto);

}  // namespace pruebas_hubs
