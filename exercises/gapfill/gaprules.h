#pragma once
// How a gap is judged, shown and heard. A gap is right when the learner's text, trimmed of spaces,
// equals one of its answers exactly; a compound gap when the stem box in front of it and the gap,
// each trimmed, read its whole word together.
#include "exercises/lesson/lesson.h"

#include <QString>

bool acceptsGap(const lesson::TextPart& gap, const QString& typed, const QString& stemBox = {});
// What the rule judges, the gap's text trimmed (a compound gap's joined to its trimmed stem box's),
// and what it holds that against: the answers (a compound gap's whole word).
QString judgedGap(const lesson::TextPart& gap, const QString& typed, const QString& stemBox = {});
QStringList acceptedByGap(const lesson::TextPart& gap);
// What Solution shows: the prefix and the gap's answers, separated by slashes.
QString gapSolution(const QString& prefix, const lesson::TextPart& gap);
// What Read aloud says when the gap is solved with `typed`, and when Solution shows its answers.
QString spokenAnswer(const lesson::TextPart& gap, const QString& typed);
QString spokenSolution(const lesson::TextPart& gap);
