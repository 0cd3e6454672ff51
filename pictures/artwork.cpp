#include "pictures/artwork.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const std::vector<QRgb> SceneColours = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(184, 136, 99), qRgb(0, 255, 0),
                                        qRgb(192, 192, 192)};
const std::vector<QRgb> Vga16Colours = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                                        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                                        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
// The speaking head's shades of green.
const std::vector<QRgb> DitherColours = {qRgb(0, 0, 0),   qRgb(0, 64, 0),      qRgb(0, 128, 0),    qRgb(0, 192, 0),
                                         qRgb(0, 255, 0), qRgb(160, 255, 160), qRgb(255, 255, 255)};

// Every palette starts with black, the outline colour.
constexpr int Outline = 0;
constexpr QRgb Transparent = 0;

struct Recipe {
    QString drawing;
    QString style;  // appended to the drawing's own <style>
    const std::vector<QRgb>* palette;
    bool dither;
};

Recipe recipeOf(const QString& name)
{
    // Scene 17 is scene 16 with the church, not the bridge, as the subject.
    if (name == QLatin1String("scene-17"))
        return {QStringLiteral("scene-16"), QStringLiteral("scene-17.css"), &SceneColours, false};
    if (name.startsWith(QLatin1String("scene-")))
        return {name, {}, &SceneColours, false};
    if (name == QLatin1String("speaking-head"))
        return {name, {}, &DitherColours, true};
    return {name, {}, &Vga16Colours, false};
}

QByteArray readArt(const QString& file)
{
    QFile art(QStringLiteral(":/pictures/art/") + file);
    return art.open(QIODevice::ReadOnly) ? art.readAll() : QByteArray();
}

// The drawing as the recipe colours it.
QByteArray drawingOf(const Recipe& recipe, const QByteArray& plain)
{
    if (recipe.style.isEmpty())
        return plain;
    const qsizetype end = plain.indexOf("</style>");
    return end < 0 ? QByteArray() : QByteArray(plain).insert(end, readArt(recipe.style));
}

// The drawing at `size`, or at its own size when that is not valid, on a transparent background.
QImage render(const QByteArray& svg, QSize size)
{
    if (svg.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    if (size.isValid())
        reader.setScaledSize(size);
    reader.setBackgroundColor(Qt::transparent);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    return int(std::min_element(palette.begin(), palette.end(),
                                [c](QRgb x, QRgb y) { return distance(c, x) < distance(c, y); })
               - palette.begin());
}

// The palette entry of a drawn pixel, or palette.size() for a transparent one. Drawn pixels come
// in long runs of one colour, so the last answer is kept.
class Snap {
public:
    explicit Snap(const std::vector<QRgb>& palette) : palette_(palette) {}
    int transparent() const { return int(palette_.size()); }
    int operator()(QRgb premultiplied)
    {
        if (premultiplied != last_) {
            last_ = premultiplied;
            index_ = qAlpha(premultiplied) < 128 ? transparent() : nearest(palette_, qUnpremultiply(premultiplied));
        }
        return index_;
    }

private:
    const std::vector<QRgb>& palette_;
    QRgb last_ = 1;  // premultiplied, no pixel has this value
    int index_ = 0;
};

using Votes = std::array<int, 17>;  // up to 16 colours and transparent

Votes blockVotes(const QImage& big, int x, int y, int scale, Snap& snap)
{
    Votes votes{};
    for (int dy = 0; dy < scale; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * scale + dy)) + x * scale;
        for (int dx = 0; dx < scale; ++dx) {
            const int c = snap(line[dx]);
            votes[c] += c == Outline ? 3 : 2;  // outlines count half as much again
        }
    }
    return votes;
}

// The colour with the most votes. On a tie the background shows through, so a shape does not grow
// by the pixels it half covers (a square stays square), and among colours the first one wins.
int winner(const Votes& votes, int transparent)
{
    int best = transparent;
    for (int c = 0; c < transparent; ++c)
        if (votes[c] > votes[best])
            best = c;
    return best;
}

