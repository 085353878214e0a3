// CPlayer: connecting, setting up and asking the three kinds of computer player.
#include "players/CPlayer.h"

#include <cstdio>

#include "book/COpeningTree.h"
#include "encoding/Cp932.h"
#include "model/UiText.h"
#include "players/IPlayerMessages.h"
#include "players/contract/BtlInterface.h"
#include "players/contract/RvsInterface.h"

// Symmetric in both diagonals, so rows and columns read the same.
const int StandardWeights[8][8] = {
    {9, 2, 5, 6, 6, 5, 2, 9}, {2, 1, 4, 7, 7, 4, 1, 2}, {5, 4, 7, 8, 8, 7, 4, 5},
    {6, 7, 8, 8, 8, 8, 7, 6}, {6, 7, 8, 8, 8, 8, 7, 6}, {5, 4, 7, 8, 8, 7, 4, 5},
    {2, 1, 4, 7, 7, 4, 1, 2}, {9, 2, 5, 6, 6, 5, 2, 9},
};

namespace {
// A think library's 0-based coordinate in the host's 1-based frame. Anything off the board
// lands on the frame (0 or 9), where the controller's legality test refuses it, before the
// addition could overflow: a library may write any int.
int HostCoordinate(int answer) {
    // 0 to 7 become 1 to 8; -1 becomes 0 and 8 becomes 9.
    if (answer < 0) return 0;
    if (answer > 7) return 9;
    return answer + 1;
}
}  // namespace

// Both pointers may be null: without a book ThinkRoutine goes straight to the library, and without
// messages Setup stays silent.
CPlayer::CPlayer(OrvalisWindow window, COpeningTree* book, IPlayerMessages* messages)
    : m_hWnd(window), m_pBook(book), m_pMessages(messages) {}

// m_name holds code page 932 bytes and is converted on each call.
std::string CPlayer::Name() const {
    return Cp932ToUtf8(m_name);
}

// The new library is held in a local until it has loaded, been accepted and initialised; only then
// do the members change. The old player is disconnected before that, so after a failed attempt
// nothing is connected and name and path are empty.
bool CPlayer::Connect(const std::string& path) {
    const int kind = KindOf(path);
    if (IsConnected()) Disconnect();
    m_name.clear();
    m_path.clear();
    if (kind == PLAYER_STANDARD) return false;
    CPluginLibrary library;
    if (!library.Load(path) || !Accepts(library, kind)) return false;
    std::string name = PluginName(library, kind);
    // The init export is optional: a library without one counts as ready, while one that returns 0
    // is refused.
    int ready = 1;
    if (kind == PLAYER_THINKLIB) {
        if (const auto init = library.Find<BtlInitProc>("btl_init")) ready = init(m_hWnd);
    } else if (const auto init = library.Find<RvsInitProc>("RvsInit")) {
        ready = init(m_hWnd);
    }
    if (!ready) return false;
    m_lib = std::move(library);
    m_name = std::move(name);
    m_kind = kind;
    m_path = path;
    return true;
}

void CPlayer::Disconnect() {
    // The finish export has to run while the library is still loaded, and m_kind picks which one,
    // so both are reset only afterwards. Without a connection the call just clears the fields.
    if (IsConnected()) {
        if (m_kind == PLAYER_THINKLIB) {
            if (const auto finish = m_lib.Find<BtlFinishProc>("btl_finish")) finish(m_hWnd);
        } else if (m_kind == PLAYER_ROUTINE) {
            if (const auto finish = m_lib.Find<RvsFinishProc>("RvsFinish")) finish(m_hWnd);
        }
        m_lib.Unload();
    }
    m_kind = PLAYER_STANDARD;
    m_name.clear();
    m_path.clear();
}

