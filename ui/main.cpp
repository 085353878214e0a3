// orvalis: the desktop program. One copy per user (a second one hands its file to it); the main
// window with the board, shown as it was left; on exit, Shift asks whether every stored setting
// should go.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "settings/CSettings.h"
#include "ui/CBoardWnd.h"
#include "ui/board/CQPainterCanvas.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/frame/CInstanceLink.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/UiLanguage.h"

int main(int argc, char** argv) {
    // Answered before the application object exists, so it needs no display (package checks,
    // scripts); the version comes from the build.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Orvalis %s\n", ORVALIS_VERSION);
            return 0;
        }
    }
    QApplication app(argc, argv);

    // A second copy hands its file (or nothing, to raise the window) to the running one and
    // ends, without a window.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString runtimeDir = runtime.isEmpty() ? QDir::tempPath() : runtime;
    QLockFile instance(QDir(runtimeDir).filePath("Orvalis Professional Edition.lock"));
    instance.setStaleLockTime(0);
    if (!instance.tryLock(0)) {
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        CUiLanguage ignored = CUiLanguage::Japanese;
        TakeLanguageOption(args, ignored);
        CInstanceRequest request;
        if (!args.isEmpty()) request.path = QFileInfo(args.join(' ')).absoluteFilePath();
        SendInstanceRequest(InstanceServerName(runtimeDir), request);
        return 0;
    }

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    RegisterBoardFontSubstitution();

    const QString programDir = QCoreApplication::applicationDirPath();
    CSettings settings;
    const CLoadResult loaded = settings.Load(programDir);
    // The stored language, unless the command line names one for this run.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    CUiLanguage language = UiLanguageOf(settings.Language);
    TakeLanguageOption(args, language);
    if (!InstallUiLanguage(app, programDir, language))
        std::fprintf(stderr, "orvalis: %s is missing; the texts stay Japanese\n",
                     qPrintable(QDir(programDir).filePath("translations/orvalis_en.qm")));
    int exitCode = 0;
    {
        CMainFrame frame(settings, programDir);
        const QSize defaultSize = frame.DefaultSize();
        const CWindowRect rect = WindowRectAtLoad(
            frame.x(), frame.y(), loaded.firstRun ? 0 : settings.RememberWindowSize,
            loaded.placement, defaultSize.width(), defaultSize.height());
        frame.setGeometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
        // With no stored position the window opens in the middle of the screen, its title bar
        // on the screen.
        const bool stored = !loaded.firstRun && settings.RememberWindowSize != 0 &&
                            loaded.placement.Left && loaded.placement.Top;
        if (const QScreen* screen = frame.screen(); screen && !stored) {
            const QRect free = screen->availableGeometry();
            frame.move(free.center() - QPoint(frame.width() / 2, frame.height() / 2 + 12));
        }
        switch (StartShowState(LoadPlacement())) {
            case CShowState::Maximised:
                frame.showMaximized();
                break;
            case CShowState::Minimised:
                frame.showMinimized();
                break;
            default:
                frame.show();
                break;
        }
        CInstanceServer link;
        QObject::connect(&link, &CInstanceServer::requested, &frame,
                         &CMainFrame::TakeInstanceRequest);
        if (!link.Listen(InstanceServerName(runtimeDir)))
            std::fprintf(stderr, "orvalis: later copies cannot reach this one\n");
        if (!args.isEmpty()) frame.OpenCommandLine(args.join(' '));
        // For smoke tests: close the window after a while, as a user would.
        if (const char* quit = std::getenv("ORVALIS_QUIT_AFTER_MS"))
            QTimer::singleShot(std::atoi(quit), &frame, &QWidget::close);
        exitCode = app.exec();
    }
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
        QMessageBox box(QMessageBox::Question, kMessageBoxCaption,
                        QCoreApplication::translate("main", "レジストリ情報を削除しますか"),
                        QMessageBox::Yes | QMessageBox::No);
        UsePlainText(box);
        FitMessageBox(box);
        if (box.exec() == QMessageBox::Yes) DeleteAllSettings();
    }
    return exitCode;
}
