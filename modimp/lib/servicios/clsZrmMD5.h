#pragma once

#include "modimp/lib/servicios/clsMD5.h"

#include <QString>

namespace servicios {

// Seals a file with a keyed digest appended as a last line ("Z", 32 hexadecimal digits, CR LF) and
// checks such a seal. The key is the installation's seal key ([Sello] Clave of SELLO.INI in the program
// folder), read at construction; it is never logged, shown or written anywhere.
class clsZrmMD5 {
public:
    // intError of a seal whose digest disagrees with the content.
    static constexpr qint16 kClaveIncorrecta = -2;
    // intError of sealing or checking with no installation key (SELLO.INI missing, the setting empty or
    // longer than 64 characters) and no key set since: a seal nobody can check is no success.
    static constexpr qint16 kSinClave = -3;
    static constexpr int kLongitudClave = 64;

    clsZrmMD5();

    bool booUtilizarTemporal() const { return m_booUtilizarTemporal; }
    void booUtilizarTemporal(bool p_boo) { m_booUtilizarTemporal = p_boo; }
    QString strMarcaFichero() const { return m_strMarcaFichero; }
    QString strMD5() const { return m_strMD5; }
    // Over 64 characters: the box titled "ZRM" and the key stays; empty: no key block; else blank-filled
    // to 64.
    void strClave(const QString& p_strClave);
    QString strFicheroCodificado() const { return m_strFicheroCodificado; }
    qint16 intError() const { return m_intError; }
    bool booClaveIncorrecta() const { return m_intError == kClaveIncorrecta; }
    QString strError() const;
    void MsgBoxError() const;
    // Appends the seal line to a temporary copy (booUtilizarTemporal) or to the file itself.
    bool booCodificarFichero(const QString& p_strFichero);
    // Checks the last 35 bytes against the digest of all before them.
    bool booDeCodificarFichero(const QString& p_strFichero);
    void DestruirFicheroTemporal();

private:
    bool booAbrible(const QString& p_strFichero);
    QString strDigesto(const QString& p_strFichero, qint32 p_lngMarca);

    clsMD5 m_md5;
    QString m_strClave;
    bool m_booHayClave = false;
    bool m_booUtilizarTemporal = true;
    QString m_strMD5;
    QString m_strMarcaFichero;
    QString m_strFicheroCodificado;
    qint16 m_intError = 0;
};

// Where the installation's seal key is read: SELLO.INI of the program folder.
QString strFicheroClaveSello();

}  // namespace servicios
