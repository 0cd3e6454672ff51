#pragma once
// The gaps of exercise 3 and the rules that judge and show them. A gap is right when its text,
// trimmed of spaces, equals one of its answers exactly.
#include <QString>
#include <QStringList>
#include <array>

constexpr int PostpositionGapCount = 12;

// One gap: every word it accepts, in the order Solution names them.
struct PostpositionGap {
    QStringList answers;
};

extern const std::array<PostpositionGap, PostpositionGapCount> PostpositionGaps;

bool acceptsPostposition(const PostpositionGap& gap, const QString& typed);
// What Solution shows for a gap: its answers, separated by slashes.
QString postpositionSolution(const PostpositionGap& gap);
// What Read aloud says for Solution: the answers one after another.
QString spokenPostpositions(const PostpositionGap& gap);
