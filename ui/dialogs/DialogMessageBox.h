// The message boxes shown by the dialogs, reached through a replaceable function so that a test
// can record them instead of opening a modal box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Caption of the program's plain message boxes (the application title).
inline constexpr char kMessageBoxCaption[] = "Orvalis Version 1.32";

// Shows one modal box with an OK button over `owner`.
using CMessageBoxFunction = std::function<void(QWidget* owner, QMessageBox::Icon icon,
                                               const QString& caption, const QString& text)>;

// The real box: QMessageBox with the button text "OK".
void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                    const QString& text);
