// Status pane texts and the widget that lays the panes out.
#include "ui/frame/CStatusPanes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cstdio>

#include "controller/CGameController.h"

namespace {
// Builds the five state texts from the game and shows an icon and six labels in one row. SetText
// stores a pane's full text, then either lays the whole row out again, if the pane now wants
// another width, or refits only that label. Resizing and font or style changes also lead to
// Arrange, which gets the widths from WantedWidth and StatusPaneWidths and lets ShowFitted fill
// each label. Because m_texts keeps the uncut texts, a pane that grows gets its full text back.
constexpr int kIconSize = 16;
constexpr int kGap = 4;      // between the icon and the panes, and between panes
constexpr int kPadding = 3;  // inside a framed pane, each side

// Drops the fraction and has no hours field: 75.9 gives 01:15 and 3600 gives 60:00.
QString Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}
}  // namespace

std::array<QString, 5> StatusPaneTexts(CGameController& c, const CSettings& s) {
    CGameRecord& r = c.Record();
    const bool over = r.IsGameOver() != 0;
    const int black = r.Count(BLACK);
    const int white = r.Count(WHITE);
    std::array<QString, 5> texts;
    // Setup mode outranks a finished game, which outranks the side to move. Element i of the array
    // belongs to pane i + 1.
    texts[0] = c.State().m_setupMode       ? QCoreApplication::translate("CStatusPanes", "設定")
               : over                      ? QCoreApplication::translate("CStatusPanes", "終局")
               : c.State().m_turn == WHITE ? QCoreApplication::translate("CStatusPanes", "白番")
                                           : QCoreApplication::translate("CStatusPanes", "黒番");
    texts[1] = QString::asprintf("●%02d ○%02d", black, white);
    // The empty count is shown in every state, but the move number gives way to dashes in setup
    // mode and after the end.
    if (s.ShowStatusSpace)
        texts[2] = QString::asprintf("%02d", 64 - black - white);
    else if (c.State().m_setupMode || over)
        texts[2] = "--";
    else
        texts[2] = QString::asprintf("%02d", r.Current() + 1);
    texts[3] = "●" + Clock(c.State().m_blackTime) + " ○" + Clock(c.State().m_whiteTime);
    texts[4] = s.ShowState
                   ? QString::asprintf("%+02.2f", static_cast<double>(c.State().m_evalValue))
                   : QString("+?.??");
    return texts;
}

// WantedWidth treats these as a lower limit, so texts no wider than them leave the layout alone.
std::array<QString, 5> StatusPaneSizingTexts() {
    return {QCoreApplication::translate("CStatusPanes", "黒番"), "●02 ○02", "60", "●00:00 ○00:00",
            "+00.00"};
}

std::array<int, 6> StatusPaneWidths(int room, int gap, const std::array<int, 5>& wanted) {
    std::array<int, 6> widths{};
    int others = 0;
    for (int w : wanted) others += gap + w;
    // With room 300, gap 4 and wanted 40, 60, 20, 80, 40, the others need 260 and pane 0 gets 40.
    if (room >= others) {
        widths[0] = room - others;
        for (int i = 0; i < 5; ++i) widths[i + 1] = wanted[i];
        return widths;
    }
    // Pane 0 stays at 0. With room 100 and the same wishes, pane 1 gets 40, pane 2 the remaining
    // 52 and the rest 0.
    int left = std::max(room, 0);
    for (int i = 0; i < 5; ++i) {
        left = std::max(left - gap, 0);
        widths[i + 1] = std::min(wanted[i], left);
        left -= widths[i + 1];
    }
    return widths;
}

CStatusPanes::CStatusPanes(QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_sizing(StatusPaneSizingTexts()) {
    m_icon->setFixedSize(kIconSize, kIconSize);
    for (int i = 0; i < 6; ++i) {
        QLabel* pane = new QLabel(this);
        // Comments and messages come from plug-ins: never read as markup.
        pane->setTextFormat(Qt::PlainText);
        pane->setIndent(0);
        pane->setMargin(0);
        pane->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (i > 0) pane->setFrameShape(QFrame::StyledPanel);
        m_panes[i] = pane;
    }
    // Ignored makes the parent layout disregard the hinted width and give the bar whatever is
    // there.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void CStatusPanes::SetIcon(const QPixmap& icon) {
    m_icon->setPixmap(icon);
    // Paints at once instead of waiting for the event loop.
    m_icon->repaint();
}

void CStatusPanes::SetText(int pane, const QString& text) {
    if (m_texts[pane] == text) return;
    // Must be measured before the new text is stored, because WantedWidth reads m_texts. Pane 0
    // only takes leftover room, so its text never moves the others.
    const int before = pane > 0 ? WantedWidth(pane) : 0;
    m_texts[pane] = text;
    if (pane > 0 && WantedWidth(pane) != before) {
        Arrange();
        updateGeometry();
    } else {
        ShowFitted(pane);
    }
}

int CStatusPanes::WantedWidth(int pane) const {
    const QLabel* label = m_panes[pane];
    const QFontMetrics metrics = label->fontMetrics();
    // m_sizing starts at pane 1, hence the shifted index.
    const int text = std::max(metrics.horizontalAdvance(m_sizing[pane - 1]),
                              metrics.horizontalAdvance(m_texts[pane]));
    return text + 2 * (kPadding + label->frameWidth());
}

QSize CStatusPanes::sizeHint() const {
    int width = kIconSize + kGap + m_panes[0]->fontMetrics().horizontalAdvance(m_texts[0]);
    for (int i = 1; i < 6; ++i) width += kGap + WantedWidth(i);
    int height = kIconSize;
    for (const QLabel* pane : m_panes) height = std::max(height, pane->sizeHint().height());
    return {width, height};
}

// The panes give way instead of the window: the main window may be as narrow as it likes.
QSize CStatusPanes::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void CStatusPanes::resizeEvent(QResizeEvent*) {
    Arrange();
}

void CStatusPanes::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Both the text metrics and the frame width may have changed.
        Arrange();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void CStatusPanes::Arrange() {
    const int h = height();
    m_icon->move(0, (h - kIconSize) / 2);
    std::array<int, 5> wanted{};
    for (int i = 1; i < 6; ++i) wanted[i - 1] = WantedWidth(i);
    const int start = kIconSize + kGap;
    const std::array<int, 6> widths = StatusPaneWidths(width() - start, kGap, wanted);
    int x = start;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) x += kGap;
        QLabel* pane = m_panes[i];
        // The geometry must be set first: TextRoom reads the label's contents rectangle.
        pane->setGeometry(x, 0, widths[i], h);
        // A pane without room for as much as the ellipsis is left out rather than shown empty.
        pane->setVisible(TextRoom(i) >= pane->fontMetrics().horizontalAdvance(QChar(0x2026)));
        ShowFitted(i);
        x += widths[i];
    }
}

int CStatusPanes::TextRoom(int pane) const {
    return m_panes[pane]->contentsRect().width() - (pane > 0 ? 2 * kPadding : 0);
}

void CStatusPanes::ShowFitted(int pane) {
    QLabel* label = m_panes[pane];
    // One line: a line break in a comment would push the text out of the bar.
    QString text = m_texts[pane];
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int room = TextRoom(pane);
    const QFontMetrics metrics = label->fontMetrics();
    if (metrics.horizontalAdvance(text) > room)
        text = metrics.elidedText(text, Qt::ElideRight, room);
    // Skips needless label updates when the fitted text is the same.
    if (label->text() != text) label->setText(text);
}
