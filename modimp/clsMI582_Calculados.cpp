// The values a return's printed form, barcode and filing file need beyond what the data file carries.
#include "modimp/clsMI582.h"

#include "modimp/FuncionesModImp.h"
#include "modimp/ValoresDeclaracion.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"

#include <functional>

using plataforma::Moneda;
using plataforma::Variante;
using namespace modimp::valores;

namespace modimp {

namespace {

// Turns the raw fields of one return into the labels, codes and texts that the form, the barcode
// and the filing file need. Results go to two value sets: the return's own, mostly under OTROS,
// and the filing set under XMLIMP. The work is a chain of small steps run through Paso, steered by
// p_booInternet and by whether the total is above zero. Order matters: the total, period and bank
// parts are read into locals first, and the summary at the end reads back values that earlier
// steps wrote.
const QString kDEC582 = QStringLiteral("DEC582");
const QString kDECLARANTE = QStringLiteral("DECLARANTE");
const QString kOTROS = QStringLiteral("OTROS");
const QString kXMLIMP = QStringLiteral("XMLIMP");
const QString kEjercicioPrograma = QStringLiteral("2006");
// Entity and branch, two blanks for the control digits, and the account.
const QString kCuentaCero = QStringLiteral("00000000  0000000000");
// The order counts: strBanco and strRelleno are indexed by the same position, and CUENTA_COMPLETA
// joins the parts in this sequence, which is also the layout of kCuentaCero.
const QString kBancos[] = {QStringLiteral("ENTIDAD"), QStringLiteral("SUCURSAL"), QStringLiteral("DC"),
                           QStringLiteral("CUENTA")};

}  // namespace

// Returns false if a step failed, but nothing is rolled back: what the other steps wrote stays in
// both sets. Some fields of the return itself are overwritten too. A print run blanks the four
// bank parts, so a filing run made afterwards on the same set would find no account.
bool clsMI582::booObtenerValoresCalculados(gestor_objetos::ConjuntoValores& p_Declaracion,
                                           gestor_objetos::ConjuntoValores& p_DatosInternet, bool p_booInternet,
                                           bool p_booZrm) {
    bool booCorrecto = true;
    // Each value on its own: a failing one is shown and the others are still computed.
    const auto Paso = [&booCorrecto](const std::function<void()>& p_fn) {
        try {
            p_fn();
        } catch (...) {
            // Since the fault stops here, a local that a failed step should have filled keeps its
            // initial value. A failed read of the total leaves curTotal at zero, and the rest then
            // runs as for a return with nothing to pay.
            plataforma::Avisar(strFalloActual(), QStringLiteral("Obtener Valores Calculados"));
            booCorrecto = false;
        }
    };
    const gestor_objetos::clsgestorObjetos& gestor = *m_clsGestorObjetos;
    const auto strIdioma = [this] { return m_clsGestorParametros->strParametro(QStringLiteral("IDIOMA")); };
    // The language comes from the parameter IDIOMA and is looked up on each call. It is separate
    // from the return's own IDIOMA field in DEC582, which is checked further down.
    const auto strMensajeMEN = [this, &strIdioma](const QString& p_strCodigo) {
        return m_clsGestorMensajes->strMensaje(p_strCodigo, QStringLiteral("MEN"), strIdioma());
    };
    const auto Otros = [&](const QString& p_strPropiedad, const Variante& p_valor) {
        Asignar(gestor, p_Declaracion, kOTROS, p_strPropiedad, p_valor);
    };
    const auto Xml = [&](const QString& p_strPropiedad, const Variante& p_valor) {
        Asignar(gestor, p_DatosInternet, kXMLIMP, p_strPropiedad, p_valor);
    };

    Moneda curTotal;
    Paso([&] { curTotal = curLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("GP10_TOTAL")); });
    // Strictly above zero, so a nil total and a negative one take the same branches from here on.
    const bool booPositivo = curTotal > Moneda();

