#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {

// INI files read and written as the Windows profile functions did, Windows-1252 on disk.
// Section and key names are found without regard to case, trimmed; the first matching section and
// the first matching key in it win; lines whose first non-blank character is ";" are comments. The
// path is used as given.

// The value of a key, trimmed of blanks and tabs and of one pair of surrounding matching quotes (" or
// '); the default when the file, the section or the key is missing (a key line without "=" has no
// value either). The default is returned as given. The result holds at most
// p_intTamBuffer - 1 characters, the room a buffer of that size leaves for text.
QString strLeerIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto, int p_intTamBuffer);

// The key names of a section in file order, each followed by a NUL character, as Windows fills a buffer
// of p_intTamBuffer characters: when the list and its closing NUL do not fit, the first
// p_intTamBuffer - 2 characters (the last name cut). Empty when the file or the section is missing.
QString strLeerClavesIni(const QString& p_strFichero, const QString& p_strSeccion, int p_intTamBuffer);

// All key names of a section in file order, uncut.
QStringList lstClavesIni(const QString& p_strFichero, const QString& p_strSeccion);

// True when the section, the key and the value each hold no CR or LF. Written, a line break would start
// lines of its own (a section or key of the caller's choosing ahead of the real one), so the writer
// refuses any other text.
bool booCabeEnUnaLineaIni(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strValor);

// Sets a key: replaces the line of the first matching key ("Clave=valor", the key spelt as in the
// file), or adds one after the last non-blank line of the first matching section, or adds the section
// at the end of the file, creating the file (not its folder) when missing. Every other line stays as
// it was; the file is written with CR LF and replaces the old one only once complete and on disk
// (plataforma/EscrituraSegura.h), keeping its permissions. False, with nothing written, when a text
// holds a line break, the file cannot be read or the new one cannot be written; *p_strMotivo (when
// given) then says why.
bool booEscribirIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                    const QString& p_strValor, QString* p_strMotivo = nullptr);

}  // namespace plataforma
