// Builds and identifies many exchange-like records and prints how many records per second each step
// takes. Run by hand on an optimised build; it is not part of the test suite.
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace gestor_ficheros;

namespace {

// Six data records of some twenty fields and three box records, each told apart by its first field.
QByteArray bytDefinicion() {
    const QStringList lstTipos = {QStringLiteral("TXT"),  QStringLiteral("NUM"),    QStringLiteral("NUM+-"), QStringLiteral("DEC3+-"),
                                  QStringLiteral("CENT"), QStringLiteral("CENT+-"), QStringLiteral("NE+"),   QStringLiteral("NNE+-")};
    const QStringList lstLongitudes = {QStringLiteral("20"), QStringLiteral("6"),  QStringLiteral("8"), QStringLiteral("10"),
                                       QStringLiteral("13"), QStringLiteral("13"), QStringLiteral("5"), QStringLiteral("6")};
    QStringList lstLineas;
    for (const char* strFormato : {"R01", "R02", "R03", "R04", "R05", "R06"}) {
        lstLineas << QStringLiteral("%1|-|TIPO|TXT|3|%1|S|Tipo de registro|S").arg(QLatin1String(strFormato));
        for (int i = 1; i <= 20; ++i) {
            const int t = i % lstTipos.size();
            lstLineas << QStringLiteral("%1|%2|C%2|%3|%4|||Campo %2||DEC582|C%2")
                             .arg(QLatin1String(strFormato))
                             .arg(i)
                             .arg(lstTipos[t], lstLongitudes[t]);
        }
    }
    for (const char* strFormato : {"P00IM", "P00FE", "P00P2"}) {
        lstLineas << QStringLiteral("%1|-|TIPO|TXT|5|%1|S").arg(QLatin1String(strFormato));
        lstLineas << QStringLiteral("%1|1|CASILLA|NUM|3").arg(QLatin1String(strFormato));
        lstLineas << QStringLiteral("%1|2|VALOR|CENT+-|15").arg(QLatin1String(strFormato));
    }
    return plataforma::bytA1252(lstLineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Values that fit the field type of counter i.
QString strValor(int p_intCampo, int p_intRegistro) {
    switch (p_intCampo % 8) {
    case 0: return QStringLiteral("TEXTO %1").arg(p_intRegistro);
    case 1: return QString::number(p_intRegistro % 100000);
    case 2: return QString::number(-(p_intRegistro % 1000000));
    case 3: return QStringLiteral("-%1.125").arg(p_intRegistro % 1000);
    case 4: return QStringLiteral("%1.50").arg(p_intRegistro % 100000);
    case 5: return QStringLiteral("-%1.05").arg(p_intRegistro % 100000);
    case 6: return QString::number(p_intRegistro % 10000);
    default: return QString::number(p_intRegistro % 1000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int intRegistros = argc > 1 ? std::atoi(argv[1]) : 100000;
    clsProcesadorFicheros objProcesador;
    QByteArray bytDef = bytDefinicion();
    QBuffer buffer(&bytDef);
    buffer.open(QIODevice::ReadOnly);
    if (!objProcesador.booFormatos_Cargar(buffer)) {
        std::fprintf(stderr, "the definition did not load\n");
        return 1;
    }
    const QStringList lstFormatos = {QStringLiteral("R01"),   QStringLiteral("R02"),   QStringLiteral("R03"),
                                     QStringLiteral("R04"),   QStringLiteral("R05"),   QStringLiteral("R06"),
                                     QStringLiteral("P00IM"), QStringLiteral("P00FE"), QStringLiteral("P00P2")};

    // The masks are made beforehand: the object model hands them over ready.
    QList<Mascara> lstMascaras;
    lstMascaras.reserve(intRegistros);
    for (int r = 0; r < intRegistros; ++r) {
        Mascara colMascara;
        const bool booCasilla = r % 9 >= 6;
        const int intCampos = booCasilla ? 2 : 20;
        for (int i = 1; i <= intCampos; ++i) {
            QString strTexto = strValor(i, r);
            if (booCasilla) strTexto = i == 1 ? QString::number(r % 1000) : QStringLiteral("%1.25").arg(r % 100000);
            colMascara.Add(strTexto, QStringLiteral("K_") + QString::number(i));
        }
        lstMascaras.append(std::move(colMascara));
    }

    QStringList lstRegistros;
    lstRegistros.reserve(intRegistros);
    QElapsedTimer reloj;
    reloj.start();
    for (int r = 0; r < intRegistros; ++r) lstRegistros.append(objProcesador.strMAC_FTO(lstFormatos[r % 9], lstMascaras[r]));
    const qint64 llNsGenerar = reloj.nsecsElapsed();

    reloj.restart();
    int intIdentificados = 0;
    for (int r = 0; r < intRegistros; ++r) {
        if (objProcesador.strFormato(lstRegistros[r]) == lstFormatos[r % 9]) ++intIdentificados;
    }
    const qint64 llNsIdentificar = reloj.nsecsElapsed();

    int intVacios = 0;
    for (const QString& str : lstRegistros) intVacios += str.isEmpty() ? 1 : 0;
    const int intAvisos = static_cast<plataforma::RegistroMensajes&>(plataforma::ServicioMensajes()).Count();
    if (intAvisos) {
        const plataforma::Mensaje msg = static_cast<plataforma::RegistroMensajes&>(plataforma::ServicioMensajes()).Ultimo();
        std::fprintf(stderr, "last notice: %s / %s\n", qPrintable(msg.strTitulo), qPrintable(msg.strTexto));
    }
    if (intVacios || intIdentificados != intRegistros || intAvisos) {
        std::fprintf(stderr, "wrong run: %d empty records, %d identified, %d notices\n", intVacios, intIdentificados, intAvisos);
        return 1;
    }
    auto dblPorSegundo = [&](qint64 p_llNs) { return p_llNs > 0 ? intRegistros * 1e9 / double(p_llNs) : 0.0; };
    std::printf("records: %d\n", intRegistros);
    std::printf("generation:     %10.0f records/s (%.1f ms)\n", dblPorSegundo(llNsGenerar), llNsGenerar / 1e6);
    std::printf("identification: %10.0f records/s (%.1f ms)\n", dblPorSegundo(llNsIdentificar), llNsIdentificar / 1e6);
    std::printf("both:           %10.0f records/s\n", dblPorSegundo(llNsGenerar + llNsIdentificar));
    return 0;
}
