// The form every set of Pelko's pattern tables keeps: the telling entries each table must
// hold, the largest magnitude each reaches, the symmetry of the line tables. The training tool
// keeps these while fitting, and a test checks the committed tables against them.
#pragma once

#include <string>

#include "plugins/pelko/core/PelkoEval.h"

namespace orvalis::pelko {

// An entry fixed in a table: the pattern as eight characters in index order ('b' black,
// 'w' white, '-' empty) and its value.
struct CTellingEntry {
    int m_table;  // as CPelkoPattern::m_table
    const char* m_pattern;
    int m_value;
};

extern const CTellingEntry kTellingEntries[];
extern const int kTellingEntryCount;
// The largest magnitude of any entry, by table.
inline constexpr int kLargestMagnitude[5] = {107, 59, 35, 50, 84};

// The index of a pattern text.
int PatternIndexOfText(const char* pattern);
// The index of the same stones read from the other end.
int ReversedIndex(int index);
// The table of `tables` by number (0 edge ... 4 corner).
const PatternTable& TableByNumber(const CPelkoTables& tables, int table);
PatternTable& TableByNumber(CPelkoTables& tables, int table);

// Empty when `tables` keeps every rule; otherwise the first rule broken.
std::string CheckTableRules(const CPelkoTables& tables);

}  // namespace orvalis::pelko
