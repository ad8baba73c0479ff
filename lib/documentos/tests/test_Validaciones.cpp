/*
 * Tests the validation rules at two levels. The Validaciones fixture calls clsValidaciones
 * directly: each rule gets an object filled from a short "PROP=value" text, returns true or false,
 * and leaves an error record and the offending property. The booValidar tests go through the
 * controllers, which choose the rules by screen name and turn the first error into a message box,
 * a question or a move of the focus. An empty screen name stands for the whole document at both
 * levels.
 */
#include "entorno_documentos.h"

#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"
#include "documentos/clsValidaciones.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Moneda.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using documentos::ListaErroresDocumento;
using documentos::ObjetoMemoria;
using plataforma::Variante;

// The literals are read as UTF-8 because some expected messages contain accented letters.
QString S(const char* p) { return QString::fromUtf8(p); }

class Validaciones : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on a started
    // m_v and its object manager.
    void SetUp() override {
        ASSERT_TRUE(m_inst.booValida());
        ASSERT_TRUE(pruebas_documentos::booIniciar(m_v, m_inst));
    }
    ObjetoMemoria objNuevo(const char* p_strObjeto) {
        ObjetoMemoria o;
        m_v.objGestorObjetos->booCrearObjeto(S(p_strObjeto), o);
        return o;
    }
    // Sets "PROP=value" pairs, ";"-separated; CPO and amounts take their memory types.
    void Poner(const char* p_strObjeto, ObjetoMemoria& p_o, const char* p_strPares) {
        // Empty parts are skipped, so an empty text sets nothing and leaves the object as it was
        // created.
        for (const QString& strPar : S(p_strPares).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString strProp = strPar.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first equals sign: "CONT_CON_NIF=" gives an explicit
            // empty value, and a value may contain the sign itself.
            const QString strValor = strPar.section(QLatin1Char('='), 1);
            // The object manager tells the property's memory type, so the table can be all text: a
            // year marked LNG goes in as a number, a CUR amount as currency, and anything else as
            // a string.
            const QString strTipo = m_v.objGestorObjetos->strTipoMemoria(S(p_strObjeto), strProp);
            Variante var = strTipo == QStringLiteral("LNG")   ? Variante(strValor.toInt())
                           : strTipo == QStringLiteral("CUR") ? Variante(soporte_pruebas::cur(strValor.toUtf8().constData()))
                                                              : Variante(strValor);
            ASSERT_TRUE(m_v.objGestorObjetos->AsignarValor(S(p_strObjeto), strProp, var, p_o)) << strPar.toStdString();
        }
    }
    // Condenses the first error into one comparable text: type GRV, code 1 and field CONT_CONC_IMP
    // give "GRV1 CONT_CONC_IMP". An error without a field keeps the blank at the end, as in "GRV4
    // ", and an empty list gives an empty string. Items are counted from 1.
    static QString strError(const ListaErroresDocumento& p_col) {
        if (p_col.Count() == 0) return QString();
        const auto& r = *p_col.Item(1);
        return r.Item(QStringLiteral("TIP"))->strValor() + QString::number(r.Item(QStringLiteral("COD"))->lngValor()) +
               QStringLiteral(" ") + r.Item(QStringLiteral("CMP1"))->strValor();
    }
    pruebas_documentos::Instalacion m_inst;
    // Declared after m_inst and therefore destroyed before the installation it was started on.
    documentos::VarGlobal m_v;
};

