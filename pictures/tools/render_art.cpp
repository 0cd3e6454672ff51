// Build-time renderer: turns one SVG drawing into a small palette PNG.
//
// The drawing is rendered eight times larger than the target and every
// target pixel takes the palette colour that covers most of its 8x8 block.
// That gives hard, pixel-exact edges instead of anti-aliasing blends, which
// would otherwise land on unrelated palette colours. Black counts double in
// the vote so thin outlines stay unbroken. The "dither" palette
// averages the block instead and spreads the shades with a Bayer matrix.
// An optional stylesheet is appended to the drawing's own <style>, so one
// drawing can be rendered in more than one colouring. The outline pixels are
// then those of the plain drawing: anti-aliased edges blend with the fill
// colours, and the vote alone could move an outline pixel when they change.

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

constexpr int kScale = 8;
constexpr QRgb kTransparent = 0;
constexpr QRgb kOutline = 0xff000000;

const std::map<QString, std::vector<QRgb>> kPalettes = {
    {"scene", {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(184, 136, 99), qRgb(0, 255, 0), qRgb(192, 192, 192)}},
    {"vga16",
     {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128), qRgb(128, 0, 128),
      qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
      qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)}},
    {"dither",
     {qRgb(0, 0, 0), qRgb(0, 64, 0), qRgb(0, 128, 0), qRgb(0, 192, 0), qRgb(0, 255, 0), qRgb(160, 255, 160),
      qRgb(255, 255, 255)}},
};

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

QRgb nearest(const std::vector<QRgb>& palette, int r, int g, int b)
{
    const QRgb c = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    return *std::min_element(palette.begin(), palette.end(),
                             [c](QRgb x, QRgb y) { return distance(c, x) < distance(c, y); });
}

using Votes = std::map<QRgb, int>;

Votes blockVotes(const QImage& big, int x, int y, const std::vector<QRgb>& palette)
{
    Votes votes;
    for (int dy = 0; dy < kScale; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * kScale + dy));
        for (int dx = 0; dx < kScale; ++dx) {
            const QRgb p = line[x * kScale + dx];
            const QRgb c = qAlpha(p) < 128 ? kTransparent : nearest(palette, qRed(p), qGreen(p), qBlue(p));
            votes[c] += c == kOutline ? 2 : 1;
        }
    }
    return votes;
}

QRgb winner(const Votes& votes)
{
    return std::max_element(votes.begin(), votes.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// `plain`, given when `big` is recoloured, is the drawing before that and decides the outline.
QRgb majorityColour(const QImage& big, const QImage* plain, int x, int y, const std::vector<QRgb>& palette)
{
    Votes votes = blockVotes(big, x, y, palette);
    if (!plain)
        return winner(votes);
    if (winner(blockVotes(*plain, x, y, palette)) == kOutline)
        return kOutline;
    votes.erase(kOutline);
    return votes.empty() ? kOutline : winner(votes);
}

QRgb ditheredColour(const QImage& big, int x, int y, const std::vector<QRgb>& palette)
{
    static constexpr std::array<int, 16> bayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    int r = 0, g = 0, b = 0;
    for (int dy = 0; dy < kScale; ++dy) {
        for (int dx = 0; dx < kScale; ++dx) {
            const QRgb p = big.pixel(x * kScale + dx, y * kScale + dy);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    }
    const int n = kScale * kScale;
    const int offset = (bayer[(y % 4) * 4 + x % 4] * 2 - 15) * 64 / 32;
    return nearest(palette, r / n + offset, g / n + offset, b / n + offset);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);  // SVG lettering needs the font database
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 6 || args.size() > 7 || !kPalettes.contains(args[5])) {
        err << "usage: render_art IN.svg OUT.png WIDTH HEIGHT scene|vga16|dither [STYLE.css]\n";
        return 2;
    }
    const QByteArray plain = readFile(args[1]);
    QByteArray drawing = plain;
    const bool recoloured = args.size() == 7;
    if (recoloured) {
        const qsizetype end = drawing.indexOf("</style>");
        if (end < 0) {
            err << "render_art: " << args[1] << " has no <style> to extend\n";
            return 1;
        }
        drawing.insert(end, readFile(args[6]));
    }
    const int width = args[3].toInt(), height = args[4].toInt();
    const std::vector<QRgb>& palette = kPalettes.at(args[5]);
    const bool dither = args[5] == "dither";
    const auto render = [&](const QByteArray& source, QImage* image) {
        QSvgRenderer svg(source);
        if (source.isEmpty() || !svg.isValid())
            return false;
        *image = QImage(width * kScale, height * kScale, QImage::Format_ARGB32);
        image->fill(dither ? Qt::white : Qt::transparent);
        QPainter painter(image);
        svg.render(&painter);
        return true;
    };
    QImage big, outlines;
    if (!render(drawing, &big) || (recoloured && !render(plain, &outlines))) {
        err << "render_art: cannot read " << args[1] << '\n';
        return 1;
    }
    const QImage* plainOutlines = recoloured ? &outlines : nullptr;

    std::vector<QRgb> pixels;
    pixels.reserve(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(dither ? ditheredColour(big, x, y, palette)
                                    : majorityColour(big, plainOutlines, x, y, palette));

    QList<QRgb> table;
    for (QRgb c : pixels)
        if (!table.contains(c))
            table.append(c);
    QImage out(width, height, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.setPixel(x, y, table.indexOf(pixels[size_t(y) * width + x]));
    if (!out.save(args[2], "PNG")) {
        err << "render_art: cannot write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
