// The telling entries of Pelko's tables and the check of their form.
#include "plugins/pelko/core/PelkoTableRules.h"

#include <algorithm>
#include <cstdlib>

namespace orvalis::pelko {

// Checks a set of pattern tables against rules of form and a list of known entries.
// CheckTableRules picks each table by number through TableByNumber and tests its shape first. It
// then turns the text of each entry below into an index and compares the stored value. Each row
// holds a table number, eight squares and the expected value; the number also selects the table's
// name in error texts.
const CTellingEntry kTellingEntries[] = {
    {0, "b-------", 43},  {0, "-b------", -43}, {0, "--b-----", -13}, {0, "---b----", -16},
    {0, "----b---", -16}, {0, "-----b--", -13}, {0, "------b-", -43}, {0, "-------b", 43},
    {0, "bbbbbbbb", 56},  {0, "bb------", 45},  {0, "wb------", -69}, {0, "b------b", 57},
    {0, "-bbbbbb-", 0},   {0, "bbbbbbb-", 31},  {0, "bwwwwww-", 44},  {0, "wbbbbbb-", -44},
    {1, "b-------", -5},  {1, "-b------", -23}, {1, "--b-----", -13}, {1, "---b----", -10},
    {1, "----b---", -10}, {1, "-----b--", -13}, {1, "------b-", -23}, {1, "-------b", -5},
    {1, "bbbbbbbb", 4},   {2, "b-------", -1},  {2, "-b------", -6},  {2, "--b-----", -5},
    {2, "---b----", -4},  {2, "----b---", -4},  {2, "-----b--", -5},  {2, "------b-", -6},
    {2, "-------b", -1},  {2, "bbbbbbbb", -6},  {3, "b-------", 0},   {3, "-b------", -3},
    {3, "--b-----", -3},  {3, "---b----", -3},  {3, "----b---", -3},  {3, "-----b--", -3},
    {3, "------b-", -3},  {3, "-------b", 0},   {3, "bbbbbbbb", -4},  {4, "b-------", 0},
    {4, "-b------", 0},   {4, "--b-----", 0},   {4, "---b----", -2},  {4, "----b---", -12},
    {4, "-----b--", -64}, {4, "------b-", -14}, {4, "-------b", -9},  {4, "bbbbbbbb", 66},
    {4, "b----b--", 39},  {4, "w----b--", 0},   {4, "bbbb----", 80},  {4, "----bbbb", -40},
};
const int kTellingEntryCount = static_cast<int>(sizeof kTellingEntries / sizeof kTellingEntries[0]);

// Reads the text as balanced ternary, the first character most significant: b is 1, w is -1,
// anything else 0. "-b------" gives 729 and "wb------" gives -2187 + 729 = -1458, so an index can
// be negative. Exactly eight characters are read.
int PatternIndexOfText(const char* pattern) {
    int index = 0;
    for (int i = 0; i < 8; ++i)
        index = index * 3 + (pattern[i] == 'b' ? 1 : pattern[i] == 'w' ? -1 : 0);
    return index;
}

int ReversedIndex(int index) {
    // Balanced ternary digits, least significant first, read back the other way.
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        // In C++ the remainder of a negative number is zero or negative, so it is shifted into
        // 0..2 before 2 becomes the digit -1. Subtracting the digit below then makes the division
        // by 3 exact.
        int d = ((index % 3) + 3) % 3;
        if (d == 2) d = -1;
        digits[i] = d;
        index = (index - d) / 3;
    }
    int reversed = 0;
    // The lowest digit goes in first and ends up highest: index 2 ("------bw") becomes -1458
    // ("wb------").
    for (int i = 0; i < 8; ++i) reversed = reversed * 3 + digits[i];
    return reversed;
}

const PatternTable& TableByNumber(const CPelkoTables& tables, int table) {
    switch (table) {
        case 0:
            return tables.m_edge;
        case 1:
            return tables.m_line2;
        case 2:
            return tables.m_line3;
        case 3:
            return tables.m_line4;
        // Any number outside 0 to 3 also lands here.
        default:
            return tables.m_corner;
    }
}

PatternTable& TableByNumber(CPelkoTables& tables, int table) {
    // Casting const away is sound because the caller passed a non-const object.
    return const_cast<PatternTable&>(
        TableByNumber(static_cast<const CPelkoTables&>(tables), table));
}

// Returns the first broken rule as text, or an empty string when all hold.
std::string CheckTableRules(const CPelkoTables& tables) {
    static const char* const kNames[5] = {"EdgeTable", "Line2Table", "Line3Table", "Line4Table",
                                          "CornerTable"};
    for (int t = 0; t < 5; ++t) {
        const PatternTable& table = TableByNumber(tables, t);
        const std::string name = kNames[t];
        if (table[0] != 0) return name + ": entry 0 is not 0";
        int largest = 0;
        for (int i = 0; i < kPatternIndices; ++i) largest = std::max(largest, std::abs(table[i]));
        // The maximum must match exactly, so a table whose values are all too small fails too.
        if (largest != kLargestMagnitude[t])
            return name + ": largest magnitude " + std::to_string(largest);
        // The corner table has no mirror symmetry: "b-------" is 0 there but "-------b" is -9.
        if (t == 4) continue;
        for (int i = 1; i < kPatternIndices; ++i) {
            // The reverse of a positive index may be negative, so both sides are read through
            // PatternValue, not by direct subscript.
            if (PatternValue(table, i) != PatternValue(table, ReversedIndex(i)))
                return name + ": index " + std::to_string(i) + " differs from its reverse";
        }
    }
    for (int e = 0; e < kTellingEntryCount; ++e) {
        const CTellingEntry& entry = kTellingEntries[e];
        const int value =
            PatternValue(TableByNumber(tables, entry.m_table), PatternIndexOfText(entry.m_pattern));
        if (value != entry.m_value)
            return std::string(kNames[entry.m_table]) + ": " + entry.m_pattern + " is " +
                   std::to_string(value);
    }
    return {};
}

}  // namespace orvalis::pelko
