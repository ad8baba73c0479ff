/*
 * Supplies section forms that show no window: each one gathers what the hub passes through its
 * setters, records it when shown, and lets the next queued answer decide whether it accepts.
 * FabricaGuionada installs the factory that makes them, and all of them share one GuionFormas with
 * the views and the pending answers. Most answers store through booGuardar, which goes back to the
 * hub's controller by way of the adapter kept in the view.
 */
#include "formularios_guionados.h"

#include "documentos/VarGlobal.h"
#include "plataforma/Variante.h"

#include <gtest/gtest.h>

namespace pruebas_hubs {

namespace {

using namespace documentos;

// The overloads let each form call Adaptar on whichever controller it gets, and each binds that
// class's own method for a new object. The adapter is built on the controller's address, so a
// view's pControlador is for use inside the answer, while the controller is alive.
std::shared_ptr<IControladorHub> Adaptar(clsRequerimiento& p_obj) {
    return std::make_shared<ControladorHub<clsRequerimiento, &clsRequerimiento::booNuevoRequerimiento>>(&p_obj);
}
std::shared_ptr<IControladorHub> Adaptar(clsRectificacion& p_obj) {
    return std::make_shared<ControladorHub<clsRectificacion, &clsRectificacion::booNuevaRectificacion>>(&p_obj);
}
std::shared_ptr<IControladorHub> Adaptar(clsRecurso& p_obj) {
    return std::make_shared<ControladorHub<clsRecurso, &clsRecurso::booNuevoRecurso>>(&p_obj);
}

// The setters fill m_v before the form is shown; MostrarModal then works on a copy of it, so the
// hub must have handed everything over by then.
template <typename Base>
class Forma : public Base {
public:
    Forma(GuionFormas& p_g, const char* p_szForma) : m_g(p_g) { m_v.strForma = QString::fromLatin1(p_szForma); }
    void strIdioma(const QString& p_str) override { m_v.strIdioma = p_str; }
    void MostrarModal() override {
        // The answer works directly on the element in the list, so what it changes stays visible
        // to the test. That reference holds only while nothing else is appended to lstVistas, so
        // an answer must not open another scripted form.
        m_g.lstVistas.append(m_v);
        FormaVista& v = m_g.lstVistas.last();
        // Copied before the answer runs, since the answer can change the hub's records through the
        // pointers. booRegistros stays false for forms that were not given both records.
        if (v.pRecurrente && v.pRepresentante) {
            v.colRecurrente = *v.pRecurrente;
            v.colRepresentante = *v.pRepresentante;
            v.booRegistros = true;
        }
        // With no answer left the test fails but the run goes on, and the form counts as cancelled
        // because m_booAceptar is still false.
        if (m_g.colRespuestas.empty()) {
            ADD_FAILURE() << "no answer left for " << m_v.strForma.toStdString();
            return;
        }
        // Taken off the queue before it runs, so an answer that adds further ones finds the queue
        // already at the next form.
        Respuesta r = std::move(m_g.colRespuestas.front());
        m_g.colRespuestas.pop_front();
        m_booAceptar = r(v);
        m_strDevuelto = v.strTextoDevuelto;
        // The records belong to the hub and may be gone once the form closes; tests read the
        // copies instead.
        v.pRecurrente = nullptr;
        v.pRepresentante = nullptr;
    }
    bool booAceptar() const override { return m_booAceptar; }

protected:
    GuionFormas& m_g;
    FormaVista m_v;
    bool m_booAceptar = false;
    QString m_strDevuelto;
};

// The members need "this->" because the base depends on a template parameter and its names are not
// looked up otherwise.
template <typename Base, typename Clase>
class FormaCabecera : public Forma<Base> {
public:
    using Forma<Base>::Forma;
    void booAlta(bool p_boo) override { this->m_v.booAlta = p_boo; }
    void strModelo(const QString& p_str) override { this->m_v.strModelo = p_str; }
    void PasarClase(Clase& p_obj) override { this->m_v.pControlador = Adaptar(p_obj); }
};

class FormaSuspension : public Forma<IF_SOL_SUSPENSION> {
public:
    using Forma::Forma;
    void booAlta(bool p_boo) override { m_v.booAlta = p_boo; }
    void PasarClase(clsRecurso& p_obj) override { m_v.pControlador = Adaptar(p_obj); }
};

// The three PasarClase overloads meet in Pasar, and from there on only the adapter and the kind
// tell the documents apart.
class FormaPersonas : public Forma<IF_PERSONAS> {
public:
    using Forma::Forma;
    void booAlta(bool p_boo) override { m_v.booAlta = p_boo; }
    void PasarClase(clsRequerimiento& p_obj, const QString& p_strTipo) override { Pasar(Adaptar(p_obj), p_strTipo); }
    void PasarClase(clsRectificacion& p_obj, const QString& p_strTipo) override { Pasar(Adaptar(p_obj), p_strTipo); }
    void PasarClase(clsRecurso& p_obj, const QString& p_strTipo) override { Pasar(Adaptar(p_obj), p_strTipo); }
    // Keeps the address and not a copy, so the answer sees the hub's record itself.
    void colRecurrente(RegistroPersona& p_col) override { m_v.pRecurrente = &p_col; }
    void colRepresentante(RegistroPersona& p_col) override { m_v.pRepresentante = &p_col; }

private:
    void Pasar(std::shared_ptr<IControladorHub> p, const QString& p_strTipo) {
        m_v.pControlador = std::move(p);
        m_v.strTipo = p_strTipo;
    }
};

class FormaTexto : public Forma<IF_ALEG_DOCU> {
public:
    using Forma::Forma;
    void booAlegacion(bool p_boo) override { m_v.booAlegacion = p_boo; }
    void booDocumentacion(bool p_boo) override { m_v.booDocumentacion = p_boo; }
    void strTexto(const QString& p_str) override { m_v.strTexto = p_str; }
    // A cancelled editor gives back the text it received. An accepted one gives the answer's text
    // even when that is empty, so AceptarTexto with an empty string clears the section.
    QString strTexto() const override { return m_booAceptar ? m_strDevuelto : m_v.strTexto; }
};

class Fabrica : public IFabricaFormulariosDocumentos {
public:
    explicit Fabrica(GuionFormas& p_g) : m_g(p_g) {}
    std::unique_ptr<IF_CAB_REQ> F_CAB_REQ(QWidget*) override {
        return Hacer<FormaCabecera<IF_CAB_REQ, clsRequerimiento>>("F_CAB_REQ");
    }
    std::unique_ptr<IF_CAB_REC> F_CAB_REC(QWidget*) override {
        return Hacer<FormaCabecera<IF_CAB_REC, clsRectificacion>>("F_CAB_REC");
    }
    std::unique_ptr<IF_IDENTIFICACION> F_IDENTIFICACION(QWidget*) override {
        return Hacer<FormaCabecera<IF_IDENTIFICACION, clsRecurso>>("F_IDENTIFICACION");
    }
    std::unique_ptr<IF_SOL_SUSPENSION> F_SOL_SUSPENSION(QWidget*) override {
        return Hacer<FormaSuspension>("F_SOL_SUSPENSION");
    }
    std::unique_ptr<IF_PERSONAS> F_PERSONAS(QWidget*) override { return Hacer<FormaPersonas>("F_PERSONAS"); }
    std::unique_ptr<IF_ALEG_DOCU> F_ALEG_DOCU(QWidget*) override { return Hacer<FormaTexto>("F_ALEG_DOCU"); }

private:
    // The switch is read at each request, so a test can withdraw the forms partway through.
    template <typename T>
    std::unique_ptr<T> Hacer(const char* p_szForma) {
        if (m_g.booSinFormas) return nullptr;
        return std::make_unique<T>(m_g, p_szForma);
    }
    GuionFormas& m_g;
};

}  // namespace

// Installing returns the factory that was in place, which the destructor puts back. Nested
// installations must therefore end in reverse order, and the script must outlive this object
// because the factory keeps a reference to it.
FabricaGuionada::FabricaGuionada(GuionFormas& p_guion)
    : m_anterior(documentos::InstalarFabricaFormularios(std::make_unique<Fabrica>(p_guion))) {}

FabricaGuionada::~FabricaGuionada() { documentos::InstalarFabricaFormularios(std::move(m_anterior)); }

// Needs the controller the hub passed to the form; without one the test fails and nothing is
// stored. The result of the store becomes the form's acceptance when called through Aceptar.
bool booGuardar(FormaVista& p_f, const QString& p_strObjeto, const QString& p_strConexion, const Valores& p_valores,
                bool p_booAlta, bool p_booPersona) {
    if (!p_f.pControlador) {
        ADD_FAILURE() << "no controller handed to " << p_f.strForma.toStdString();
        return false;
    }
    IControladorHub& ctl = *p_f.pControlador;
    auto obj = std::make_shared<ObjetoMemoria>();
    ctl.booNuevo(*obj);
    ConjuntoValores col;
    col.Add(obj, p_strObjeto);
    for (const auto& par : p_valores) {
        // Only an int variant becomes a 32-bit value, so QVariant(2006) stays a number; anything
        // else is turned into text first.
        const plataforma::Variante var = par.second.typeId() == QMetaType::Int
                                             ? plataforma::Variante(static_cast<qint32>(par.second.toInt()))
                                             : plataforma::Variante(par.second.toString());
        // A refused value fails the test and names the property, but the remaining values are
        // still assigned and stored.
        EXPECT_TRUE(ctl.Var().objGestorObjetos->AsignarValor(p_strObjeto, par.first, var, *obj)) << par.first.toStdString();
    }
    return ctl.booMEM_BAS(col, p_f.strIdioma, p_strConexion, p_booAlta, p_booPersona);
}

// An empty function gives an answer that accepts without storing anything.
Respuesta Aceptar(std::function<bool(FormaVista&)> p_fnGuardar) {
    return [p_fnGuardar](FormaVista& p_f) { return p_fnGuardar ? p_fnGuardar(p_f) : true; };
}

Respuesta Cancelar() {
    return [](FormaVista&) { return false; };
}

// The text is left in the view, from where MostrarModal copies it to the form for the hub to fetch
// through strTexto.
Respuesta AceptarTexto(const QString& p_strTexto) {
    return [p_strTexto](FormaVista& p_f) {
        p_f.strTextoDevuelto = p_strTexto;
        return true;
    };
}

}  // namespace pruebas_hubs
