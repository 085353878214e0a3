// CToolCommandLine: a tool's command line on QCommandLineParser, with --help and every error
// reported the same way ("tool: problem" and the usage on stderr, exit status 1).
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <string>
#include <vector>

class CToolCommandLine {
public:
    // `tool` names the program in errors; `notes` follow the options in the help (defaults,
    // exit statuses), each line as written.
    CToolCommandLine(const char* tool, const char* description, const char* notes);

    // An option with a value (`valueName` not empty) or a flag.
    void AddOption(const char* name, const char* help, const char* valueName = "");
    void AddPositional(const char* name, const char* help, const char* syntax);

    // Reads argv. Returns -1 when the tool goes on, otherwise the exit status the tool returns:
    // 0 after printing the help to stdout, 1 after reporting a malformed command line.
    int Parse(int argc, char** argv);

    bool IsSet(const char* name) const;
    std::string Value(const char* name) const;  // the last one given; empty when not given
    std::vector<std::string> Positional() const;

    // Reports a problem the tool found in the arguments; returns the usage exit status, 1.
    int Fail(const std::string& problem) const;

private:
    std::string Help() const;

    std::string m_tool;
    std::string m_notes;
    QCommandLineParser m_parser;
};

// A whole decimal number in [low, high]; false (value unspecified) otherwise.
bool ParseToolNumber(const std::string& text, long low, long high, long& value);
