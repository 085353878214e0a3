// The command icons (named by the command table's rows) and the program's own icons: SVG files
// of the resource file resources/icons/command_icons.qrc, rendered at every size asked for.
#include "ui/frame/CommandIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

#include "ui/frame/CommandTable.h"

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
    const CCommandInfo* row = CommandRow(id);
    return row && row->icon ? FromResource(row->icon) : QIcon();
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
