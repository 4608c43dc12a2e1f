/*
 * Picks the language of the program's texts from the environment and loads the translators it
 * needs. InstallTranslations stores its choice in g_current, which CurrentUiLanguage hands out,
 * and TranslatedText looks texts up through the translators installed in the application. When the
 * program's own translation cannot be used the choice falls back to C, so the reported language
 * agrees with the Japanese texts on screen.
 */
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

namespace nokra {
namespace {

UiLanguage g_current = UiLanguage::C;

UiLanguage LanguageOfName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("C") || name.startsWith(QLatin1String("C."))
        || name.startsWith(QLatin1String("C@")) || name == QLatin1String("POSIX"))
        return UiLanguage::C;
    // The separator is tested along with the letters, so "ja_JP.UTF-8" matches but a longer code
    // such as "jam" does not.
    if (name == QLatin1String("ja") || name.startsWith(QLatin1String("ja_")) || name.startsWith(QLatin1String("ja."))
        || name.startsWith(QLatin1String("ja-")))
        return UiLanguage::Japanese;
    // Names of other languages end here too: "de_DE.UTF-8" gets English.
    return UiLanguage::English;
}

// The folder holding nokra_en.qm, or an empty string.
QString TranslationsFolder()
{
    QStringList candidates;
    candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/nokra/translations");
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << dir + QStringLiteral("/nokra/translations");
#ifdef NOKRA_BUILD_TRANSLATIONS_DIR
    candidates << QStringLiteral(NOKRA_BUILD_TRANSLATIONS_DIR);
#endif
    // The first folder that has the file wins, so a copy installed beside the program goes before
    // the data folders and the build tree.
    for (const QString& folder : candidates) {
        if (QFileInfo::exists(folder + QStringLiteral("/nokra_en.qm")))
            return QDir::cleanPath(folder);
    }
    return {};
}

} // namespace

UiLanguage UiLanguageFromEnvironment()
{
    // LANGUAGE is a list of preferences ("de:en"); its first entry speaks.
    const QString preferences = qEnvironmentVariable("LANGUAGE");
    // "ja:en" gives "ja"; ":en" gives an empty first entry, and the locale variables below decide
    // instead.
    const QString first = preferences.section(QLatin1Char(':'), 0, 0);
    if (!first.isEmpty())
        return LanguageOfName(first);
    // The order matters: LC_ALL overrides LC_MESSAGES, and LANG is the fallback. An empty variable
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return LanguageOfName(value);
    }
    return UiLanguage::C;
}

QString UiLanguageCode(UiLanguage language)
{
    switch (language) {
    case UiLanguage::Japanese: return QStringLiteral("ja");
    case UiLanguage::English: return QStringLiteral("en");
    case UiLanguage::C: break;
    }
    return QStringLiteral("C");
}

UiLanguage CurrentUiLanguage() { return g_current; }

QString TranslatedText(const char* context, const QString& source)
{
    if (source.isEmpty())
        return source;
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

UiLanguage InstallTranslations(QCoreApplication& application)
{
    g_current = UiLanguageFromEnvironment();
    if (g_current != UiLanguage::English)
        return g_current;
    // Qt's own dialog texts (buttons, file dialogs) in the user's locale;
    // for English Qt's source texts serve, so no file is expected then.
    auto* qtTexts = new QTranslator(&application);
    // The application is the parent and deletes the translator at its end, so only one that fails
    // to load is deleted here. A failure leaves Qt's dialogs in English and does not stop the
    // rest.
    if (qtTexts->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;

    const QString folder = TranslationsFolder();
    auto* ours = new QTranslator(&application);
    if (folder.isEmpty() || !ours->load(QStringLiteral("nokra_en"), folder)) {
        delete ours;
        std::fprintf(stderr, "nokra: the English translation (nokra_en.qm) was not found; texts stay Japanese\n");
        g_current = UiLanguage::C;
        return g_current;
    }
    // A file that loads but holds no text (its header alone, a damaged
    // build) would leave every text Japanese while the language says English.
    if (ours->isEmpty()) {
        delete ours;
        std::fprintf(stderr, "nokra: the English translation %s/nokra_en.qm holds no texts; texts stay Japanese\n",
                     qPrintable(folder));
        g_current = UiLanguage::C;
        return g_current;
    }
    // Qt asks the translator installed last first, so the program's own texts go before Qt's.
    QCoreApplication::installTranslator(ours);
    return g_current;
}

} // namespace nokra
