// The settings sheet's pages: their controls, in the order each page shows them, and the
// actions of their buttons.
#include "ui/dialogs/CSetupPages.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "encoding/Cp932.h"

namespace {

// An indented block under the control it belongs to.
QVBoxLayout* Indented(QBoxLayout* layout) {
    // The block is appended to the layout at once, so the moment of the call decides its place on
    // the page. Call this after adding the control the block belongs to.
    auto* block = new QVBoxLayout;
    block->setContentsMargins(20, 0, 0, 0);
    layout->addLayout(block);
    return block;
}

// Buttons of a page never take Enter from OK.
QPushButton* PageButton(const QString& text, const QString& name) {
    // The name is set for looking the button up; callers build it from the setting's name and a
    // suffix. Inside a dialog a push button is auto-default unless told otherwise, and would then
    // answer Enter while it has the focus.
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Qt stores its custom colours for every Qt program of the user whenever a colour dialog
// that was given custom colours closes. The program's table is not to be saved, so what Qt had
// stored before the dialog is put back afterwards.
class CQtStoredCustomColors {
public:
    // The snapshot is taken on construction, so the object has to exist before the colour dialog
    // closes. A key that is not stored leaves its entry empty.
    CQtStoredCustomColors() {
        const QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
        for (int i = 0; i < 16; ++i)
            if (store.contains(Key(i))) m_values[static_cast<std::size_t>(i)] = store.value(Key(i));
    }
    // A key that was absent at the snapshot is removed rather than skipped; otherwise a colour
    // written by the dialog would stay in the store.
    void Restore() const {
        QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
        for (int i = 0; i < 16; ++i) {
            const std::optional<QVariant>& value = m_values[static_cast<std::size_t>(i)];
            if (value)
                store.setValue(Key(i), *value);
            else
                store.remove(Key(i));
        }
    }

private:
    static QString Key(int i) { return QStringLiteral("Qt/customColors/") + QString::number(i); }
    // The optional keeps "not stored" apart from a stored value that happens to be empty.
    std::array<std::optional<QVariant>, 16> m_values;
};

}  // namespace

CStandardPropertyPage::CStandardPropertyPage()
    : CSetupPropertyPage("standard.svg",
                         QCoreApplication::translate("CSetupPages", "基本的な設定を行います。")) {
    QVBoxLayout* body = Body();
    // The order of this list is the order on the page. Animate must stay last, because the
    // indented block added next has to sit directly under it.
    for (std::int32_t CSettings::*member :
         {&CSettings::MultiThread, &CSettings::RememberWindowSize, &CSettings::KeyCursor,
          &CSettings::AutoPass, &CSettings::AutoPut, &CSettings::ShowState, &CSettings::ShowPosStr,
          &CSettings::Animate})
        AddCheck(body, member);
    // The delay and the way discs turn belong to the animation.
    QVBoxLayout* animation = Indented(body);
    AddNumber(animation, &CSettings::AnimateDelay);
    AddCheck(animation, &CSettings::LikeBoobyAnimate);
}

CStandard2PropertyPage::CStandard2PropertyPage(const CSetupContext& context)
    : CSetupPropertyPage("standard2.svg",
                         QCoreApplication::translate("CSetupPages", "基本的な設定を行います。")) {
    QVBoxLayout* body = Body();
    for (std::int32_t CSettings::*member :
         {&CSettings::OldToolBar, &CSettings::ShowSystemTray, &CSettings::StartWarn,
          &CSettings::ShowNextPos, &CSettings::ShowLastMove, &CSettings::ShowLegalMoves})
        AddCheck(body, member);
    AddCheck(body, &CSettings::AskSaveRecord);

    auto* delay = new QHBoxLayout;
    delay->addWidget(new QLabel(QCoreApplication::translate("CSetupPages", "１手あたり")));
    AddNumber(delay, &CSettings::ThinkDelay);
    body->addLayout(delay);

    auto* status = new QGroupBox(SettingLabel(FieldOf(&CSettings::ShowStatusSpace)));
    auto* statusRow = new QHBoxLayout(status);
    statusRow->addWidget(new CSheetIcon("statusbar.svg", 32), 0, Qt::AlignTop);
    statusRow->addSpacing(8);
    auto* radios = new QVBoxLayout;
    AddRadios(radios, &CSettings::ShowStatusSpace,
              {QT_TRANSLATE_NOOP("CSetupPages", "ボードの空きの数(&N)"),
               QT_TRANSLATE_NOOP("CSetupPages", "手数(&O)")},
              true);
    statusRow->addLayout(radios, 1);
    body->addSpacing(6);
    body->addWidget(status);

    // The language counts from the next start; the sheet says so when it changes.
    auto* languageRow = new QHBoxLayout;
    auto* languageLabel = new QLabel(SettingLabel(FieldOf(&CSettings::Language)));
    auto* language = new QComboBox;
    language->setObjectName(QStringLiteral("Language"));
    // Each entry carries the text to be stored as its data: empty for Japanese, "en" for English.
    // The binding below relies on their positions, 0 and 1.
    language->addItem(QCoreApplication::translate("CSetupPages", "日本語"), QString());
    language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    languageLabel->setBuddy(language);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language);
    languageRow->addStretch(1);
    body->addSpacing(6);
    body->addLayout(languageRow);
    // The box shows the language the program shows (which the command line may have chosen
    // for this run only); the stored choice changes only when the user chooses in the box.
    const auto english = [](const QString& code) {
        // Ignores case and surrounding spaces, so " EN " is English. Any other text, the empty one
        // included, counts as Japanese.
        return code.trimmed().compare("en", Qt::CaseInsensitive) == 0;
    };
    // Both lambdas given to Bind and the signal handler need this state after the constructor has
    // returned, so it is shared on the heap instead of being captured by reference. `shown` is the
    // index last put into the box, `chosen` whether the user has picked a language.
    auto shown = std::make_shared<int>(0);
    auto chosen = std::make_shared<bool>(false);
    // The activated signal comes from the user only, not from setCurrentIndex, so filling the box
    // does not count as a choice. It also fires when the entry already shown is picked again,
    // which makes confirming the running language a real choice.
    connect(language, &QComboBox::activated, this, [chosen] { *chosen = true; });
    Bind(
        [=, running = context.runningLanguage](const CSettings& values) {
            *shown = english(!*chosen && running ? *running : values.Language) ? 1 : 0;
            language->setCurrentIndex(*shown);
        },
        [=](CSettings& values) {
            // The index comparison also catches a change that did not come through the activated
            // signal. Setting `chosen` then makes the next fill follow the values instead of the
            // running language.
            if (*chosen || language->currentIndex() != *shown) {
                *chosen = true;
                values.Language = language->currentData().toString();
            } else {
                // Without a choice the language itself is kept and only its spelling is unified:
                // "EN" becomes "en", and anything not English becomes the empty text.
                values.Language = english(values.Language) ? QStringLiteral("en") : QString();
            }
        });
    body->addSpacing(6);
    AddNumber(body, &CSettings::StudyThreads);
}

