// The section forms that open with the focus in a text box, a list or the free text, each typed into at
// once after it opens, as a user would (no click first), and accepted by its access key: what is stored
// is what was typed, in place of what the control showed. The forms that open on a check box (the
// appealed act and the request for suspension) are not among them.

#include "entorno_formularios.h"

#include "documentos/F_ALEG_DOCU.h"
#include "documentos/F_CAB_REC.h"
#include "documentos/F_CAB_REQ.h"
#include "documentos/F_PERSONAS.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"

#include "tests/soporte/tecleo_al_abrir.h"

#include <functional>

namespace {

using namespace pruebas_formularios;

const QString kConcepto = QStringLiteral("I.R.P.F PAGO FRACCIONADO Modelo 582");
const QString kOtroConcepto = QStringLiteral("OTRO CONCEPTO Modelo 582");

using Guion = std::vector<plataforma::AccionVentana>;
using soporte_pruebas::tecleo::Visto;

// The window made active as the window manager makes it and its picture taken; then the keys typed at
// once and Alt+A pressed.
Guion TeclearYAceptar(int p_intCaso, const QString& p_strTecleo, Visto& p_visto) {
    return {Activar(), Hacer([p_intCaso, p_strTecleo, &p_visto](QDialog& p_dlg) {
                Foto(QStringLiteral("%1_al_abrir_%2").arg(p_dlg.objectName()).arg(p_intCaso))(p_dlg);
                soporte_pruebas::tecleo::TeclearYAceptar(p_dlg, p_strTecleo, Qt::Key_A, p_visto);
            })};
}

template <typename C>
void Actuar(Ejecucion<C>& p_run, const Guion& p_guion) {
    for (const plataforma::AccionVentana& accion : p_guion) p_run.guion->Actuar(accion);
}

plataforma::Coleccion<QString> Conceptos() {
    plataforma::Coleccion<QString> col;
    col.Add(kConcepto);
    col.Add(kOtroConcepto);
    return col;
}

documentos::RegistroPersona Persona(const char* p_szNIF, const char* p_szNombre) {
    documentos::RegistroPersona col;
    col.Add(QString::fromLatin1(p_szNIF), QStringLiteral("NIF"));
    col.Add(QString::fromLatin1(p_szNombre), QStringLiteral("NOM"));
    documentos::PRINCIPAL::CompletarPersona(col);
    return col;
}

// What the query reads back, followed by the titles of any box the run showed.
template <typename C>
QString strLeido(Ejecucion<C>& p_run, const QString& p_strSQL) {
    const QString str = p_run.strValor(p_strSQL);
    return p_run.msg->Count() == 0 ? str : str + QStringLiteral(" (boxes: ") + Titulos(p_run.msg) + QLatin1Char(')');
}

template <typename F, typename C>
void MostrarCabecera(Ejecucion<C>& p_run, bool p_booAlta, const Guion& p_guion) {
    Actuar(p_run, p_guion);
    F frm;
    frm.strIdioma(QStringLiteral("C"));
    frm.booAlta(p_booAlta);
    frm.strModelo(QStringLiteral("582"));
    frm.PasarClase(p_run.ctl);
    frm.MostrarModal();
}

template <typename C>
void MostrarPersonas(Ejecucion<C>& p_run, const char* p_szTipo, documentos::RegistroPersona p_colRecurrente,
                     const Guion& p_guion) {
    Actuar(p_run, p_guion);
    documentos::F_PERSONAS frm;
    frm.strIdioma(QStringLiteral("C"));
    frm.booAlta(p_run.ctl.booPrimeraVez());
    frm.PasarClase(p_run.ctl, QString::fromLatin1(p_szTipo));
    frm.colRecurrente(p_colRecurrente);
    frm.MostrarModal();
}

TEST(TecleoAlAbrirSecciones, LoTecleadoEnElControlConElFocoSeGuarda) {
    const struct Caso {
        const char* szCaso;
        const char* szFoco;      // the control that has the focus on opening
        const char* szAlAbrir;   // what it shows then
        const char* szTecleo;    // typed at once (Tab goes on to the next box)
        const char* szGuardado;  // read back from the documents database, or what the hub receives
        // Prepares the run, opens the form with the given script and reads back what was stored.
        std::function<QString(const Guion&)> fnAbrir;
    } kCasos[] = {
        {"the requirement's header, new: the requirement number", "txt_2", "", "R-2006/15", "R-2006/15",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRequerimiento> run;
             if (!run.booIniciar()) return QStringLiteral("no run");
             run.ctl.colConceptos(Conceptos());
             run.ctl.strOrgano(QStringLiteral("HACIENDA"));
             MostrarCabecera<documentos::F_CAB_REQ>(run, true, p_guion);
             return strLeido(run, QStringLiteral("SELECT NUM_REQ FROM REQUERIMIENTO WHERE SECUENCIA = 1"));
         }},
        {"the requirement's header, stored: the requirement number", "txt_2", "R-77", "R-78", "R-78",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRequerimiento> run;
             if (!run.booIniciar()) return QStringLiteral("no run");
             run.ctl.colConceptos(Conceptos());
             run.booSql(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, "
                                       "PERIODO) VALUES (1, 'HACIENDA', 'R-77', '%1', 2006, '2')")
                            .arg(kConcepto));
             MostrarCabecera<documentos::F_CAB_REQ>(run, false, p_guion);
             return strLeido(run, QStringLiteral("SELECT NUM_REQ FROM REQUERIMIENTO WHERE SECUENCIA = 1"));
         }},
        {"the rectification's header, stored: the concept list", "cbo_0", "I.R.P.F PAGO FRACCIONADO Modelo 582", "O",
         "OTRO CONCEPTO Modelo 582",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRectificacion> run;
             if (!run.booIniciar()) return QStringLiteral("no run");
             run.ctl.colConceptos(Conceptos());
             run.booSql(QStringLiteral("INSERT INTO RECTIFICACION (SECUENCIA, ORGANO, CONC_IMP, EJERCICIO, PERIODO) "
                                       "VALUES (1, 'HACIENDA', '%1', 2006, '2')")
                            .arg(kConcepto));
             MostrarCabecera<documentos::F_CAB_REC>(run, false, p_guion);
             return strLeido(run, QStringLiteral("SELECT CONC_IMP FROM RECTIFICACION WHERE SECUENCIA = 1"));
         }},
        {"the answer's persons, a filer handed in: the filer's name", "txt_5", "PEREZ LOPEZ, ANA", "GARCIA LOPEZ MIREN",
         "GARCIA LOPEZ MIREN",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRequerimiento> run;
             if (!run.booIniciar()) return QStringLiteral("no run");
             MostrarPersonas(run, "REQUERIMIENTO", Persona("12345678Z", "PEREZ LOPEZ, ANA"), p_guion);
             return strLeido(run, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"));
         }},
        {"the rectification's persons, stored: the filer's NIF", "txt_4", "12345678Z", "11111111H\tGOMEZ",
         "11111111H|GOMEZ",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRectificacion> run;
             if (!run.booIniciar()) return QStringLiteral("no run");
             run.booSql(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'PEREZ LOPEZ, ANA')"));
             run.booSql(QStringLiteral("INSERT INTO RECTIFICACION (SECUENCIA, CON_NIF) VALUES (1, '12345678Z')"));
             run.ctl.booPrimeraVez(false);
             MostrarPersonas(run, "RECTIFICACION", {}, p_guion);
             return strLeido(run, QStringLiteral("SELECT R.CON_NIF || '|' || P.NOMBRE FROM RECTIFICACION R JOIN PERSONAS P "
                                                "ON P.NIF = R.CON_NIF WHERE SECUENCIA = 1"));
         }},
        {"the appeal's persons, new: the appellant's NIF", "txt_4", "", "11111111H\tGOMEZ", "11111111H|GOMEZ",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRecurso> run;
             if (!run.booIniciar()) return QStringLiteral("no run");
             MostrarPersonas(run, "RECURSO", {}, p_guion);
             return strLeido(run, QStringLiteral("SELECT R.REC_NIF || '|' || P.NOMBRE FROM RECURSO R JOIN PERSONAS P "
                                                "ON P.NIF = R.REC_NIF WHERE SECUENCIA = 1"));
         }},
        // The editor opens with the caret before the stored text, which typing keeps: a text of up to
        // 65,000 characters is edited, not replaced by the first key.
        {"the free text, stored: the editor", "txtMemo_0", "Texto guardado", "Nuevo. ", "Nuevo. Texto guardado",
         [](const Guion& p_guion) {
             Ejecucion<documentos::clsRequerimiento> run;
             Actuar(run, p_guion);
             documentos::F_ALEG_DOCU frm;
             frm.strIdioma(QStringLiteral("C"));
             frm.booAlegacion(true);
             frm.strTexto(QStringLiteral("Texto guardado"));
             frm.MostrarModal();
             return frm.booAceptar() ? frm.strTexto() : QStringLiteral("not accepted");
         }},
    };
    int intCaso = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        Visto visto;
        const QString strGuardado =
            c.fnAbrir(TeclearYAceptar(++intCaso, strU(c.szTecleo), visto));
        soporte_pruebas::tecleo::Comprobar(visto, QString::fromLatin1(c.szFoco), strU(c.szAlAbrir));
        EXPECT_EQ(strGuardado, strU(c.szGuardado));
    }
}

}  // namespace
