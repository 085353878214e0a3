// COpeningTree: storing lines, reading joseki files, and the depth-first book searches.
#include "book/COpeningTree.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "model/CFile.h"
#include "model/CTextLineReader.h"
#include "model/SquareText.h"

namespace {
constexpr std::size_t kBlockNodes = 1024;
enum { kImageA, kImageB, kImageC, kImageD, kImageCount };

// A square of an image back to the probe's coordinates; each map is its own inverse.
int MapBack(int image, int n) {
    switch (image) {
        case kImageB:
            return 9 * (n % 9) + n / 9;
        case kImageC:
            return 90 - n;
        case kImageD:
            return 90 - 9 * (n % 9) - n / 9;
        default:
            return n;
    }
}

// Square number of one character pair. Bytes count as signed whatever the platform's char,
// so a file means the same everywhere; only ASCII capitals are folded, and the range check
// of AddLine stays the only judge of odd characters.
int PairSquare(char p, char q) {
    return ColumnOfLetter(p) + 9 * RowOfDigit(q);
}

// Nodes below `list`, through child and next links, that have a next alternative.
int CountForks(const BookNode* list) {
    int forks = 0;
    // Recursion only follows child links, so its depth is at most one line (60 moves).
    for (const BookNode* node = list; node; node = node->next)
        forks += (node->next ? 1 : 0) + CountForks(node->child);
    return forks;
}

// A joseki file line as a C string routine sees it (up to a NUL byte), without its line
// end, its comment and every blank and tab, into `out` of `capacity` + 1 characters.
void CleanLine(const std::string& piece, char* out, std::size_t capacity) {
    std::size_t end = std::min({piece.find('\0'), piece.size(), capacity});
    if (end > 0 && piece[end - 1] == '\n') --end;
    const std::size_t comment = piece.find(';');
    if (comment < end) end = comment;
    char* write = out;
    for (std::size_t i = 0; i < end; ++i)
        if (piece[i] != ' ' && piece[i] != '\t') *write++ = piece[i];
    *write = '\0';
}
}  // namespace

