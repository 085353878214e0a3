// The settings sheet: its tabs, OK and キャンセル, and when the pages are filled and read.
#include "ui/dialogs/CSetupPropertySheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/CSetupPages.h"

CSetupPropertySheet::CSetupPropertySheet(const CSettings& settings, const CSetupContext& context,
                                         QWidget* owner)
    : QDialog(owner), m_values(settings), m_context(context), m_tabs(new QTabWidget) {
    setWindowTitle(QStringLiteral("設定"));
    m_tabs->setObjectName(QStringLiteral("pages"));
    const struct {
        CSetupPropertyPage* page;
        const char* tab;
    } pages[] = {
        {new CStandardPropertyPage, "基本１"},
        {new CStandard2PropertyPage, "基本２"},
        {new CSoundPropertyPage(context), "サウンド"},
        {new CCursorPropertyPage, "カーソル"},
        {new CRulePropertyPage, "ルール"},
        {new CColorPropertyPage(context), "カラー"},
        {new CJosekiPropertyPage(context), "研究"},
    };
    for (const auto& p : pages) {
        m_tabs->addTab(p.page, QString::fromUtf8(p.tab));
        m_pages.push_back(p.page);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupPropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetupPropertySheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
    // As large as the largest page needs, no larger: nothing on a page stretches usefully.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_tabs->setCurrentIndex(0);
    Display(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSetupPropertySheet::OnCurrentChanged);
}

void CSetupPropertySheet::Display(int index) {
    CSetupPropertyPage* page = Page(index);
    if (!page->WasShown()) page->ShowValues(m_values);
}

void CSetupPropertySheet::OnCurrentChanged(int index) {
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
    m_current = index;
    Display(index);
}

void CSetupPropertySheet::Refuse(const CNumberCheckFailure& failure) {
    m_context.messageBox(this, QMessageBox::Warning, QString::fromUtf8(kMessageBoxCaption),
                         failure.message);
    failure.box->setFocus(Qt::OtherFocusReason);
    failure.box->selectAll();
}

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
    settings = sheet.Values();
    return true;
}
