#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// The two code pages of the system's files: Windows-1252 (the ANSI page of every text file) and
// 850 (the OEM page). Each conversion works one UTF-16 unit per byte, so lengths and positions of
// fixed-width records survive; a character with no byte in the page becomes "?".

// Windows-1252. The five bytes the page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, as Windows reads them, so every byte comes back unchanged.
QByteArray bytA1252(const QString& p_str);
QString strDe1252(const QByteArray& p_byt);

// Code page 850; 0x00-0x7F are ASCII (control codes, not the OEM glyphs).
QByteArray bytA850(const QString& p_str);
QString strDe850(const QByteArray& p_byt);

// The OEM/ANSI conversions of text that travels as ANSI characters, character by character and of
// the same length:
//  - strOemAAnsi: each character is taken as its 1252 byte, that byte is read as an 850 character,
//    and the result is that character when 1252 has it, "?" otherwise (box drawing, "ı", "‗").
//  - strAnsiAOem: each character is taken as its 1252 byte and read as 1252, that character is
//    written as its 850 byte ("?" when 850 lacks it, as for "€"), and that byte is read back as 1252.
// A character with no 1252 byte at the start becomes "?" in both.
QString strOemAAnsi(const QString& p_str);
QString strAnsiAOem(const QString& p_str);

}  // namespace plataforma
