/*
 * Gives the document tests a disposable installation and windows that record instead of appearing
 * on screen. An Instalacion copies the data folder to a temporary one, and booIniciar points a
 * run's context at that copy before starting the managers. While a FabricaRegistro lives, the
 * library's window factory builds hub doubles that write what they are handed into one
 * RegistroHub. The test owns that record and must keep it alive longer than the guard.
 */
#include "entorno_documentos.h"

#include "documentos/PRINCIPAL.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRequerimiento.h"
#include "plataforma/BaseSqlite.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>

namespace pruebas_documentos {

namespace {

// Pages 1 to 4 and 11 to 14, each with one field.
const char* const kFormatoMinimo =
    "P@1@Pagina 1@@S@\r\nC@1@1000@1000@@1@@@T@I@@@@10@Campo\r\n"
    "P@2@Pagina 2@@S@\r\nP@3@Pagina 3@@S@\r\nP@4@Pagina 4@@S@\r\n"
    "P@11@Pagina 11@@S@\r\nP@12@Pagina 12@@S@\r\nP@13@Pagina 13@@S@\r\nP@14@Pagina 14@@S@\r\n";

}  // namespace

Instalacion::Instalacion() {
    // An early return leaves m_booValida false, which is how a failed copy shows to the caller.
    if (!m_dir.isValid()) return;
    // The documents library reads only its own folder below the program folder.
    if (!soporte_pruebas::booCopiarCarpeta(QStringLiteral(ZRM_CARPETA_INSTALACION_PRUEBAS "/_DA"),
                                           m_dir.path() + QStringLiteral("/_DA")))
        return;
    // The copied folder may lack these two, and mkpath also succeeds when they exist. _PRN has to
    // be there before the layout is written into it.
    QDir().mkpath(m_dir.path() + QStringLiteral("/_DA/_PRN"));
    QDir().mkpath(m_dir.path() + QStringLiteral("/_DA/_WMF"));
    // A layout that came with the installation is kept; the minimal one only fills the gap.
    if (!QFile::exists(strFormato()) && !soporte_pruebas::booEscribirFichero(strFormato(), QByteArray(kFormatoMinimo)))
        return;
    m_booValida = QFile::exists(strBaseDatos());
}

QString Instalacion::strBaseDatos() const { return m_dir.path() + QStringLiteral("/_DA/DA.MDB"); }
QString Instalacion::strFormato() const { return m_dir.path() + QStringLiteral("/_DA/_PRN/DEF_IMP_DA.TXT"); }

bool Instalacion::booEjecutar(const QString& p_strSQL) const {
    plataforma::ConexionSqlite db;
    return db.booAbrir(strBaseDatos()) && db.booEjecutar(p_strSQL);
}

QString Instalacion::strValor(const QString& p_strSQL) const {
    // Declared in this order so that the statement is destroyed before its connection.
    plataforma::ConexionSqlite db;
    plataforma::SentenciaSqlite sen;
    // A failed open, a failed query and a result without rows all give the same null string, so a
    // test cannot tell them apart here.
    if (!db.booAbrir(strBaseDatos(), {.booSoloLectura = true}) || !db.booPreparar(p_strSQL, &sen) || !sen.booPaso())
        return QString();
    return sen.strTexto(0);
}

bool booIniciar(documentos::VarGlobal& p_Var, const Instalacion& p_Inst, bool p_booPruebas) {
    // The folder travels inside the context, so it must be set before booInicializar runs.
    p_Var.strCarpetaLibreria = p_Inst.strCarpeta();
    return documentos::PRINCIPAL::booInicializar(p_Var, p_booPruebas);
}

namespace {

// One recording hub of each kind; what it is handed goes into the shared record.
template <typename Base, typename Clase>
class HubRegistro : public Base {
public:
    explicit HubRegistro(RegistroHub& p_r) : m_r(p_r) {}
    void strIdioma(const QString& p_str) override {
        m_r.lstLlamadas << QStringLiteral("strIdioma");
        m_r.strIdioma = p_str;
    }
    void strModelo(const QString& p_str) override {
        m_r.lstLlamadas << QStringLiteral("strModelo");
        m_r.strModelo = p_str;
    }
    void PasarClase(Clase& p_obj) override {
        m_r.lstLlamadas << QStringLiteral("PasarClase");
        // Only the address is kept: the document object must still exist when MostrarModal reads
        // it.
        m_pClase = &p_obj;
    }
    void PasarRepresentante(documentos::RegistroPersona& p_col) override {
        m_r.lstLlamadas << QStringLiteral("PasarRepresentante");
        m_r.colRepresentante = p_col;
    }
    void MostrarModal() override {
        m_r.lstLlamadas << QStringLiteral("MostrarModal");
        ++m_r.intMostrado;
        // Without an earlier PasarClase, the sequence and the managers flag keep the values they
        // had.
        if (m_pClase) {
            m_r.lngSecuenciaAlMostrar = m_pClase->lngSecuencia();
            const documentos::VarGlobal& v = m_pClase->Var();
            m_r.booGestoresAlMostrar = v.objInterfazAlmacenamiento && v.objGestorMensajes && v.objGestorPantallas &&
                                      v.objGestorObjetos && v.objGestorConexSQL && v.objProcesadorImpresion;
        }
        // Runs last, so that the callback finds this showing already recorded.
        if (m_r.fnAlMostrar) m_r.fnAlMostrar();
    }

protected:
    // The documents name their first person differently; both names end in colPrimero, and the
    // logged call tells which one was used.
    void Primero(const QString& p_strLlamada, documentos::RegistroPersona& p_col) {
        m_r.lstLlamadas << p_strLlamada;
        m_r.colPrimero = p_col;
    }

private:
    RegistroHub& m_r;
    Clase* m_pClase = nullptr;
};

class HubRequerimiento : public HubRegistro<documentos::IVentanaRequerimiento, documentos::clsRequerimiento> {
public:
    using HubRegistro::HubRegistro;
    void PasarContribuyente(documentos::RegistroPersona& p_col) override { Primero(QStringLiteral("PasarContribuyente"), p_col); }
};
class HubRectificacion : public HubRegistro<documentos::IVentanaRectificacion, documentos::clsRectificacion> {
public:
    using HubRegistro::HubRegistro;
    void PasarContribuyente(documentos::RegistroPersona& p_col) override { Primero(QStringLiteral("PasarContribuyente"), p_col); }
};
class HubRecurso : public HubRegistro<documentos::IVentanaRecurso, documentos::clsRecurso> {
public:
    using HubRegistro::HubRegistro;
    void PasarRecurrente(documentos::RegistroPersona& p_col) override { Primero(QStringLiteral("PasarRecurrente"), p_col); }
};

class Fabrica : public documentos::IFabricaVentanasDocumentos {
public:
    explicit Fabrica(RegistroHub& p_r) : m_r(p_r) {}
    std::unique_ptr<documentos::IVentanaRequerimiento> F_REQUER() override { return std::make_unique<HubRequerimiento>(m_r); }
    std::unique_ptr<documentos::IVentanaRectificacion> F_RECTIF() override { return std::make_unique<HubRectificacion>(m_r); }
    std::unique_ptr<documentos::IVentanaRecurso> F_RECURSO() override { return std::make_unique<HubRecurso>(m_r); }

private:
    RegistroHub& m_r;
};

}  // namespace

// Installing returns the factory in use until now, which is held for the destructor. Nested guards
// must therefore end in reverse order.
FabricaRegistro::FabricaRegistro(RegistroHub& p_Registro)
    : m_anterior(documentos::InstalarFabricaVentanas(std::make_unique<Fabrica>(p_Registro))) {}

FabricaRegistro::~FabricaRegistro() { documentos::InstalarFabricaVentanas(std::move(m_anterior)); }

}  // namespace pruebas_documentos
