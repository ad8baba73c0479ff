#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

#include <memory>

namespace generales {

// One text per language code; the first text given for a language stays.
class clsTextoIdioma {
public:
    // Stores the text trimmed under the language code (without regard to case); a language already
    // present, or a blank code, is ignored.
    void Add(const QString& p_strIdioma, const QString& p_strTexto);
    qint16 intCount() const { return m_colTextos ? static_cast<qint16>(m_colTextos->Count()) : 0; }
    // The text of the language, or the empty text.
    QString strTexto(const QString& p_strIdioma) const;

private:
    std::unique_ptr<plataforma::Coleccion<QString>> m_colTextos;
};

}  // namespace generales
