#pragma once

#include <QString>
#include <QStringList>

namespace programa {

// Finds last year's data database: first silently through the help programs registered in the shared
// ZRM.INI, then, when none is found there, by asking the user.
class clsObtenerBdAnterior {
public:
    // File name of the database sought.
    QString strBaseDatosEscritura;
    // Folder the dialog proposes.
    QString strRutaInstalacionDefecto;
    // File name of the previous program's INI.
    QString StrFicheroINI;
    // First part of the dialog's caption.
    QString strTituloAplicacion;
    // Codes of the registered programs to try, in order; the search removes each one it tries.
    QStringList colCodigos;
    // Skips the question and the dialog.
    bool booOmitirPregunta = false;

    // Sets p_strRuta to the chosen database's full path, or to the empty text; true when it is not empty.
    bool booObtenerBdEjAnterior(QString& p_strRuta);

    // After booObtenerBdEjAnterior: the user was asked and said no, or cancelled the dialog.
    bool booRechazado() const { return m_booRechazado; }

private:
    QString strRutaAplicacion(const QString& p_strCodigo);
    bool booAceptable(const QString& p_strRuta);

    bool m_booRechazado = false;
};

}  // namespace programa
