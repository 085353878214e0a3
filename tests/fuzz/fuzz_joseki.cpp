// Fuzz target: any bytes read as a joseki file and as one line of move text, then the book
// is searched from the start, along its own answers and in a position made of the bytes.
// Every answer must be a legal move of the probed position.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "book/BookBoard.h"
#include "book/COpeningTree.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

bool IsLegal(const BookBoard& position, int square, int side) {
    BookBoard trial = position;
    return PlaceBookStone(trial, square, side);
}

// Both searches on one position; follows nothing, only checks the answers.
int Probe(COpeningTree& tree, const BookBoard& position, int side, int policy) {
    const int move = tree.FindMove(position, policy, side);
    Check(move == 0 || IsLegal(position, move, side));
    const int* moves = nullptr;
    int count = -1;
    tree.ListMoves(position, side, moves, count);
    Check(count >= 0 && count <= COpeningTree::kMaxListed && moves != nullptr);
    bool listed = false;
    for (int i = 0; i < count; ++i) {
        Check(IsLegal(position, moves[i], side));
        listed = listed || moves[i] == move;
    }
    // A position is in the book for both searches or for neither, and the chosen move is
    // one of those listed.
    Check((move == 0) == (count == 0));
    Check(move == 0 || listed);
    return move;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    COpeningTree tree;
    if (!tree.Create()) return 0;
    tree.Seed(static_cast<unsigned>(size));

    // fmemopen refuses an empty buffer; an empty temporary file stands in for it.
    std::FILE* file = size ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb") : std::tmpfile();
    if (file) {
        int line = -1;
        tree.LoadStream(file, line);
        Check(line >= 0);
        std::fclose(file);
    }
    const int loaded = tree.CountLines();
    Check(loaded >= 1);

    // The bytes as one move text (up to the first NUL, as a C string). Storing a line is
    // idempotent: a second time gives the same answer and adds nothing.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool stored = tree.AddLineText(text.c_str());
    const int lines = tree.CountLines();
    Check(lines >= loaded);
    Check(tree.AddLineText(text.c_str()) == stored && tree.CountLines() == lines);

    // Follow the book's own answers from the start: every step is a legal move and there
    // are never more than 60 of them, since stored lines have no passes.
    for (const int policy : {BOOK_UNIFORM, BOOK_WEIGHTED}) {
        BookBoard position = BookStartBoard();
        int side = BOOK_BLACK;
        for (int ply = 0;; ++ply) {
            const int move = Probe(tree, position, side, policy);
            if (move == 0) break;
            Check(ply < COpeningTree::kMaxLineMoves);
            PlaceBookStone(position, move, side);
            side = -side;
        }
    }

    // A position of any stones (and any side code) taken from the first 65 bytes.
    BookBoard position = EmptyBookBoard();
    for (int i = 0; i < 64 && static_cast<std::size_t>(i) < size; ++i)
        position.cells[BookSquare(i % 8 + 1, i / 8 + 1)] =
            static_cast<std::int8_t>(data[i] % 3 == 2 ? -1 : data[i] % 3);
    const int side = size > 64 ? static_cast<std::int8_t>(data[64]) : int{BOOK_WHITE};
    Probe(tree, position, side, size > 65 ? int{data[65]} : BOOK_UNIFORM);

    tree.Release();
    Check(tree.CountLines() == 0);
    return 0;
}
