// Build-time renderer: draws one picture of the artwork at each size given, as OUTDIR/WxH.png, a
// small palette PNG with hard, pixel-exact edges (see drawArtwork).

#include "pictures/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);  // SVG lettering needs the font database
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: render_art NAME OUTDIR WIDTHxHEIGHT...\n";
        return 2;
    }
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        err << "render_art: cannot make " << args[2] << '\n';
        return 1;
    }
    static const QRegularExpression sizePattern(QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$"));
    for (const QString& arg : args.mid(3)) {
        const QRegularExpressionMatch size = sizePattern.match(arg);
        if (!size.hasMatch()) {
            err << "render_art: " << arg << " is not a size\n";
            return 2;
        }
        // Eight times the size gives each pixel 64 votes; thin lines keep their place.
        const QImage image = drawArtwork(args[1], QSize(size.captured(1).toInt(), size.captured(2).toInt()), 8);
        if (image.isNull()) {
            err << "render_art: cannot draw " << args[1] << '\n';
            return 1;
        }
        if (!image.save(out.filePath(arg + QStringLiteral(".png")), "PNG", 0)) {  // 0: the smallest file
            err << "render_art: cannot write " << out.filePath(arg + QStringLiteral(".png")) << '\n';
            return 1;
        }
    }
    return 0;
}
