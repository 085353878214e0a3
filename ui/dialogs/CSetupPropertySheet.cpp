// The settings sheet: its tabs, OK and キャンセル, and when the pages are filled and read.
#include "ui/dialogs/CSetupPropertySheet.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/CSetupPages.h"

// Runs the settings sheet on its own copy of the settings, which the pages fill from and write
// back to. A page is filled when its tab is first opened; leaving it or pressing OK reads it, and
// a refused number brings the user back to the box at fault. The index of the page being edited is
// kept apart from the tab widget's, because the widget has already switched when the change is
// reported. The caller's settings are replaced only after OK.
CSetupPropertySheet::CSetupPropertySheet(const CSettings& settings, const CSetupContext& context,
                                         QWidget* owner)
    : QDialog(owner), m_values(settings), m_context(context), m_tabs(new QTabWidget) {
    setWindowTitle(QCoreApplication::translate("CSetupPropertySheet", "設定"));
    m_tabs->setObjectName(QStringLiteral("pages"));
    const struct {
        CSetupPropertyPage* page;
        const char* tab;
    } pages[] = {
        {new CStandardPropertyPage, QT_TRANSLATE_NOOP("CSetupPropertySheet", "基本１")},
        {new CStandard2PropertyPage(context), QT_TRANSLATE_NOOP("CSetupPropertySheet", "基本２")},
        {new CSoundPropertyPage(context), QT_TRANSLATE_NOOP("CSetupPropertySheet", "サウンド")},
        {new CCursorPropertyPage, QT_TRANSLATE_NOOP("CSetupPropertySheet", "カーソル")},
        {new CRulePropertyPage, QT_TRANSLATE_NOOP("CSetupPropertySheet", "ルール")},
        {new CColorPropertyPage(context), QT_TRANSLATE_NOOP("CSetupPropertySheet", "カラー")},
        {new CJosekiPropertyPage(context), QT_TRANSLATE_NOOP("CSetupPropertySheet", "研究")},
    };
    // Tabs and m_pages are filled in step, so a tab's index also finds its page. The tab widget
    // owns the pages; m_pages only points to them.
    for (const auto& p : pages) {
        m_tabs->addTab(p.page, QCoreApplication::translate("CSetupPropertySheet", p.tab));
        m_pages.push_back(p.page);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CSetupPropertySheet", "キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupPropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetupPropertySheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
    // As large as the largest page needs, no larger: nothing on a page stretches usefully.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_tabs->setCurrentIndex(0);
    Display(0);
    // Connected last: adding the first tab already changes the current index, and the handler
    // would then read page 0 before it had been filled.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSetupPropertySheet::OnCurrentChanged);
}

void CSetupPropertySheet::Display(int index) {
    CSetupPropertyPage* page = Page(index);
    if (!page->WasShown()) page->ShowValues(m_values);
}

void CSetupPropertySheet::OnCurrentChanged(int index) {
    // Going back to the old tab raises the same signal again; without this the refused page would
    // be read a second time.
    if (m_goingBack) return;
    CNumberCheckFailure failure;
    if (!Page(m_current)->ReadValues(m_values, failure)) {
        // The page that was left comes back before its message is shown.
        m_goingBack = true;
        m_tabs->setCurrentIndex(m_current);
        m_goingBack = false;
        Refuse(failure);
        return;
    }
    // Moves on only after a successful reading. Leaving tab 2 for tab 4 with a bad number keeps
    // this at 2, so the next attempt reads page 2 again.
    m_current = index;
    Display(index);
}

void CSetupPropertySheet::Refuse(const CNumberCheckFailure& failure) {
    m_context.messageBox(this, QMessageBox::Warning, QString::fromUtf8(kMessageBoxCaption),
                         failure.message);
    failure.box->setFocus(Qt::OtherFocusReason);
    failure.box->selectAll();
}

// Reading the current page is enough, since every other page that was shown was read when it was
// left. On a refusal the sheet stays open.
void CSetupPropertySheet::accept() {
    CNumberCheckFailure failure;
    if (!Page(m_current)->ReadValues(m_values, failure)) {
        Refuse(failure);
        return;
    }
    QDialog::accept();
}

bool RunSetupPropertySheet(CSettings& settings, const CSetupContext& context, QWidget* owner) {
    CSetupPropertySheet sheet(settings, context, owner);
    if (sheet.exec() != QDialog::Accepted) return false;
    // Blanks and letter case do not count, so " EN " is English; any other code, the empty one
    // included, falls on the other side.
    const auto english = [](const QString& code) {
        return code.trimmed().compare("en", Qt::CaseInsensitive) == 0;
    };
    // Must be worked out before the assignment below, which overwrites the old language.
    const bool languageChanged = english(sheet.Values().Language) != english(settings.Language);
    settings = sheet.Values();
    // Both languages, since the user may read only the one just chosen.
    if (languageChanged)
        context.messageBox(owner, QMessageBox::Information, QString::fromUtf8(kMessageBoxCaption),
                           QString::fromUtf8(kLanguageChangeText));
    return true;
}
