#pragma once

#include <QString>

class QCoreApplication;

namespace nokra {

// The language the program's texts are shown in. Japanese and the C/POSIX
// locale show the system's own texts as they stand; every other interface
// language gets the English translation.
enum class UiLanguage { Japanese, English, C };

// The user's interface language as the environment names it, in the order
// the desktop uses: a non-empty LANGUAGE wins, then LC_ALL, LC_MESSAGES and
// LANG. "C", "C.UTF-8" and "POSIX" (or nothing set) are the C locale.
UiLanguage UiLanguageFromEnvironment();

// "ja", "en" or "C".
QString UiLanguageCode(UiLanguage language);

// The language the running program shows its texts in: what
// InstallTranslations chose, C before it ran.
UiLanguage CurrentUiLanguage();

// Loads the English translation of the program's texts, and Qt's own
// translations of its dialogs for the user's locale, when the environment's
// interface language asks for them; returns the language now shown. The
// translation is looked for in share/nokra/translations beside the
// program's folder, in $XDG_DATA_DIRS and in the build tree. When it is not
// found the program shows its own texts and says so on standard error.
UiLanguage InstallTranslations(QCoreApplication& application);

// A source text held as data (a menu table, a command row) in the shown
// language; marked for lupdate where it is written, with
// QT_TRANSLATE_NOOP(context, text).
QString TranslatedText(const char* context, const QString& source);

} // namespace nokra