    // --- print and barcode, every run ---
    Paso([&] { Otros(QStringLiteral("VERSION"), strEtiquetaVersion(m_clsGestorParametros, kEjercicioPrograma)); });
    Paso([&] { Otros(QStringLiteral("EJER_PREIMP"), kEjercicioPrograma.mid(2, 2)); });
    Paso([&] {
        // A total of zero or less gives D whatever the medium. With something to pay it is R in a
        // filing run and F on paper.
        Otros(QStringLiteral("PDF_TIPO_ENTRADA"), QString(!booPositivo    ? QStringLiteral("D")
                                                          : p_booInternet ? QStringLiteral("R")
                                                                          : QStringLiteral("F")));
    });
    // The clock is read once so that the eight-digit and six-digit dates agree even if the run
    // crosses midnight, for example 20070131 and 070131.
    const QDateTime fecHoy = plataforma::Reloj().Ahora();
    Paso([&] { Otros(QStringLiteral("PDF_FEC_INGRESO_8"), fecHoy.toString(QStringLiteral("yyyyMMdd"))); });
    Paso([&] { Otros(QStringLiteral("PDF_FEC_INGRESO_6"), fecHoy.toString(QStringLiteral("yyMMdd"))); });
    Paso([&] { Otros(QStringLiteral("PDF_RESULTADO"), curTotal); });
    Paso([&] {
        Otros(QStringLiteral("PDF_TIPO_OPERACION"), QString(booPositivo ? QStringLiteral("3") : QStringLiteral("1")));
    });
    Paso([&] {
        Otros(QStringLiteral("PDF_ORIGEN_PDF"), QString(p_booZrm ? QStringLiteral("1") : QStringLiteral("2")));
    });
    Paso([&] {
        Otros(QStringLiteral("PDF_ORIGEN_GRAB"), QString(p_booInternet ? QStringLiteral("2") : QStringLiteral("1")));
    });
    Paso([&] {
        const QString strOrigen = m_clsGestorParametros->strParametro(QStringLiteral("TIPO_ORIGEN"));
        // The comparison uses the normalised text while the value written is the parameter in
        // upper case. A parameter that does not normalise to C gives I.
        Otros(QStringLiteral("ETIQUETA"), plataforma::strNombreNormalizado(strOrigen) == QLatin1String("C")
                                              ? plataforma::strMayusculas(strOrigen)
                                              : QStringLiteral("I"));
    });
    Paso([&] { Otros(QStringLiteral("DAT_PDF"), QString(p_booInternet ? QString() : QStringLiteral("P"))); });
    Paso([&] { Otros(QStringLiteral("LEIDO_PDF"), QString(p_booInternet ? QString() : QStringLiteral("S"))); });
    Paso([&] {
        const qint32 lngEjercicio = lngLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("EJERCICIO"));
        // With the year as the four-digit text 2006, mid(2, 2) yields 06. The year is that of the
        // return, unlike EJER_PREIMP above, which comes from the program's fixed year.
        Otros(QStringLiteral("PDF_EJERCICIO_GB"), strNumeroCeros(lngEjercicio, 4).mid(2, 2));
    });
    Paso([&] { Otros(QStringLiteral("PDF_CAJA"), QString(p_booInternet ? QStringLiteral("INTERNET") : QString())); });
    Paso([&] {
        const qint32 lngEpigrafe = lngLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("EPIGRAFE"));
        // The code is split into its first digit and the rest: 8541 gives 8 and 541. A single
        // digit such as 7 leaves the printed rest blank but the filing rest at 0. With zero or a
        // negative code the three printed values are blank and the filing rest is still 0.
        QString strTodo, strClave, strResto, strRestoXml = QStringLiteral("0");
        if (lngEpigrafe > 0) {
            strTodo = QString::number(lngEpigrafe);
            strClave = strTodo.left(1);
            if (strTodo.size() >= 2) strResto = strRestoXml = strTodo.mid(1);
        }
        Otros(QStringLiteral("AP_EPI_TODO"), strTodo);
        Otros(QStringLiteral("AP_EPI_CLAVE"), strClave);
        Otros(QStringLiteral("AP_EPI_RESTO"), strResto);
        Otros(QStringLiteral("AP_EPI_RESTO_XML"), strRestoXml);
    });
    QString strTelefono;
    Paso([&] { strTelefono = strLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("TELEFONO")); });
    Paso([&] {
        // The number goes to TELEFONO_PDF, with 0 for a blank telephone; IMP_TELEFONO further down
        // keeps the text and shows a zero telephone as blank.
        Otros(QStringLiteral("TELEFONO_PDF"),
              strTelefono.isEmpty() ? qint32(0) : lngEntero(plataforma::dblVal(strTelefono)));
    });
    Paso([&] {
        Asignar(gestor, p_Declaracion, kDEC582, QStringLiteral("IMP_FECHA"),
                strLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("DIA")) + QLatin1Char(' ') +
                    strLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("MES")) + QLatin1Char(' ') +
                    strLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("ANYO")));
    });
    QString strPeriodo;
    Paso([&] { strPeriodo = strLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("PERIODO")); });
    Paso([&] {
        const double dblPeriodo = plataforma::dblVal(strPeriodo);
        QString strLiteral = QString(16, QLatin1Char('-'));
        for (int i = 1; i <= 4; ++i) {
            // The period is compared as a number and picks one of the messages 150 to 153: period
            // 2 gives 149 + 2 = 151. A value that matches none of the four keeps the sixteen
            // dashes. XML_PERIODO later copies the text stored here, so this step must run before
            // the filing summary.
            if (dblPeriodo == i) strLiteral = strMensajeMEN(QString::number(149 + i));
        }
        Otros(QStringLiteral("IMP_LIT_PERIODO"), strLiteral);
    });
    Paso([&] {
        QString strTexto;
        if (booLeer(gestor, p_Declaracion, kOTROS, QStringLiteral("APLAZAM")))
            strTexto = strMensajeMEN(QStringLiteral("204"));
        // Checked second on purpose of precedence: when both APLAZAM and DEUDA are set, message
        // 205 replaces 204. With neither set the text is blank.
        if (booLeer(gestor, p_Declaracion, kOTROS, QStringLiteral("DEUDA")))
            strTexto = strMensajeMEN(QStringLiteral("205"));
        Otros(QStringLiteral("IMP_LIT_APLA_DEUDA"), strTexto);
    });
    Paso([&] {
        Otros(
            QStringLiteral("IMP_LIT_COMPLEMENTARIA"),
            QString(booLeer(gestor, p_Declaracion, kOTROS, QStringLiteral("COMPLEM")) ? QStringLiteral("COMPLEMENTARIA")
                                                                                      : QString()));
    });
    Paso(
        [&] { Otros(QStringLiteral("IMP_TELEFONO"), plataforma::dblVal(strTelefono) == 0 ? QString() : strTelefono); });
    Paso([&] {
        const QString strIdiomaDeclaracion = strLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("IDIOMA"));
        // The field is written back to the return, so whatever reads it later finds C or E; a
        // blank or different letter becomes C.
        if (strIdiomaDeclaracion != QLatin1String("C") && strIdiomaDeclaracion != QLatin1String("E"))
            Asignar(gestor, p_Declaracion, kDEC582, QStringLiteral("IDIOMA"), QStringLiteral("C"));
    });

    // --- payment and bank account ---
    conversiones::FuncConversionYColecciones objConversion;
    // The parts are copied to locals before the branches below pad or blank the fields. The copies
    // are also what XML_FORMA_PAGO is built from.
    QString strBanco[4];
    double dblSumaBanco = 0;
    Paso([&] {
        for (int i = 0; i < 4; ++i) {
            strBanco[i] = strLeer(gestor, p_Declaracion, kDECLARANTE, kBancos[i]);
            // The sum has no meaning as an amount: it is a test for an account that is blank or
            // made of zeros. One part with a value above zero is enough for booBanco to be true.
            dblSumaBanco += plataforma::dblVal(strBanco[i]);
        }
    });
    const bool booBanco = dblSumaBanco > 0;
    if (p_booInternet) {
        Paso([&] {
            Otros(QStringLiteral("XML_ELEM"),
                  strLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("LETRA")) + QLatin1Char(' ') +
                      strLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("PISO")) + QLatin1Char(' ') +
                      strLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("MANO")));
        });
        // The return's block of the filing file is filled from the return's own objects, never from the
        // filing value set: it carries its period code as the sender block does.
        Paso([&] { Otros(QStringLiteral("XML_PER_XML"), strPeriodo.left(1)); });
        // The filing code for a total of zero or less is 2 here, while PDF_TIPO_OPERACION uses 1
        // for the same case; the two must not be merged.
        Paso([&] { Otros(QStringLiteral("XML_RDO_XML"), qint32(booPositivo ? 3 : 2)); });
        // Three outcomes: 3 with nothing to pay, 2 when there is an amount and an account to
        // debit, 1 when there is an amount but no account.
        Paso([&] { Otros(QStringLiteral("XML_FP_XML"), qint32(!booPositivo ? 3 : booBanco ? 2 : 1)); });
        // Written in filing runs only. XML_RESULTADO at the end reads this property back under the
        // same condition.
        Paso([&] { Otros(QStringLiteral("XML_IMP_TOT"), objConversion.strMEM_PAN_Currency(curTotal, true, 2, true)); });
    }
    // A debit needs all three: a filing run, an amount to pay and an account. If one is missing,
    // the other branch clears the account.
    if (p_booInternet && booPositivo && booBanco) {
        Paso([&] {
            QString strRelleno[4];
            for (int i = 0; i < 4; ++i) {
                // The width of each part is the one the object manager holds for that field. The
                // padded text also replaces the field in the return, so the form shows the same
                // digits as CUENTA_COMPLETA. strBanco keeps the text as it was read.
                strRelleno[i] = strTextoCeros(strBanco[i], gestor.lngNumero(kDECLARANTE, kBancos[i]));
                Asignar(gestor, p_Declaracion, kDECLARANTE, kBancos[i], strRelleno[i]);
            }
            const QChar g = QLatin1Char('-');
            Otros(QStringLiteral("PIE_PAG"), strRelleno[0] + g + strRelleno[1] + g + strRelleno[2] + g + strRelleno[3]);
            Otros(QStringLiteral("CUENTA_COMPLETA"), strRelleno[0] + strRelleno[1] + strRelleno[2] + strRelleno[3]);
        });
        Paso([&] { Otros(QStringLiteral("DOMIC_PDF"), QStringLiteral("1")); });
        Paso([&] {
            const QChar g = QLatin1Char('-');
            Xml(QStringLiteral("XML_FORMA_PAGO"), strBanco[0] + g + strBanco[1] + g + strBanco[2] + g + strBanco[3]);
        });
    } else {
        // Without a debit (and in every print run) no bank account is printed or encoded.
        Paso([&] {
            for (const QString& strParte : kBancos) Asignar(gestor, p_Declaracion, kDECLARANTE, strParte, QString());
        });
        // A filing run without a debit leaves PIE_PAG as it stands; the print run sets it to
        // blank.
        if (!p_booInternet) Paso([&] { Otros(QStringLiteral("PIE_PAG"), QString()); });
        Paso([&] { Otros(QStringLiteral("CUENTA_COMPLETA"), kCuentaCero); });
        Paso([&] { Otros(QStringLiteral("DOMIC_PDF"), QStringLiteral("0")); });
        // An amount to pay without an account is described by message 156 in place of the account
        // number. With nothing to pay, XML_FORMA_PAGO is not assigned here.
        if (p_booInternet && booPositivo)
            Paso([&] { Xml(QStringLiteral("XML_FORMA_PAGO"), strMensajeMEN(QStringLiteral("156"))); });
    }

    // --- filing summary of the return, every run ---
    Paso([&] { Xml(QStringLiteral("XML_MODELO"), strLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("MODELO"))); });
    Paso([&] {
        Xml(QStringLiteral("XML_EJERCICIO"), lngLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("EJERCICIO")));
    });
    Paso([&] {
        // Takes the literal already worked out for the form, so the listing and the form name the
        // period alike. The one-character code goes separately to XML_COD_PERIODO.
        Xml(QStringLiteral("XML_PERIODO"), strLeer(gestor, p_Declaracion, kOTROS, QStringLiteral("IMP_LIT_PERIODO")));
    });
    Paso([&] { Xml(QStringLiteral("XML_NIF"), strLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("NIF"))); });
    Paso([&] {
        Xml(QStringLiteral("XML_NOMBRE"), strLeer(gestor, p_Declaracion, kDECLARANTE, QStringLiteral("NOMBRE")));
    });
    Paso([&] { Xml(QStringLiteral("XML_COD_PERIODO"), strPeriodo.left(1)); });
    Paso([&] {
        // Model and year are read back from the filing set, so both must have been written above.
        // Model 582 and year 2006 give KTQ58206.
        const QString strEjercicio =
            QString::number(lngLeer(gestor, p_DatosInternet, kXMLIMP, QStringLiteral("XML_EJERCICIO")));
        Xml(QStringLiteral("XML_ORIGEN"), QStringLiteral("KTQ") +
                                              strLeer(gestor, p_DatosInternet, kXMLIMP, QStringLiteral("XML_MODELO")) +
                                              strEjercicio.right(2));
    });
    Paso([&] {
        Xml(QStringLiteral("XML_RESULTADO"),
            p_booInternet ? strLeer(gestor, p_Declaracion, kOTROS, QStringLiteral("XML_IMP_TOT")) : QString());
    });
    Paso([&] {
        Xml(QStringLiteral("XML_TIPO_RESULTADO"),
            QString(p_booInternet && booPositivo ? QStringLiteral("I") : QString()));
    });
    return booCorrecto;
}

}  // namespace modimp
