/*
 * Turns a gap-fill text into a flat, reading-order list of controls with their rectangles, taken
 * from the positions the text carries or worked out by flowing it into lines. Flow is a cursor
 * that advances as pieces and gaps are placed; placeText drives it paragraph by paragraph, and a
 * paragraph has to be started before its parts go in. Gap numbers run on across paragraphs in both
 * modes. The returned entries point into the given text's parts, so that text must outlive them
 * unmoved.
 */
#include "exercises/gapfill/textlayout.h"

#include "shell/twips.h"

#include <QStringList>

#include <algorithm>

namespace {

// The designed texts' measures, in twips.
constexpr int HeadingLeft = 120;
constexpr int HeadingHeight = 375;
constexpr int PieceHeight = 375;
constexpr int GapHeight = 405;
constexpr int LinePitch = 480;
// A new paragraph starts 480 + 120 = 600 twips below the top of the last line before it.
constexpr int ParagraphSpace = 120;   // between paragraphs, beyond the line pitch
constexpr int FirstLineBelowHeading = 360;
constexpr int MarkLeft = 360;
constexpr int MarkWidth = 375;
// A mark ends at 360 + 375 = 735, so text from 720 overlaps it by 15 twips, as neighbours in a
// line do.
constexpr int TextLeftAfterMarks = 720;  // where lines start when paragraphs carry marks
constexpr int TextLeft = 600;            // and where they do not
constexpr int Overlap = 15;              // neighbours in a line overlap, so the line reads as one strip
constexpr int PiecePadding = 150;        // room beside a piece's text, both sides together
constexpr int GapPadding = 240;
constexpr int SmallestGap = 495;

// Rounds up, so a control is not narrower than its text needs: at 15 twips to the pixel, 1001
// becomes 1005.
int wholePixels(int twips) { return (twips + TwipsPerPixel - 1) / TwipsPerPixel * TwipsPerPixel; }

class Flow {
public:
    Flow(const TextMeasure& measure, const TextArea& area, int left, int top)
        : measure_(measure), area_(area), left_(left), x_(left), y_(top)
    {
    }

    void startParagraph(bool first)
    {
        if (!first)
            y_ += LinePitch + ParagraphSpace;
        x_ = left_;
        lineEmpty_ = true;
    }
    int lineTop() const { return y_; }

    void piece(const lesson::TextPart& part, std::vector<PlacedPart>& out)
    {
        // Empty parts are dropped, so runs of spaces shrink to one and a piece of spaces alone
        // places nothing.
        QStringList words = part.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (!words.isEmpty()) {
            // As many words as fit what is left of the line; at least one on an empty line.
            qsizetype taken = words.size();
            while (taken > 1 && x_ + pieceWidth(words.mid(0, taken).join(QLatin1Char(' '))) > area_.right)
                --taken;
            QString text = words.mid(0, taken).join(QLatin1Char(' '));
            // Reached with a single word that does not fit. It is retried on a fresh line and
            // placed there whatever its width; without the lineEmpty_ test an over-long word would
            // start new lines for ever.
            if (!lineEmpty_ && x_ + pieceWidth(text) > area_.right) {
                newLine();
                continue;
            }
            out.push_back({PlacedPart::Kind::Piece, text, -1, &part, place(pieceWidth(text), PieceHeight),
                           Qt::AlignHCenter});
            words.remove(0, taken);
        }
    }

