// CStudyViewCommands: the live move values, the graph's background review and the mistakes of a
// game, on one move-value engine that runs one piece of work at a time.
#include "controller/CStudyViewCommands.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "controller/CGameController.h"
#include "controller/CStudyHost.h"
#include "controller/StudyThreads.h"
#include "engine/Position.h"
#include "engine/Square.h"
#include "model/CBoard.h"
#include "model/UiText.h"

using orvalis::engine::CBlackWhite;
using orvalis::engine::CEndRule;
using orvalis::engine::CMoveValue;
using orvalis::engine::CMoveValueEngine;
using orvalis::engine::CMoveValueLimits;
using orvalis::engine::CMoveValueSet;
using orvalis::engine::EndRuleOf;
using orvalis::engine::GraphMoveValueLimits;
using orvalis::engine::LiveMoveValueLimits;
using orvalis::engine::ReviewMoveValueLimits;
using orvalis::engine::SquareAt;
using orvalis::engine::SquareX;
using orvalis::engine::SquareY;
using orvalis::engine::ToMover;

// Three kinds of search share one cache of finished values, keyed by the mover's discs, the
// opponent's discs and the end rule. PositionShown compares the shown position with the last key
// and starts the live search when it differs; Schedule reviews one uncached record move at a time
// for the graph, and OnReview calls it again until none is left. FindMistakes stops both and walks
// the record in the foreground with m_inMistakes set. Search callbacks reach the members only
// through PostToUi, where a generation or serial number tells an outdated result from a current
// one.
CStudyViewCommands::CStudyViewCommands(CGameController& game, CBoardWndState& state,
                                       IMessagePort& messages, IStatusPort& status,
                                       IBoardPort& board, ILongWorkPort& work, IStudyViewPort& view,
                                       CSettings& settings,
                                       const orvalis::engine::IEvaluator& evaluator)
    : m_game(game),
      m_state(state),
      m_messages(messages),
      m_status(status),
      m_board(board),
      m_work(work),
      m_view(view),
      m_settings(settings),
      m_evaluator(evaluator) {}

// The token goes first, so a result already posted, or posted while the engines stop, finds its
// weak pointer expired and never touches the dead object.
CStudyViewCommands::~CStudyViewCommands() {
    m_alive.reset();
    StopAll();
}

std::vector<CCommandBinding> CStudyViewCommands::Commands() {
    return {
        {CommandId::ShowMoveValues, [] { return true; }, [this] { ToggleMoveValues(); },
         [this] { return m_settings.ShowMoveValues != 0; }},
        {CommandId::FindMistakes,
         [this] {
             return !m_state.m_setupMode && !m_state.m_playing && m_state.Record().Length() > 0;
         },
         [this] { FindMistakes(); }},
    };
}

// CurrentKey reads the setting, so PositionShown sees the change by itself: switching off stops
// the search and sends an empty set of values, switching on starts a search.
void CStudyViewCommands::ToggleMoveValues() {
    m_settings.ShowMoveValues = m_settings.ShowMoveValues ? 0 : 1;
    PositionShown();
    m_board.Redraw();
}

// Read from the settings at each use. A changed rule makes a different live key and different
// cache keys, so values counted under the old rule are not taken for the new one.
CEndRule CStudyViewCommands::Rule() const {
    return EndRuleOf(m_settings.Rule);
}

CMoveValueLimits CStudyViewCommands::WithRule(CMoveValueLimits limits) const {
    limits.rule = Rule();
    return limits;
}

bool CStudyViewCommands::OneCore() const {
    return StudyThreadCount(m_settings) == 1;
}

// Leaves one thread for the review: 8 allowed threads give 7 here, 2 give 1, and 1 still gives 1,
// where OneCore keeps the two searches apart. A changed thread setting replaces the engine, so a
// reference from an earlier call must not be kept.
CMoveValueEngine& CStudyViewCommands::Engine() {
    const int threads = std::max(1, StudyThreadCount(m_settings) - 1);
    if (!m_engine || m_engine->Threads() != threads) {
        m_engine.reset();
        m_engine = std::make_unique<CMoveValueEngine>(m_evaluator, threads);
    }
    return *m_engine;
}

CMoveValueEngine& CStudyViewCommands::ReviewEngine() {
    if (!m_reviewEngine) m_reviewEngine = std::make_unique<CMoveValueEngine>(m_evaluator, 1, 20);
    return *m_reviewEngine;
}

// Clears the running flags but leaves m_generation alone, so a caller that goes on living must
// raise it to have live results already posted dropped.
void CStudyViewCommands::StopAll() {
    if (m_engine) m_engine->Stop();
    if (m_reviewEngine) m_reviewEngine->Stop();
    m_liveRunning = m_reviewRunning = false;
}

