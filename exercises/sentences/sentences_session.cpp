#include "exercises/sentences/sentences_session.h"

#include "input/answers.h"
#include "shell/draws.h"

#include <algorithm>

SentenceSession::SentenceSession(const lesson::Sentences& content)
    : content_(content), shown_(content.items.size(), false)
{
}

int SentenceSession::itemCount() const { return extended_ ? int(content_.items.size()) : content_.standardCount; }

int SentenceSession::ShownCount() const { return int(std::count(shown_.begin(), shown_.end(), true)); }

// A drawn picture counts as shown at once; a drawn one is drawn again.
void SentenceSession::draw()
{
    currentItem_ = draws::unusedItem(0, itemCount() - 1, [this](int item) { return shown(item); });
    shown_[std::size_t(currentItem_)] = true;
}

void SentenceSession::start()
{
    std::fill(shown_.begin(), shown_.end(), false);
    draw();
}

bool SentenceSession::drawNext()
{
    // draw() looks for an unused picture, so it must not run when none is left.
    if (ShownCount() >= itemCount())
        return false;
    draw();
    return true;
}

void SentenceSession::chooseExtended() { extended_ = true; }

void SentenceSession::reset()
{
    currentItem_ = 0;
    extended_ = false;
    std::fill(shown_.begin(), shown_.end(), false);
}

bool SentenceSession::accepts(const QString& sentence) const
{
    const QString typed = trimSpaces(sentence);
    return std::any_of(current().answers.begin(), current().answers.end(),
                       [&typed](const QString& answer) { return sameAnswer(typed, answer); });
}

QString SentenceSession::collapsedSpaces(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty() || pattern == QLatin1String(" "))  // would never run out of occurrences
        return text;
    // Each round shortens the text (a one-letter pattern is gone after the first), so there are
    // never more rounds than letters; more would be a round that changed nothing, for ever.
    QString collapsed = text;
    for (qsizetype round = 0; collapsed.contains(pattern); ++round) {
        if (round > text.size())
            qFatal("SentenceSession::collapsedSpaces: \"%s\" still in the text after %lld rounds", qPrintable(pattern),
                   static_cast<long long>(round));
        collapsed.replace(pattern, QStringLiteral(" "));
    }
    return collapsed;
}

SentenceSession::Capitalised SentenceSession::capitalised(const QString& text)
{
    QString trimmed = trimSpaces(text);
    // Empty text has no first letter to read.
    if (trimmed.isEmpty())
        return {trimmed, false};
    const QChar first = trimmed.at(0);
    const QChar upper = first.toUpper();
    trimmed[0] = upper;
    return {trimmed, first != upper};
}

QString SentenceSession::withFullStop(const QString& text)
{
    QString trimmed = trimSpaces(text);
    if (!trimmed.endsWith(QLatin1Char('.')))
        trimmed += QLatin1Char('.');
    return trimmed;
}
