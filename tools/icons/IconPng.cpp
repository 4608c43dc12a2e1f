// nokra-icon-png SVG SIZE PNG: the application icon at one of the sizes of
// the hicolor theme, drawn by Qt's SVG reader.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: nokra-icon-png SVG SIZE PNG\n");
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(QSize(size, size));
    const QImage icon = reader.read();
    if (icon.isNull() || size < 1 || !icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "nokra-icon-png: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
