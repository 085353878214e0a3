// The study view through the fake port: the values shown are the solver's exact values, under
// the settings' rule for the empties left at the end, a change of position drops the work on the
// old one, the graph's points of a fixed record, the mistakes of a game with their lines, marks,
// progress and Escape.
#include <chrono>
#include <functional>
#include <thread>

#include "analysis/CGameReview.h"
#include "controller/CGameScore.h"
#include "controller/CStudyViewCommands.h"
#include "engine/Bitboard.h"
#include "engine/Square.h"
#include "model/CBoard.h"
#include "model/SquareText.h"
#include "tests/controller/ControllerTestSupport.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::CEndRule;
using orvalis::engine::EndRuleOf;
using orvalis::engine::SquareName;

namespace {

using orvalis::engine::Bits;

void ToBits(const CBoard& board, Bits& black, Bits& white) {
    const orvalis::engine::CBlackWhite discs = DiscsOf(board);
    black = discs.black;
    white = discs.white;
}

int Empties(const CBoard& board) {
    return 64 - board.Count(BLACK) - board.Count(WHITE);
}

class StudyView : public ControllerFileTest {
protected:
    void SetUp() override {
        // Two cores are enough and keep the tests steady on a busy machine.
        m_settings.StudyThreads = 2;
        ControllerFileTest::SetUp();
    }
    // Plays the first legal move in a1, b1, ..., h8 order for the side to move until the board
    // has `empties` empty squares (or the game ends).
    void PlayDownTo(int empties) {
        while (Empties(R().Live()) > empties && !R().IsGameOver()) {
            const int side = SideToMove(R(), C().State().m_firstColor);
            bool played = false;
            for (int y = 1; y <= 8 && !played; ++y)
                for (int x = 1; x <= 8 && !played; ++x)
                    if (R().CanPut(x, y, side)) {
                        R().Play(x, y, side);
                        played = true;
                    }
        }
        C().UpdateTurn();
    }
    // A record that starts from the position reached with `startEmpties` empty squares and plays
    // on to the end of the game.
    void RecordFrom(int startEmpties) {
        PlayDownTo(startEmpties);
        const CBoard start(R().Live());
        const int first = SideToMove(R(), C().State().m_firstColor);
        R().SetStart(start);
        C().SetFirstColor(first);
        PlayDownTo(0);
    }
    // Runs the posted results until `done` holds; false after 60 seconds.
    template <typename Done>
    bool WaitFor(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            m_port.RunPosted();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void ExpectMistakes(CEndRule rule);
    bool AllExact() const {
        if (m_port.moveValues.empty()) return false;
        const CUiMoveValues& last = m_port.moveValues.back();
        if (last.values.empty()) return false;
        for (const CUiMoveValue& v : last.values)
            if (!v.exact) return false;
        return true;
    }
    // The exact value of every legal move of the side to move, as the board shows it.
    std::map<std::string, std::string> ExactTexts(CEndRule rule = CEndRule::American) {
        Bits black, white;
        ToBits(R().Live(), black, white);
        const int side = SideToMove(R(), C().State().m_firstColor);
        CEndgameSolver solver(1, 16);
        solver.SetRule(rule);
        const auto all =
            side == BLACK ? solver.SolveAll(black, white) : solver.SolveAll(white, black);
        std::map<std::string, std::string> texts;
        for (int s = 0; s < 64; ++s)
            if (all.moves >> s & 1)
                texts[SquareName(s)] =
                    FormatValue(100 * all.value[static_cast<std::size_t>(s)], true);
        return texts;
    }
};

// Every legal move shows the solver's value, marked exact, the first largest as the best; the
// values are those of the position shown, with its side to move.
TEST_F(StudyView, ValuesAreTheSolversExactValues) {
    for (const int empties : {14, 9, 4}) {
        SCOPED_TRACE(empties);
        PlayDownTo(empties);
        if (!m_settings.ShowMoveValues) C().Execute(CommandId::ShowMoveValues);
        C().PositionShown();
        ASSERT_TRUE(WaitFor([&] { return AllExact(); }));
        const CUiMoveValues& shown = m_port.moveValues.back();
        Bits black, white;
        ToBits(R().Live(), black, white);
        EXPECT_EQ(shown.black, black);
        EXPECT_EQ(shown.white, white);
        EXPECT_EQ(shown.side, SideToMove(R(), C().State().m_firstColor));
        EXPECT_TRUE(C().StudyView().IsCurrent(shown));
        std::map<std::string, std::string> texts;
        int bestValue = -100, bests = 0;
        for (const CUiMoveValue& v : shown.values) {
            texts[SquareText(v.x, v.y)] = v.text;
            bestValue = std::max(bestValue, std::stoi(v.text));
        }
        EXPECT_EQ(texts, ExactTexts());
        for (const CUiMoveValue& v : shown.values)
            if (v.best) {
                ++bests;
                EXPECT_EQ(std::stoi(v.text), bestValue);
            }
        EXPECT_EQ(bests, 1);
    }
}

// A position of 12 empty squares, white to move, whose perfect play ends with squares left empty:
// the values count them by the settings' rule, and a change of the rule alone gives new values.
// With the empties to the winner g6 is best (+38), counted for nobody f7 (+34).
TEST_F(StudyView, ValuesCountTheEmptiesByTheRule) {
    CBoard board;
    ReadPositionSquares("000000-*0000000*0000000*0000000*000*0*--00*0*---0****---*****---", board);
    R().SetStart(board);
    C().SetFirstColor(WHITE);
    C().UpdateTurn();
    C().Execute(CommandId::ShowMoveValues);
    const struct {
        int rule;
        const char* best;
        const char* value;
    } cases[] = {
        {RULE_IOS, "g6", "+38"}, {RULE_AMERICAN, "f7", "+34"}, {RULE_JAPANESE, "f7", "+34"}};
    std::map<std::string, std::string> byRule[3];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        m_settings.Rule = c.rule;
        C().PositionShown();
        ASSERT_TRUE(WaitFor(
            [&] { return AllExact() && C().StudyView().IsCurrent(m_port.moveValues.back()); }));
        std::map<std::string, std::string>& texts = byRule[c.rule];
        std::string best;
        for (const CUiMoveValue& v : m_port.moveValues.back().values) {
            texts[SquareText(v.x, v.y)] = v.text;
            if (v.best) best = SquareText(v.x, v.y);
        }
        EXPECT_EQ(texts, ExactTexts(EndRuleOf(c.rule)));
        EXPECT_EQ(best, c.best);
        EXPECT_EQ(texts[c.best], c.value);
    }
    EXPECT_NE(byRule[RULE_IOS], byRule[RULE_AMERICAN]);
}

// A change of position while the work on the old one runs: nothing of the old position is ever
// shown afterwards, and the new one gets its own values.
TEST_F(StudyView, APositionChangeDropsTheOldWork) {
    // The midgame: the work deepens for seconds, so it is still running at each change.
    PlayDownTo(40);
    C().Execute(CommandId::ShowMoveValues);
    C().PositionShown();
    // Each set shown belongs to the position on the board at that moment.
    int checked = 0;
    m_port.onMoveValues = [&](const CUiMoveValues& v) {
        if (v.values.empty()) return;
        ++checked;
        Bits black, white;
        ToBits(R().Live(), black, white);
        EXPECT_EQ(v.black, black);
        EXPECT_EQ(v.white, white);
        EXPECT_EQ(v.side, SideToMove(R(), C().State().m_firstColor));
    };
    // Wait until the old work has results on their way, without running them.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int before = C().StudyView().Generation();
    for (int i = 0; i < 3; ++i) {
        PlayDownTo(Empties(R().Live()) - 1);
        C().PositionShown();
    }
    EXPECT_EQ(C().StudyView().Generation(), before + 3);
    const auto shown = [&] {
        return !m_port.moveValues.empty() && !m_port.moveValues.back().values.empty();
    };
    ASSERT_TRUE(WaitFor(shown));
    EXPECT_TRUE(C().StudyView().IsCurrent(m_port.moveValues.back()));
    // Navigating back shows the earlier position's values, and only those.
    C().Execute(CommandId::Back);
    C().PositionShown();
    ASSERT_TRUE(WaitFor(shown));
    EXPECT_TRUE(C().StudyView().IsCurrent(m_port.moveValues.back()));
    // Into the exact range: the same holds for the solver's work.
    PlayDownTo(16);
    C().PositionShown();
    PlayDownTo(15);
    C().PositionShown();
    ASSERT_TRUE(WaitFor([&] { return AllExact(); }));
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(C().StudyView().IsCurrent(m_port.moveValues.back()));
}

// Off, in setup mode and with no legal move, no values stand on the board.
TEST_F(StudyView, NoValuesWhenOffOrInSetupMode) {
    PlayDownTo(10);
    C().Execute(CommandId::ShowMoveValues);
    EXPECT_TRUE(C().IsChecked(CommandId::ShowMoveValues));
    ASSERT_TRUE(WaitFor([&] { return AllExact(); }));
    const CUiMoveValues shown = m_port.moveValues.back();
    C().Execute(CommandId::SetupMode);
    C().PositionShown();
    EXPECT_TRUE(m_port.moveValues.back().values.empty());
    EXPECT_FALSE(C().StudyView().IsCurrent(shown));
    C().Execute(CommandId::SetupMode);
    C().PositionShown();
    ASSERT_TRUE(WaitFor([&] { return AllExact(); }));
    C().Execute(CommandId::ShowMoveValues);
    EXPECT_FALSE(C().IsChecked(CommandId::ShowMoveValues));
    EXPECT_TRUE(m_port.moveValues.back().values.empty());
    EXPECT_FALSE(C().StudyView().IsCurrent(shown));
}

// The graph of a fixed record: one point per move, black's exact value after it, and the
// current move; a click goes to that position.
TEST_F(StudyView, GraphPointsOfAFixedRecord) {
    RecordFrom(12);
    const int length = R().Length();
    ASSERT_GE(length, 10);
    m_port.graphShown = true;
    C().StudyView().GraphShownChanged();
    const auto complete = [&] {
        if (m_port.graphs.empty()) return false;
        for (const CUiGraphPoint& p : m_port.graphs.back().points)
            if (!p.known) return false;
        return true;
    };
    ASSERT_TRUE(WaitFor(complete));
    const CUiGraph graph = m_port.graphs.back();
    ASSERT_EQ(static_cast<int>(graph.points.size()), length);
    EXPECT_EQ(graph.current, length);
    CEndgameSolver solver(1, 16);
    for (int i = 0; i < length; ++i) {
        SCOPED_TRACE(i + 1);
        R().GoTo(i + 1);
        Bits black, white;
        ToBits(R().Live(), black, white);
        int expected;
        if (R().IsGameOver()) {
            expected = R().Count(BLACK) - R().Count(WHITE);
        } else {
            const int side = SideToMove(R(), C().State().m_firstColor);
            const int v =
                side == BLACK ? solver.Solve(black, white).value : solver.Solve(white, black).value;
            expected = side == BLACK ? v : -v;
        }
        EXPECT_EQ(graph.points[static_cast<std::size_t>(i)].move, i + 1);
        EXPECT_TRUE(graph.points[static_cast<std::size_t>(i)].exact);
        EXPECT_EQ(graph.points[static_cast<std::size_t>(i)].value, expected);
        EXPECT_EQ(graph.points[static_cast<std::size_t>(i)].mark, 0);
    }
    R().GoLast();
    C().StudyView().GoToMove(3);
    EXPECT_EQ(R().Current(), 3);
    EXPECT_EQ(m_port.graphs.back().current, 3);
}

// The mistakes of the record: a line per move, best or with its loss against the solver's best
// under `rule`, the worst of each side, the marks on the graph and the progress bar.
void StudyView::ExpectMistakes(CEndRule rule) {
    const int length = R().Length();
    EXPECT_TRUE(C().IsEnabled(CommandId::FindMistakes));
    m_port.graphShown = true;
    C().Execute(CommandId::FindMistakes);
    const std::vector<std::string>& out = m_port.output;
    ASSERT_EQ(static_cast<int>(out.size()), length + 5);
    EXPECT_EQ(out[0], "棋譜の悪手>");
    EXPECT_EQ(out[1], "解析を開始しました");
    EXPECT_EQ(out[static_cast<std::size_t>(length) + 2].rfind("黒の悪手: ", 0), 0u);
    EXPECT_EQ(out[static_cast<std::size_t>(length) + 3].rfind("白の悪手: ", 0), 0u);
    EXPECT_EQ(out.back(), "解析を終了しました");
    EXPECT_EQ(m_port.progress.front(), "0/" + std::to_string(length));
    EXPECT_EQ(m_port.progress.back(), "0/0");

    CEndgameSolver solver(1, 16);
    solver.SetRule(rule);
    const CUiGraph& graph = m_port.graphs.back();
    int mistakes = 0;
    int blackMistakes = 0;
    for (int i = 0; i < length; ++i) {
        SCOPED_TRACE(i + 1);
        R().GoTo(i);
        Bits black, white;
        ToBits(R().Live(), black, white);
        const MoveEntry move = R().Move(i);
        const auto all =
            move.color == BLACK ? solver.SolveAll(black, white) : solver.SolveAll(white, black);
        int best = -100;
        for (int s = 0; s < 64; ++s)
            if (all.moves >> s & 1) best = std::max(best, all.value[static_cast<std::size_t>(s)]);
        const int played = all.value[static_cast<std::size_t>((move.x - 1) + 8 * (move.y - 1))];
        const std::string& line = out[static_cast<std::size_t>(i) + 2];
        EXPECT_EQ(line.rfind("第" + std::to_string(i + 1) + "手 ", 0), 0u) << line;
        if (best == played) {
            EXPECT_NE(line.find("： 最善手 ("), std::string::npos) << line;
            EXPECT_EQ(graph.points[static_cast<std::size_t>(i)].mark, 0);
        } else {
            ++mistakes;
            if (move.color == BLACK) ++blackMistakes;
            EXPECT_NE(line.find("損失 " + std::to_string(best - played) + " ("), std::string::npos)
                << line;
            EXPECT_GE(graph.points[static_cast<std::size_t>(i)].mark, 1);
            EXPECT_EQ(graph.points[static_cast<std::size_t>(i)].loss, best - played);
        }
    }
    // The first-legal-move play of the record is far from perfect.
    EXPECT_GT(mistakes, 0);
    // The worst three of each side stand out.
    int worst = 0;
    for (const CUiGraphPoint& p : graph.points) worst += p.mark == 2;
    EXPECT_EQ(worst, std::min(blackMistakes, 3) + std::min(mistakes - blackMistakes, 3));
}

TEST_F(StudyView, MistakesOfARecord) {
    RecordFrom(12);
    ExpectMistakes(CEndRule::American);
}

// The marks belong to the record they were found on: another game in its place shows none, even
// where the values of its positions are known.
TEST_F(StudyView, TheMistakeMarksGoWithTheirRecord) {
    RecordFrom(12);
    const CBoard start(R().Start());
    const int first = C().State().m_firstColor;
    std::vector<MoveEntry> moves;
    for (int i = 0; i < R().Length(); ++i) moves.push_back(R().Move(i));
    C().WriteRecord(Path("game.kif"));
    const struct {
        const char* name;
        std::function<void()> replace;
    } cases[] = {
        {"the same game opened", [&] { C().ReadRecord(Path("game.kif")); }},
        {"a new game, then the same moves",
         [&] {
             C().Execute(CommandId::NewGame);
             R().SetStart(start);
             C().SetFirstColor(first);
             for (const MoveEntry& m : moves) R().Play(m.x, m.y, m.color);
             C().PositionShown();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_port.graphShown = true;
        C().Execute(CommandId::FindMistakes);
        const auto marks = [&] {
            int n = 0;
            for (const CUiGraphPoint& p : m_port.graphs.back().points) n += p.mark != 0;
            return n;
        };
        ASSERT_GT(marks(), 0);
        c.replace();
        ASSERT_EQ(static_cast<int>(m_port.graphs.back().points.size()), static_cast<int>(moves.size()));
        EXPECT_TRUE(m_port.graphs.back().points.back().known);
        EXPECT_EQ(marks(), 0);
    }
}

// A game of 13 moves from a position of 14 empty squares, black to move, that ends with one
// square empty, reviewed with the empties to the winner: the losses are those of that count (its
// first move b3 loses 4 discs so, 5 with the empties counted for nobody).
TEST_F(StudyView, MistakesCountTheEmptiesByTheRule) {
    CBoard board;
    ReadPositionSquares("-*******-*******--******--0*****---*****--*************--****-0*",
                        board);
    R().SetStart(board);
    C().SetFirstColor(BLACK);
    C().UpdateTurn();
    PlayDownTo(0);
    ASSERT_TRUE(R().IsGameOver());
    ASSERT_EQ(Empties(R().Live()), 1);
    m_settings.Rule = RULE_IOS;
    ExpectMistakes(CEndRule::Ios);
    EXPECT_EQ(m_port.output[2], "第1手 黒 b3： f8 が最善手  損失 4 (f8 +64, b3 +60)");
}

// Escape stops the mistakes at the move being searched; the live values come back afterwards.
TEST_F(StudyView, EscapeStopsTheMistakes) {
    PlayDownTo(40);
    C().Execute(CommandId::ShowMoveValues);
    m_port.escapeAtWait = 1;
    C().Execute(CommandId::FindMistakes);
    EXPECT_EQ(m_port.output, (std::vector<std::string>{"棋譜の悪手>", "解析を開始しました",
                                                       "解析を中断しました"}));
    EXPECT_EQ(m_port.status, "悪手の検出を中断しました");
    EXPECT_EQ(m_port.progress.back(), "0/0");
    ASSERT_TRUE(WaitFor(
        [&] { return !m_port.moveValues.empty() && !m_port.moveValues.back().values.empty(); }));
    EXPECT_TRUE(C().StudyView().IsCurrent(m_port.moveValues.back()));
}

}  // namespace
