// Helpers shared by the opening-book tests: positions from move text, square names,
// a tree that is created and released with the test, and temporary joseki files.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "book/BookBoard.h"
#include "book/COpeningTree.h"

namespace booktest {

// "f5" -> 51.
inline int Square(const std::string& name) {
    return BookSquare(name[0] - 'a' + 1, name[1] - '0');
}

// 51 -> "f5"; anything else -> "?<n>" so a wrong number shows in the failure message.
inline std::string Name(int square) {
    if (!IsBookSquare(square)) return "?" + std::to_string(square);
    return std::string(1, static_cast<char>('a' + BookSquareX(square) - 1)) +
           std::to_string(BookSquareY(square));
}

// The position after the lower-case move text, black first, no passes.
struct Position {
    BookBoard board;
    int side;  // to move
};
inline Position Play(const std::string& moves) {
    Position position{BookStartBoard(), BOOK_BLACK};
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const int square = Square(moves.substr(i, 2));
        EXPECT_TRUE(PlaceBookStone(position.board, square, position.side))
            << "fixture move " << moves.substr(i, 2) << " of " << moves;
        position.side = -position.side;
    }
    return position;
}

inline std::vector<std::string> Names(const int* moves, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Name(moves[i]));
    return names;
}

// A random line of `length` moves from the start beginning with f5, sides alternating.
inline std::vector<int> RandomLine(std::mt19937& random, int length) {
    for (;;) {
        BookBoard board = BookStartBoard();
        std::vector<int> line;
        int side = BOOK_BLACK;
        while (static_cast<int>(line.size()) < length) {
            std::vector<int> legal;
            for (int n = 10; n <= 80; ++n) {
                BookBoard trial = board;
                if (PlaceBookStone(trial, n, side)) legal.push_back(n);
            }
            if (legal.empty()) break;
            line.push_back(line.empty() ? BookSquare(6, 5) : legal[random() % legal.size()]);
            PlaceBookStone(board, line.back(), side);
            side = -side;
        }
        if (static_cast<int>(line.size()) == length) return line;
    }
}

inline std::string LineText(const std::vector<int>& line) {
    std::string text;
    for (int move : line) text += Name(move);
    return text;
}

// Every node of the tree, through child and next links.
inline int NodeCount(const BookNode* list) {
    int count = 0;
    for (const BookNode* node = list; node; node = node->next) count += 1 + NodeCount(node->child);
    return count;
}

// A tree with one use for the length of a test.
class BookFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tree.Create()); }
    void TearDown() override { m_tree.Release(); }

    void AddAll(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) ASSERT_TRUE(m_tree.AddLineText(line.c_str())) << line;
    }
    std::vector<std::string> List(const Position& position) {
        const int* moves = nullptr;
        int count = -1;
        m_tree.ListMoves(position.board, position.side, moves, count);
        return Names(moves, count);
    }
    std::string Find(const Position& position, int policy = BOOK_UNIFORM) {
        const int move = m_tree.FindMove(position.board, policy, position.side);
        return move == 0 ? "none" : Name(move);
    }

    COpeningTree m_tree;
};

// A file with the given bytes, removed when the object goes.
class TempFile {
public:
    explicit TempFile(const std::string& bytes) {
        // CTest runs tests in parallel processes: the test's own name keeps files apart.
        static std::atomic<int> serial{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "x";
        for (char& c : name)
            if (c == '/') c = '_';
        m_path = std::filesystem::path(::testing::TempDir()) /
                 ("book_" + name + "_" + std::to_string(serial++) + ".jsk");
        std::ofstream out(m_path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace booktest