BookNode* COpeningTree::NewNode(int move) noexcept {
    if (m_blocks.empty() || m_blockUsed == kBlockNodes) {
        try {
            m_blocks.push_back(std::make_unique<BookNode[]>(kBlockNodes));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        m_blockUsed = 0;
    }
    BookNode* node = &m_blocks.back()[m_blockUsed++];
    *node = BookNode{static_cast<std::int8_t>(move), nullptr, nullptr};
    return node;
}

void COpeningTree::FreeNodes() noexcept {
    // Swapping with an empty vector gives its buffer back as well; that never allocates.
    std::vector<std::unique_ptr<BookNode[]>>().swap(m_blocks);
    m_blockUsed = 0;
    m_root = nullptr;
}

bool COpeningTree::Create() {
    ++m_useCount;
    // Also retries a root that could not be allocated by an earlier Create.
    if (!m_root) m_root = NewNode(kRootMove);
    return m_root != nullptr;
}

void COpeningTree::Release() {
    if (m_useCount == 0) return;
    if (--m_useCount == 0) FreeNodes();
}

int COpeningTree::Random() {
    m_random = m_random * 214013u + 2531011u;
    return static_cast<int>((m_random >> 16) & 0x7fff);
}

bool COpeningTree::AddLine(const int* moves, int count) {
    if (count < 0 || count > kMaxLineMoves || (count > 0 && !moves) || !m_root) return false;
    // The whole line must be playable before anything is stored.
    BookBoard board = BookStartBoard();
    int side = BOOK_BLACK;
    for (int i = 0; i < count; ++i) {
        if (!IsBookSquare(moves[i]) || !PlaceBookStone(board, moves[i], side)) return false;
        side = -side;
    }
    BookNode* parent = nullptr;
    BookNode* list = m_root;
    for (int i = 0; i < count; ++i) {
        BookNode* found = nullptr;
        BookNode* last = nullptr;
        for (BookNode* node = list; node; node = node->next) {
            if (node->move == moves[i]) {
                found = node;
                break;
            }
            last = node;
        }
        if (!found) {
            found = NewNode(moves[i]);
            if (!found) return false;
            // New alternatives go last, so the lists keep the order of first insertion.
            if (last)
                last->next = found;
            else
                parent->child = found;
        }
        parent = found;
        list = found->child;
    }
    return true;
}

bool COpeningTree::AddLineText(const char* text) {
    if (!text) return false;
    const std::size_t length = std::strlen(text);
    // An odd length pairs the last character with the terminating NUL.
    const std::size_t pairs = (length + 1) / 2;
    if (pairs > static_cast<std::size_t>(kMaxLineMoves)) return false;
    int moves[kMaxLineMoves];
    for (std::size_t i = 0; i < pairs; ++i) moves[i] = PairSquare(text[2 * i], text[2 * i + 1]);
    return AddLine(moves, static_cast<int>(pairs));
}

bool COpeningTree::LoadFile(const std::string& path, int& line) {
    line = 0;
    if (path.empty()) return false;
    const CFile file(path);
    if (!file) return false;
    return LoadStream(file.get(), line);
}

bool COpeningTree::LoadStream(std::FILE* file, int& line) {
    line = 0;
    if (!file) return false;
    try {
        // The whole file is read before a line is stored, so that a read error part way
        // through makes it an unreadable file that leaves the tree as it was.
        struct CFileLine {
            int number;
            std::string moves;
        };
        std::vector<CFileLine> lines;
        CTextLineReader reader(file, kFileLineLimit);
        std::string piece;
        char text[kFileLineLimit + 1];
        while (reader.ReadLine(piece)) {
            ++line;
            CleanLine(piece, text, kFileLineLimit);
            if (text[0] != '\0') lines.push_back(CFileLine{line, text});
        }
        if (reader.Failed()) {
            line = 0;
            return false;
        }
        const int read = line;
        for (const CFileLine& entry : lines) {
            line = entry.number;
            if (!AddLineText(entry.moves.c_str())) return false;
        }
        line = read;
    } catch (const std::bad_alloc&) {
        return false;  // reported with the line being read, like a line that did not fit
    }
    return true;
}

int COpeningTree::LineWeight(const BookNode* node) {
    return node ? 1 + CountForks(node->child) : 0;
}

int COpeningTree::CountLines() const {
    return LineWeight(m_root);
}

unsigned COpeningTree::BeginSearch(const BookBoard& probe, int side) {
    for (BookBoard& image : m_images) image.cells.fill(BOOK_BORDER);
    m_occupied.fill(0);
    int stones = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const std::int8_t value = probe.cells[BookSquare(c, r)];
            const int squares[kImageCount] = {c + 9 * r, r + 9 * c, 90 - (c + 9 * r),
                                              90 - (r + 9 * c)};
            const bool stone = value == BOOK_BLACK || value == BOOK_WHITE;
            for (int image = kImageA; image < kImageCount; ++image) {
                m_images[image].cells[squares[image]] = value;
                if (stone) m_occupied[squares[image]] |= 1u << image;
            }
            stones += stone;
        }
    }
    m_replay = BookStartBoard();
    m_side = side;
    // Every move adds one stone, so only the replay boards at this depth can be equal, and
    // black is to move there exactly when the depth is even.
    m_probeDepth = stones - 4;
    const int sideThere = m_probeDepth % 2 == 0 ? BOOK_BLACK : BOOK_WHITE;
    const bool reachable = m_probeDepth >= 0 && m_probeDepth <= kMaxLineMoves && side == sideThere;
    return reachable ? (1u << kImageCount) - 1 : 0u;
}

bool COpeningTree::ImageMatches(int image) const {
    const auto& a = m_replay.cells;
    const auto& b = m_images[image].cells;
    return std::equal(a.begin() + 10, a.begin() + 81, b.begin() + 10);
}

