// The real message box of the dialogs and the plain-text rule of every box.
#include "ui/dialogs/DialogMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>
#include <algorithm>

namespace {

// A line far longer than any box shows is cut to its two ends before it is measured, so that
// a pasted text of megabytes costs no more than a short one.
constexpr qsizetype kMeasuredEnds = 256;
constexpr int kMaxBoxLines = 20;
// The icon and the buttons of a title bar, beside the caption.
constexpr int kTitleBarAllowance = 140;

QString ShortenedLine(const QString& line, const QFontMetrics& metrics, int maxWidth) {
    QString measured = line;
    if (line.size() > 2 * kMeasuredEnds)
        measured = line.left(kMeasuredEnds) + QChar(0x2026) + line.right(kMeasuredEnds);
    if (metrics.horizontalAdvance(measured) <= maxWidth) return measured;
    return metrics.elidedText(measured, Qt::ElideMiddle, maxWidth);
}

}  // namespace

QString ShortenedBoxText(const QString& text, const QFontMetrics& metrics, int maxWidth,
                         int maxLines) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (maxLines >= 3 && lines.size() > maxLines) {
        const qsizetype tail = (maxLines - 1) / 2;
        const qsizetype head = maxLines - 1 - tail;
        QStringList kept = lines.mid(0, head);
        kept.append(QString(QChar(0x2026)));
        kept.append(lines.mid(lines.size() - tail));
        lines = kept;
    }
    for (QString& line : lines) line = ShortenedLine(line, metrics, maxWidth);
    return lines.join(QLatin1Char('\n'));
}

void FitMessageBox(QMessageBox& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // Below the width at which a box starts to wrap its text.
    const int textWidth = std::max(160, std::min(400, screenWidth / 2 - 100));
    const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label ? label->font() : box.font());
    const QString shortened = ShortenedBoxText(box.text(), metrics, textWidth, kMaxBoxLines);
    if (shortened != box.text()) {
        box.setText(shortened);
        UsePlainText(box);
    }
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int titleWidth =
        std::min(QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance,
                 screenWidth - 40);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void UsePlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                    const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    UsePlainText(box);
    // Set here rather than taken from a translation, which may not be installed.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    FitMessageBox(box);
    box.exec();
}
