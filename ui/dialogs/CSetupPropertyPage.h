// CSetupPropertyPage: one page of the settings sheet — its head (icon, header text, etched
// line), its controls bound to settings by the settings table, and the reading of the
// controls with the number checks. CSetupContext: what the pages need of the program.
// User-interface thread only.
#pragma once

#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "settings/CSettings.h"
#include "ui/dialogs/DialogMessageBox.h"

class CRecentFolders;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;

// The 16 custom colours of the colour dialog. The program keeps one table for its whole run, so
// that colours added on one opening of the sheet are offered again on the next; it is never
// saved.
struct CCustomColors {
    CCustomColors();
    std::array<QRgb, 16> colors;
};

struct CSetupContext {
    // The main window: owner of the file dialogs.
    QWidget* owner = nullptr;
    // The folders the file dialogs start in.
    CRecentFolders* folders = nullptr;
    CCustomColors* customColors = nullptr;
    // Starts a wave file and returns at once.
    std::function<void(const QString& path)> playSound;
    // The program's own directory, searched for routines after the user's directories.
    std::string programDir;
    // The boxes of the number checks.
    CMessageBoxFunction messageBox = ShowMessageBox;
    // The code of the language the program shows now ("" Japanese, "en" English), which the
    // language box shows; unset, the box shows the stored language.
    std::optional<QString> runningLanguage;
};

// A number box whose text failed its check, and the message that says so.
struct CNumberCheckFailure {
    QLineEdit* box = nullptr;
    QString message;
};

// The check of a number box: an integer from `minimum` to `maximum`. Returns the message for
// `text`, empty when it passes (then `value` holds the number). Blanks around the number are
// allowed, as is a sign.
// The text of a setting's control on its page, in the user's language.
QString SettingLabel(const CSettingField& field);

QString CheckNumber(const QString& text, int minimum, int maximum, int& value);

// Windows colour values (red + 256 green + 65536 blue) and Qt colours.
QColor ColorOfValue(std::int32_t value);
std::int32_t ValueOfColor(const QColor& color);

class CSetupPropertyPage : public QWidget {
    Q_OBJECT
public:
    // iconFile: the head's drawing in the sheet's icon resource ("standard.svg").
    CSetupPropertyPage(const char* iconFile, const QString& header);

    // The first display: every control shows its setting from `values`. Later displays keep
    // what the user did on the page.
    void ShowValues(const CSettings& values);
    bool WasShown() const { return m_shown; }
    // Reads every control into `values`, in the page's order; false at the first number box
    // that fails its check, with that box and the message.
    bool ReadValues(CSettings& values, CNumberCheckFailure& failure) const;

protected:
    // Where the page's controls go, below the head.
    QVBoxLayout* Body() const { return m_body; }

    // Controls bound to a setting; each is named after the setting (radio buttons add their
    // index, the file buttons "Browse" and "Play"), and a text from the settings table is
    // its label. `layout` receives the control.
    QCheckBox* AddCheck(QBoxLayout* layout, std::int32_t CSettings::*member);
    // A number box with its label after it (the label's mnemonic moves to the box); its check
    // is the setting's range in the settings table.
    QLineEdit* AddNumber(QBoxLayout* layout, std::int32_t CSettings::*member);
    // A radio group: button i shows `texts[i]`; the setting is the index of the chosen button,
    // or its inverse (1 for the first button, 0 for the second) when `inverted`. No button is
    // chosen for a value outside the group, and reading then gives -1 (or 0 inverted), as it
    // does with no button chosen.
    QButtonGroup* AddRadios(QBoxLayout* layout, std::int32_t CSettings::*member,
                            std::initializer_list<const char*> texts, bool inverted = false);
    QLineEdit* AddText(QBoxLayout* layout, QString CSettings::*member);

    // Any other control: `show` at the first display, `read` on every reading.
    void Bind(std::function<void(const CSettings&)> show, std::function<void(CSettings&)> read);

    // The setting's row in the settings table.
    static const CSettingField& FieldOf(std::int32_t CSettings::*member);
    static const CSettingField& FieldOf(QString CSettings::*member);

private:
    struct CBinding {
        std::function<void(const CSettings&)> show;
        std::function<bool(CSettings&, CNumberCheckFailure&)> read;
    };
    std::vector<CBinding> m_bindings;
    QVBoxLayout* m_body;
    bool m_shown = false;
};

// A drawing of the sheet's icon resource at `size` logical pixels, rendered at the screen's
// own density so it stays sharp at any scale.
class CSheetIcon : public QWidget {
public:
    CSheetIcon(const char* iconFile, int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
};
