// Developer tool: writes every built-in picture, labelled, onto one PNG for review.
// usage: contact_sheet [--2x] OUT.png [SCALE]
// --2x shows the renders for high-resolution screens, by running as on a screen with ratio 2;
// SCALE then defaults to 2, one sheet pixel per picture pixel.

#include "pictures/builtin_pictures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    QString label;
    QPixmap pixmap;
    QSize shownSize;  // before the sheet's scale
};

std::vector<Entry> scenes()
{
    std::vector<Entry> entries;
    for (int n = 2; n <= 18; ++n)
        entries.push_back(
            {QStringLiteral("bitmap %1").arg(n), *LoadBuiltInPicture(PictureKind::Bitmap, n), {240, 170}});
    return entries;
}

std::vector<Entry> smallPictures()
{
    std::vector<Entry> entries;
    for (int n = 51; n <= 54; ++n) {
        const QPixmap person = *LoadBuiltInPicture(PictureKind::Icon, n);
        entries.push_back({QStringLiteral("icon %1").arg(n), person, {32, 32}});
        entries.push_back({QStringLiteral("%1 at 49").arg(n), person, {49, 49}});
    }
    const std::pair<const char*, DesignPicture> design[] = {
        {"logo 1", DesignPicture::LogoFrame1}, {"logo 2", DesignPicture::LogoFrame2},
        {"logo 3", DesignPicture::LogoFrame3}, {"notepad", DesignPicture::Notepad},
        {"head", DesignPicture::SpeakingHead}, {"hand", DesignPicture::WritingHand},
    };
    for (const auto& [label, which] : design) {
        const QPixmap pixmap = designPicture(which);
        entries.push_back({QString::fromLatin1(label), pixmap, pixmap.deviceIndependentSize().toSize()});
    }
    entries.push_back({QStringLiteral("logo at 33"), designPicture(DesignPicture::LogoFrame1), {33, 33}});
    entries.push_back({QStringLiteral("pointer"), pointingHandCursor().pixmap(), {32, 32}});
    const QIcon icon = applicationIcon();
    for (int size : {16, 32})
        entries.push_back({QStringLiteral("app %1").arg(size), icon.pixmap(size), {size, size}});
    const int ratio = qRound(icon.pixmap(16).devicePixelRatio());
    for (int size : {48, 64})
        entries.push_back({QStringLiteral("app %1").arg(size), applicationIconPixmap(size * ratio), {size, size}});
    return entries;
}

// Lays the entries out in rows no wider than `width`; returns the height used.
int drawRows(QPainter* painter, const std::vector<Entry>& entries, int top, int width, int scale)
{
    constexpr int gap = 12, labelHeight = 18;
    int x = gap, y = top, rowHeight = 0;
    for (const Entry& e : entries) {
        const QSize size = e.shownSize * scale;
        const int cell = std::max(size.width(), 70);
        if (x + cell > width && x > gap) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        if (painter) {
            painter->drawPixmap(QRect(QPoint(x, y), size), e.pixmap);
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
    const bool doubled = argc > 1 && qstrcmp(argv[1], "--2x") == 0;
    if (doubled)
        qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    if (doubled)
        args.removeAt(1);
    if (args.size() < 2 || args.size() > 3) {
        QTextStream(stderr) << "usage: contact_sheet [--2x] OUT.png [SCALE]\n";
        return 2;
    }
    const int scale = args.size() == 3 ? std::max(1, args[2].toInt()) : doubled ? 2 : 1;
    const int width = 4 * (240 * scale + 12) + 12;
    const std::vector<Entry> groups[] = {scenes(), smallPictures()};

    int height = 12;
    for (const auto& group : groups)
        height += drawRows(nullptr, group, 0, width, scale);
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(150, 170, 195));  // not white, so transparent and white areas differ
    QPainter painter(&sheet);
    int top = 12;
    for (const auto& group : groups)
        top += drawRows(&painter, group, top, width, scale);
    painter.end();
    return sheet.save(args[1]) ? 0 : 1;
}
