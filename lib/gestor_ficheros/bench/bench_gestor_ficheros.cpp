// Builds and identifies many exchange-like records through the engine and through a plain loop that
// knows the layout by heart, and prints both times and their ratio. The sides take turns over several
// rounds and the best round of each counts. Run by hand on an optimised build; it is not part of the
// test suite.
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace gestor_ficheros;

namespace {

// The field types of the data records in turn, their widths and how the plain loop writes them.
struct TipoPlano {
    const char* strCodigo;
    // Counts the sign and the written point but not the prefix and suffix, so NE+ with width 5
    // takes 3 + 5 + 1 = 9 characters of the record.
    int intAncho;
    int intDecimales;     // -1 for text, 0 for whole numbers
    bool booSigno;
    bool booPunto;        // the decimal point is written
    const char* strPrefijo;
    const char* strSufijo;
};
// The order matters: tipoCampo picks an entry by field number modulo 8 and the switch in strValor
// uses the same remainder as its case. An entry added, removed or moved here needs the matching
// case there, or values stop fitting their fields.
const TipoPlano kTipos[] = {
    {"TXT", 20, -1, false, false, "", ""},   {"NUM", 6, 0, false, false, "", ""},
    {"NUM+-", 8, 0, true, false, "", ""},    {"DEC3+-", 10, 3, true, true, "", ""},
    {"CENT", 13, 2, false, false, "", ""},   {"CENT+-", 13, 2, true, false, "", ""},
    {"NE+", 5, 0, false, false, "*@+", "#"}, {"NNE+-", 6, 0, true, false, "*&", "#"},
};
constexpr int kNumTipos = sizeof(kTipos) / sizeof(kTipos[0]);
constexpr int kCamposDatos = 20;
const char* const kFormatosDatos[] = {"R01", "R02", "R03", "R04", "R05", "R06"};
const char* const kFormatosCasilla[] = {"P00IM", "P00FE", "P00P2"};
// Has to agree with the CASILLA and VALOR rows that bytDefinicion writes, where the widths 3 and
// 15 are spelled out again.
const TipoPlano kCasilla[] = {{"NUM", 3, 0, false, false, "", ""}, {"CENT+-", 15, 2, true, false, "", ""}};

const TipoPlano& tipoCampo(int p_intCampo) { return kTipos[p_intCampo % kNumTipos]; }

// Six data records of some twenty fields and three box records, each told apart by its first field.
QByteArray bytDefinicion() {
    QStringList lstLineas;
    for (const char* strFormato : kFormatosDatos) {
        // arg() replaces both %1 at once, so the format's name serves as its key and as the
        // constant its records start with. The masks hold no text for this row; their keys begin
        // with field 1.
        lstLineas << QStringLiteral("%1|-|TIPO|TXT|3|%1|S|Tipo de registro|S").arg(QLatin1String(strFormato));
        for (int i = 1; i <= kCamposDatos; ++i) {
            lstLineas << QStringLiteral("%1|%2|C%2|%3|%4|||Campo %2||DEC582|C%2")
                             .arg(QLatin1String(strFormato))
                             .arg(i)
                             .arg(QLatin1String(tipoCampo(i).strCodigo))
                             .arg(tipoCampo(i).intAncho);
        }
    }
    for (const char* strFormato : kFormatosCasilla) {
        lstLineas << QStringLiteral("%1|-|TIPO|TXT|5|%1|S").arg(QLatin1String(strFormato));
        lstLineas << QStringLiteral("%1|1|CASILLA|NUM|3").arg(QLatin1String(strFormato));
        lstLineas << QStringLiteral("%1|2|VALOR|CENT+-|15").arg(QLatin1String(strFormato));
    }
    return plataforma::bytA1252(lstLineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A value that fits the type of field i of record r, in the forms callers hand over.
QString strValor(int p_intCampo, int p_intRegistro) {
    const int r = p_intRegistro;
    // The case is the index in kTipos, and the remainders of r vary the form of the value: blanks
    // to trim, text to cut, leading zeros, missing decimals, both signs. Numbers must stay inside
    // their fields, because EscribirPlano cuts text but not numbers. For NUM, r = 8 gives "0008"
    // and r = 9 gives "9".
    switch (p_intCampo % kNumTipos) {
    case 0:
        if (r % 5 == 0) return QStringLiteral("  texto %1 con blancos  ").arg(r);
        if (r % 5 == 1) return QStringLiteral("UN TEXTO DEMASIADO LARGO PARA EL CAMPO %1").arg(r);
        return QStringLiteral("TEXTO %1").arg(r);
    case 1: return r % 4 == 0 ? QStringLiteral("000%1").arg(r % 1000) : QString::number(r % 100000);
    case 2: return r % 3 == 0 ? QStringLiteral("+%1").arg(r % 100000) : QString::number(-(r % 1000000));
    case 3: return r % 2 ? QStringLiteral("-%1.125").arg(r % 1000) : QStringLiteral("%1.5").arg(r % 10000);
    case 4: return r % 3 ? QStringLiteral("%1.50").arg(r % 100000) : QString::number(r % 1000000);
    case 5: return r % 2 ? QStringLiteral("-%1.05").arg(r % 100000) : QStringLiteral("0.%1").arg(r % 10);
    case 6: return QString::number(r % 10000);
    default: return r % 2 ? QString::number(r % 1000) : QStringLiteral("-%1").arg(r % 1000);
    }
}

// --- the plain side ---------------------------------------------------------------------------------

QStringView vistaRecortada(QStringView p_str) {
    // The result is a view into the caller's text, so that text has to outlive it. Blanks alone
    // bring i up to n and give an empty view; tabs and other spaces stay.
    qsizetype i = 0;
    qsizetype n = p_str.size();
    while (i < n && p_str[i] == u' ') ++i;
    while (n > i && p_str[n - 1] == u' ') --n;
    return p_str.sliced(i, n - i);
}

void Repetir(QString& p_str, qsizetype p_lng, char16_t p_chr) {
    // A count of zero or less adds nothing, which lets EscribirPlano pass width minus size without
    // first testing whether the text was too long.
    for (qsizetype i = 0; i < p_lng; ++i) p_str += QChar(p_chr);
}

// Text cut or padded; numbers with their sign, zeros before the digits and the decimals completed.
void EscribirPlano(QString& p_strRegistro, const TipoPlano& p_tipo, QStringView p_strValor) {
    p_strRegistro += QLatin1String(p_tipo.strPrefijo);
    if (p_tipo.intDecimales < 0) {
        const QStringView strTexto = vistaRecortada(p_strValor);
        // At width 20, "UN TEXTO DEMASIADO LARGO PARA EL CAMPO 1" leaves "UN TEXTO DEMASIADO L";
        // the padding count is then 20 - 40 = -20 and adds no blanks.
        p_strRegistro += strTexto.left(p_tipo.intAncho);
        Repetir(p_strRegistro, p_tipo.intAncho - strTexto.size(), u' ');
    } else {
        QStringView str = p_tipo.intDecimales == 0 ? vistaRecortada(p_strValor) : p_strValor;
        // A value without a sign counts as positive. The sign is split from the digits here
        // because it must stand before the padding zeros.
        QChar chrSigno = u'+';
        if (!str.isEmpty() && (str[0] == u'+' || str[0] == u'-')) {
            chrSigno = str[0];
            str = str.sliced(1);
        }
        const qsizetype lngPunto = str.indexOf(u'.');
        QStringView strEntera = lngPunto < 0 ? str : str.left(lngPunto);
        QStringView strDecimal = lngPunto < 0 ? QStringView() : str.sliced(lngPunto + 1);
        while (strEntera.size() > 1 && strEntera[0] == u'0') strEntera = strEntera.sliced(1);
        while (strDecimal.size() > 1 && strDecimal.back() == u'0') strDecimal.chop(1);
        if (p_tipo.intDecimales > 0 && strEntera == u"0") strEntera = QStringView();
        // What remains for whole digits once decimals, sign and point have their places. DEC3+-
        // has 10 - 3 - 1 - 1 = 5, so "-7.125" becomes "-00007.125" and "8.5" becomes "+00008.500".
        // CENT has 13 - 2 = 11 and writes no point, so "7.50" becomes "0000000000750".
        const int intEnteros = p_tipo.intAncho - p_tipo.intDecimales - (p_tipo.booSigno ? 1 : 0) - (p_tipo.booPunto ? 1 : 0);
        if (p_tipo.booSigno) p_strRegistro += chrSigno;
        Repetir(p_strRegistro, intEnteros - strEntera.size(), u'0');
        p_strRegistro += strEntera;
        if (p_tipo.booPunto) p_strRegistro += u'.';
        p_strRegistro += strDecimal;
        Repetir(p_strRegistro, p_tipo.intDecimales - strDecimal.size(), u'0');
    }
    p_strRegistro += QLatin1String(p_tipo.strSufijo);
}

QString strRegistroPlano(int p_intRegistro, const QString& p_strFormato, const Mascara& p_colMascara) {
    // Nine formats take turns: remainders 0 to 5 are data records and 6 to 8 box records. main
    // uses the same test to build the masks.
    const bool booCasilla = p_intRegistro % 9 >= 6;
    QString str;
    // A box record is 5 + 3 + 15 = 23 characters. A data record comes to 3 + 213 = 216, below the
    // 260 reserved, so appending does not reallocate inside the timed loop.
    str.reserve(booCasilla ? 23 : 260);
    str += p_strFormato;
    int i = 0;
    for (const QString& strTexto : p_colMascara) {
        ++i;
        EscribirPlano(str, booCasilla ? kCasilla[i - 1] : tipoCampo(i), strTexto);
    }
    return str;
}

// The name of the first code the record starts with, as the engine gives it.
QString strCodigoPlano(const QString& p_strRegistro, const QStringList& p_lstCodigos) {
    for (const QString& strCodigo : p_lstCodigos) {
        if (p_strRegistro.startsWith(strCodigo)) return strCodigo;
    }
    return QString();
}

// --- measuring --------------------------------------------------------------------------------------

struct Par {
    qint64 llMotor = std::numeric_limits<qint64>::max();
    qint64 llPlano = std::numeric_limits<qint64>::max();
};

template <typename Motor, typename Plano>
void Medir(int p_intRonda, Par& p_par, Motor p_motor, Plano p_plano) {
    QElapsedTimer reloj;
    for (int lado = 0; lado < 2; ++lado) {
        // Even rounds run the engine first and odd rounds the plain loop, so that neither side
        // keeps the advantage of caches warmed by the other.
        const bool booMotor = (lado == 0) == (p_intRonda % 2 == 0);
        reloj.start();
        if (booMotor)
            p_motor();
        else
            p_plano();
        const qint64 ll = reloj.nsecsElapsed();
        qint64& llMejor = booMotor ? p_par.llMotor : p_par.llPlano;
        // The minimum is kept because interference from the rest of the machine tends to lengthen
        // a run.
        llMejor = std::min(llMejor, ll);
    }
}

void Imprimir(const char* p_strPaso, const Par& p_par, int p_intRegistros) {
    // Turns nanoseconds into records per second: 100000 records in 50000000 ns give 2000000. In
    // the printed ratio a value above 1 means the engine was faster; 30 ms plain against 60 ms
    // engine gives 0.50.
    auto dblPorSegundo = [&](qint64 p_llNs) { return p_llNs > 0 ? p_intRegistros * 1e9 / double(p_llNs) : 0.0; };
    std::printf("%-15s engine %8.1f ms (%9.0f records/s)   plain %8.1f ms (%9.0f records/s)   ratio %.2f\n", p_strPaso,
                p_par.llMotor / 1e6, dblPorSegundo(p_par.llMotor), p_par.llPlano / 1e6, dblPorSegundo(p_par.llPlano),
                double(p_par.llPlano) / double(p_par.llMotor));
}

}  // namespace

int main(int argc, char** argv) {
    const int intRegistros = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int intRondas = argc > 2 ? std::atoi(argv[2]) : 7;
    clsProcesadorFicheros objProcesador;
    QByteArray bytDef = bytDefinicion();
    QBuffer buffer(&bytDef);
    buffer.open(QIODevice::ReadOnly);
    if (!objProcesador.booFormatos_Cargar(buffer)) {
        std::fprintf(stderr, "the definition did not load\n");
        return 1;
    }
    // Data formats go in first so that r % 9 indexes this list in step with the r % 9 >= 6 test
    // for box records.
    QStringList lstFormatos;
    for (const char* str : kFormatosDatos) lstFormatos << QLatin1String(str);
    for (const char* str : kFormatosCasilla) lstFormatos << QLatin1String(str);

    // The masks are made beforehand: the object model hands them over ready.
    std::vector<Mascara> vecMascaras(intRegistros);
    for (int r = 0; r < intRegistros; ++r) {
        const bool booCasilla = r % 9 >= 6;
        for (int i = 1; i <= (booCasilla ? 2 : kCamposDatos); ++i) {
            QString strTexto = strValor(i, r);
            if (booCasilla) strTexto = i == 1 ? QString::number(r % 1000) : QStringLiteral("-%1.25").arg(r % 100000);
            vecMascaras[r].Add(strTexto, QStringLiteral("K_") + QString::number(i));
        }
    }

    // Sized before the clock starts, so that growing the vectors does not count in the time of
    // either side.
    std::vector<QString> vecMotor(intRegistros);
    std::vector<QString> vecPlano(intRegistros);
    std::vector<QString> vecNombreMotor(intRegistros);
    std::vector<QString> vecNombrePlano(intRegistros);
    Par parGenerar;
    Par parIdentificar;
    for (int ronda = 0; ronda < intRondas; ++ronda) {
        // Generation must come first in the round: identification reads the records it leaves in
        // vecMotor.
        Medir(ronda, parGenerar,
              [&] {
                  for (int r = 0; r < intRegistros; ++r) vecMotor[r] = objProcesador.strMAC_FTO(lstFormatos[r % 9], vecMascaras[r]);
              },
              [&] {
                  for (int r = 0; r < intRegistros; ++r) vecPlano[r] = strRegistroPlano(r, lstFormatos[r % 9], vecMascaras[r]);
              });
        // Both sides identify the same records, laid out alike in memory.
        Medir(ronda, parIdentificar,
              [&] {
                  for (int r = 0; r < intRegistros; ++r) vecNombreMotor[r] = objProcesador.strFormato(vecMotor[r]);
              },
              [&] {
                  for (int r = 0; r < intRegistros; ++r) vecNombrePlano[r] = strCodigoPlano(vecMotor[r], lstFormatos);
              });
    }

    int intDistintos = 0;
    int intMalIdentificados = 0;
    for (int r = 0; r < intRegistros; ++r) {
        // Compared after the timing, on what the last round left. Just the first differing record
        // is printed, in both forms; the rest are counted.
        if (vecMotor[r] != vecPlano[r]) {
            if (intDistintos == 0)
                std::fprintf(stderr, "record %d\n engine: %s\n plain:  %s\n", r, qPrintable(vecMotor[r]), qPrintable(vecPlano[r]));
            ++intDistintos;
        }
        if (vecNombreMotor[r] != lstFormatos[r % 9] || vecNombrePlano[r] != lstFormatos[r % 9]) ++intMalIdentificados;
    }
    // The cast is unchecked, so it holds only while the message service in use is a
    // RegistroMensajes. A notice makes the run wrong too, even when the records match.
    const int intAvisos = static_cast<plataforma::RegistroMensajes&>(plataforma::ServicioMensajes()).Count();
    if (intAvisos) {
        const plataforma::Mensaje msg = static_cast<plataforma::RegistroMensajes&>(plataforma::ServicioMensajes()).Ultimo();
        std::fprintf(stderr, "last notice: %s / %s\n", qPrintable(msg.strTitulo), qPrintable(msg.strTexto));
    }
    if (intDistintos || intMalIdentificados || intAvisos) {
        std::fprintf(stderr, "wrong run: %d records differ, %d misidentified, %d notices\n", intDistintos,
                     intMalIdentificados, intAvisos);
        return 1;
    }
    std::printf("records: %d, rounds: %d (best of each side, the sides taking turns); ratio = plain time / engine time\n",
                intRegistros, intRondas);
    Imprimir("generation", parGenerar, intRegistros);
    Imprimir("identification", parIdentificar, intRegistros);
    return 0;
}
