// Splitting the engine's command line into arguments.
#include "plugins/bridge/BridgeCommandLine.h"

namespace orvalis::bridge {

// Reads the text once; quote holds the open quote character or 0. Quoted and plain pieces that
// touch form one argument: a "b c"d gives a and b cd. On failure, arguments may already hold those
// finished before the error.
bool SplitBridgeCommandLine(std::string_view text, std::vector<std::string>& arguments,
                            std::string& error) {
    arguments.clear();
    std::string current;
    bool inArgument = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Handled before the backslash test, so a backslash inside single quotes stays an ordinary
        // character.
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                current += c;
            continue;
        }
        // Comes before the double-quote test, so an escaped double quote inside double quotes is
        // added instead of closing them.
        if (c == '\\') {
            if (i + 1 == text.size()) {
                error = "the command line ends in a backslash";
                return false;
            }
            current += text[++i];
            inArgument = true;
            continue;
        }
        if (quote == '"') {
            if (c == '"')
                quote = 0;
            else
                current += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            // Set at the opening quote, so an empty pair of quotes still yields an empty argument.
            inArgument = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
            continue;
        }
        current += c;
        inArgument = true;
    }
    if (quote != 0) {
        error = "a quote of the command line is not closed";
        return false;
    }
    if (inArgument) arguments.push_back(current);
    if (arguments.empty()) {
        error = "the command line is empty";
        return false;
    }
    return true;
}

}  // namespace orvalis::bridge
