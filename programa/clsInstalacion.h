#pragma once

#include <QString>
#include <QStringList>

namespace programa {

// Copies the auxiliary files that the program INI lists to each of their destinations that has no file
// yet; a file already there is never replaced.
class clsInstalacion {
public:
    clsInstalacion();

    // Trims the caller's path. When it begins with a folder placeholder, in any letter case, the caller's
    // variable keeps the rest of the path and the result is the placeholder's folder joined with it;
    // otherwise the result is the trimmed path. The case of the path is kept.
    QString strResolverFichero(QString& p_strFichero);
    // False only when the number of entries cannot be read or something failed on the way. Copies that
    // cannot be made are skipped without a word; a destination outside the program, working, Windows
    // and System folders, or one that climbs with "..", is refused with a notice and the rest go on.
    bool booCompletarInstalacion();

    // The working folder, which destinations may also use; the start-up sets it once it has found it.
    // Unset, only the program, Windows and System folders take copies.
    void FijarCarpetaTrabajo(const QString& p_strCarpeta);

private:
    QString strCarpetaMarcador(qsizetype p_lngMarcador) const;
    bool booDestinoPermitido(const QString& p_strDestino) const;
    void CopiarArchivo(const QString& p_strOrigen, const QString& p_strDestino);

    // "($APPPATH)", "($SYSPATH)", "($WINPATH)", tried in this order.
    QStringList colMarcadores;
    QString m_strCarpetaTrabajo;
};

}  // namespace programa
