// The program in English: the main frame, its menus, toolbars, status bar, output window and
// dialogs, and the delivered plug-ins' dialogs show no Japanese text left untranslated. A binary
// of its own, since the English translation stays installed for the rest of the process.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMap>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "controller/CGameScore.h"
#include "model/UiText.h"
#include "players/CPlayer.h"
#include "players/contract/RvsInterface.h"
#include "ui/CBoardWnd.h"
#include "ui/dialogs/CEvalDialog.h"
#include "ui/dialogs/CGameEndDialog.h"
#include "ui/dialogs/CPlayRecordDialog.h"
#include "ui/dialogs/CSearchDirDialog.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/COutputWindow.h"
#include "ui/frame/UiLanguage.h"

namespace {

// Kana, kanji, full-width forms and the CJK punctuation: any of them is Japanese left behind.
bool HasJapanese(const QString& text) {
    static const QRegularExpression cjk(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{ff00}-"
                       "\\x{ffef}]"));
    return cjk.match(text).hasMatch();
}

// Every text a user can see on `root` and its children, each named by where it is.
void CollectTexts(QWidget* root, std::vector<std::pair<QString, QString>>& texts) {
    const auto add = [&texts](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty())
            texts.emplace_back(
                where->metaObject()->className() + QString(" ") + where->objectName() + " " + what,
                text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "tooltip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) add(label, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(group, "title", group->title());
        if (auto* bar = qobject_cast<QToolBar*>(w)) add(bar, "title", bar->windowTitle());
        if (auto* menu = qobject_cast<QMenu*>(w)) add(menu, "title", menu->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) add(tabs, "tab", tabs->tabText(i));
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) add(box, "item", box->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) add(list, "item", list->item(i)->text());
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                add(tree, "header", tree->headerItem()->text(i));
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            add(box, "text", box->text());
            add(box, "informative", box->informativeText());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) add(edit, "text", edit->toPlainText());
        for (QAction* action : w->actions()) {
            add(action, "action", action->text());
            add(action, "action tooltip", action->toolTip());
            add(action, "action prompt", action->statusTip());
        }
    }
}

// The texts of `root` that hold Japanese, one line each.
std::string JapaneseTexts(QWidget* root) {
    std::vector<std::pair<QString, QString>> texts;
    CollectTexts(root, texts);
    QString found;
    for (const auto& [where, text] : texts)
        if (HasJapanese(text)) found += where + ": " + text + "\n";
    return found.toStdString();
}

// The mnemonics that more than one control shown in `root` uses, one line each: Alt and that
// letter could reach only one of them.
std::string DuplicateMnemonics(QWidget* root) {
    QMap<QString, QStringList> users;
    const auto add = [&users](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) users[key.toString()] << text;
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
        if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    }
    std::string found;
    for (auto it = users.begin(); it != users.end(); ++it)
        if (it.value().size() > 1)
            found += (it.key() + ": " + it.value().join(" | ") + "\n").toStdString();
    return found;
}

// The same within one menu.
std::string DuplicateMnemonics(const QMenu* menu) {
    QMap<QString, QStringList> users;
    for (const QAction* action : menu->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty()) users[key.toString()] << action->text();
    }
    std::string found;
    for (auto it = users.begin(); it != users.end(); ++it)
        if (it.value().size() > 1)
            found += (menu->title() + " " + it.key() + ": " + it.value().join(" | ") + "\n")
                         .toStdString();
    return found;
}

// Looks at each modal window as it comes up (for Japanese texts, unless told what to look for),
// then closes it.
class CModalInspector : public QObject {
public:
    explicit CModalInspector(std::function<std::string(QWidget*)> look = nullptr)
        : m_look(std::move(look)) {
        startTimer(30);
    }
    std::string found;
    int seen = 0;

protected:
    void timerEvent(QTimerEvent*) override {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            found += m_look ? m_look(modal) : JapaneseTexts(modal);
            ++seen;
            modal->close();
        }
    }

private:
    std::function<std::string(QWidget*)> m_look;
};

}  // namespace