TEST_F(Validaciones, CamposObligatoriosPorPantalla) {
    documentos::clsValidaciones val(m_v);
    struct Caso {
        const char* strPantalla;
        const char* strPares;
        const char* strError;
    };
    for (const Caso& c : {
             // A named screen checks only its own mandatory properties, and an empty name checks
             // those of every screen. With nothing filled the first error is CONT_CONC_IMP; with
             // that and the year filled it moves on to CONT_CON_NIF. A screen with no mandatory
             // properties, such as F_OTRA, passes.
             Caso{"F_CAB_REQ", "CONT_CONC_IMP=X;CONT_EJERCICIO=2006", ""},
             Caso{"F_CAB_REQ", "CONT_EJERCICIO=2006", "GRV1 CONT_CONC_IMP"},
             Caso{" f_cab_req ", "CONT_CONC_IMP=X", "GRV1 CONT_EJERCICIO"},  // case and blanks do not matter
             Caso{"F_CAB_REQ", "CONT_CONC_IMP=X;CONT_EJERCICIO=2006;CONT_CON_NIF=", ""},  // the NIF is another screen's
             Caso{"", "CONT_CONC_IMP=X;CONT_EJERCICIO=2006", "GRV1 CONT_CON_NIF"},  // all: first in definition order
             Caso{"", "", "GRV1 CONT_CONC_IMP"},
             Caso{"F_OTRA", "", ""},
         }) {
        SCOPED_TRACE(std::string(c.strPantalla) + " / " + c.strPares);
        ObjetoMemoria o = objNuevo("CONTESTACION");
        Poner("CONTESTACION", o, c.strPares);
        ListaErroresDocumento col;
        // A marker that has to survive a successful check: the property name is written only when
        // something is wrong.
        QString strProp = QStringLiteral("antes");
        const bool booBien = val.booCamposObligatorios(QStringLiteral("CONTESTACION"), strProp, S(c.strPantalla), o, col);
        EXPECT_EQ(booBien, !*c.strError);
        EXPECT_EQ(strError(col), S(c.strError));
        // Cuts "GRV1 CONT_EJERCICIO" at the blank, so the property handed back must be the one in
        // the error record.
        EXPECT_EQ(strProp, *c.strError ? S(c.strError).section(QLatin1Char(' '), 1) : QStringLiteral("antes"));
    }
}