int COpeningTree::ChooseMove(const BookNode* list, int random) const {
    if (m_policy == BOOK_WEIGHTED) {
        int total = 0;
        for (const BookNode* node = list; node; node = node->next) total += LineWeight(node);
        const int r = random % total;
        int sum = 0;
        for (const BookNode* node = list; node; node = node->next) {
            sum += LineWeight(node);
            if (sum > r) return node->move;
        }
    }
    int alternatives = 0;
    for (const BookNode* node = list; node; node = node->next) ++alternatives;
    int index = random % alternatives;
    const BookNode* node = list;
    while (index-- > 0) node = node->next;
    return node->move;
}

int COpeningTree::FindMove(const BookBoard& probe, int policy, int side) {
    if (m_reseedEveryFind) Seed(static_cast<unsigned>(m_clock()));
    // With no side to match, the walk would neither draw nor find anything.
    if (!m_root || (side != BOOK_BLACK && side != BOOK_WHITE)) return 0;
    m_policy = policy;
    const unsigned images = BeginSearch(probe, side);
    return SearchList(m_root, BOOK_BLACK, 0, images);
}

int COpeningTree::SearchList(const BookNode* list, int side, int depth, unsigned images) {
    if (side == m_side) {
        // One draw per visited list of the side to move, matching or not: the sequence of
        // choices for a given seed depends on the whole walk, not only on the match.
        const int random = Random();
        if (depth == m_probeDepth) {
            for (int image = kImageA; image < kImageCount; ++image)
                if ((images >> image & 1u) && ImageMatches(image))
                    return MapBack(image, ChooseMove(list, random));
        }
    }
    // Where no image can match any more the walk still goes on, for its draws only, and
    // needs no board.
    const bool replay = images != 0 && depth < m_probeDepth;
    for (const BookNode* node = list; node; node = node->next) {
        if (!node->child) continue;
        const unsigned below = replay ? images & m_occupied[node->move] : 0u;
        int found;
        if (below) {
            const BookBoard saved = m_replay;
            PlaceBookStone(m_replay, node->move, side);
            found = SearchList(node->child, -side, depth + 1, below);
            m_replay = saved;
        } else {
            found = SearchList(node->child, -side, depth + 1, 0u);
        }
        if (found) return found;
    }
    return 0;
}

void COpeningTree::ListMoves(const BookBoard& probe, int side, const int*& moves, int& count) {
    m_listCount = 0;
    if (m_root && (side == BOOK_BLACK || side == BOOK_WHITE)) {
        const unsigned images = BeginSearch(probe, side);
        ListList(m_root, BOOK_BLACK, 0, images);
    }
    moves = m_list.data();
    count = m_listCount;
}

bool COpeningTree::ListList(const BookNode* list, int side, int depth, unsigned images) {
    // Listing draws no numbers, so a part of the tree that cannot match is not walked.
    if (images == 0) return false;
    if (side == m_side && depth == m_probeDepth) {
        bool matches[kImageCount];
        bool any = false;
        for (int image = kImageA; image < kImageCount; ++image) {
            matches[image] = (images >> image & 1u) && ImageMatches(image);
            any = any || matches[image];
        }
        if (any) {
            m_listCount = 0;
            for (const BookNode* node = list; node; node = node->next)
                for (int image = kImageA; image < kImageCount; ++image)
                    if (matches[image] && m_listCount < kMaxListed)
                        m_list[m_listCount++] = MapBack(image, node->move);
            return true;
        }
    }
    if (depth >= m_probeDepth) return false;
    for (const BookNode* node = list; node; node = node->next) {
        const unsigned below = images & m_occupied[node->move];
        if (!node->child || !below) continue;
        const BookBoard saved = m_replay;
        PlaceBookStone(m_replay, node->move, side);
        const bool found = ListList(node->child, -side, depth + 1, below);
        m_replay = saved;
        if (found) return true;
    }
    return false;
}
