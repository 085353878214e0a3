// icon-render: draws an SVG picture into square PNG files, one for each size asked, for the
// desktop icon theme (menus and docks that do not draw SVG pick the nearest size).
//   icon-render PICTURE.svg OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Usage: icon-render PICTURE.svg OUT_DIR SIZE...\n");
        return 1;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon-render: cannot read the picture '%s'\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "icon-render: cannot make the folder '%s'\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "icon-render: '%s' is not a size from 1 to 1024\n", argv[i]);
            return 1;
        }
        QImage image(static_cast<int>(size), static_cast<int>(size), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        const QString file = out.filePath(QString("%1x%1.png").arg(size));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "icon-render: cannot write '%s'\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
