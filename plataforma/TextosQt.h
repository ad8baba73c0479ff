#pragma once

#include <QString>

namespace plataforma {

// Qt's own texts (the file dialog, the buttons of Qt's dialogs, a text field's context menu) in the
// program's language, from Qt's translations (Debian's package qt6-translations-l10n). Qt ships no
// Basque: a Basque program gets Qt's Castilian unless the folder holds a Basque file.

// Where Qt keeps its translations (QLibraryInfo::TranslationsPath).
QString strCarpetaTraduccionesQt();
// From this call on, every FijarIdiomaPrograma loads Qt's translation for that language from
// p_strCarpeta; the current language's is loaded at once. Needs the application object. False when the
// folder has none for the current language, and Qt's texts stay in English.
bool booTraducirTextosQt(const QString& p_strCarpeta = strCarpetaTraduccionesQt());
// The translation file in use, empty when none.
QString strTraduccionQtEnUso();
// Stops following the program's language and leaves Qt's texts in English (for tests).
void DejarTextosQtSinTraducir();

namespace detalle {
// What FijarIdiomaPrograma calls once the language has changed.
void SeguirIdiomaEnTextosQt();
}  // namespace detalle

}  // namespace plataforma