TEST_F(Validaciones, NIFBancoActoGarantiaYRepresentante) {
    documentos::clsValidaciones val(m_v);
    using Regla = std::function<bool(ObjetoMemoria&, ListaErroresDocumento&, QString&)>;
    const QString R = QStringLiteral("RECURSO");
    // The last argument picks the person and with it the treatment of a blank: the appellant's NIF
    // is required, while the representative's may be empty and is checked only when given. The
    // letter comes from the number modulo 23: 12345678 leaves 14, which is Z, so the same number
    // with an A is refused.
    const Regla nifRec = [&](auto& o, auto& e, auto& p) { return val.booNIF_Correcto(R, p, o, e, true); };
    const Regla nifRep = [&](auto& o, auto& e, auto& p) { return val.booNIF_Correcto(R, p, o, e, false); };
    // Blank or all zeros means that no account was given, but one filled part requires a valid
    // whole. In the good case the weighted sum over entity and branch is 95, which leaves 7 modulo
    // 11 and gives 11 - 7 = 4; the account number sums to 105, leaves 6 and gives 5. So 45 passes
    // and 46 does not.
    const Regla banco = [&](auto& o, auto& e, auto& p) { return val.booDatosBancarios_Correctos(R, p, o, e); };
    // Exactly one act must be marked, with S or with the print mark X. The two kinds are not added
    // together: two S or two X fail, while one S beside one X passes. The error names no field, as
    // it concerns the whole group.
    const Regla acto = [&](auto& o, auto& e, auto& p) { return val.booActoRecurrido(p, o, e); };
    // Only an absent amount is an error once a guarantee is marked. Its sign is not examined, so
    // -5 passes, and an amount without a guarantee is accepted.
    const Regla garantia = [&](auto& o, auto& e, auto& p) { return val.booGarantia(p, o, e); };
    // Staircase and door alone do not count as a representative, but a phone or a postal code
    // does, and then the NIF is demanded first. Next it is compared with the appellant's, ignoring
    // case and outer blanks, so " 12345678z " equals 12345678Z. The remaining personal data come
    // after that.
    const Regla repre = [&](auto& o, auto& e, auto& p) { return val.booDatosRepresentanteCorrectos(R, p, o, e); };
    // The type is AVI, not GRV: the controller turns it into a question the user can accept.
    // Either text is enough, so documentation without an allegation passes.
    const Regla textos = [&](auto& o, auto& e, auto& p) { return val.booAlegDocRellenas(R, p, o, e); };
    struct Caso {
        const char* strNombre;
        const Regla* pRegla;
        const char* strPares;
        const char* strError;
    };
    // Phone, staircase and door are left out on purpose, and the representative still counts as
    // complete.
    const char* kPersonaRep = "RECU_REC_NIF=12345678Z;RECU_REP_NIF=87654321X;RECU_REP_NOM=A;RECU_REP_VIA=B;RECU_REP_CPO=20001;RECU_REP_MUN=C;RECU_REP_PRO=D";
    for (const Caso& c : {
             Caso{"NIF del recurrente en blanco", &nifRec, "", "GRV2 RECU_REC_NIF"},
             Caso{"NIF del recurrente bueno", &nifRec, "RECU_REC_NIF=12345678Z", ""},
             Caso{"NIF del recurrente malo", &nifRec, "RECU_REC_NIF=12345678A", "GRV2 RECU_REC_NIF"},
             Caso{"NIF del representante en blanco", &nifRep, "", ""},
             Caso{"NIF del representante malo", &nifRep, "RECU_REP_NIF=1", "GRV2 RECU_REP_NIF"},
             Caso{"banco en blanco", &banco, "", ""},
             Caso{"banco en ceros", &banco, "RECU_REC_CODENT=0000;RECU_REC_CODSUC=0000;RECU_REC_DIGCON=00;RECU_REC_NUMCTA=0000000000", ""},
             Caso{"solo la sucursal", &banco, "RECU_REC_CODSUC=0418", "GRV3 RECU_REC_NUMCTA"},
             Caso{"cuenta buena", &banco, "RECU_REC_CODENT=2100;RECU_REC_CODSUC=0418;RECU_REC_DIGCON=45;RECU_REC_NUMCTA=0200051332", ""},
             Caso{"dígitos de control malos", &banco, "RECU_REC_CODENT=2100;RECU_REC_CODSUC=0418;RECU_REC_DIGCON=46;RECU_REC_NUMCTA=0200051332", "GRV3 RECU_REC_NUMCTA"},
             Caso{"un acto", &acto, "RECU_SANCION=S", ""},
             Caso{"ningún acto", &acto, "", "GRV4 "},
             Caso{"dos actos", &acto, "RECU_SANCION=S;RECU_OTROS=S", "GRV4 "},
             Caso{"una S y una X", &acto, "RECU_SANCION=S;RECU_OTROS=X", ""},
             Caso{"una X", &acto, "RECU_OTROS=X", ""},
             Caso{"dos X", &acto, "RECU_SANCION=X;RECU_OTROS=X", "GRV4 "},
             Caso{"garantía sin importe", &garantia, "RECU_AVAL=S", "GRV5 RECU_IMP_GARAN"},
             Caso{"garantía marcada X sin importe", &garantia, "RECU_AVAL=X", "GRV5 RECU_IMP_GARAN"},
             Caso{"garantía con importe negativo", &garantia, "RECU_AVAL=S;RECU_IMP_GARAN=-5", ""},
             Caso{"importe sin garantía", &garantia, "RECU_IMP_GARAN=100", ""},
             Caso{"sin representante", &repre, "RECU_REP_ESC=2;RECU_REP_PTA=B", ""},
             Caso{"solo el teléfono del representante", &repre, "RECU_REP_TEL=943000000", "GRV1 RECU_REP_NIF"},
             Caso{"solo el código postal del representante", &repre, "RECU_REP_CPO=20001", "GRV1 RECU_REP_NIF"},
             Caso{"el representante es el recurrente", &repre, "RECU_REC_NIF=12345678Z;RECU_REP_NIF= 12345678z ", "GRV6 RECU_REP_NIF"},
             Caso{"representante sin nombre", &repre, "RECU_REC_NIF=12345678Z;RECU_REP_NIF=87654321X", "GRV1 RECU_REP_NOM"},
             Caso{"representante completo", &repre, kPersonaRep, ""},
             Caso{"representante sin código postal", &repre,
                  "RECU_REC_NIF=12345678Z;RECU_REP_NIF=87654321X;RECU_REP_NOM=A;RECU_REP_VIA=B;RECU_REP_MUN=C", "GRV1 RECU_REP_CPO"},
             Caso{"sin textos", &textos, "", "AVI1 "},
             Caso{"solo documentación", &textos, "RECU_DOC=x", ""},
         }) {
        SCOPED_TRACE(c.strNombre);
        ObjetoMemoria o = objNuevo("RECURSO");
        Poner("RECURSO", o, c.strPares);
        ListaErroresDocumento col;
        QString strProp;
        // An empty expected error means that the rule must return true, so each case states its
        // result and its message in one text.
        EXPECT_EQ((*c.pRegla)(o, col, strProp), !*c.strError);
        EXPECT_EQ(strError(col), S(c.strError));
        // A rule stops at its first error and so never leaves two records.
        EXPECT_LE(col.Count(), 1);
    }
}

