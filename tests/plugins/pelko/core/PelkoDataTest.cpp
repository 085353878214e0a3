// Tests of Pelko's committed data: the pattern tables keep their form and telling entries,
// and the built-in opening lines keep their number, form, uniqueness, legality and split.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/pelko/core/PelkoOpenings.h"
#include "plugins/pelko/core/PelkoTableRules.h"

using orvalis::pelko::CheckTableRules;
using orvalis::pelko::CPelkoTables;
using orvalis::pelko::kPelkoOpeningCount;
using orvalis::pelko::kPelkoOpeningMoves;
using orvalis::pelko::kPelkoOpenings;
using orvalis::pelko::kPelkoOpeningSlot;
using orvalis::pelko::kPelkoTables;

using orvalis::nimbo::MakeMove;

namespace {

TEST(PelkoData, TablesKeepTheirForm) {
    EXPECT_EQ(CheckTableRules(kPelkoTables), "");
}

TEST(PelkoData, TableRulesCatchABrokenTable) {
    CPelkoTables tables = kPelkoTables;
    // Index 1 is a lone black stone on the pattern's last square, which has weight 1. The sum is
    // computed as int, hence the cast back.
    tables.m_line3[1] = static_cast<std::int8_t>(tables.m_line3[1] + 1);  // h3 alone
    EXPECT_NE(CheckTableRules(tables), "");
    // Start again from the good tables, so that the second check can fail only through its own
    // change.
    tables = kPelkoTables;
    // Index 0 is the pattern without stones. Swapping colours leaves it unchanged, so a value that
    // must negate can only be 0.
    tables.m_edge[0] = 1;
    EXPECT_NE(CheckTableRules(tables), "");
}

TEST(PelkoData, OpeningLinesAreDistinctLegalSixteenMoveLines) {
    std::set<std::string> seen;
    int f6 = 0;
    int d6 = 0;
    for (int i = 0; i < kPelkoOpeningCount; ++i) {
        const char* slot = kPelkoOpenings[i];
        ASSERT_EQ(std::strlen(slot), 32u) << i;
        // The 16 moves take two characters each, and the rest of the slot must be zero bytes.
        for (int k = 32; k < kPelkoOpeningSlot; ++k) ASSERT_EQ(slot[k], '\0');
        const std::string line(slot);
        ASSERT_TRUE(seen.insert(line).second) << "twice: " << line;
        ASSERT_EQ(line.substr(0, 2), "f5") << line;
        if (line.substr(2, 2) == "f6") ++f6;
        if (line.substr(2, 2) == "d6") ++d6;
        BookBoard board = BookStartBoard();
        int side = BOOK_BLACK;
        for (int m = 0; m < kPelkoOpeningMoves; ++m) {
            const char c = line[2 * m];
            const char r = line[2 * m + 1];
            // Checked before the conversion, so that a bad character never becomes a square; "f5"
            // gives column 6, row 5.
            ASSERT_TRUE(c >= 'a' && c <= 'h' && r >= '1' && r <= '8') << line;
            const int square = BookSquare(c - 'a' + 1, r - '0');
            BookBoard next;
            ASSERT_TRUE(MakeMove(board, next, square, side)) << line << " move " << m + 1;
            board = next;
            // The sides alternate strictly, so a line that needs a pass fails as illegal.
            side = -side;
        }
    }
    // Lines with another second move raise neither count.
    EXPECT_EQ(f6, 1442);
    EXPECT_EQ(d6, 1018);
    EXPECT_EQ(seen.count("f5d6c3f4f6d3f3b3c6b6d2e1d1c1b4e3"), 1u);
}

}  // namespace
