#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace servicios {

// MD5 digests of a text or a file as 32 hexadecimal digits, with an optional 64-byte key block ahead of
// a file's bytes and a trailing mark left out of the hashed bytes. The block transform is RFC 1321's,
// but the final step and a file's last block follow the receiver's rule, which differs from RFC 1321
// when 56 bytes wait in the last block, when 57 to 63 wait after 120 or more bytes, and when a file's
// data fill whole blocks: both ends must compute the same digest, so no standard MD5 may stand in.
class clsMD5 {
public:
    QString strMarcaFichero() const { return m_strMarcaFichero; }
    qint16 intError() const { return m_intError; }
    QString strError() const;
    bool booProcesoOK() const { return m_intError == 0; }
    QString RegisterA() const { return QString::number(static_cast<qint32>(m_reg[0])); }
    QString RegisterB() const { return QString::number(static_cast<qint32>(m_reg[1])); }
    QString RegisterC() const { return QString::number(static_cast<qint32>(m_reg[2])); }
    QString RegisterD() const { return QString::number(static_cast<qint32>(m_reg[3])); }

    // Digest of the file without its last p_lngLongitudMarca bytes (at most 64), after the key block
    // when a key is given; reads the mark. Never raises: a failure sets intError and the digest is then
    // meaningless.
    QString DigestFileToHexStr(const QString& FileName, qint32 p_lngLongitudMarca,
                               const std::optional<QString>& p_strClave = std::nullopt);
    // Digest of the text, one Windows-1252 byte per character.
    QString DigestStrToHexStr(const QString& SourceString);
    QString GetValues() const;
    void MD5Init();
    // Raises plataforma::ErrorEjecucion 6 at 2^28 bytes or more counted.
    void MD5Final();
    void MD5Update(qint32 InputLen, const QByteArray& InputBuffer);
    // value rotated left by bits mod 32 (a negative remainder rotates nothing); both updated in place.
    static qint32 LongLeftRotate(qint32& value, qint32& bits);

private:
    void Alimentar(qint32 p_intLongitud, const char* p_bytDatos);
    void Transformar();

    std::array<std::uint32_t, 4> m_reg{};
    // Signed as the counter it mirrors; wider so that huge files reach the overflow check.
    qint64 m_lngContador = 0;
    std::array<unsigned char, 64> m_bytBloque{};
    qint16 m_intError = 0;
    QString m_strMarcaFichero;
};

}  // namespace servicios
