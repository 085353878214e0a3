// COpeningTree: the opening book. A tree of opening lines from the start position, filled
// from joseki files (.jsk) or move text, that picks or lists the book moves of a position.
// Not thread-safe: one operation at a time per instance. Every program module (the host
// and each engine) owns exactly one instance, so no state is shared between modules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "book/BookBoard.h"

// Choice among the alternatives of a book position (FindMove's policy).
inline constexpr int BOOK_UNIFORM = 1;   // every alternative equally likely
inline constexpr int BOOK_WEIGHTED = 3;  // in proportion to the lines through it

// One move of a stored line. `next` is the following alternative after the same
// predecessor moves (insertion order), `child` the first move that may follow this one.
struct BookNode {
    std::int8_t move;
    BookNode* next;
    BookNode* child;
};

class COpeningTree {
public:
    static constexpr int kMaxLineMoves = 60;            // a line without passes fills the board
    static constexpr int kMaxListed = 64;               // capacity of the ListMoves result
    static constexpr std::size_t kFileLineLimit = 511;  // characters per read of a joseki file
    static constexpr int kRootMove = BookSquare(6, 5);  // f5, the first move of the root

    COpeningTree() = default;
    COpeningTree(const COpeningTree&) = delete;
    COpeningTree& operator=(const COpeningTree&) = delete;
    ~COpeningTree() = default;

    // Adds one use; the first use creates the root f5. false when the root could not be
    // allocated (the tree then stays empty and refuses lines).
    bool Create();
    // Drops one use; the last one frees every node. Extra calls are ignored.
    void Release();

    // Checks the line (moves from the start position, black first, no passes, at most 60)
    // and stores it. true when stored or already present; false when invalid, when there is
    // no tree, or when memory ran out (nodes stored before that stay).
    bool AddLine(const int* moves, int count);
    // Move text: pairs of column letter (either case) and row digit, e.g. "f5d6c3".
    bool AddLineText(const char* text);
    // Reads a joseki file. false with line 0 when it cannot be opened or read (also a path
    // that is no regular file, or a read error anywhere in it: the tree is then unchanged),
    // false with the 1-based number of the first invalid line (earlier lines stay stored);
    // on success line is the number of lines read. An empty path cannot be opened.
    bool LoadFile(const std::string& path, int& line);
    // LoadFile on an open stream, read from its current position; the caller closes it.
    bool LoadStream(std::FILE* file, int& line);

    // Lines stored under the root f5 (1 for a book without lines, 0 without a tree).
    int CountLines() const;
    // A book move for `side` (1 or -1) in `probe`, as a square of `probe`, or 0 when the
    // position is not in the book. Policy BOOK_WEIGHTED or BOOK_UNIFORM; any other value
    // chooses uniformly.
    int FindMove(const BookBoard& probe, int policy, int side);
    // Every book move for `side` in `probe`, one entry per alternative and matching symmetry.
    // `moves` points into this tree and stays valid until the next ListMoves. At most
    // kMaxListed entries: further ones are dropped, the first 64 are kept in order.
    void ListMoves(const BookBoard& probe, int side, const int*& moves, int& count);

    // The generator behind FindMove's choices (non-negative, 15 bits).
    void Seed(unsigned seed) { m_random = seed; }
    int Random();
    // When on, FindMove reseeds the generator from the clock (in seconds) before each search,
    // so every search within one second draws the same numbers.
    void SetReseedEveryFind(bool on) { m_reseedEveryFind = on; }
    // The clock of that reseeding, in seconds; std::time unless replaced (tests). Null
    // restores std::time.
    using Clock = std::time_t (*)();
    void SetClock(Clock clock) { m_clock = clock != nullptr ? clock : &SystemClock; }

    // Read-only view of the tree (null without a tree): the root and its alternatives.
    const BookNode* Root() const { return m_root; }
    // 1 plus the nodes below `node` that have a next alternative: the lines through it.
    static int LineWeight(const BookNode* node);

private:
    BookNode* NewNode(int move) noexcept;
    void FreeNodes() noexcept;
    // Prepares the images, the replay board and the search parameters; returns the set of
    // images (bit i for image i) that can still match from the root: none when the probe
    // cannot be a position reached with `side` to move.
    unsigned BeginSearch(const BookBoard& probe, int side);
    bool ImageMatches(int image) const;
    int ChooseMove(const BookNode* list, int random) const;
    // `images`: the images not yet ruled out on the way down (see m_occupied).
    int SearchList(const BookNode* list, int side, int depth, unsigned images);
    bool ListList(const BookNode* list, int side, int depth, unsigned images);

    BookNode* m_root = nullptr;
    int m_useCount = 0;
    // The probe under identity, a1-h8 reflection, 180 degree rotation, a8-h1 reflection.
    std::array<BookBoard, 4> m_images{};
    BookBoard m_replay{};
    std::array<int, kMaxListed> m_list{};
    int m_listCount = 0;
    std::uint32_t m_random = 1;
    bool m_reseedEveryFind = false;
    static std::time_t SystemClock() { return std::time(nullptr); }
    Clock m_clock = &SystemClock;
    // Parameters of the search in progress.
    int m_side = 0;
    int m_policy = BOOK_UNIFORM;
    int m_probeDepth = 0;  // the only depth whose replay boards can equal the probe
    // Bit i set when square n holds a stone in image i. A stone never leaves its square, so
    // a line that plays on a square empty in an image can never reach that image.
    std::array<std::uint8_t, 91> m_occupied{};
    // Nodes live in fixed blocks so their addresses never move; freed only by FreeNodes.
    std::vector<std::unique_ptr<BookNode[]>> m_blocks;
    std::size_t m_blockUsed = 0;
};