// On false the key may be partly filled and must not be used. During play the side comes from
// m_turn, otherwise it is worked out from the record and the first colour.
bool CStudyViewCommands::CurrentKey(CKey& key) const {
    if (!m_settings.ShowMoveValues || m_state.m_setupMode) return false;
    const CGameRecord& record = m_state.Record();
    key.side = m_state.m_playing ? m_state.m_turn : SideToMove(record, m_state.m_firstColor);
    if (!record.HasMove(key.side)) return false;
    const CBlackWhite discs = DiscsOf(record.Live());
    key.black = discs.black;
    key.white = discs.white;
    key.rule = Rule();
    return true;
}

bool CStudyViewCommands::IsCurrent(const CUiMoveValues& values) const {
    CKey key;
    return CurrentKey(key) && key.black == values.black && key.white == values.white &&
           key.side == values.side;
}

void CStudyViewCommands::PositionShown() {
    // The engine is busy with the mistakes' search then, and a redraw must not start live values
    // on it. FindMistakes calls here again when it ends.
    if (m_inMistakes) return;
    CKey key;
    const bool wanted = CurrentKey(key);
    // True when values become wanted or unwanted, or when discs, side or rule differ. Otherwise
    // the call falls through to the graph check, which keeps frequent calls cheap.
    if (wanted != m_liveValid || (wanted && !(key == m_liveKey))) {
        // The values' work is for a position no longer shown; on one core the graph's waits.
        ++m_generation;
        if (m_liveRunning) {
            m_engine->Stop();
            m_liveRunning = false;
        }
        // The stopped review is not lost: its position is still missing from the cache, so
        // Schedule picks it again once the live values are done.
        if (wanted && OneCore() && m_reviewRunning) {
            m_reviewEngine->Stop();
            m_reviewRunning = false;
        }
        m_liveValid = wanted;
        m_liveDone = false;
        m_liveKey = key;
        m_view.ShowMoveValues({});
        if (wanted) StartLive(key);
    }
    UpdateGraph(false);
    Schedule();
}

void CStudyViewCommands::StartLive(const CKey& key) {
    const auto [player, opponent] = ToMover({key.black, key.white}, key.side == BLACK);
    // An exact answer found before (by the review) is shown at once.
    const auto cached = m_cache.find({player, opponent, key.rule});
    // A single estimated move is enough to refuse the entry, because the live search can still
    // improve on it. Marking the work done here also lets the graph's review go ahead on one core.
    if (cached != m_cache.end() &&
        std::all_of(cached->second.moves.begin(), cached->second.moves.end(),
                    [](const CMoveValue& m) { return m.exact; })) {
        m_liveDone = true;
        m_view.ShowMoveValues(ToUi(key, cached->second));
        return;
    }
    // Copied into the callback, which may run on a search thread: it uses only these copies and
    // the port, and leaves `this` alone until the posted part runs on the user-interface thread.
    const int generation = m_generation;
    const std::weak_ptr<int> alive = m_alive;
    ILongWorkPort* work = &m_work;
    m_liveRunning = true;
    Engine().Start(player, opponent, key.side == BLACK, WithRule(LiveMoveValueLimits()),
                   [this, generation, alive, work](const CMoveValueSet& set) {
                       work->PostToUi([this, generation, alive, set] {
                           if (alive.lock()) OnLive(generation, set);
                       });
                   });
}

CUiMoveValues CStudyViewCommands::ToUi(const CKey& key, const CMoveValueSet& set) const {
    CUiMoveValues ui;
    ui.black = key.black;
    ui.white = key.white;
    ui.side = key.side;
    const int best = set.Best();
    for (std::size_t i = 0; i < set.moves.size(); ++i) {
        const CMoveValue& m = set.moves[i];
        ui.values.push_back({SquareX(m.square), SquareY(m.square), FormatValue(m.value, m.exact),
                             m.exact, static_cast<int>(i) == best});
    }
    return ui;
}

// Partial sets are drawn as they arrive; only a complete one ends the work.
void CStudyViewCommands::OnLive(int generation, const CMoveValueSet& set) {
    // A result of work on a position that is no longer shown never reaches the board.
    if (generation != m_generation || !m_liveValid) return;
    m_view.ShowMoveValues(ToUi(m_liveKey, set));
    if (!set.complete) return;
    m_liveDone = true;
    m_liveRunning = false;
    // Estimates stay out of the cache, since Schedule skips any position found there and the graph
    // would keep the live estimate in place of its own review.
    if (std::all_of(set.moves.begin(), set.moves.end(),
                    [](const CMoveValue& m) { return m.exact; }))
        m_cache[{set.player, set.opponent, m_liveKey.rule}] = set;
    Schedule();
}

