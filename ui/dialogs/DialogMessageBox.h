// The message boxes shown by the dialogs, reached through a replaceable function so that a test
// can record them instead of opening a modal box; and the plain-text rule every box follows.
#pragma once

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