// `outlines`, given when `big` is recoloured, is the drawing before that and decides the outline:
// anti-aliased edges blend with the fill colours, and the vote alone could move an outline pixel
// when they change.
int majority(const QImage& big, const QImage* outlines, int x, int y, int scale, Snap& snap, Snap& plainSnap)
{
    Votes votes = blockVotes(big, x, y, scale, snap);
    if (!outlines)
        return winner(votes, snap.transparent());
    if (winner(blockVotes(*outlines, x, y, scale, plainSnap), snap.transparent()) == Outline)
        return Outline;
    const bool onlyOutline = std::all_of(votes.begin() + 1, votes.end(), [](int v) { return v == 0; });
    votes[Outline] = 0;
    return onlyOutline ? Outline : winner(votes, snap.transparent());
}

// The block's average where it is drawn, offset by a 4x4 Bayer matrix, spreads the shades over the
// palette; a block drawn over less than half stays transparent, as the snapped drawings' do.
int dithered(const QImage& big, int x, int y, int scale, const std::vector<QRgb>& palette)
{
    static constexpr std::array<int, 16> bayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    int r = 0, g = 0, b = 0, a = 0;  // premultiplied
    for (int dy = 0; dy < scale; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * scale + dy)) + x * scale;
        for (int dx = 0; dx < scale; ++dx) {
            r += qRed(line[dx]);
            g += qGreen(line[dx]);
            b += qBlue(line[dx]);
            a += qAlpha(line[dx]);
        }
    }
    if (2 * a < 255 * scale * scale)
        return int(palette.size());
    const int offset = (bayer[(y % 4) * 4 + x % 4] * 2 - 15) * 2;
    const auto level = [&](int sum) { return std::clamp(sum * 255 / a + offset, 0, 255); };
    return nearest(palette, qRgb(level(r), level(g), level(b)));
}

// The pixels, palette entries (or the palette's size for transparent), as an indexed image whose
// colour table holds the colours used, so an opaque picture has no alpha channel.
QImage indexed(const std::vector<int>& pixels, QSize size, const std::vector<QRgb>& palette)
{
    std::array<int, 17> entry;
    entry.fill(-1);
    QList<QRgb> table;
    for (int c : pixels) {
        if (entry[c] < 0) {
            entry[c] = int(table.size());
            table.append(c < int(palette.size()) ? palette[c] : Transparent);
        }
    }
    QImage out(size, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            line[x] = uchar(entry[pixels[size_t(y) * size.width() + x]]);
    }
    return out;
}

}  // namespace

QImage drawArtwork(const QString& name, QSize size, int oversample)
{
    if (size.isEmpty() || oversample < 1)
        return {};
    const Recipe recipe = recipeOf(name);
    const QByteArray plain = readArt(recipe.drawing + QStringLiteral(".svg"));
    const std::vector<QRgb>& palette = *recipe.palette;
    Snap snap(palette), plainSnap(palette);
    std::vector<int> pixels;
    pixels.reserve(size_t(size.width()) * size.height());

    // A pixel drawing is drawn at its own size, square by square, and each pixel then takes the
    // colour of the drawn pixel under its centre, so every square stays a whole block.
    if (plain.contains("shape-rendering=\"crispEdges\"")) {
        const QImage own = render(drawingOf(recipe, plain), QSize());
        if (own.isNull())
            return {};
        const QImage image = own.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                pixels.push_back(snap(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]));
        return indexed(pixels, size, palette);
    }

    const QSize big = size * oversample;
    const QImage image = render(drawingOf(recipe, plain), big);
    const bool recoloured = !recipe.style.isEmpty();
    const QImage outlines = recoloured ? render(plain, big) : QImage();
    if (image.size() != big || (recoloured && outlines.size() != big))
        return {};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels.push_back(
                recipe.dither ? dithered(image, x, y, oversample, palette)
                              : majority(image, recoloured ? &outlines : nullptr, x, y, oversample, snap, plainSnap));
    return indexed(pixels, size, palette);
}

QImage renderArtwork(const QString& name, QSize size)
{
    const Recipe recipe = recipeOf(name);
    return render(drawingOf(recipe, readArt(recipe.drawing + QStringLiteral(".svg"))), size);
}
