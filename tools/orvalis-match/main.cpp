// orvalis-match: plays a series of games between two computer players through the game
// controller, as the program plays them, and prints each result and a table per player.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "controller/CGameController.h"
#include "controller/CGameScore.h"
#include "players/PluginContract.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"
#include "records/MoveListText.h"
#include "records/RecordFile.h"
#include "tools/common/CToolCommandLine.h"
#include "tools/orvalis-match/CHeadlessPort.h"
#include "tools/orvalis-match/OpeningLines.h"

namespace {

// Printed as it stands at the end of the help, so the line breaks and the hanging indent are set
// by hand here. The exit statuses listed are the ones main returns; a new return value needs a
// line here too.
const char* kNotes =
    "A is black in odd games, B in even ones. Wins, draws and disc differences count the\n"
    "discs on the final board under every rule.\n"
    "Exit status: 0 every game ended normally, 1 usage or a file that cannot be read or\n"
    "             written, 2 a plug-in not accepted, 3 an illegal move or a game without\n"
    "             a result.\n";

// Compared with the start of the first error box of a game. It has to agree byte for byte with the
// beginning of that box's text; otherwise an illegal move would be counted as a game without a
// result and charged to nobody.
constexpr char kIllegalMoveText[] = "コンピュータが不正な位置に置こうとしました";
// Indexed directly by the --rule number, so the order must follow the help text, and ParseOptions
// must keep the number within 0 to 2.
const char* kRuleNames[] = {"Japanese", "American", "IOS"};

// The initial values are the defaults of the command line: ParseOptions overwrites a number only
// when its option was given.
struct COptions {
    std::string players[2];  // A, B: a plug-in path or "standard"
    long games = 2;
    std::string openings;
    long openingMoves = 0;  // 0: the whole line
    bool shuffle = false;
    long seed = 0;
    std::string kifDir;
    bool multiThread = false;
    long rule = RULE_AMERICAN;
    bool quiet = false;
};

// Reads the command line into `o`. Returns -1 when the options are sound, otherwise the exit
// status: 0 after the help, 1 after a malformed command line.
int ParseOptions(int argc, char** argv, COptions& o) {
    CToolCommandLine line("orvalis-match",
                          "Plays a series of games between two computer players through the game "
                          "controller, as the program plays them, and prints each result and a "
                          "table per player.",
                          kNotes);
    line.AddPositional("players",
                       "Two players, A and B: each a .rvs or .btl file, or "
                       "\"standard\" for the built-in routine.",
                       "PLAYER_A PLAYER_B");
    line.AddOption("games", "Games to play (default 2).", "N");
    line.AddOption("openings", "Each pair of games starts from the next line of a joseki file.",
                   "FILE.jsk");
    line.AddOption("opening-moves",
                   "Only the first K moves of each line (default: the whole "
                   "line).",
                   "K");
    line.AddOption("seed", "Take the lines in an order drawn from S (default: file order).", "S");
    line.AddOption("kif-dir", "Write each game as DIR/game-NNN.kif.", "DIR");
    line.AddOption("multithread", "Players think on a worker thread (the MultiThread setting).");
    line.AddOption("rule", "The result dialog's rule: 0 Japanese, 1 American (default), 2 IOS.",
                   "R");
    line.AddOption("quiet", "Leave out the result dialog's text.");
    // Parsing comes after all the options are declared, since the parser rejects names it does not
    // know. Parse gives -1 to go on, so 0 (help printed) and 1 (error reported) both leave here.
    if (const int status = line.Parse(argc, argv); status >= 0) return status;

    o.multiThread = line.IsSet("multithread");
    o.quiet = line.IsSet("quiet");
    o.openings = line.Value("openings");
    o.kifDir = line.Value("kif-dir");
    struct CNumberOption {
        const char* name;
        long low, high;
        // A reference into the caller's COptions, so that one loop can check and store all the
        // numbers.
        long& value;
    };
    // The lowest --opening-moves is 1, which keeps 0 free to mean the whole line. The highest seed
    // still fits the conversion to unsigned in main.
    const CNumberOption numbers[] = {{"games", 1, 1000000, o.games},
                                     {"opening-moves", 1, 60, o.openingMoves},
                                     {"seed", 0, 2147483647L, o.seed},
                                     {"rule", 0, 2, o.rule}};
    for (const CNumberOption& n : numbers) {
        // An option that was not given has an empty value, which ParseToolNumber refuses; skipping
        // it keeps the default.
        if (!line.IsSet(n.name)) continue;
        const std::string value = line.Value(n.name);
        if (!ParseToolNumber(value, n.low, n.high, n.value))
            return line.Fail(std::string("bad value for --") + n.name + ": " + value);
    }
    // Giving the option is what turns shuffling on, not its value: --seed 0 shuffles as well.
    o.shuffle = line.IsSet("seed");
    const std::vector<std::string> positional = line.Positional();
    if (positional.size() != 2) return line.Fail("two players are needed");
    for (int i = 0; i < 2; ++i) {
        o.players[i] = positional[i];
        // KindOf answers PLAYER_STANDARD for a name it does not take as a plug-in file. Only the
        // exact word "standard" may pass with that answer, so a mistyped file name does not
        // quietly become the built-in routine.
        if (o.players[i] != "standard" && KindOf(o.players[i]) == PLAYER_STANDARD)
            return line.Fail(o.players[i] + " is neither \"standard\" nor a .rvs or .btl file");
    }
    // A count other than 0 can only come from the option, so this catches both options when there
    // are no opening lines for them to act on.
    if (o.openings.empty() && (o.openingMoves != 0 || o.shuffle))
        return line.Fail("--opening-moves and --seed choose among --openings lines");
    return -1;
}

// Width of a UTF-8 text in characters, for lining up columns.
std::size_t Width(const std::string& text) {
    // Counts the bytes that start a character, leaving out UTF-8 continuation bytes (binary
    // 10xxxxxx). The three bytes E3 82 B3 of one katakana letter count as 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Stands in for printf's own field width, which counts bytes and would shift the columns after a
// name outside ASCII. A text already wide enough is returned whole, never cut.
std::string Pad(const std::string& text, std::size_t width) {
    const std::size_t w = Width(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

// One player's totals over the whole match, whichever color it had in each game. discs is a sum of
// differences and can be negative.
struct CContestant {
    std::string label;  // "A Rilo"
    std::string path;   // empty for the standard routine
    int wins = 0, draws = 0, losses = 0, discs = 0, illegal = 0;
    CMoveTimes times;
};

// Puts the contestant on a color's player; false when the plug-in cannot be connected.
bool Seat(CPlayer& player, const CContestant& who) {
    // The contestants swap colors between games, so this player may still hold the other one's
    // plug-in; disconnecting leaves it on the standard routine.
    if (who.path.empty()) {
        player.Disconnect();
        return true;
    }
    return player.Connect(who.path);
}

// Keeps sums rather than averages, so the mean in the final table weighs every move equally,
// however long its game was.
void AddTimes(CMoveTimes& total, const CMoveTimes& game) {
    total.moves += game.moves;
    total.totalSeconds += game.totalSeconds;
    total.maxSeconds = std::max(total.maxSeconds, game.maxSeconds);
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return text;
}

// "[8, 1]" out of the illegal-move box, or an empty text.
std::string SquareOfError(const std::string& error) {
    const std::size_t open = error.find('[');
    // When there is no '[', this search starts at npos and finds nothing, so the test below covers
    // both cases.
    const std::size_t close = error.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return {};
    return error.substr(open, close - open + 1);
}

// Works on its own copy, so the port's stored texts keep their line breaks.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

// Checks everything that can fail early (options, openings, output folder, plug-ins) before the
// first game, then plays, prints and adds up game by game. An illegal or unfinished game, or a
// record that cannot be written, does not stop the match; it only shows in the exit status.
int main(int argc, char** argv) {
    // Created before the options are parsed also because the help text asks the application object
    // for the program path it replaces with the tool's name.
    QCoreApplication app(argc, argv);  // plug-ins may keep settings through Qt
    COptions options;
    if (const int status = ParseOptions(argc, argv, options); status >= 0) return status;

    std::vector<COpeningLine> openings;
    std::vector<std::size_t> order;
    if (!options.openings.empty()) {
        COpeningSkips skips;
        if (!ReadOpeningLines(options.openings, static_cast<int>(options.openingMoves), openings,
                              skips)) {
            std::fprintf(stderr, "orvalis-match: %s cannot be read\n", options.openings.c_str());
            return 1;
        }
        // Reports go to stderr, so the results on stdout stay a plain table. The numbers are line
        // numbers in the joseki file.
        const auto report = [&](const std::vector<int>& numbers, const char* why) {
            if (numbers.empty()) return;
            std::fprintf(stderr, "orvalis-match: %s: %zu line%s %s:", options.openings.c_str(),
                         numbers.size(), numbers.size() == 1 ? "" : "s", why);
            for (int n : numbers) std::fprintf(stderr, " %d", n);
            std::fprintf(stderr, "\n");
        };
        report(skips.illegal, "left out, not legal move lists");
        report(skips.finished, "left out, the game is over after them");
        report(skips.repeated, "left out, the same as an earlier line");
        // Without this stop the order would be empty, and the games would run from the standard
        // start although openings were asked for.
        if (openings.empty()) {
            std::fprintf(stderr, "orvalis-match: %s holds no usable line\n",
                         options.openings.c_str());
            return 1;
        }
        // Rounds up, so that an odd last game has an opening too: 5 games need (5 + 1) / 2 = 3
        // pairs.
        order = OpeningOrder(openings.size(), static_cast<std::size_t>(options.games + 1) / 2,
                             options.shuffle, static_cast<unsigned>(options.seed));
    }
    if (!options.kifDir.empty()) {
        std::error_code error;
        // With the error_code form a failure is reported below instead of thrown. A folder that
        // already exists is no error.
        std::filesystem::create_directories(options.kifDir, error);
        if (error) {
            std::fprintf(stderr, "orvalis-match: %s: %s\n", options.kifDir.c_str(),
                         error.message().c_str());
            return 1;
        }
    }

    // Built-in defaults, never the user's stored settings: a match neither depends on them nor
    // changes them. Both players are computers and nothing waits for a person.
    CSettings settings;
    settings.BlackPlayer = settings.WhitePlayer = 1;
    settings.BlackComConnect = settings.WhiteComConnect = 0;
    settings.StartWarn = 0;
    settings.AutoPass = 1;
    settings.AutoPut = 0;
    settings.MultiThread = options.multiThread ? 1 : 0;
    settings.ThinkDelay = 0;
    settings.Rule = static_cast<std::int32_t>(options.rule);
    settings.JosekiFileName.clear();
    settings.FinishSound = 0;

    // Port, settings and evaluator are declared before the controller that is built on them, so
    // they are destroyed after it.
    CHeadlessPort port;
    const orvalis::nimbo::CNimboEvaluator evaluator;
    CGameController controller(port, settings, evaluator);
    controller.Initialise();

    // Each plug-in stays loaded for the whole run, so that seating it on the other color
    // between games runs its initialisation again but does not unload and reload the module
    // and the libraries it pulls in.
    CContestant who[2];
    CPluginLibrary keepLoaded[2];
    for (int i = 0; i < 2; ++i) {
        const std::string name = i == 0 ? "A " : "B ";
        if (options.players[i] == "standard") {
            who[i].label = name + "standard";
            continue;
        }
        who[i].path = options.players[i];
        // A is tried on black and B on white, the seats they have in game 1. Connecting here finds
        // a refused plug-in before any output and makes its name available for the label.
        CPlayer& player = controller.Player(i == 0 ? BLACK : WHITE);
        if (!player.Connect(who[i].path)) {
            std::fprintf(stderr,
                         "orvalis-match: %s cannot be loaded, is not accepted or "
                         "refused its initialisation\n",
                         who[i].path.c_str());
            return 2;
        }
        keepLoaded[i].Load(who[i].path);
        // The path stands in for a plug-in without a name. The A or B in front tells the two apart
        // even when a plug-in plays itself.
        who[i].label = name + (player.Name().empty() ? who[i].path : player.Name());
    }
    // At least 6, the length of the heading "player", the longest one placed over this column.
    const std::size_t labelWidth =
        std::max({Width(who[0].label), Width(who[1].label), std::size_t{6}});

    std::printf("orvalis-match  %s\n", Today().c_str());
    std::printf("machine: %u cores\n", std::thread::hardware_concurrency());
    std::printf("games: %ld, rule %ld (%s), %s thread, openings: %s\n", options.games, options.rule,
                kRuleNames[options.rule], options.multiThread ? "worker" : "single",
                options.openings.empty() ? "none" : options.openings.c_str());
    for (const CContestant& c : who)
        std::printf("%s: %s\n", c.label.c_str(),
                    c.path.empty() ? "built-in standard routine" : c.path.c_str());
    std::printf("\n%s  %s  %s  %-8s  %5s  %s\n", "game", Pad("black", labelWidth).c_str(),
                Pad("white", labelWidth).c_str(), "result", "moves", "opening");

    int illegalGames = 0, unfinishedGames = 0;
    bool writeFailed = false;
    for (long game = 1; game <= options.games; ++game) {
        // A is black in game 1, B in game 2, and so on; both games of a pair share an opening.
        CContestant& black = who[game % 2 == 1 ? 0 : 1];
        CContestant& white = who[game % 2 == 1 ? 1 : 0];
        // Seating is repeated before every game because the colors change. A refusal ends the run
        // at once with status 2 and without the final table.
        if (!Seat(controller.Player(BLACK), black) || !Seat(controller.Player(WHITE), white)) {
            std::fprintf(stderr, "orvalis-match: a plug-in could not be connected again\n");
            return 2;
        }
        // Integer division gives both games of a pair the same entry: games 1 and 2 use order[0],
        // games 3 and 4 use order[1].
        const COpeningLine* opening = order.empty() ? nullptr : &openings[order[(game - 1) / 2]];
        // This is the controller's own record, not a copy: the opening is loaded into it, and the
        // final position is read from it after the game.
        CGameRecord& record = controller.Record();
        if (opening)
            ReadMoveListText(record, opening->moves);
        else
            record.SetStandardStart();
        controller.ResetGame();
        controller.SetFirstColor(BLACK);
        // Cleared last before the start, so nothing shown while seating or resetting counts
        // towards this game. Without it, an error from the previous game would mark this one as
        // failed too.
        port.BeginGame();

        // The result, times and errors are read directly after this call, so it has to return only
        // when the game has ended or stopped, with a worker thread as well.
        controller.StartGame();

        // The colors serve as indexes into the port's arrays. Times are added whatever the
        // outcome, so illegal and unfinished games count in the time columns too.
        AddTimes(black.times, port.m_times[BLACK]);
        AddTimes(white.times, port.m_times[WHITE]);
        const int b = record.Count(BLACK);
        const int w = record.Count(WHITE);
        char result[32];
        std::string note;
        const bool illegal =
            !port.m_errors.empty() && port.m_errors.front().rfind(kIllegalMoveText, 0) == 0;
        if (illegal) {
            // The player that broke the rules forfeits nothing to the other: the game has no
            // result, and the move is counted against the player.
            ++illegalGames;
            // The side still to move is taken as the one that tried the illegal move.
            const int turn = controller.State().m_turn;
            CContestant& offender = turn == BLACK ? black : white;
            ++offender.illegal;
            std::snprintf(result, sizeof result, "illegal");
            note = offender.label + (turn == BLACK ? " (black)" : " (white)") + " played " +
                   SquareOfError(port.m_errors.front()) + ", not a legal move";
            // What the player said with it: a routine that failed says why.
            const std::string& message = port.m_lastMessage[turn == BLACK ? BLACK : WHITE];
            if (!message.empty()) note += ": " + OneLine(message);
        } else if (!port.m_resultShown || !port.m_errors.empty() || !record.IsGameOver()) {
            // A normal end needs all three signs: the result dialog shown, no error box, and a
            // record in which the game is over. If one fails, the game counts here and adds no
            // win, draw, loss or discs.
            ++unfinishedGames;
            std::snprintf(result, sizeof result, "no result");
            note = port.m_errors.empty() ? "the game stopped without its result"
                                         : "error: " + OneLine(port.m_errors.front());
        } else {
            // Judged from the discs on the board alone. With 40 black and 24 white discs the
            // result is "B 40-24", black's total gains 16 and white's loses 16.
            const char winner = b > w ? 'B' : w > b ? 'W' : 'D';
            std::snprintf(result, sizeof result, "%c %d-%d", winner, b, w);
            black.discs += b - w;
            white.discs += w - b;
            if (b == w) {
                ++black.draws;
                ++white.draws;
            } else {
                // The conditional picks the contestant itself, not a copy, so the increment
                // reaches the totals in who.
                ++(b > w ? black : white).wins;
                ++(b > w ? white : black).losses;
            }
        }
        // The record's length includes the opening moves loaded into it, so it can exceed the
        // number of moves the port timed.
        std::printf("%4ld  %s  %s  %-8s  %5d  %s\n", game, Pad(black.label, labelWidth).c_str(),
                    Pad(white.label, labelWidth).c_str(), result, record.Length(),
                    opening ? opening->moves.c_str() : "-");
        if (!note.empty()) std::printf("      %s\n", note.c_str());
        if (!options.quiet && port.m_resultShown)
            std::printf("      %s  %s\n", port.m_resultCaption.c_str(), port.m_resultText.c_str());
        // These boxes are printed even with --quiet, which only drops the result dialog's text.
        for (const std::string& message : port.m_messages)
            std::printf("      message: %s\n", OneLine(message).c_str());
        std::fflush(stdout);  // one line per game as it ends, also into a pipe

        if (!options.kifDir.empty()) {
            char name[32];
            // Pads to at least three digits and grows beyond that: game 7 gives game-007.kif, game
            // 1000 gives game-1000.kif.
            std::snprintf(name, sizeof name, "game-%03ld.kif", game);
            const std::string path = (std::filesystem::path(options.kifDir) / name).string();
            // Illegal and unfinished games are written as well, as far as they got. A failed write
            // is remembered for the exit status while the match goes on.
            if (!WriteRecordFile(record, controller.State().m_firstColor, path)) {
                std::fprintf(stderr, "orvalis-match: %s cannot be written\n", path.c_str());
                writeFailed = true;
            }
        }
    }

    std::printf("\n%s  %5s  %5s  %6s  %6s  %6s  %8s  %8s  %7s\n", Pad("player", labelWidth).c_str(),
                "wins", "draws", "losses", "discs", "moves", "mean ms", "max ms", "illegal");
    for (const CContestant& c : who) {
        // Seconds become milliseconds, so 30 moves in 1.5 seconds give a mean of 50. A player
        // without a timed move shows 0 instead of dividing by zero.
        const double mean = c.times.moves ? 1000 * c.times.totalSeconds / c.times.moves : 0;
        std::printf("%s  %5d  %5d  %6d  %+6d  %6d  %8.3f  %8.0f  %7d\n",
                    Pad(c.label, labelWidth).c_str(), c.wins, c.draws, c.losses, c.discs,
                    c.times.moves, mean, 1000 * c.times.maxSeconds, c.illegal);
    }
    // Each game took exactly one of the three branches above, so the rest ended normally: 10 games
    // with 1 illegal and 2 unfinished leave 7.
    const long finished = options.games - illegalGames - unfinishedGames;
    std::printf(
        "\n%ld of %ld games ended normally, %d stopped by an illegal move, %d without a "
        "result.\n",
        finished, options.games, illegalGames, unfinishedGames);
    std::printf(
        "Wins and discs count the final board (the rule changes only the dialog's text);\n"
        "times per move are the controller's move clock, in whole milliseconds.\n");

    // Called while the port, the settings and the loaded plug-ins still exist.
    controller.Shutdown();
    // Failed games outrank a failed write: when both happened, the status is 3.
    if (illegalGames || unfinishedGames) return 3;
    return writeFailed ? 1 : 0;
}