class EnglishInterface : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(InstallUiLanguage(*qApp, ORVALIS_PROGRAM_DIR, CUiLanguage::English));
    }
    void SetUp() override {
        DeleteAllSettings();
        m_settings.Load(ORVALIS_PROGRAM_DIR);
        m_settings.StartWarn = 0;
        m_settings.AskSaveRecord = 0;
        m_settings.Animate = 0;
        m_settings.Sound = 0;
        m_frame = std::make_unique<CMainFrame>(m_settings, ORVALIS_PROGRAM_DIR);
        m_frame->resize(640, 600);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    void TearDown() override { m_frame->close(); }
    // Runs `command`, closing and checking every modal window it opens; the texts left in
    // Japanese, and how many windows were seen.
    std::string Modals(const std::function<void()>& command, int& seen,
                       std::function<std::string(QWidget*)> look = nullptr) {
        CModalInspector inspector(std::move(look));
        command();
        QTest::qWait(100);
        seen = inspector.seen;
        return inspector.found;
    }
    CSettings m_settings;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(EnglishInterface, MainWindowMenusToolbarsAndStatusBarHaveNoJapanese) {
    EXPECT_EQ(JapaneseTexts(m_frame.get()), "");
    // The menus, the board's context menu and the status bar's menu are made once and kept, or
    // made when opened: each command's action carries its texts either way.
    std::string menus;
    for (QAction* top : m_frame->menuBar()->actions()) {
        if (HasJapanese(top->text())) menus += top->text().toStdString() + "\n";
        if (QMenu* menu = top->menu()) menus += JapaneseTexts(menu);
    }
    EXPECT_EQ(menus, "");
    EXPECT_EQ(m_frame->Action(CommandId::Start)->text(), "&Start\tSpace");
    EXPECT_EQ(m_frame->Action(CommandId::Open)->toolTip(), "Open a record");
}

TEST_F(EnglishInterface, CoreTextsComeThroughTheHook) {
    EXPECT_EQ(UiText("CGameScore", "引き分けです"), "The game is drawn");
    // A text without a translation stays as written.
    EXPECT_EQ(UiText("CGameScore", "no such text"), "no such text");
}

TEST_F(EnglishInterface, OutputWindowAndStatusTextsOfACommandAreEnglish) {
    m_frame->Action(CommandId::ViewOutput)->trigger();
    int seen = 0;
    // The joseki search of the first position marks the book's moves and logs them.
    EXPECT_EQ(Modals([&] { m_frame->Action(CommandId::JosekiSearch)->trigger(); }, seen), "");
    EXPECT_EQ(JapaneseTexts(&m_frame->Output()), "");
    EXPECT_TRUE(m_frame->Output().Text().contains("Joseki search>"))
        << m_frame->Output().Text().toStdString();
    EXPECT_EQ(JapaneseTexts(m_frame.get()), "");
}

TEST_F(EnglishInterface, DialogsOfTheProgramHaveNoJapanese) {
    const struct {
        const char* name;
        CommandId id;
    } commands[] = {
        {"settings sheet", CommandId::Settings},
        {"players", CommandId::PlayerSettings},
        {"new game against the computer", CommandId::NewGameDialog},
        {"open", CommandId::Open},
        {"save", CommandId::Save},
        {"about", CommandId::About},
        {"evaluation values", CommandId::EvaluationValues},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        int seen = 0;
        EXPECT_EQ(Modals([&] { m_frame->Action(c.id)->trigger(); }, seen), "");
        EXPECT_GE(seen, 1);
    }
    // The dialogs a command opens only later in a game.
    const CGameScore score = ScoreGame(40, 24, RULE_JAPANESE);
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        {"replay",
         [&] {
             int start = 0, interval = 500;
             RunPlayRecordDialog(start, interval, m_frame.get());
         }},
        {"game end", [&] { RunGameEndDialog(score.caption, score.text, m_frame.get()); }},
        {"search directories", [&] { CSearchDirDialog(m_frame.get()).exec(); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        int seen = 0;
        EXPECT_EQ(Modals(d.open, seen), "");
        EXPECT_GE(seen, 1);
    }
}

TEST_F(EnglishInterface, PluginDialogsHaveNoJapanese) {
    const auto window = static_cast<OrvalisWindow>(static_cast<QWidget*>(m_frame.get()));
    // The routines' settings dialogs.
    for (const char* name : {"Nimbo.rvs", "Pelko.rvs", "Bridge.rvs"}) {
        SCOPED_TRACE(name);
        CPlayer player(window);
        int seen = 0;
        EXPECT_EQ(Modals([&] { player.Setup(std::string(ORVALIS_PROGRAM_DIR "/") + name); }, seen),
                  "");
        EXPECT_GE(seen, 1);
    }
    // The think libraries' about boxes.
    for (const char* name : {"Rilo.btl", "Pipa.btl"}) {
        SCOPED_TRACE(name);
        QLibrary library(QStringLiteral(ORVALIS_PROGRAM_DIR "/") + name);
        using AboutProc = int (*)(OrvalisWindow);
        const auto about = reinterpret_cast<AboutProc>(library.resolve("btl_about"));
        ASSERT_NE(about, nullptr);
        int seen = 0;
        EXPECT_EQ(Modals([&] { about(window); }, seen), "");
        EXPECT_GE(seen, 1);
    }
}

// A label's mnemonic is a letter of its English words (never the Japanese "(&O)" after them), and
// no two controls of a page, dialog or menu share one.
TEST_F(EnglishInterface, MnemonicsAreLettersOfTheWordsAndDistinct) {
    static const QRegularExpression bracketed("\\(&?[A-Za-z]\\)");
    std::string bracketedLabels;
    std::vector<std::pair<QString, QString>> texts;
    CollectTexts(m_frame.get(), texts);
    for (const auto& [where, text] : texts)
        if (bracketed.match(text).hasMatch()) bracketedLabels += (where + ": " + text + "\n").toStdString();
    std::string menus;
    for (QAction* top : m_frame->menuBar()->actions())
        if (QMenu* menu = top->menu()) {
            menus += DuplicateMnemonics(menu);
            for (QAction* item : menu->actions())
                if (bracketed.match(item->text()).hasMatch())
                    bracketedLabels += item->text().toStdString() + "\n";
        }
    menus += DuplicateMnemonics(m_frame->BoardContextMenu());
    for (QAction* item : m_frame->BoardContextMenu()->actions())
        if (bracketed.match(item->text()).hasMatch())
            bracketedLabels += item->text().toStdString() + "\n";
    EXPECT_EQ(menus, "");
    // Every page of the settings sheet, each shown in turn.
    const auto pages = [&bracketedLabels](QWidget* modal) {
        std::string found;
        QTabWidget* tabs = modal->findChild<QTabWidget*>();
        if (!tabs) return std::string("no tabs\n");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            found += DuplicateMnemonics(tabs->currentWidget());
            std::vector<std::pair<QString, QString>> shown;
            CollectTexts(tabs->currentWidget(), shown);
            for (const auto& [where, text] : shown)
                if (bracketed.match(text).hasMatch())
                    bracketedLabels += (where + ": " + text + "\n").toStdString();
        }
        return found;
    };
    int seen = 0;
    EXPECT_EQ(Modals([&] { m_frame->Action(CommandId::Settings)->trigger(); }, seen, pages), "");
    EXPECT_EQ(seen, 1);
    // Nimbo's settings dialog.
    const auto dialog = [&bracketedLabels](QWidget* modal) {
        std::vector<std::pair<QString, QString>> shown;
        CollectTexts(modal, shown);
        for (const auto& [where, text] : shown)
            if (bracketed.match(text).hasMatch())
                bracketedLabels += (where + ": " + text + "\n").toStdString();
        return DuplicateMnemonics(modal);
    };
    CPlayer player(static_cast<OrvalisWindow>(static_cast<QWidget*>(m_frame.get())));
    EXPECT_EQ(Modals([&] { player.Setup(ORVALIS_PROGRAM_DIR "/Nimbo.rvs"); }, seen, dialog), "");
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(bracketedLabels, "");
}

// The keys shown in the menus: 1 move back and forward name their keys, and the board's menu
// spells them as the menu bar does.
TEST_F(EnglishInterface, ShortcutTextsNameTheKeysAsTheMenuBarDoes) {
    EXPECT_EQ(m_frame->Action(CommandId::Back)->text(), "&Back one move\tPage Up");
    EXPECT_EQ(m_frame->Action(CommandId::Forward)->text(), "Forward o&ne move\tPage Down");
    const auto keyOf = [](const QString& text) { return text.section('\t', 1); };
    int checked = 0;
    for (QAction* item : m_frame->BoardContextMenu()->actions()) {
        if (item->isSeparator()) continue;
        const auto id = static_cast<CommandId>(item->data().toInt());
        SCOPED_TRACE(item->text().toStdString());
        QAction* command = m_frame->Action(id);
        if (id == CommandId::Settings) {
            // F10 here, Ctrl+K in the menu bar: both open it.
            EXPECT_EQ(keyOf(item->text()), "F10");
            EXPECT_TRUE(command->shortcuts().contains(QKeySequence(Qt::Key_F10)));
        } else {
            EXPECT_EQ(keyOf(item->text()), keyOf(command->text()));
        }
        ++checked;
    }
    EXPECT_EQ(checked, 8);
    EXPECT_EQ(m_frame->BoardContextMenu()->actions()[3]->text(), "&Initial board\tDelete");
}

// The evaluation list's columns are as wide as their headings: "Square" is not cut to "Squar".
TEST_F(EnglishInterface, EvaluationListHeadingsAreWhole) {
    CEvalDialog dialog({10, 80, 51}, {125, -9999, 0}, m_frame.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("evaluationList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(0), "Square");
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column));
    }
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
}

