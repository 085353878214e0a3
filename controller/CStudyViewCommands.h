// CStudyViewCommands: the study view — the value of every legal move drawn live on the board
// ("候補手の評価値を表示"), the evaluation graph of the record, and the mistakes of a game
// ("棋譜の悪手を調べる"). The values are searched on background threads, restarted at once when
// the shown position changes; results come back to the user-interface thread through the port
// and are dropped when their position is no longer shown. User-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "analysis/CGameReview.h"
#include "controller/CBoardWndState.h"
#include "controller/IBoardPort.h"
#include "controller/ICommandHandler.h"
#include "controller/ILongWorkPort.h"
#include "controller/IMessagePort.h"
#include "controller/IStatusPort.h"
#include "controller/IStudyViewPort.h"
#include "engine/CMoveValueSearch.h"
#include "engine/IEvaluator.h"
#include "settings/CSettings.h"

class CGameController;

class CStudyViewCommands : public ICommandHandler {
public:
    // The searches value their leaves with `evaluator`, which must outlive this object.
    CStudyViewCommands(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                       IStatusPort& status, IBoardPort& board, ILongWorkPort& work,
                       IStudyViewPort& view, CSettings& settings,
                       const orvalis::engine::IEvaluator& evaluator);
    ~CStudyViewCommands() override;

    std::vector<CCommandBinding> Commands() override;

    // Called whenever the board may show another position (every redraw, the clock timer):
    // stops the work on a position no longer shown and starts on the new one; refreshes the
    // graph when the record or its current move changed. Cheap when nothing changed.
    void PositionShown();
    // The graph's window was shown or hidden.
    void GraphShownChanged();
    // A click on the graph: the position after `move` moves of the record.
    void GoToMove(int move);
    // Another game replaced the record: the mistakes found belong to the old one, so the graph
    // marks none until they are looked for again.
    void ForgetMistakes();
    // Whether `values` belong to the position shown now, with the values on.
    bool IsCurrent(const CUiMoveValues& values) const;

    // For the tests: the number of the work on the current position; results of an earlier
    // number are dropped.
    int Generation() const { return m_generation; }

private:
    // 候補手の評価値を表示: the marks on the board on or off.
    void ToggleMoveValues();
    struct CKey {
        std::uint64_t black = 0;
        std::uint64_t white = 0;
        int side = 0;
        orvalis::engine::CEndRule rule =
            orvalis::engine::CEndRule::American;  // the settings' count of the empties at the end
        bool operator==(const CKey&) const = default;
    };
    // A position's values in the cache: the mover's discs, the other side's, and the rule that
    // counted the empties.
    using CCacheKey = std::tuple<std::uint64_t, std::uint64_t, orvalis::engine::CEndRule>;

    // The settings' rule and the limits of each search under it.
    orvalis::engine::CEndRule Rule() const;
    orvalis::engine::CMoveValueLimits WithRule(orvalis::engine::CMoveValueLimits limits) const;

    // The shown position and side to move, false when no values belong on the board (off,
    // setup mode, no legal move).
    bool CurrentKey(CKey& key) const;
    void StartLive(const CKey& key);
    void OnLive(int generation, const orvalis::engine::CMoveValueSet& set);
    // With nothing running, the next record move the graph lacks.
    void Schedule();
    void OnReview(int serial, orvalis::engine::CEndRule rule,
                  const orvalis::engine::CMoveValueSet& set);
    std::vector<CReviewMove> RecordMoves() const;
    // Fills each move from the cache; true when every move is known.
    bool FillFromCache(std::vector<CReviewMove>& moves) const;
    void UpdateGraph(bool force);
    // The live values' engine (every allowed core but one, which is the review's) and the
    // review's engine of one thread; with one core allowed the review waits for the values.
    orvalis::engine::CMoveValueEngine& Engine();
    orvalis::engine::CMoveValueEngine& ReviewEngine();
    bool OneCore() const;
    void StopAll();
    void FindMistakes();
    CUiMoveValues ToUi(const CKey& key, const orvalis::engine::CMoveValueSet& set) const;
    // Runs the engine's search of one position on a worker through the study host; Escape
    // stops it.
    bool RunReview(const CReviewMove& move, orvalis::engine::CMoveValueSet& result);

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IStatusPort& m_status;
    IBoardPort& m_board;
    ILongWorkPort& m_work;
    IStudyViewPort& m_view;
    CSettings& m_settings;
    const orvalis::engine::IEvaluator& m_evaluator;
    std::unique_ptr<orvalis::engine::CMoveValueEngine> m_engine;
    std::unique_ptr<orvalis::engine::CMoveValueEngine> m_reviewEngine;
    // Lives as long as this object: posted results check it before they touch anything.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    int m_generation = 0;
    bool m_liveRunning = false;
    bool m_reviewRunning = false;
    int m_reviewSerial = 0;    // the number of the review's running search
    bool m_liveValid = false;  // m_liveKey is a position the values were started for
    bool m_liveDone = false;
    CKey m_liveKey;
    // The finished values of each position reviewed, under each rule they were found with.
    std::map<CCacheKey, orvalis::engine::CMoveValueSet> m_cache;
    CUiGraph m_lastGraph;
    bool m_graphSent = false;
    bool m_mistakesShown = false;  // the graph marks the mistakes
    bool m_inMistakes = false;
};