TEST_F(Validaciones, ElRegistroDeErrorTieneSusCincoClavesEnOrden) {
    const auto r = documentos::clsValidaciones::regError(2, QStringLiteral("RECURSO"), QStringLiteral("GRV"),
                                                         QStringLiteral("RECU_REC_NIF"));
    ASSERT_EQ(r.Count(), 5);
    const QStringList lstClaves = {QStringLiteral("COD"), QStringLiteral("OBJ"), QStringLiteral("CMP1"), QStringLiteral("CMP2"),
                                   QStringLiteral("TIP")};
    // Item returns a pointer, so equality here means that name and position lead to the same
    // element, not just to equal values. The record counts from 1 and the list of names from 0.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.Item(lstClaves[i - 1]), r.Item(i));
    EXPECT_EQ(r.Item(1)->lngValor(), 2);
    // The fourth key is CMP2, which stays empty when the call names only one field.
    EXPECT_EQ(r.Item(4)->strValor(), QString());
}

// The controller runs the screen's rules in order and shows the first failure only.
TEST(booValidar, OrdenPorPantallaYLaPreguntaDeLosTextos) {
    pruebas_documentos::Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    documentos::clsRequerimiento req;
    ASSERT_TRUE(pruebas_documentos::booIniciar(req.Var(), inst));
    auto Nuevo = [&] {
        ObjetoMemoria o;
        req.booNuevoRequerimiento(o);
        return o;
    };
    auto Poner = [&](ObjetoMemoria& o, const char* p, const Variante& v) {
        req.Var().objGestorObjetos->AsignarValor(QStringLiteral("CONTESTACION"), S(p), v, o);
    };
    {
        // An empty filer NIF: only its mandatory error, the NIF's validity is not checked.
        plataforma::RegistroMensajesEnUso registro;
        ObjetoMemoria o = Nuevo();
        EXPECT_FALSE(req.booValidar(o, QStringLiteral("C"), nullptr, QStringLiteral("F_REQ_PERSONAS")));
        // Asserted, not just expected, because Ultimo needs a recorded message to return.
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Contestación a Requerimiento"));
        EXPECT_EQ(registro->Ultimo().strTexto, S("Falta un dato obligatorio:\nNIF (contribuyente)"));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    }
    {
        plataforma::RegistroMensajesEnUso registro;
        ObjetoMemoria o = Nuevo();
        Poner(o, "CONT_CON_NIF", QStringLiteral("12345678A"));
        // The language letter decides title, text and field caption together: with "E" all three
        // come in Basque. The NIF is filled now, so the mandatory check passes and the wrong
        // letter is what gets reported.
        EXPECT_FALSE(req.booValidar(o, QStringLiteral("E"), nullptr, QStringLiteral("F_REQ_PERSONAS")));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Agindei erantzuna"));
        EXPECT_EQ(registro->Ultimo().strTexto, S("IFZ ez da zuzena:\nIFZ (zergaduna)"));
    }
    {
        // The persons screen does not look at the header's mandatory properties.
        plataforma::RegistroMensajesEnUso registro;
        ObjetoMemoria o = Nuevo();
        Poner(o, "CONT_CON_NIF", QStringLiteral("12345678Z"));
        Poner(o, "CONT_CON_NOM", QStringLiteral("PEREZ"));
        EXPECT_TRUE(req.booValidar(o, QStringLiteral("C"), nullptr, QStringLiteral("F_REQ_PERSONAS")));
        EXPECT_EQ(registro->Count(), 0);
        // The whole document: mandatory properties first, then the question on the texts.
        EXPECT_FALSE(req.booValidar(o, QStringLiteral("C"), nullptr, QString()));
        EXPECT_EQ(registro->Ultimo().strTexto, S("Falta un dato obligatorio:\nConcepto impositivo"));
        // The two header properties remove the mandatory errors, so the only thing left to report
        // is that both texts are empty.
        Poner(o, "CONT_CONC_IMP", QStringLiteral("I.R.P.F PAGO FRACCIONADO Modelo 582"));
        Poner(o, "CONT_EJERCICIO", qint32(2006));
        // Drops the earlier mandatory error, so a count of 1 afterwards means the question alone.
        registro->Limpiar();
        // The answer must be ready before the call, since booValidar waits for it. No makes the
        // validation fail and Yes lets it pass, with the object unchanged between the two.
        registro->Responder(plataforma::Respuesta::No);
        EXPECT_FALSE(req.booValidar(o, QStringLiteral("C"), nullptr, QString()));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::SiNo);
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Pregunta);
        registro->Responder(plataforma::Respuesta::Si);
        EXPECT_TRUE(req.booValidar(o, QStringLiteral("C"), nullptr, QString()));
        // One of the two texts is enough to avoid the question, so no answer is prepared for this
        // last call.
        Poner(o, "CONT_CON_DOC", QStringLiteral("Adjunto"));
        registro->Limpiar();
        EXPECT_TRUE(req.booValidar(o, QStringLiteral("C"), nullptr, QString()));
        EXPECT_EQ(registro->Count(), 0);
    }
}