// At the main window's default width the first status pane shows every command's prompt whole,
// and the commands' own status texts of fixed length.
TEST_F(EnglishInterface, PromptsFitTheFirstPaneAtTheDefaultWidth) {
    m_frame->resize(kDefaultWindowWidth, kDefaultWindowHeight);
    QApplication::processEvents();
    ASSERT_EQ(m_frame->width(), kDefaultWindowWidth);
    std::string cut;
    const auto shownWhole = [this](const QString& text) {
        for (const QLabel* label : m_frame->statusBar()->findChildren<QLabel*>())
            if (label->text() == text && label->isVisible()) return true;
        return false;
    };
    // The texts that follow a player's name are tried with a delivered routine's name, which
    // the Japanese texts leave room for.
    struct CStatusCase {
        const char* context;
        const char* text;
        const char* name = "";
    };
    for (const auto& [context, text, name] : std::initializer_list<CStatusCase>{
             {"CPlaybackCommands", "棋譜の再生を終了しました"},
             {"CPlaybackCommands", "棋譜を再生中です..."},
             {"CStudyCommands", "完全先読みを終了しました"},
             {"CStudyCommands", "終盤解析を終了しました"},
             {"CStudyCommands", "評価値算出を終了しました"},
             {"CStudyCommands", "評価値算出中..."},
             {"CStudyCommands", " が最善手を探索しています", "Nimbo"},
             {"CGameController", " が思考中です", "Nimbo"},
             {"CStudyViewCommands", "悪手の検出を中断しました"},
             {"CStudyViewCommands", "悪手の検出を終了しました"},
         }) {
        const QString status = QString::fromStdString(name + UiText(context, text));
        ASSERT_FALSE(HasJapanese(status)) << text;
        m_frame->Board().SetStatusText(status.toStdString());
        if (!shownWhole(status)) cut += status.toStdString() + "\n";
    }
    m_frame->Board().SetStatusText("");
    for (QAction* action : m_frame->actions()) {
        const QString prompt = action->statusTip();
        if (prompt.isEmpty()) continue;
        QStatusTipEvent tip(prompt);
        QApplication::sendEvent(m_frame.get(), &tip);
        if (!shownWhole(prompt)) cut += prompt.toStdString() + "\n";
    }
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(m_frame.get(), &none);
    EXPECT_EQ(cut, "");
}

