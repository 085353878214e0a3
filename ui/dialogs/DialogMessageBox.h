// The message boxes shown by the dialogs, reached through a replaceable function so that a test
// can record them instead of opening a modal box; and the plain-text rule every box follows.
#pragma once

#include <QFontMetrics>
#include <QMessageBox>
#include <QString>
#include <functional>

// The application title: the caption of every message box of the program.
inline constexpr char kMessageBoxCaption[] = "Orvalis Version 1.32";

// Shows one modal box with an OK button over `owner`.
using CMessageBoxFunction = std::function<void(QWidget* owner, QMessageBox::Icon icon,
                                               const QString& caption, const QString& text)>;

// The real box: QMessageBox with the button text "OK".
void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                    const QString& text);

// Makes `box` show its texts exactly as given. Qt would take a text holding something like a
// tag for rich text, and the boxes show paths, clipboard text and plug-in texts, which may hold
// any characters. Call it once the texts are set: the informative text's label, made when that
// text is set, is not covered by QMessageBox::setTextFormat.
void UsePlainText(QMessageBox& box);

// `text` made short enough for a box: a line wider than maxWidth pixels in `metrics` keeps its
// start and its end with "…" between them, and of more than maxLines lines the first and the
// last ones are kept around a line "…". The last line (a box's question) is always whole when it
// fits maxWidth.
QString ShortenedBoxText(const QString& text, const QFontMetrics& metrics, int maxWidth,
                         int maxLines);

// Makes `box` fit the screen whatever its text holds and never narrower than its own title:
// its text is shortened (ShortenedBoxText) to a width the box shows without wrapping, and the
// box is widened so that the window manager can show the caption whole. Call it once the texts
// are set, just before the box is shown.
void FitMessageBox(QMessageBox& box);
