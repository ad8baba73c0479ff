/*
 * Builds definition files in memory and loads them through the same device interface as a real
 * file, so a test can state its format in place. The other helpers flatten collections into string
 * lists that can be compared as one text.
 */
#include "ayudas_pruebas.h"

#include "plataforma/PaginasCodigo.h"

#include <QBuffer>

namespace pruebas_ficheros {

QByteArray bytDefinicion(std::initializer_list<const char*> p_lstLineas) {
    QByteArray byt;
    for (const char* strLinea : p_lstLineas) byt += plataforma::bytA1252(QString::fromUtf8(strLinea)) + "\r\n";
    return byt;
}

bool booCargar(gestor_ficheros::clsProcesadorFicheros& p_objProcesador, std::initializer_list<const char*> p_lstLineas) {
    QByteArray byt = bytDefinicion(p_lstLineas);
    // QBuffer works on byt itself, not on a copy, so byt has to outlive it.
    QBuffer buffer(&byt);
    buffer.open(QIODevice::ReadOnly);
    return p_objProcesador.booFormatos_Cargar(buffer);
}

bool booCargarTexto(gestor_ficheros::clsProcesadorFicheros& p_objProcesador, const QString& p_strLineas) {
    QByteArray byt;
    // Empty parts are kept, so a text that ends in "\n" yields one more, empty line.
    for (const QString& strLinea : p_strLineas.split(QLatin1Char('\n'))) byt += plataforma::bytA1252(strLinea) + "\r\n";
    QBuffer buffer(&byt);
    buffer.open(QIODevice::ReadOnly);
    return p_objProcesador.booFormatos_Cargar(buffer);
}

QString strFicheroPrueba() { return QStringLiteral(DIR_DATOS_FICHEROS "/F_PRUEBA.TXT"); }

QStringList lstValores(const gestor_ficheros::ColValores& p_col) {
    QStringList lst;
    for (const gestor_ficheros::ValorFichero& valor : p_col) {
        // Calls itself for nested lists: a sub-list with a and b becomes "[a|b]".
        if (valor.booColeccion())
            lst << QStringLiteral("[") + lstValores(*valor.col()).join(QLatin1Char('|')) + QStringLiteral("]");
        else
            lst << valor.strTexto();
    }
    return lst;
}

QStringList lstClaves(const plataforma::Coleccion<QString>& p_col) {
    QStringList lst;
    // Collection indexes start at 1.
    for (int i = 1; i <= p_col.Count(); ++i) lst << p_col.strClave(i) + QLatin1Char('=') + *p_col.Item(i);
    return lst;
}

}  // namespace pruebas_ficheros