// Each text a routine's thinking strip is given, noted from the strip's edit once it exists.
struct CStripTexts : QObject {
    std::vector<QString> texts;
    QLineEdit* connected = nullptr;
    bool eventFilter(QObject* object, QEvent*) override {
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (edit != nullptr && edit != connected && object->objectName() == "1002") {
            connected = edit;
            QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
                if (!text.isEmpty()) texts.push_back(text);
            });
        }
        return false;
    }
};

TEST_F(EnglishInterface, ThinkingStripsOfTheRoutinesAreEnglish) {
    const auto window = static_cast<OrvalisWindow>(static_cast<QWidget*>(m_frame.get()));
    // Far from the end, so that both search from the root and say so.
    const char* position = "*|---------------------------0*------*0---------------------------";
    for (const char* name : {"Nimbo", "Pelko"}) {
        SCOPED_TRACE(name);
        {
            QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
            store.setValue(QString(name) + "/ShowProgress", 1);
            store.setValue(QString(name) + "/UseJoseki", 0);
        }
        QLibrary library(QStringLiteral(ORVALIS_PROGRAM_DIR "/") + name + ".rvs");
        const auto init = reinterpret_cast<RvsInitProc>(library.resolve("RvsInit"));
        const auto think = reinterpret_cast<RvsThinkProc>(library.resolve("RvsThink"));
        const auto finish = reinterpret_cast<RvsFinishProc>(library.resolve("RvsFinish"));
        // RvsInit and RvsFinish are optional (Pelko has neither).
        ASSERT_NE(think, nullptr);
        if (init) {
            ASSERT_EQ(init(window), 1);
        }
        CStripTexts seen;
        qApp->installEventFilter(&seen);
        // On a worker thread, as with MultiThread on, so that the strip is painted meanwhile.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            think(window, position);
            done = true;
        });
        while (!done) QCoreApplication::processEvents();
        worker.join();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&seen);
        if (finish) finish(window);
        ASSERT_FALSE(seen.texts.empty());
        for (const QString& text : seen.texts)
            EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
}

