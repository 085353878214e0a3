// The engine's stored command line split into a program and its arguments, without a shell:
// blanks separate arguments; double or single quotes keep blanks (and each other) inside one;
// a backslash takes the next character literally outside single quotes. Nothing is expanded
// ($, *, ~ and ; are plain characters), so the stored text can only name a program and give it
// arguments.
//
// Threads: a plain function on its arguments, no state is kept: any thread may call it at any
// time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvalis::bridge {

// false with `error` set for an unclosed quote, a backslash at the very end or an empty line.
bool SplitBridgeCommandLine(std::string_view text, std::vector<std::string>& arguments,
                            std::string& error);

}  // namespace orvalis::bridge
