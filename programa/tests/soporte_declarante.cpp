/*
 * Starts the program for each test, stores filers through the program's own filer object and reads
 * tables back with SQL on the program's connection. SetUp has to succeed before any helper that
 * uses the connection or the object manager, because both come from the globals that TearDown
 * releases. Grabar chains the pieces: objFiler fills a memory object, colConjunto wraps it, and
 * the filer object writes it.
 */
#include "soporte_declarante.h"

#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclarante.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Variante.h"

namespace soporte_declarante {

// The values depend on each other, so change them together: 12345678 mod 23 is 14, which gives the
// letter Z; CP starts with PRO_COD; DC 06 is computed from ENTIDAD, SUCURSAL and CUENTA.
const Valores kValido = {
    {"NIF", "12345678Z"},      {"NOMBRE", "GARCIA LOPEZ ANA"},
    {"SIGLAS", "CL"},          {"CALLE", "MAYOR"},
    {"PORTAL", "7"},           {"MUNICIPIO", "BILBAO"},
    {"PROVINCIA", "ZARVIA"},   {"PRO_COD", "48"},
    {"CP", "48001"},           {"TELEFONO", "944000000"},
    {"ACTIVIDAD", "COMERCIO"}, {"ENTIDAD", "2095"},
    {"SUCURSAL", "0611"},      {"DC", "06"},
    {"CUENTA", "1234567890"},
};

QString strCajas(const plataforma::RegistroMensajes& p_registro) {
    QString str;
    for (const plataforma::Mensaje& m : p_registro.Mensajes())
        str += m.strTitulo + QStringLiteral(": ") + m.strTexto + u'\n';
    return str;
}

void ProgramaEnMarcha::SetUp() {
    ASSERT_TRUE(inst.booValida());
    ASSERT_NE(programa::QH582_MAIN::Main(), nullptr) << strCajas(*registro).toStdString();
    // Drops the boxes of the start-up, so that a test sees just its own.
    registro->Limpiar();
    ventanas.emplace();
}

void ProgramaEnMarcha::TearDown() {
    // gtest also comes here after a failed SetUp; resetting an optional that was never filled does
    // nothing.
    ventanas.reset();
    programa::QH582_MAIN::LiberarObjetosGlobales();
    fabrica->frmUltima.reset();
}

gestor_datos::BaseDatos ProgramaEnMarcha::Dtb() const { return programa::Globales().goBDEscritura->Dtb(); }

void ProgramaEnMarcha::Ejecutar(const QString& p_strSql) const {
    // A failed ASSERT leaves this function only; the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(Dtb()->booEjecutar(p_strSql)) << Dtb()->strError().toStdString() << "\n" << p_strSql.toStdString();
}

QString ProgramaEnMarcha::strValor(const QString& p_strSql, const QString& p_strNif) const {
    plataforma::SentenciaSqlite sen;
    // Parameters count from 1, columns from 0.
    if (!Dtb()->booPreparar(p_strSql, &sen) || !sen.booEnlazarTexto(1, p_strNif)) {
        ADD_FAILURE() << Dtb()->strError().toStdString();
        return QString();
    }
    if (!sen.booPaso()) return QStringLiteral("<ninguna>");
    return sen.booNulo(0) ? QString() : sen.strTexto(0);
}

int ProgramaEnMarcha::intFilas(const QString& p_strTabla, const QString& p_strNif) const {
    // A table name cannot be bound, so it is joined into the text. A failed query also yields 0,
    // with the failure already recorded.
    return strValor(QStringLiteral("SELECT COUNT(*) FROM ") + p_strTabla + QStringLiteral(" WHERE NIF = ?"), p_strNif)
        .toInt();
}

std::shared_ptr<gestor_objetos::ObjetoMemoria> ProgramaEnMarcha::objFiler(const Valores& p_valores,
                                                                          const Valores& p_cambios) const {
    auto obj = std::make_shared<gestor_objetos::ObjetoMemoria>();
    programa::clsDeclarante().booNUEVO(*obj);
    const gestor_objetos::clsgestorObjetos& objetos = *programa::Globales().goGestorObjetos;
    // The changes go second and so win: {"CP", "48002"} replaces the 48001 of kValido.
    for (const Valores* pValores : {&p_valores, &p_cambios}) {
        for (const auto& [szPropiedad, szValor] : *pValores) {
            const QString strPropiedad = QString::fromUtf8(szPropiedad);
            // Text that is no number would become 0 here.
            const plataforma::Variante var = strPropiedad == QLatin1String("PRO_COD")
                                                 ? plataforma::Variante(QString::fromUtf8(szValor).toInt())
                                                 : plataforma::Variante(QString::fromUtf8(szValor));
            objetos.AsignarValor(QStringLiteral("DECLARANTE"), strPropiedad, var, *obj);
        }
    }
    return obj;
}

gestor_objetos::ConjuntoValores ProgramaEnMarcha::colConjunto(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_obj) {
    gestor_objetos::ConjuntoValores col;
    col.Add(std::move(p_obj), QStringLiteral("DECLARANTE"));
    return col;
}

QString ProgramaEnMarcha::strPropiedad(const gestor_objetos::ObjetoMemoria& p_obj, const char* p_szPropiedad) const {
    const plataforma::Variante* pValor = p_obj.Item(QString::fromUtf8(p_szPropiedad));
    // The marker tells a missing property from an empty one.
    return pValor ? pValor->strTexto() : QStringLiteral("<falta>");
}

void ProgramaEnMarcha::Grabar(const Valores& p_valores, const Valores& p_cambios) {
    gestor_objetos::ConjuntoValores col = colConjunto(objFiler(p_valores, p_cambios));
    bool booImportacion = false;
    // Counted beforehand, so boxes from earlier steps do not fail this one.
    const int intCajas = registro->Count();
    ASSERT_TRUE(programa::clsDeclarante().booMEM_BAS(col, true, QStringLiteral("C"), booImportacion))
        << strCajas(*registro).toStdString();
    ASSERT_EQ(registro->Count(), intCajas) << strCajas(*registro).toStdString();
}

}  // namespace soporte_declarante
