// Writes the application icon at the hicolor theme's sizes, from the program's own artwork.
#include "pictures/builtin_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (!out.mkpath(QStringLiteral("%1x%1/apps").arg(size))
            || !applicationIconPixmap(size).save(
                out.filePath(QStringLiteral("%1x%1/apps/org.example.tessora.png").arg(size))))
            return 1;
    }
    return 0;
}