CSoundPropertyPage::CSoundPropertyPage(const CSetupContext& context)
    : CSetupPropertyPage("sound.svg", QCoreApplication::translate(
                                          "CSetupPages", "サウンドに関する設定を行います。")),
      m_context(context) {
    QVBoxLayout* body = Body();
    AddCheck(body, &CSettings::Sound);
    AddCheck(body, &CSettings::AnimateEffect);
    AddCheck(body, &CSettings::UseSoundFile);
    AddFileRow(&CSettings::SoundFileName, QT_TRANSLATE_NOOP("CSetupPages", "参照(&R)..."));
    body->addSpacing(6);
    AddCheck(body, &CSettings::FinishSound);
    AddFileRow(&CSettings::FinishSoundFile, QT_TRANSLATE_NOOP("CSetupPages", "参照(&B)..."));
}

void CSoundPropertyPage::AddFileRow(QString CSettings::*member, const char* browseText) {
    // The setting's own name is the stem of both button names, so the two file rows of the page
    // stay distinguishable.
    const QString name = QString::fromLatin1(FieldOf(member).name);
    auto* row = new QHBoxLayout;
    QLineEdit* box = AddText(row, member);
    // The text arrives untranslated; QT_TRANSLATE_NOOP at the call only marks it for the
    // translation tools, and the lookup happens here. Each row passes its own text so that their
    // Alt keys, R and B, differ.
    QPushButton* browse =
        PageButton(QCoreApplication::translate("CSetupPages", browseText), name + "Browse");
    QPushButton* play = PageButton(QStringLiteral(">>"), name + "Play");
    row->addWidget(browse);
    row->addWidget(play);
    Indented(Body())->addLayout(row);
    connect(browse, &QPushButton::clicked, this, [this, box] {
        QString path;
        // When no file is chosen the box keeps its text. A chosen one only goes into the box here,
        // not into the settings.
        if (AskOpenFile(m_context.owner, *m_context.folders, CFileKind::Sound, path))
            box->setText(path);
    });
    connect(play, &QPushButton::clicked, this, [this, box] {
        // Plays what the box holds at the moment of the click, so a typed or newly picked name can
        // be heard before it is stored. Without a play function in the context the button does
        // nothing.
        if (m_context.playSound) m_context.playSound(box->text());
    });
}