// Drops the current player and does not connect it again; the library opened here is a local one,
// used for its settings only. A library without a setup export still gives true.
bool CPlayer::Setup(const std::string& path) {
    Disconnect();
    const int kind = KindOf(path);
    if (kind == PLAYER_STANDARD) return false;
    CPluginLibrary library;
    if (!library.Load(path) || !Accepts(library, kind)) return false;
    using SetupProc = int (*)(OrvalisWindow);
    const auto setup = library.Find<SetupProc>(kind == PLAYER_THINKLIB ? "btl_setup" : "RvsSetup");
    if (setup)
        setup(m_hWnd);
    else if (m_pMessages)
        m_pMessages->ShowInformation(UiText("CPlayer", "設定する項目がありません"),
                                     UiText("CPlayer", "確認"));
    return true;
}

// The returned reference is to m_reply, which the next call overwrites. x and y stay -1 when
// ThinkStandard finds no legal move.
const std::string& CPlayer::Think(const CGameRecord& record, int& x, int& y) {
    x = y = -1;
    if (IsConnected() && m_kind == PLAYER_THINKLIB) return ThinkLibrary(record, x, y);
    if (IsConnected() && m_kind == PLAYER_ROUTINE) return ThinkRoutine(record, x, y);
    return ThinkStandard(record, x, y);
}

const std::string& CPlayer::ThinkStandard(const CGameRecord& record, int& x, int& y) {
    // The weights run from 1 to 9, so starting at 0 lets the first legal square count. The strict
    // comparison keeps the earliest of equal squares, scanning column by column: on the start
    // position all four of Black's moves weigh 8, so c4 (3, 4) is chosen and the reply ends in
    // "|8".
    int best = 0;
    for (int cx = 1; cx <= 8; ++cx)
        for (int cy = 1; cy <= 8; ++cy)
            if (record.CanPut(cx, cy, m_color) && StandardWeights[cx - 1][cy - 1] > best) {
                best = StandardWeights[cx - 1][cy - 1];
                x = cx;
                y = cy;
            }
    char text[64];
    std::snprintf(text, sizeof text, "STANDARD REVERSI ROUTINE|%d", best);
    m_reply = text;
    return m_reply;
}

const std::string& CPlayer::ThinkLibrary(const CGameRecord& record, int& x, int& y) {
    const auto think = m_lib.Find<BtlThinkProc>("btl_think");
    const std::array<unsigned char, 64> board = MakeThinkBoard(record.Live());
    // The library numbers the sides 1 for black and 2 for white, so 3 - own is the opponent, which
    // is passed first.
    const int own = m_color == BLACK ? 1 : 2;
    // If the library leaves these unwritten, HostCoordinate turns -1 into 0, a frame coordinate
    // and not a playable square.
    int column = -1, row = -1;
    const char* comment = think(m_hWnd, board.data(), 3 - own, own, &column, &row);
    x = HostCoordinate(column);
    y = HostCoordinate(row);
    // A null comment is outside the contract; it reads as an empty one.
    m_reply = NormaliseReplyTail(comment ? comment : "");
    return m_reply;
}

const std::string& CPlayer::ThinkRoutine(const CGameRecord& record, int& x, int& y) {
    const auto book = m_lib.Find<RvsClientOpeningBookProc>("RvsClientOpeningBook");
    // The host's book is consulted only if the library exports this function and it returns
    // nonzero. A book move is then the answer and RvsThink is not called.
    if (book && book() && m_pBook) {
        const int square =
            m_pBook->FindMove(ToBookBoard(record.Live()), BOOK_UNIFORM, ToBookSide(m_color));
        // 0 means the book has no move for this position, and the library is asked instead.
        if (square != 0) {
            x = BookSquareX(square);
            y = BookSquareY(square);
            m_reply = UiText("CPlayer", "定石通りです") + "|0.00";
            return m_reply;
        }
    }
    const auto think = m_lib.Find<RvsThinkProc>("RvsThink");
    const std::string position = MakePositionString(record.Live(), m_color);
    const CRoutineReply reply = DecodeRoutineReply(think(m_hWnd, position.c_str()));
    x = reply.x;
    y = reply.y;
    m_reply = NormaliseReplyTail(reply.tail);
    return m_reply;
}
