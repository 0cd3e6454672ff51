// Developer tool: writes every built-in picture, labelled, onto one PNG for review, each drawn as
// the windows show it (pictureAtSize) at the size a learner sees it.
// usage: contact_sheet [--ratio R] OUT.png [ZOOM]
// --ratio R draws for a screen of device pixel ratio R (default 1); ZOOM enlarges the sheet pixel
// by pixel (default 1).

#include "pictures/builtin_pictures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    QString label;
    QPixmap picture;
    QSize shownSize;  // device-independent, as the window shows it
};

std::vector<Entry> scenes()
{
    std::vector<Entry> entries;
    for (int n = 2; n <= 18; ++n)
        entries.push_back(
            {QStringLiteral("bitmap %1").arg(n), *LoadBuiltInPicture(PictureKind::Bitmap, n), {262, 183}});
    return entries;
}

std::vector<Entry> smallPictures(qreal ratio)
{
    std::vector<Entry> entries;
    for (int n = 51; n <= 54; ++n)
        entries.push_back({QStringLiteral("icon %1").arg(n), *LoadBuiltInPicture(PictureKind::Icon, n), {47, 47}});
    const struct {
        const char* label;
        DesignPicture which;
        QSize shown;
    } design[] = {
        {"logo 1", DesignPicture::LogoFrame1, {33, 33}}, {"logo 2", DesignPicture::LogoFrame2, {33, 33}},
        {"logo 3", DesignPicture::LogoFrame3, {33, 33}}, {"notepad", DesignPicture::Notepad, {24, 24}},
        {"at 16", DesignPicture::Notepad, {16, 16}},     {"head", DesignPicture::SpeakingHead, {40, 36}},
        {"hand", DesignPicture::WritingHand, {32, 32}},
    };
    for (const auto& d : design)
        entries.push_back({QString::fromLatin1(d.label), designPicture(d.which), d.shown});
    entries.push_back({QStringLiteral("pointer"), pointingHandCursor().pixmap(), {32, 32}});
    // The hand-tuned 16 and 32 are drawn anew like the others; larger sizes come from the SVG.
    for (int size : {16, 32})
        entries.push_back({QStringLiteral("app %1").arg(size), applicationIconPixmap(size), {size, size}});
    for (int size : {48, 64})
        entries.push_back(
            {QStringLiteral("app %1").arg(size), applicationIconPixmap(qRound(size * ratio)), {size, size}});
    return entries;
}

// Lays the entries out in rows no wider than `width`; returns the height used.
int drawRows(QPainter* painter, const std::vector<Entry>& entries, int top, int width, qreal ratio, int zoom)
{
    constexpr int gap = 12, labelHeight = 18;
    int x = gap, y = top, rowHeight = 0;
    for (const Entry& e : entries) {
        const QSize device = (QSizeF(e.shownSize) * ratio).toSize();
        const QSize size = device * zoom;
        const int cell = std::max(size.width(), 70);
        if (x + cell > width && x > gap) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        if (painter) {
            painter->drawImage(QRect(QPoint(x, y), size), pictureAtSize(e.picture, device));
            painter->setPen(QColor(90, 90, 90));
            painter->drawRect(QRect(QPoint(x - 1, y - 1), size + QSize(1, 1)));
            painter->setPen(Qt::black);
            painter->drawText(QRect(x, y + size.height() + 2, cell, labelHeight), Qt::AlignLeft, e.label);
        }
        rowHeight = std::max(rowHeight, size.height());
        x += cell + gap;
    }
    return y + rowHeight + labelHeight + gap - top;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    qreal ratio = 1;
    if (args.size() > 2 && args[1] == QLatin1String("--ratio")) {
        ratio = args[2].toDouble();
        args.remove(1, 2);
    }
    if (args.size() < 2 || args.size() > 3 || ratio <= 0) {
        QTextStream(stderr) << "usage: contact_sheet [--ratio R] OUT.png [ZOOM]\n";
        return 2;
    }
    const int zoom = args.size() == 3 ? std::max(1, args[2].toInt()) : 1;
    const int width = 4 * (qRound(262 * ratio) * zoom + 12) + 12;
    const std::vector<Entry> groups[] = {scenes(), smallPictures(ratio)};

    int height = 12;
    for (const auto& group : groups)
        height += drawRows(nullptr, group, 0, width, ratio, zoom);
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(150, 170, 195));  // not white, so transparent and white areas differ
    QPainter painter(&sheet);
    int top = 12;
    for (const auto& group : groups)
        top += drawRows(&painter, group, top, width, ratio, zoom);
    painter.end();
    return sheet.save(args[1]) ? 0 : 1;
}
