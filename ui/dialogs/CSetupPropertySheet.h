// CSetupPropertySheet: the settings sheet "設定", seven pages on tabs with OK and キャンセル,
// working on a copy of the settings that the caller takes back only after OK. A page's controls
// are filled at its first display and read when the user leaves it and on OK; a number that
// fails its check keeps the user on its page. User-interface thread only.
#pragma once

#include <QDialog>
#include <vector>

#include "settings/CSettings.h"
#include "ui/dialogs/CSetupPropertyPage.h"

class QTabWidget;

class CSetupPropertySheet : public QDialog {
    Q_OBJECT
public:
    // `context` must outlive the sheet; `owner` is the main window.
    CSetupPropertySheet(const CSettings& settings, const CSetupContext& context,
                        QWidget* owner = nullptr);

    // The values as the pages left them: after OK, every page that was shown has been read;
    // the values of pages never shown are those given.
    const CSettings& Values() const { return m_values; }
    QTabWidget* Tabs() const { return m_tabs; }
    CSetupPropertyPage* Page(int index) const { return m_pages[static_cast<std::size_t>(index)]; }

    // OK: the shown page is read and checked first.
    void accept() override;

private:
    void OnCurrentChanged(int index);
    // The page's controls show the values at its first display.
    void Display(int index);
    // A failing check: its message, then the focus on the box with its text selected.
    void Refuse(const CNumberCheckFailure& failure);

    CSettings m_values;
    const CSetupContext& m_context;
    QTabWidget* m_tabs;
    std::vector<CSetupPropertyPage*> m_pages;
    int m_current = 0;
    bool m_goingBack = false;
};

// Runs the sheet modally over `owner` on `settings`; true and `settings` changed as the pages
// left them on OK, untouched on cancel.
// Told when the language is changed: it counts from the next start.
inline constexpr char kLanguageChangeText[] =
    "表示言語は次回の起動時に切り替わります。\nThe language changes when Orvalis is started again.";

bool RunSetupPropertySheet(CSettings& settings, const CSetupContext& context, QWidget* owner);