TEST(booValidar, ElRecursoAnadeBancoActoYGarantia) {
    pruebas_documentos::Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    documentos::clsRecurso recu;
    ASSERT_TRUE(pruebas_documentos::booIniciar(recu.Var(), inst));
    struct Caso {
        const char* strPantalla;
        const char* strPares;
        const char* strTexto;  // the box's text up to ":" ("" when none)
    };
    // Fills the mandatory properties, and RECU_DOC prevents the question on empty texts. Whatever
    // fails in a case therefore comes from the pairs that the case adds.
    const char* kBase = "RECU_REC_NIF=12345678Z;RECU_REC_NOM=A;RECU_CONC_IMP=C;RECU_EJERCICIO=2006;RECU_DOC=d";
    for (const Caso& c : {
             // F_RECU_PERSONAS adds the bank check, F_IDENTIFICACION the act and F_SOL_SUSPENSION
             // the guarantee. RECU_FIANZA=S without an amount fails on its own screen but passes
             // on F_OTRA. For the whole document the X on RECU_LIQ_ING_DEV satisfies the act, so
             // adding RECU_DEPOSITO=X brings out the guarantee error.
             Caso{"F_RECU_PERSONAS", "RECU_REC_NIF=12345678Z;RECU_REC_NOM=A;RECU_REC_CODSUC=1", "Los datos bancarios no son correctos"},
             Caso{"F_IDENTIFICACION", "RECU_CONC_IMP=C;RECU_EJERCICIO=2006", "Debe marcar un único tipo de acto recurrido"},
             Caso{"F_SOL_SUSPENSION", "RECU_FIANZA=S", "Ha marcado una garantía sin indicar su importe"},
             Caso{"F_OTRA", "RECU_FIANZA=S", ""},  // an unknown screen runs the mandatory check only
             Caso{"", "RECU_LIQ_ING_DEV=X", ""},    // the print marks pass
             Caso{"", "RECU_LIQ_ING_DEV=X;RECU_DEPOSITO=X", "Ha marcado una garantía sin indicar su importe"},
         }) {
        SCOPED_TRACE(std::string(c.strPantalla) + " / " + c.strPares);
        plataforma::RegistroMensajesEnUso registro;
        ObjetoMemoria o;
        recu.booNuevoRecurso(o);
        for (const QString& strPar : (S(kBase) + QStringLiteral(";") + S(c.strPares)).split(QLatin1Char(';'))) {
            const QString p = strPar.section(QLatin1Char('='), 0, 0), v = strPar.section(QLatin1Char('='), 1);
            // RECU_EJERCICIO is the one property here that needs a number; the rest go in as text.
            recu.Var().objGestorObjetos->AsignarValor(QStringLiteral("RECURSO"), p,
                                                     p == QStringLiteral("RECU_EJERCICIO") ? Variante(v.toInt()) : Variante(v), o);
        }
        EXPECT_EQ(recu.booValidar(o, QStringLiteral("C"), nullptr, S(c.strPantalla)), !*c.strTexto);
        EXPECT_EQ(registro->Count(), *c.strTexto ? 1 : 0);
        if (*c.strTexto) {
            // The text after the colon names the field, so only the part before it identifies the
            // rule that failed.
            EXPECT_EQ(registro->Ultimo().strTexto.section(QLatin1Char(':'), 0, 0), S(c.strTexto));
        }
    }
}

}  // namespace

