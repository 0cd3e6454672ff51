#pragma once
// Where the controls of a gap-fill text stand: the heading, the paragraphs' marks, the pieces of
// fixed text, the gaps and the stem boxes in front of compound gaps. A text with positions of its
// own keeps them; any other is laid out by flow, line after line within the window's width, as the
// designed texts are: strips of pieces and gaps that overlap by a pixel, a line every 480 twips.
#include "exercises/lesson/lesson.h"

#include <QString>
#include <functional>
#include <vector>

struct PlacedPart {
    enum class Kind { Heading, Mark, Piece, Gap, Stem } kind;
    QString text;  // a heading's, mark's or piece's, or what a stem box starts with
    int gap = -1;  // a gap's number, also for the stem box in front of it
    const lesson::TextPart* part = nullptr;  // the text's part, for pieces, gaps and stem boxes
    TwipsRect rect;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// How wide text is drawn, in twips: in a piece's font, and in the heading's.
struct TextMeasure {
    std::function<int(const QString&)> piece;
    std::function<int(const QString&)> heading;
};

// The limits of the text's area, in twips.
struct TextArea {
    int right = 9015;   // nothing reaches past this
    int top = 600;      // the heading's
};

// The parts in reading order: the heading, then each paragraph's mark and parts, a stem box just
// before its gap. A piece too long for what is left of its line goes on over the next lines in as
// many pieces as it takes.
std::vector<PlacedPart> placeText(const lesson::GapFill& text, const TextMeasure& measure, const TextArea& area = {});