    void gap(const lesson::TextPart& part, int number, std::vector<PlacedPart>& out)
    {
        // The widest answer sets the width; one that measures 255 twips or less leaves the gap at
        // the minimum.
        int width = SmallestGap;
        for (const QString& answer : part.answers)
            width = std::max(width, wholePixels(measure_.piece(answer) + GapPadding));
        const int stemWidth = part.isCompound() ? wholePixels(measure_.piece(part.stem) + GapPadding) : 0;
        // A stem box and its gap read as one word: they stay on one line.
        if (!lineEmpty_ && x_ + stemWidth + width > area_.right)
            newLine();
        if (part.isCompound())
            out.push_back({PlacedPart::Kind::Stem, part.stem, number, &part, place(stemWidth, GapHeight),
                           Qt::AlignRight});
        out.push_back({PlacedPart::Kind::Gap, QString(), number, &part, place(width, GapHeight),
                       part.isCompound() ? Qt::AlignLeft : Qt::AlignHCenter});
    }

private:
    int pieceWidth(const QString& text) const { return wholePixels(measure_.piece(text) + PiecePadding); }

    TwipsRect place(int width, int height)
    {
        const TwipsRect r{x_, y_, width, height};
        // The next control starts 15 twips inside this one: 735 wide at 720 leaves x_ at 1440.
        x_ += width - Overlap;
        lineEmpty_ = false;
        return r;
    }

    void newLine()
    {
        y_ += LinePitch;
        x_ = left_;
        lineEmpty_ = true;
    }

    const TextMeasure& measure_;
    const TextArea& area_;
    int left_, x_, y_;
    bool lineEmpty_ = true;
};

}

std::vector<PlacedPart> placeText(const lesson::GapFill& text, const TextMeasure& measure, const TextArea& area)
{
    std::vector<PlacedPart> placed;
    const bool positioned = text.positioned();
    // A heading wider than the text's area wraps onto as many lines as it needs, the text below it.
    const int headingWidth = std::min(wholePixels(measure.heading(text.heading) + 60), area.right - HeadingLeft);
    // Rounds up: a heading measuring 10000 needs 10060 twips, which at the default 8895 wide is 2
    // lines, so the text starts 375 lower.
    const int headingLines = (measure.heading(text.heading) + 60 + headingWidth - 1) / headingWidth;
    placed.push_back({PlacedPart::Kind::Heading, text.heading, -1, nullptr,
                      positioned ? *text.headingAt
                                 : TwipsRect{HeadingLeft, area.top, headingWidth, HeadingHeight * headingLines},
                      Qt::AlignLeft});
    const bool marked = std::any_of(text.paragraphs.begin(), text.paragraphs.end(),
                                    [](const lesson::Paragraph& p) { return !p.mark.isEmpty(); });
    Flow flow(measure, area, marked ? TextLeftAfterMarks : TextLeft,
              area.top + FirstLineBelowHeading + HeadingHeight * (headingLines - 1));
    int gap = 0;
    for (const lesson::Paragraph& paragraph : text.paragraphs) {
        // The first paragraph is told by its address, which works only because the loop takes
        // references.
        flow.startParagraph(&paragraph == &text.paragraphs.front());
        if (!paragraph.mark.isEmpty())
            placed.push_back({PlacedPart::Kind::Mark, paragraph.mark, -1, nullptr,
                              positioned ? *paragraph.markAt : TwipsRect{MarkLeft, flow.lineTop(), MarkWidth, PieceHeight},
                              Qt::AlignLeft});
        for (const lesson::TextPart& part : paragraph.parts) {
            const bool isGap = part.kind == lesson::TextPart::Kind::Gap;
            if (!positioned) {
                if (isGap)
                    flow.gap(part, gap++, placed);
                else
                    flow.piece(part, placed);
                continue;
            }
            // gap still holds this gap's number, so the stem box and the gap share it; the count
            // goes up only after both are placed. A positioned text needs stemAt and at set here,
            // as they are dereferenced unchecked.
            if (isGap && part.isCompound())
                placed.push_back({PlacedPart::Kind::Stem, part.stem, gap, &part, *part.stemAt, Qt::AlignRight});
            placed.push_back({isGap ? PlacedPart::Kind::Gap : PlacedPart::Kind::Piece, isGap ? QString() : part.text,
                              isGap ? gap : -1, &part, *part.at, part.alignment});
            gap += isGap;
        }
    }
    return placed;
}