namespace {

// With a form, the field the first error names gets the focus through the screen's binding.
TEST(booValidar, ElFocoVaAlCampoDelError) {
    pruebas_documentos::Instalacion inst;
    ASSERT_TRUE(inst.booValida());
    // The persons screen binds these two boxes (the built database already binds the whole screen).
    ASSERT_TRUE(inst.booEjecutar(QStringLiteral(
        "INSERT OR IGNORE INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO) VALUES "
        "('F_REQ_PERSONAS', 'CONTESTACION', 'CONT_CON_NIF', 'txt', 4, 'TEXTBOX', 'TEXTO'),"
        "('F_REQ_PERSONAS', 'CONTESTACION', 'CONT_REP_NIF', 'txt', 14, 'TEXTBOX', 'TEXTO')")));
    documentos::clsRequerimiento req;
    ASSERT_TRUE(pruebas_documentos::booIniciar(req.Var(), inst));
    QWidget frm;
    // The form's own name differs from the screen's: the binding is looked up by the
    // F_REQ_PERSONAS passed to booValidar.
    frm.setObjectName(QStringLiteral("F_PERSONAS"));
    auto* txtNif = new QLineEdit(&frm);
    txtNif->setObjectName(QStringLiteral("txt_4"));
    auto* txtRep = new QLineEdit(&frm);
    txtRep->setObjectName(QStringLiteral("txt_14"));
    txtRep->move(0, 40);
    auto* txtOtro = new QLineEdit(&frm);
    txtOtro->move(0, 80);
    frm.show();
    frm.activateWindow();
    // Qt reports hasFocus only for a widget in the active window, so the test must wait for
    // activation before it can tell where the focus went.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    plataforma::RegistroMensajesEnUso registro;
    ObjetoMemoria o;
    req.booNuevoRequerimiento(o);
    // Starting from a box that no binding names ensures that the focus found on txt_4 afterwards
    // was moved there by booValidar.
    txtOtro->setFocus();
    EXPECT_FALSE(req.booValidar(o, QStringLiteral("C"), &frm, QStringLiteral("F_REQ_PERSONAS")));
    EXPECT_TRUE(txtNif->hasFocus());
    auto Poner = [&](const char* p, const QString& v) {
        req.Var().objGestorObjetos->AsignarValor(QStringLiteral("CONTESTACION"), S(p), Variante(v), o);
    };
    Poner("CONT_CON_NIF", QStringLiteral("12345678Z"));
    Poner("CONT_CON_NOM", QStringLiteral("PEREZ"));
    // The filer is now valid, and the representative repeats the same NIF. The first failure thus
    // moves to CONT_REP_NIF, and the focus must follow it to txt_14.
    Poner("CONT_REP_NIF", QStringLiteral("12345678Z"));
    // The first validation left the focus on txt_4, so it is moved away again to make the second
    // result count.
    txtOtro->setFocus();
    EXPECT_FALSE(req.booValidar(o, QStringLiteral("C"), &frm, QStringLiteral("F_REQ_PERSONAS")));
    EXPECT_TRUE(txtRep->hasFocus());
    // One box per failed validation: even with a form to focus, the message is still shown.
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro),
              (QStringList{QStringLiteral("Contestación a Requerimiento"), QStringLiteral("Contestación a Requerimiento")}));
    EXPECT_EQ(registro->Ultimo().strTexto.section(QLatin1Char(':'), 0, 0),
              S("El NIF del representante no puede ser el del interesado"));
}

}  // namespace