CCursorPropertyPage::CCursorPropertyPage()
    : CSetupPropertyPage("cursor.svg",
                         QCoreApplication::translate("CSetupPages", "カーソルの設定を行います。")) {
    AddRadios(Body(), &CSettings::CursorType,
              {QT_TRANSLATE_NOOP("CSetupPages", "標準(&D)"),
               QT_TRANSLATE_NOOP("CSetupPages", "旧バージョン(&O)")});
}

CRulePropertyPage::CRulePropertyPage()
    : CSetupPropertyPage("rule.svg",
                         QCoreApplication::translate("CSetupPages", "ルールの設定を行います。")) {
    AddRadios(Body(), &CSettings::Rule,
              {QT_TRANSLATE_NOOP("CSetupPages", "日本方式(J)"),
               QT_TRANSLATE_NOOP("CSetupPages", "アメリカ方式(&A)"),
               QT_TRANSLATE_NOOP("CSetupPages", "IOS方式(&I)")});
}

CColorSwatch::CColorSwatch() {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(48, 22);
    // The height is fixed while the width may grow, so the stretched grid columns widen the swatch
    // without making it taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The swatch is the page's working copy of a colour: filling the page and Choose both write it,
// and the binding reads it back. update() schedules the repaint instead of painting at once.
void CColorSwatch::SetColor(const QColor& color) {
    m_color = color;
    update();
}

void CColorSwatch::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before the base class opens its own, since a widget
        // can have only one active painter at a time. contentsRect() leaves out the frame, which
        // QFrame then draws around the colour.
        QPainter painter(this);
        painter.fillRect(contentsRect(), m_color);
    }
    QFrame::paintEvent(event);
}

CColorPropertyPage::CColorPropertyPage(const CSetupContext& context)
    : CSetupPropertyPage("color.svg",
                         QCoreApplication::translate("CSetupPages", "色の設定を行います。")),
      m_context(context) {
    // The position in this table is also the index into m_swatches and the argument of Choose. The
    // loop bound of 8 and the four-row arithmetic below must change with it when an entry is
    // added.
    static const struct {
        std::int32_t CSettings::*member;
        const char* button;
    } colors[] = {
        {&CSettings::FirstColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&F)")},
        {&CSettings::AfterColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&W)")},
        {&CSettings::BoardColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&B)")},
        {&CSettings::OtherColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&O)")},
        {&CSettings::LineColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&I)")},
        {&CSettings::LastColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&L)")},
        {&CSettings::KeyCursorColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&K)")},
        {&CSettings::PosStrColor, QT_TRANSLATE_NOOP("CSetupPages", "設定(&Z)")},
    };
    // Two columns of four, read down the left column first.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    // Each colour takes three columns: label, swatch, button. The left group uses 0 to 2 and the
    // right group 4 to 6, with column 3 as an empty gap.
    grid->setColumnMinimumWidth(3, 24);
    for (int i = 0; i < 8; ++i) {
        const CSettingField& field = FieldOf(colors[i].member);
        const QString name = QString::fromLatin1(field.name);
        auto* swatch = new CColorSwatch;
        swatch->setObjectName(name + "Swatch");
        QPushButton* button = PageButton(
            QCoreApplication::translate("CSetupPages", colors[i].button), name + "Button");
        // Integer division comes first, so the column is 0 or 4. Entry 5 goes to row 1, column 5 /
        // 4 * 4 = 4.
        const int row = i % 4, column = i / 4 * 4;
        grid->addWidget(new QLabel(SettingLabel(field)), row, column);
        grid->addWidget(swatch, row, column + 1);
        grid->addWidget(button, row, column + 2);
        m_swatches[static_cast<std::size_t>(i)] = swatch;
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(i); });
        std::int32_t CSettings::*member = colors[i].member;
        // The first function loads the swatch from the settings, the second writes it back. A
        // colour picked in between lives only in the swatch.
        Bind([swatch,
              member](const CSettings& values) { swatch->SetColor(ColorOfValue(values.*member)); },
             [swatch, member](CSettings& values) {
                 values.*member = ValueOfColor(swatch->Color());
             });
    }
    // Columns 1 and 5 hold the swatches, so these share any extra width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    Body()->addLayout(grid);
}

// Qt numbers the cells of its custom-colour grid (two rows of eight) down the columns; the table
// numbers them along the rows, as the colour chooser of Windows shows them, so that its first
// colours make the top row.
int QtCustomIndex(int index) {
    // Maps 0 to 15 onto 0 to 15 without repeats: 0, 1, 2 become 0, 2, 4 in the top row, and 8, 9
    // become 1, 3 in the second. The same mapping serves for loading and reading back, so each
    // colour returns to its own place.
    return index % 8 * 2 + index / 8;
}

