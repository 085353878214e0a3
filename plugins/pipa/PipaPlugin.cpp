// The think library "Pipa.btl": the four entry points around the Pipa core and its about box.
// No exception leaves an entry point; texts handed out are owned here and never change.
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <string>

#include "encoding/Cp932.h"
#include "players/contract/BtlInterface.h"
#include "plugins/common/PluginMaker.h"
#include "plugins/common/PluginWindow.h"
#include "plugins/pipa/PipaCore.h"

using orvalis::pipa::CPipaAnswer;
using orvalis::pipa::kPipaNoMove;
using orvalis::pipa::PipaCommentText;
using orvalis::pipa::PipaThink;

namespace {

// Both comments in code page 932, converted once on first use (btl_think may run on the
// host's worker thread; a function-local static is initialised safely there too).
const std::string& CommentCp932(const CPipaAnswer& answer) {
    static const std::string corner = Utf8ToCp932(PipaCommentText({0, true}));
    static const std::string other = Utf8ToCp932(PipaCommentText({kPipaNoMove, false}));
    return answer.corner ? corner : other;
}

}  // namespace

int btl_version(void) {
    return BTL_INTERFACE_VERSION;
}

const char* btl_name(void) {
    return "Pipa";
}

// Shows the information box and returns 1; returns 0 and shows nothing when the window may not
// own it (no window, no QApplication, not the GUI thread).
int btl_about(OrvalisWindow window) {
    try {
        QWidget* owner = PluginWindowOwner(window);
        if (owner == nullptr) return 0;
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("PipaPlugin", "ﾊﾞｰｼﾞｮﾝ情報"),
                        QString::fromUtf8("Pipa\n") + PluginCopyright(), QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    } catch (...) {
        return 0;
    }
}

// The opponent's code is not needed: every stone not of `own` is the opponent's.
const char* btl_think(OrvalisWindow, const unsigned char* board, int, int own, int* column,
                      int* row) {
    try {
        const CPipaAnswer answer = PipaThink(board, own);
        // Without a legal move nothing is found and the host's column and row stay as they are.
        if (answer.square != kPipaNoMove) {
            if (column != nullptr) *column = answer.square / 8;
            if (row != nullptr) *row = answer.square % 8;
        }
        return CommentCp932(answer).c_str();
    } catch (...) {
        return "";
    }
}
