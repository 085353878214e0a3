// The language of the program's texts: Japanese as written, or English through Qt's translation
// files installed beside the program. Chosen once at start, before any window is made.
#pragma once

#include <QString>

class QCoreApplication;

enum class CUiLanguage { Japanese, English };

// The language of a stored or command-line choice: "en" is English, anything else Japanese.
CUiLanguage UiLanguageOf(const QString& code);
// The stored code of a language ("" for Japanese, the default).
QString UiLanguageCode(CUiLanguage language);

// Takes `--lang en|ja` (or `--lang=en`) out of `args`; true when one was there.
bool TakeLanguageOption(QStringList& args, CUiLanguage& language);

// Installs the translations of `language` on the application: for English the program's
// translations/orvalis_en.qm under `programDir` and the hook of the texts of the core libraries;
// for Japanese Qt's own dialog texts in Japanese. False when the English file is missing (the
// texts then stay Japanese). Call once, from the main thread.
bool InstallUiLanguage(QCoreApplication& app, const QString& programDir, CUiLanguage language);
// The language installed last (Japanese until then).
CUiLanguage CurrentUiLanguage();

// The folder of the help pages of the current language under `programDir`.
QString HelpDirectory(const QString& programDir);
