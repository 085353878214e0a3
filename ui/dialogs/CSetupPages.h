// The seven pages of the settings sheet, in the sheet's order: 基本１, 基本２, サウンド, カーソル,
// ルール, カラー and 研究. User-interface thread only.
#pragma once

#include <QFrame>
#include <array>

#include "players/CPluginCatalog.h"
#include "ui/dialogs/CSetupPropertyPage.h"
#include "ui/dialogs/FileDialogs.h"

class QComboBox;

class CStandardPropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    CStandardPropertyPage();
};

class CStandard2PropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    explicit CStandard2PropertyPage(const CSetupContext& context);
};

// The wave files: browse buttons and ">>" buttons that play the named file at once, whatever
// the check boxes say.
class CSoundPropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    explicit CSoundPropertyPage(const CSetupContext& context);

private:
    // A wave file's box with its browse and ">>" buttons, indented under its check box.
    void AddFileRow(QString CSettings::*member, const char* browseText);
    const CSetupContext& m_context;
};

class CCursorPropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    CCursorPropertyPage();
};

class CRulePropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    CRulePropertyPage();
};

// A frame filled with one colour.
class CColorSwatch : public QFrame {
    Q_OBJECT
public:
    CColorSwatch();
    void SetColor(const QColor& color);
    QColor Color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

// The cell of Qt's custom-colour grid that shows entry `index` of CCustomColors.
int QtCustomIndex(int index);

// Eight colours, each with its swatch and a button that opens the colour dialog on it.
class CColorPropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    explicit CColorPropertyPage(const CSetupContext& context);

private:
    void Choose(int index);
    const CSetupContext& m_context;
    std::array<CColorSwatch*, 8> m_swatches{};
};

// The joseki file and the routine of the best-move search. The routines are looked for at the
// page's first display.
class CJosekiPropertyPage : public CSetupPropertyPage {
    Q_OBJECT
public:
    explicit CJosekiPropertyPage(const CSetupContext& context);
    // The routines found at the first display; empty before it.
    const CPluginCatalog& Catalog() const { return m_catalog; }

private:
    void FillRoutines(const QString& bestFileName);
    const CSetupContext& m_context;
    CPluginCatalog m_catalog;
    QComboBox* m_routines;
};