void CColorPropertyPage::Choose(int index) {
    CColorSwatch* swatch = m_swatches[static_cast<std::size_t>(index)];
    // Qt keeps one set of custom colours for all its colour dialogs; the program's table is
    // handed to it for this dialog and takes back whatever the user added.
    std::array<QRgb, 16>& custom = m_context.customColors->colors;
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(QtCustomIndex(i), custom[static_cast<std::size_t>(i)]);
    // Taken before the dialog exists, because afterwards the store may already hold the program's
    // colours.
    const CQtStoredCustomColors stored;
    QColor selected;
    {
        // The block destroys the dialog before Restore runs, so whatever it saves on its way out
        // is overwritten by the old values and not the other way round.
        QColorDialog dialog(swatch->Color(), this);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() == QDialog::Accepted) selected = dialog.selectedColor();
    }
    stored.Restore();
    // Runs after a cancel as well, so custom colours added in the dialog are kept even when no
    // colour was taken. Restore changed only the stored copy; these values come from the set
    // QColorDialog holds in memory.
    for (int i = 0; i < 16; ++i)
        custom[static_cast<std::size_t>(i)] = QColorDialog::customColor(QtCustomIndex(i)).rgb();
    // A QColor starts out invalid and is assigned only on OK, so a cancel leaves the swatch as it
    // was.
    if (selected.isValid()) swatch->SetColor(selected);
}

CJosekiPropertyPage::CJosekiPropertyPage(const CSetupContext& context)
    : CSetupPropertyPage(
          "study.svg", QCoreApplication::translate("CSetupPages", "研究に関する設定を行います。")),
      m_context(context),
      m_routines(new QComboBox) {
    QVBoxLayout* body = Body();
    auto* fileLabel = new QLabel(SettingLabel(FieldOf(&CSettings::JosekiFileName)));
    body->addWidget(fileLabel);
    auto* row = new QHBoxLayout;
    QLineEdit* file = AddText(row, &CSettings::JosekiFileName);
    fileLabel->setBuddy(file);
    QPushButton* browse = PageButton(QCoreApplication::translate("CSetupPages", "参照(&R)..."),
                                     "JosekiFileNameBrowse");
    row->addWidget(browse);
    body->addLayout(row);
    connect(browse, &QPushButton::clicked, this, [this, file] {
        QString path;
        if (AskOpenFile(m_context.owner, *m_context.folders, CFileKind::Joseki, path))
            file->setText(path);
    });

    body->addSpacing(10);
    auto* routineLabel = new QLabel(SettingLabel(FieldOf(&CSettings::BestFileName)));
    m_routines->setObjectName(QString::fromLatin1(FieldOf(&CSettings::BestFileName).name));
    // A long routine name widens the list when it opens, not the page.
    m_routines->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this policy the width follows the 30 characters given here, whatever the length of the
    // entries.
    m_routines->setMinimumContentsLength(30);
    routineLabel->setBuddy(m_routines);
    body->addWidget(routineLabel);
    body->addWidget(m_routines);
    // Every load of the page scans the plug-ins again. The read-back uses the m_catalog of that
    // scan, so the box and the catalog must be refilled together.
    Bind([this](const CSettings& values) { FillRoutines(values.BestFileName); },
         [this](CSettings& values) {
             // The entry's position is one more than its catalog index: position 3 is paths[2].
             // Position 0 and -1, which Qt gives when nothing is current, both store an empty
             // name.
             const int index = m_routines->currentIndex();
             // Entry 0 is "(なし)": no routine.
             values.BestFileName =
                 index >= 1 && static_cast<std::size_t>(index) <= m_catalog.paths.size()
                     ? QString::fromStdString(m_catalog.paths[static_cast<std::size_t>(index - 1)])
                     : QString();
         });
}

void CJosekiPropertyPage::FillRoutines(const QString& bestFileName) {
    ScanPlugins(m_catalog, m_context.programDir);
    m_routines->clear();
    m_routines->addItem(QCoreApplication::translate("CSetupPages", "(なし)"));
    // Stays 0 when no path matches, so a saved routine that the scan did not find shows as "(なし)"
    // and is read back as an empty name.
    int selected = 0;
    for (std::size_t i = 0; i < m_catalog.paths.size(); ++i) {
        // Names and paths are parallel lists, so names[i] has to exist for each path. The name is
        // converted from code page 932 for display, while the path is taken as UTF-8 without that
        // conversion.
        m_routines->addItem(QString::fromStdString(Cp932ToUtf8(m_catalog.names[i])));
        // The last equal one, should two paths differ only in case.
        if (QString::fromStdString(m_catalog.paths[i]).compare(bestFileName, Qt::CaseInsensitive) ==
            0)
            selected = static_cast<int>(i) + 1;
    }
    // Set after all entries are in, since an index beyond the present count would not select the
    // intended entry.
    m_routines->setCurrentIndex(selected);
}
