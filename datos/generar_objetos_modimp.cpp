// Build step: the print module's object definitions, OBJ_OBJ.TXT and OBJ_PRO.TXT, from the reference
// database, so that the print module and the main program read the same objects.
//   generar_objetos_modimp <reference database> <OBJ_OBJ.TXT> <OBJ_PRO.TXT>
// One line per object, and one per property with the 22 columns in the order the object model asks for
// them, lines in OBJETO, ORDEN order; "|"-separated, NULL as empty, Windows-1252, CR LF. The print module
// splits each line at "|" and drops TAB, CR and LF, so a value holding any of them fails the build.

#include "plataforma/BaseSqlite.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/PaginasCodigo.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const QStringList kObjetos = {QStringLiteral("DECLARANTE"), QStringLiteral("DEC582"), QStringLiteral("OTROS"),
                              QStringLiteral("XMLIMP")};
const QStringList kColumnas = {
    QStringLiteral("OBJETO"),     QStringLiteral("ORDEN"),      QStringLiteral("CAMPO"),
    QStringLiteral("DES_CAS"),    QStringLiteral("DES_EUS"),    QStringLiteral("TIPO"),
    QStringLiteral("OBLIGATORIO"), QStringLiteral("VAL_DEF"),   QStringLiteral("NUM"),
    QStringLiteral("TAG"),        QStringLiteral("CONTADOR"),   QStringLiteral("PARTIDA"),
    QStringLiteral("SUBPARTIDA"), QStringLiteral("TIPO_DATO"),  QStringLiteral("DECIMALES"),
    QStringLiteral("TIPO_EXT"),   QStringLiteral("LON_EXT"),    QStringLiteral("TIPO_SAL"),
    QStringLiteral("LON_SAL"),    QStringLiteral("ADMITE_NEG"), QStringLiteral("CONTADOR_ALTERNATIVO"),
    QStringLiteral("MODALIDAD")};

bool booFallo(const QString& p_strTexto) {
    std::fprintf(stderr, "generar_objetos_modimp: %s\n", qPrintable(p_strTexto));
    return false;
}

// The lines of a query, each row's columns joined by "|".
bool booLineas(plataforma::ConexionSqlite& p_con, const QString& p_strSql, QByteArray& p_bytSalida) {
    plataforma::SentenciaSqlite sen;
    if (!p_con.booPreparar(p_strSql, &sen)) return booFallo(p_con.strError());
    for (int i = 0; i < kObjetos.size(); ++i) sen.booEnlazarTexto(i + 1, kObjetos[i]);
    qint64 lngFilas = 0;
    while (sen.booPaso()) {
        QStringList lstValores;
        for (int c = 0; c < sen.lngColumnas(); ++c) {
            const QString str = sen.booNulo(c) ? QString() : sen.strTextoRegional(c);
            for (QChar ch : {QLatin1Char('|'), QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')}) {
                if (str.contains(ch))
                    return booFallo(QStringLiteral("el valor '%1' de la columna %2 no cabe en una línea de campos separados por '|'")
                                        .arg(str, sen.strNombreColumna(c)));
            }
            lstValores.append(str);
        }
        p_bytSalida += plataforma::bytA1252(lstValores.join(QLatin1Char('|'))) + QByteArrayLiteral("\r\n");
        ++lngFilas;
    }
    if (!sen.booTerminada()) return booFallo(sen.strError());
    if (lngFilas == 0) return booFallo(QStringLiteral("la base no define los objetos del módulo de impresión"));
    return true;
}

bool booGenerar(const QString& p_strBase, const QString& p_strObjetos, const QString& p_strPropiedades) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booSoloLectura = true;
    if (!con.booAbrir(p_strBase, modo)) return booFallo(con.strError());
    const QString strEn = QStringLiteral(" WHERE OBJETO IN (?, ?, ?, ?) ");
    QByteArray bytObjetos;
    QByteArray bytPropiedades;
    if (!booLineas(con, QStringLiteral("SELECT DISTINCT OBJETO FROM OBJETOS") + strEn + QStringLiteral("ORDER BY OBJETO"),
                   bytObjetos) ||
        !booLineas(con, QStringLiteral("SELECT ") + kColumnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM OBJETOS") +
                            strEn + QStringLiteral("ORDER BY OBJETO, ORDEN"),
                   bytPropiedades))
        return false;
    QString strMotivo;
    if (!plataforma::booReemplazarFichero(p_strObjetos, bytObjetos, &strMotivo) ||
        !plataforma::booReemplazarFichero(p_strPropiedades, bytPropiedades, &strMotivo))
        return booFallo(strMotivo);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList lstArgs = app.arguments();
    if (lstArgs.size() != 4) {
        std::fprintf(stderr, "uso: generar_objetos_modimp <base de referencia> <OBJ_OBJ.TXT> <OBJ_PRO.TXT>\n");
        return 2;
    }
    return booGenerar(lstArgs[1], lstArgs[2], lstArgs[3]) ? 0 : 1;
}