std::vector<CReviewMove> CStudyViewCommands::RecordMoves() const {
    const CGameRecord& record = m_state.Record();
    const CBlackWhite start = DiscsOf(record.Start());
    std::vector<int> squares, sides;
    for (int i = 0; i < record.Length(); ++i) {
        const MoveEntry& move = record.Move(i);
        squares.push_back(SquareAt(move.x, move.y));
        sides.push_back(move.color == BLACK ? 1 : -1);
    }
    return ReviewMoves(start.black, start.white, squares, sides);
}

// Goes on past a missing entry, so the graph gets the values known so far even when the result is
// false.
bool CStudyViewCommands::FillFromCache(std::vector<CReviewMove>& moves) const {
    bool all = true;
    for (CReviewMove& move : moves) {
        const auto found = m_cache.find({move.player, move.opponent, Rule()});
        if (found == m_cache.end() || !FillReview(move, found->second)) all = false;
    }
    return all;
}

// Starts at most one search, for the first record move without a cache entry. A position that
// occurs again costs nothing more, as its key is already there. Hiding the graph prevents the next
// search but does not stop a running one.
void CStudyViewCommands::Schedule() {
    if (m_reviewRunning || m_inMistakes) return;
    if (OneCore() && m_liveValid && !m_liveDone) return;
    if (!m_view.GraphShown()) return;
    const CEndRule rule = Rule();
    for (const CReviewMove& move : RecordMoves()) {
        if (m_cache.count({move.player, move.opponent, rule})) continue;
        const int serial = ++m_reviewSerial;
        const std::weak_ptr<int> alive = m_alive;
        ILongWorkPort* work = &m_work;
        m_reviewRunning = true;
        ReviewEngine().Start(move.player, move.opponent, move.side == 1,
                             WithRule(GraphMoveValueLimits()),
                             [this, serial, alive, work, rule](const CMoveValueSet& set) {
                                 // Partial sets are ignored, so the running flag stays set until a
                                 // complete set arrives or whoever stops the engine clears it.
                                 if (!set.complete) return;
                                 work->PostToUi([this, serial, alive, set, rule] {
                                     if (alive.lock()) OnReview(serial, rule, set);
                                 });
                             });
        return;
    }
}

// The rule is the one the search began with, as the setting may have changed since. If search 5
// was stopped with its result already posted and search 6 has started, the result of 5 is stored
// but the flag stays set for 6.
void CStudyViewCommands::OnReview(int serial, CEndRule rule, const CMoveValueSet& set) {
    // A review result stays true whatever is shown now.
    m_cache[{set.player, set.opponent, rule}] = set;
    if (serial == m_reviewSerial) m_reviewRunning = false;
    UpdateGraph(true);
    Schedule();
}

void CStudyViewCommands::GraphShownChanged() {
    UpdateGraph(true);
    Schedule();
}

// Rebuilds the whole graph from the record and the cache. Without `force` a graph equal to the
// last one is not sent again; m_graphSent makes sure the first one goes out even if it is empty.
void CStudyViewCommands::UpdateGraph(bool force) {
    if (!m_view.GraphShown() && !m_inMistakes) return;
    std::vector<CReviewMove> moves = RecordMoves();
    FillFromCache(moves);
    CUiGraph graph;
    graph.current = m_state.Record().Current();
    // Each side's worst moves are found separately and joined; the entries are indexes into
    // `moves`, not move numbers.
    std::vector<int> worst = WorstMoves(moves, 1);
    const std::vector<int> worstWhite = WorstMoves(moves, -1);
    worst.insert(worst.end(), worstWhite.begin(), worstWhite.end());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const CReviewMove& m = moves[i];
        CUiGraphPoint point;
        point.move = m.number;
        point.known = m.known;
        if (m.known) {
            point.value = m.BlackValueAfter() / 100.0;
            point.exact = m.exact;
            // Losses under one disc are the noise of the search, not mistakes to point at.
            if (m_mistakesShown && m.Loss() >= 100) {
                // Values are in hundredths of a disc: a loss of 250 is shown as 2.5 with mark 2 if
                // it is among its side's worst moves, else mark 1, while a loss of 99 gets no
                // mark.
                point.mark = std::count(worst.begin(), worst.end(), static_cast<int>(i)) ? 2 : 1;
                point.loss = m.Loss() / 100.0;
            }
        }
        graph.points.push_back(point);
    }
    if (!force && m_graphSent && graph == m_lastGraph) return;
    m_lastGraph = graph;
    m_graphSent = true;
    m_view.ShowGraph(graph);
}

// Drops the marks but not the cache: its values belong to positions, not to a game, and serve the
// new record wherever the same position occurs.
void CStudyViewCommands::ForgetMistakes() {
    if (!m_mistakesShown) return;
    m_mistakesShown = false;
    UpdateGraph(false);
}

