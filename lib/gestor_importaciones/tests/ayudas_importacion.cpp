/*
 * Builds the entities, the format and the fixed-width record lines that the tests feed to the
 * import code. An entity is loaded from a row put together in memory and then filed in the
 * collection under its own name. The line builders pass their variable fields through strCampo, so
 * a field takes up its full width whatever text is given and the fields after it keep their
 * columns.
 */
#include "ayudas_importacion.h"

namespace ayudas_importacion {

namespace {

// The last argument makes it cut as well as pad: with a width of 4, "24" gains two spaces and
// "20245" becomes "2024".
QString strCampo(const QString& p_str, int p_intLongitud) { return p_str.leftJustified(p_intLongitud, QLatin1Char(' '), true); }

std::shared_ptr<clsEntidad> objEntidad(const char* p_szNombre, const char* p_szPadre, const char* p_szTipo,
                                       const char* p_szFrase1) {
    almacen::FilaDatos fila;
    const QString strNombre = QString::fromUtf8(p_szNombre);
    fila.Add(strNombre, QStringLiteral("ENTIDAD"));
    fila.Add(QString::fromUtf8(p_szPadre), QStringLiteral("PADRE"));
    fila.Add(QString::fromUtf8(p_szTipo), QStringLiteral("TIPO_REGISTRO"));
    fila.Add(QStringLiteral("Rechazo de ") + strNombre, QStringLiteral("RECHAZO_CAS"));
    fila.Add(QString::fromUtf8(p_szFrase1), QStringLiteral("FRASE1_CAS"));
    // Each of these columns holds its own name in lower case, so DES_PLURAL_CAS reads
    // "des_plural_cas" and a text met later tells which column it came from.
    for (const char* szColumna : {"DES_CAS", "DES_PLURAL_CAS", "LISTA_MSG_CAS", "LISTA_CODIGO", "LISTA_CAMPO", "FRASE2_CAS",
                                  "FRASE3_CAS", "FRASE4_CAS"})
        fila.Add(QString::fromUtf8(szColumna).toLower(), QString::fromUtf8(szColumna));
    auto obj = std::make_shared<clsEntidad>();
    EXPECT_TRUE(obj->booCargar(fila));
    return obj;
}

}  // namespace

ColEntidades colEntidadesFixture() {
    ColEntidades col;
    for (auto obj : {objEntidad("DECLARANTE", "DECLARANTE", "CABECERA", "-"), objEntidad("PERCEPTOR", "DECLARANTE", "PERCEPTOR", "f"),
                     objEntidad("DETALLE", "PERCEPTOR", "DETALLE", "f")})
        col.Add(obj, obj->strNombre());
    return col;
}

std::shared_ptr<clsFtoImportacion> objFormatoFixture(const QString& p_strFichero) {
    auto obj = std::make_shared<clsFtoImportacion>();
    EXPECT_TRUE(obj->objGesFicheros().booFormatos_Cargar(p_strFichero));
    obj->strNombre(QStringLiteral("NORMAL"));
    obj->strFichero(p_strFichero);
    return obj;
}

QString strCabecera(const QString& p_strEjercicio, const QString& p_strNif, const QString& p_strNombre) {
    return QStringLiteral("1") + strCampo(p_strEjercicio, 4) + strCampo(p_strNif, 9) + strCampo(p_strNombre, 40);
}

QString strPerceptor(const QString& p_strNif, const QString& p_strNombre, const QString& p_strImporte,
                     const QString& p_strRetencion) {
    // 1 + 9 + 30 + 10 + 8 + 2 + 3 = 63 characters; the two spaces and the XYZ are fixed text.
    return QStringLiteral("2") + strCampo(p_strNif, 9) + strCampo(p_strNombre, 30) + strCampo(p_strImporte, 10) +
           strCampo(p_strRetencion, 8) + QStringLiteral("  ") + QStringLiteral("XYZ");
}

QString strDetalle(const QString& p_strClave, const QString& p_strConcepto, const QString& p_strUnidades) {
    return QStringLiteral("3") + strCampo(p_strClave, 2) + strCampo(p_strConcepto, 20) + strCampo(p_strUnidades, 5) +
           QStringLiteral("NOTA1");
}

}  // namespace ayudas_importacion
