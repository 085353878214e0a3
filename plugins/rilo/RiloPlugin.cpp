// The think library "Rilo.btl": the four entry points around the Rilo core and its about box.
// No exception leaves an entry point; texts handed out are owned here and never change.
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <string>

#include "encoding/Cp932.h"
#include "players/contract/BtlInterface.h"
#include "plugins/common/PluginMaker.h"
#include "plugins/common/PluginWindow.h"
#include "plugins/rilo/RiloCore.h"

using orvalis::rilo::CRiloAnswer;
using orvalis::rilo::CRiloVerdict;
using orvalis::rilo::kRiloNoMove;
using orvalis::rilo::RiloThink;
using orvalis::rilo::RiloVerdictText;

namespace {

// The five verdicts in code page 932, converted once on first use (btl_think may run on the
// host's worker thread; a function-local static is initialised safely there too).
const std::string& VerdictCp932(CRiloVerdict verdict) {
    static const std::array<std::string, 5> texts = [] {
        std::array<std::string, 5> t;
        for (int i = 0; i < 5; ++i)
            t[static_cast<std::size_t>(i)] =
                Utf8ToCp932(RiloVerdictText(static_cast<CRiloVerdict>(i)));
        return t;
    }();
    return texts[static_cast<std::size_t>(verdict)];
}

}  // namespace

int btl_version(void) {
    return BTL_INTERFACE_VERSION;
}

const char* btl_name(void) {
    return "Rilo";
}

// Shows the modal about box and returns 1; returns 0 and shows nothing when the window may not
// own it (no window, no QApplication, not the GUI thread).
int btl_about(OrvalisWindow window) {
    try {
        QWidget* owner = PluginWindowOwner(window);
        if (owner == nullptr) return 0;
        // The dialog is a child of the host's window for as long as it is shown.
        QDialog dialog(owner);
        dialog.setWindowTitle(QCoreApplication::translate("RiloPlugin", "ﾊﾞｰｼﾞｮﾝ情報 - Rilo"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QString::fromUtf8("Orvalis Think Library - Rilo"), &dialog));
        layout->addWidget(new QLabel(PluginCopyright(), &dialog));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        layout->addWidget(buttons);
        dialog.exec();
        return 1;
    } catch (...) {
        return 0;
    }
}

const char* btl_think(OrvalisWindow, const unsigned char* board, int opponent, int own, int* column,
                      int* row) {
    try {
        const CRiloAnswer answer = RiloThink(board, opponent, own);
        // Without a legal move the host's column and row are left as they are.
        if (answer.square != kRiloNoMove) {
            if (column != nullptr) *column = answer.square / 8;
            if (row != nullptr) *row = answer.square % 8;
        }
        return VerdictCp932(answer.verdict).c_str();
    } catch (...) {
        return "";
    }
}