void CStudyViewCommands::GoToMove(int move) {
    if (m_state.m_setupMode || m_inMistakes) return;
    CGameRecord& record = *m_state.m_pRecord;
    if (move == record.Current() || !record.GoTo(move)) return;
    // Play ends before PositionShown runs, so CurrentKey takes the side from the record at its new
    // place and not from m_turn.
    m_state.m_playing = 0;
    m_game.UpdateTurn();
    m_board.Redraw();
    PositionShown();
}

// False means the search did not finish, and `result` must then not be used. The work refers to
// locals of this call, so Run may return only after the work has ended.
bool CStudyViewCommands::RunReview(const CReviewMove& move, CMoveValueSet& result) {
    CMoveValueEngine& engine = Engine();
    engine.PrepareHere();
    bool done = false;
    CStudyHost(m_status, m_messages, m_work, &engine.StopFlag()).Run([&] {
        done = engine.RunHere(move.player, move.opponent, move.side == 1,
                              WithRule(ReviewMoveValueLimits()), {}, result);
    });
    return done;
}

void CStudyViewCommands::FindMistakes() {
    m_messages.ShowOutputWindow();
    // The live engine is used again below and must be idle. The new generation makes OnLive drop
    // values posted before the stop.
    StopAll();
    ++m_generation;
    m_inMistakes = true;
    m_mistakesShown = true;
    m_status.SetBusyIcon(true);
    const std::string caption =
        m_board.SwapCaption(UiText("CStudyViewCommands", "ESCで悪手の検出を中止します"));
    m_status.SetWaitCursor(true);
    m_messages.AppendOutput(UiText("CStudyViewCommands", "棋譜の悪手>"));
    m_messages.AppendOutput(UiText("CStudyViewCommands", "解析を開始しました"));

    std::vector<CReviewMove> moves = RecordMoves();
    const int total = static_cast<int>(moves.size());
    bool interrupted = false;
    for (int i = 0; i < total; ++i) {
        CReviewMove& move = moves[static_cast<std::size_t>(i)];
        m_status.SetProgress(i, total);
        char status[64];
        std::snprintf(status, sizeof status,
                      UiText("CStudyViewCommands", "第%d手を調べています").c_str(), move.number);
        m_status.SetStatusText(status);
        const CCacheKey position{move.player, move.opponent, Rule()};
        // The graph's values are estimates at 21 and 22 empty squares: solved again here.
        const auto cached = m_cache.find(position);
        // The two disc sets do not overlap, so the count of set bits is the number of discs: 40
        // discs leave 24 empties.
        const int empties = 64 - std::popcount(move.player | move.opponent);
        // Above the limit for exact solving any cached values will do, as a new search would give
        // estimates too. At or below it, one inexact move has the position searched again.
        const bool usable = cached != m_cache.end() &&
                            (empties > ReviewMoveValueLimits().exactEmpties ||
                             std::all_of(cached->second.moves.begin(), cached->second.moves.end(),
                                         [](const CMoveValue& m) { return m.exact; }));
        if (!usable) {
            CMoveValueSet result;
            if (!RunReview(move, result)) {
                // Positions finished earlier stay in the cache, so another run passes over the
                // usable ones quickly and takes up the work near here.
                interrupted = true;
                break;
            }
            m_cache[position] = result;
        }
        FillReview(move, m_cache[position]);
        m_messages.AppendOutput(ReviewLine(move));
        UpdateGraph(false);
    }
    m_status.SetProgress(0, 0);
    if (interrupted) {
        m_messages.AppendOutput(UiText("CStudyViewCommands", "解析を中断しました"));
    } else {
        // Printed after a full run only, since the worst moves of a side are not known until the
        // whole record has been looked at.
        m_messages.AppendOutput(WorstLine(moves, 1));
        m_messages.AppendOutput(WorstLine(moves, -1));
        m_messages.AppendOutput(UiText("CStudyViewCommands", "解析を終了しました"));
        if (m_settings.Sound) m_messages.Beep();
    }
    m_status.SetBusyIcon(false);
    m_status.SetStatusText(interrupted ? UiText("CStudyViewCommands", "悪手の検出を中断しました")
                                       : UiText("CStudyViewCommands", "悪手の検出を終了しました"));
    m_board.SwapCaption(caption);
    m_status.SetWaitCursor(false);
    // Must come before PositionShown, which returns at once while this is set.
    m_inMistakes = false;
    // The live values start again on the shown position.
    m_liveValid = false;
    // With m_liveValid cleared, a wanted position counts as changed even if it is the same as
    // before, so its search starts anew. With the values switched off nothing starts.
    PositionShown();
    UpdateGraph(true);
}
