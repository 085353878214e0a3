// The tools' command line: QCommandLineParser with the tools' own help and error texts.
#include "tools/common/CToolCommandLine.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

CToolCommandLine::CToolCommandLine(const char* tool, const char* description, const char* notes)
    : m_tool(tool), m_notes(notes) {
    m_parser.setApplicationDescription(QString::fromUtf8(description));
    // "-games" is no option: single dashes only carry one-letter options (-h).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                          QStringLiteral("Shows this help.")));
}

void CToolCommandLine::AddOption(const char* name, const char* help, const char* valueName) {
    m_parser.addOption(QCommandLineOption(QString::fromUtf8(name), QString::fromUtf8(help),
                                          QString::fromUtf8(valueName)));
}

void CToolCommandLine::AddPositional(const char* name, const char* help, const char* syntax) {
    m_parser.addPositionalArgument(QString::fromUtf8(name), QString::fromUtf8(help),
                                   QString::fromUtf8(syntax));
}

int CToolCommandLine::Parse(int argc, char** argv) {
    // Latin-1 carries every byte through unchanged, so a path that is no valid UTF-8 still names
    // its file; the option names themselves are ASCII.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
    if (!m_parser.parse(arguments)) return Fail(m_parser.errorText().toLatin1().toStdString());
    if (m_parser.isSet(QStringLiteral("help"))) {
        std::fputs(Help().c_str(), stdout);
        return 0;
    }
    return -1;
}

bool CToolCommandLine::IsSet(const char* name) const {
    return m_parser.isSet(QString::fromUtf8(name));
}

std::string CToolCommandLine::Value(const char* name) const {
    return m_parser.value(QString::fromUtf8(name)).toLatin1().toStdString();
}

std::vector<std::string> CToolCommandLine::Positional() const {
    std::vector<std::string> texts;
    for (const QString& text : m_parser.positionalArguments())
        texts.push_back(text.toLatin1().toStdString());
    return texts;
}

int CToolCommandLine::Fail(const std::string& problem) const {
    std::fprintf(stderr, "%s: %s\n%s", m_tool.c_str(), problem.c_str(), Help().c_str());
    return 1;
}

std::string CToolCommandLine::Help() const {
    // helpText() names the program by the path it was started with (or a placeholder without an
    // application object); the usage line names the tool instead.
    QString text = m_parser.helpText();
    const QString program = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                         : QStringLiteral("<executable_name>");
    const QString usage = QStringLiteral("Usage: ");
    if (text.startsWith(usage + program))
        text.replace(usage.size(), program.size(), QString::fromStdString(m_tool));
    return text.toStdString() + "\n" + m_notes;
}

bool ParseToolNumber(const std::string& text, long low, long high, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}
