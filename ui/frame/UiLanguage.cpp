// The language of the program's texts: the translators and the hook of the core libraries' texts.
#include "ui/frame/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "model/UiText.h"

namespace {

// Written only by InstallUiLanguage, and only once its outcome is settled, so HelpDirectory must
// be called after it to pick the right folder.
CUiLanguage g_language = CUiLanguage::Japanese;

// Qt returns the source text itself when no installed translator has an entry, so an untranslated
// text still shows.
std::string TranslateWithQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

CUiLanguage UiLanguageOf(const QString& code) {
    // Blanks and case are ignored but the rest must match whole: " EN " is English, "en_US"
    // Japanese.
    return code.trimmed().compare("en", Qt::CaseInsensitive) == 0 ? CUiLanguage::English
                                                                  : CUiLanguage::Japanese;
}

QString UiLanguageCode(CUiLanguage language) {
    return language == CUiLanguage::English ? QStringLiteral("en") : QString();
}

bool TakeLanguageOption(QStringList& args, CUiLanguage& language) {
    bool found = false;
    // The index moves on only when nothing was removed, because a removal shifts the next argument
    // into place i. With repeated options the last one wins.
    for (int i = 0; i < args.size();) {
        // A trailing "--lang" without a value fails this test and stays in the list.
        if (args[i] == "--lang" && i + 1 < args.size()) {
            language = UiLanguageOf(args[i + 1]);
            args.remove(i, 2);
            found = true;
        } else if (args[i].startsWith("--lang=")) {
            language = UiLanguageOf(args[i].mid(7));
            args.remove(i);
            found = true;
        } else {
            ++i;
        }
    }
    return found;
}

bool InstallUiLanguage(QCoreApplication& app, const QString& programDir, CUiLanguage language) {
    // Owned by the application, which keeps them as long as it lives.
    if (language == CUiLanguage::English) {
        auto* own = new QTranslator(&app);
        // Loading comes before any other change, so a failure leaves the translators, the hook and
        // g_language as they were.
        if (!own->load("orvalis_en", QDir(programDir).filePath("translations"))) {
            delete own;
            return false;
        }
        app.installTranslator(own);
        SetUiTranslateHook(&TranslateWithQt);
        g_language = CUiLanguage::English;
        return true;
    }
    // Qt's standard buttons and dialogs read はい/いいえ/キャンセル.
    auto* qt = new QTranslator(&app);
    // A missing Qt file is no failure here: the dialogs keep Qt's built-in texts and the function
    // still returns true.
    if (qt->load(QLocale(QLocale::Japanese), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    g_language = CUiLanguage::Japanese;
    return true;
}

CUiLanguage CurrentUiLanguage() {
    return g_language;
}

QString HelpDirectory(const QString& programDir) {
    const QString help = QDir(programDir).filePath("help");
    // English pages count only if their index exists; otherwise the reader gets the base folder.
    if (g_language == CUiLanguage::English && QFileInfo(help + "/en/index.html").isFile())
        return help + "/en";
    return help;
}
