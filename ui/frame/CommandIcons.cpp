// The command icons and the program's own icons: SVG files of the resource file
// resources/icons/command_icons.qrc, rendered at every size asked for.
#include "ui/frame/CommandIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace {

// Renders the drawing at whatever size and scale Qt asks for, so a 16-pixel button and a
// high-density screen each get a sharp picture; a disabled command's icon is drawn faded.
class CSvgIconEngine : public QIconEngine {
public:
    explicit CSvgIconEngine(const QString& path)
        : m_path(path), m_renderer(std::make_shared<QSvgRenderer>(path)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        m_renderer->render(painter, rect);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new CSvgIconEngine(*this); }
    bool isNull() override { return !m_renderer->isValid(); }

private:
    QString m_path;
    // Parsed once and shared by the copies Qt makes of an icon.
    std::shared_ptr<QSvgRenderer> m_renderer;
};

QIcon FromResource(const char* name) {
    return QIcon(new CSvgIconEngine(QStringLiteral(":/icons/") + QString::fromLatin1(name)));
}

const char* IconFile(CommandId id) {
    switch (id) {
        case CommandId::Start:
            return "start.svg";
        case CommandId::Stop:
            return "stop.svg";
        case CommandId::PlayerSettings:
            return "players.svg";
        case CommandId::Undo:
            return "undo.svg";
        case CommandId::First:
            return "first.svg";
        case CommandId::Back:
            return "back.svg";
        case CommandId::Forward:
            return "forward.svg";
        case CommandId::Last:
            return "last.svg";
        case CommandId::Open:
            return "open.svg";
        case CommandId::Save:
        case CommandId::SaveGgf:
            return "save.svg";
        case CommandId::BoardReset:
            return "board-reset.svg";
        case CommandId::SetupMode:
            return "setup-mode.svg";
        case CommandId::BlackFirst:
            return "black-first.svg";
        case CommandId::WhiteFirst:
            return "white-first.svg";
        case CommandId::SwapColors:
            return "swap-colors.svg";
        case CommandId::RemoveAll:
            return "remove-all.svg";
        case CommandId::FlipTopBottom:
            return "flip-top-bottom.svg";
        case CommandId::FlipLeftRight:
            return "flip-left-right.svg";
        case CommandId::RotateLeft:
            return "rotate-left.svg";
        case CommandId::RotateRight:
            return "rotate-right.svg";
        case CommandId::Copy:
        case CommandId::CopyPosition:
            return "copy.svg";
        case CommandId::Paste:
            return "paste.svg";
        case CommandId::JosekiSearch:
            return "joseki-search.svg";
        case CommandId::BestMove:
            return "best-move.svg";
        case CommandId::Lookahead:
            return "lookahead.svg";
        case CommandId::EvaluationValues:
            return "evaluation-values.svg";
        case CommandId::ShowMoveValues:
            return "move-values.svg";
        case CommandId::FindMistakes:
            return "find-mistakes.svg";
        case CommandId::ViewGraph:
            return "eval-graph.svg";
        case CommandId::Help:
        case CommandId::HelpUsing:
            return "help.svg";
        case CommandId::WebHome:
            return "web-home.svg";
        default:
            return nullptr;
    }
}

}  // namespace

// The resources live in the static ui library, whose registration the linker would otherwise
// drop: nothing refers to it by name.
static void InitIconResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(command_icons);
        return true;
    }();
    (void)done;
}

QIcon CommandIcon(CommandId id) {
    InitIconResources();
    const char* file = IconFile(id);
    return file ? FromResource(file) : QIcon();
}

QIcon ApplicationIcon() {
    InitIconResources();
    return FromResource("application.svg");
}

QIcon IdleIcon() {
    InitIconResources();
    return FromResource("idle.svg");
}

QIcon BusyIcon() {
    InitIconResources();
    return FromResource("busy.svg");
}