TEST_F(EnglishInterface, HelpOpensTheEnglishPages) {
    m_frame->Action(CommandId::Help)->trigger();
    auto* help = m_frame->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().fileName(), "index.html");
    EXPECT_EQ(browser->documentTitle(), "Orvalis Help");
    EXPECT_EQ(JapaneseTexts(help), "");
    // Each page the contents link to is there in English too.
    for (const char* page : {"playing.html", "records.html", "board.html", "players.html",
                             "study-view.html", "settings.html", "keys.html", "using-help.html"}) {
        SCOPED_TRACE(page);
        browser->setSource(QUrl(QString::fromLatin1(page)));
        EXPECT_EQ(browser->source().fileName(), page);
        EXPECT_FALSE(HasJapanese(browser->documentTitle()));
        EXPECT_TRUE(browser->toPlainText().contains("Back to the contents"));
    }
}

TEST(UiLanguageOption, TakesTheLanguageOutOfTheArguments) {
    const struct {
        QStringList args;
        bool found;
        CUiLanguage language;
        QStringList left;
    } cases[] = {
        {{"--lang", "en"}, true, CUiLanguage::English, {}},
        {{"--lang", "ja", "game.kif"}, true, CUiLanguage::Japanese, {"game.kif"}},
        {{"game.kif", "--lang=EN"}, true, CUiLanguage::English, {"game.kif"}},
        {{"--lang", "fr"}, true, CUiLanguage::Japanese, {}},
        {{"my", "game.kif"}, false, CUiLanguage::English, {"my", "game.kif"}},
        // A trailing option without its value is a file name like any other word.
        {{"--lang"}, false, CUiLanguage::English, {"--lang"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = c.args;
        CUiLanguage language = CUiLanguage::English;
        EXPECT_EQ(TakeLanguageOption(args, language), c.found);
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(args, c.left);
    }
    EXPECT_EQ(UiLanguageOf(" en "), CUiLanguage::English);
    EXPECT_EQ(UiLanguageOf(""), CUiLanguage::Japanese);
    EXPECT_EQ(UiLanguageCode(CUiLanguage::English), "en");
    EXPECT_EQ(UiLanguageCode(CUiLanguage::Japanese), "");
}

// Every text of the translation file has its English, and the English holds no Japanese: a text
// added to the program without its translation shows here.
TEST(EnglishTranslationFile, EveryTextIsTranslated) {
    QFile file(ORVALIS_SOURCE_DIR "/resources/translations/orvalis_en.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(ts.contains("type=\"unfinished\"")) << "untranslated texts in orvalis_en.ts";
    QString japanese;
    static const QRegularExpression translation("<translation>([^<]*)</translation>");
    for (auto it = translation.globalMatch(ts); it.hasNext();) {
        const QString text = it.next().captured(1);
        if (HasJapanese(text)) japanese += text + "\n";
    }
    EXPECT_EQ(japanese, "");
}

// The English keeps none of the Japanese ways of writing labels: a mnemonic letter in brackets
// after the words ("(&O)", "(J)"), or "Ctrl-" for the menu bar's "Ctrl+".
TEST(EnglishTranslationFile, LabelsAreWrittenTheEnglishWay) {
    QFile file(ORVALIS_SOURCE_DIR "/resources/translations/orvalis_en.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression japaneseForm("\\(&?[A-Za-z]\\)|Ctrl-");
    QXmlStreamReader xml(&file);
    QString found;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != QStringLiteral("translation")) continue;
        const QString translation = xml.readElementText();
        if (japaneseForm.match(translation).hasMatch()) found += translation + "\n";
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(found.toStdString(), "");
}

// A translated pattern is handed to snprintf or QString::arg: its conversions must be those of
// the Japanese, in the same order, or the formatting reads arguments that are not there.
TEST(EnglishTranslationFile, PatternsKeepTheirConversions) {
    QFile file(ORVALIS_SOURCE_DIR "/resources/translations/orvalis_en.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression conversion("%[-+#0]*[0-9]*(?:\\.[0-9]+)?[a-zA-Z]|%[1-9]");
    const auto conversions = [](const QString& text) {
        QStringList found;
        for (auto it = conversion.globalMatch(text); it.hasNext();) found << it.next().captured();
        return found;
    };
    QXmlStreamReader xml(&file);
    QString source;
    int checked = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            const QString translation = xml.readElementText();
            EXPECT_EQ(conversions(translation), conversions(source))
                << source.toStdString() << " -> " << translation.toStdString();
            ++checked;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(checked, 300);
}
