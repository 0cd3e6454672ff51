#include "input/mistakes.h"

#include "input/hungarian_keys.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

// An answer typed much longer than every accepted one has no slip worth naming, and a pasted
// megabyte is not compared letter by letter.
bool tooLongToCompare(const QString& typed, const QStringList& accepted)
{
    qsizetype longest = 0;
    for (const QString& a : accepted)
        longest = std::max(longest, a.size());
    return typed.size() > 2 * longest + 16;
}

QString composed(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

QChar baseLetter(QChar c)
{
    while (c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().at(0);
    return c;
}

bool isVowel(QChar c) { return QStringLiteral("aeiouAEIOU").contains(baseLetter(c)); }
bool isConsonant(QChar c) { return c.isLetter() && !isVowel(c); }
bool isSpacing(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); }

// --- case, spacing ---------------------------------------------------------------------------

std::optional<Mistake> caseSlip(const QString& t, const QString& a)
{
    if (t.size() != a.size())
        return std::nullopt;
    Mistake m{.kind = MistakeKind::Case};
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == a[i])
            continue;
        if (t[i].toLower() != a[i].toLower())
            return std::nullopt;
        m.places.append({.at = i, .letter = a[i]});
    }
    return m;
}

QString withoutSpacing(QString s)
{
    s.remove(QLatin1Char(' '));
    return s.remove(QLatin1Char('.'));
}

std::optional<Mistake> spacingSlip(const QString& t, const QString& a)
{
    if (withoutSpacing(t) != withoutSpacing(a))
        return std::nullopt;
    // Everything but spaces and full stops is the same, so where the two part, one of them has one.
    Mistake m{.kind = MistakeKind::Spacing};
    int i = 0, j = 0;
    while (i < t.size() || j < a.size()) {
        if (i < t.size() && j < a.size() && t[i] == a[j]) {
            ++i, ++j;
        } else if (i < t.size() && isSpacing(t[i])) {
            m.places.append({.at = i, .letter = t[i], .count = 1, .rightCount = 0});
            ++i;
        } else {
            m.places.append({.at = i, .letter = a[j], .count = 0, .rightCount = 1});
            ++j;
        }
    }
    return m;
}

// --- vowel harmony ---------------------------------------------------------------------------

// What a vowel says about the endings after it; i, í and é are neutral and say nothing.
enum class Harmony { None, Neutral, Back, FrontUnrounded, FrontRounded };

Harmony harmonyOf(QChar c)
{
    const QChar l = c.toLower();
    if (QStringLiteral("a\u00e1o\u00f3u\u00fa").contains(l))
        return Harmony::Back;
    if (l == QLatin1Char('e'))
        return Harmony::FrontUnrounded;
    if (QStringLiteral("\u00f6\u0151\u00fc\u0171").contains(l))
        return Harmony::FrontRounded;
    if (QStringLiteral("i\u00ed\u00e9").contains(l))
        return Harmony::Neutral;
    return Harmony::None;
}

// The endings that come in a back and a front form, and some in a rounded front form too, as
// `back front [rounded]`: case endings, plural and object endings, personal and possessive
// endings, a few suffixes that make words.
const QList<QStringList>& alternatingEndings()
{
    static const QList<QStringList> endings = [] {
        const char* const rows[] = {"ban ben",
                                    "ba be",
                                    "b\u00f3l b\u0151l",
                                    "nak nek",
                                    "n\u00e1l n\u00e9l",
                                    "ra re",
                                    "r\u00f3l r\u0151l",
                                    "t\u00f3l t\u0151l",
                                    "val vel",
                                    "v\u00e1 v\u00e9",
                                    "ul \u00fcl",
                                    "an en",
                                    "hoz hez h\u00f6z",
                                    "on en \u00f6n",
                                    "ok ek \u00f6k",
                                    "ak ek",
                                    "ot et \u00f6t",
                                    "at et",
                                    "ol el \u00f6l",
                                    "om em \u00f6m",
                                    "od ed \u00f6d",
                                    "am em",
                                    "ad ed",
                                    "ja je",
                                    "juk j\u00fck",
                                    "unk \u00fcnk",
                                    "uk \u00fck",
                                    "tok tek t\u00f6k",
                                    "atok etek \u00f6t\u00f6k",
                                    "tam tem",
                                    "t\u00e1l t\u00e9l",
                                    "tunk t\u00fcnk",
                                    "tatok tetek",
                                    "tak tek",
                                    "junk j\u00fcnk",
                                    "jatok jetek",
                                    "n\u00e1nk n\u00e9nk",
                                    "n\u00e1tok n\u00e9tek",
                                    "n\u00e1nak n\u00e9nek",
                                    "s\u00e1g s\u00e9g",
                                    "\u00e1s \u00e9s",
                                    "hat het",
                                    "talan telen",
                                    "tlan tlen"};
        QList<QStringList> list;
        for (const char* row : rows)
            list.append(QString::fromUtf8(row).split(QLatin1Char(' ')));
        return list;
    }();
    return endings;
}

// The stem's last vowel that is not neutral decides; a stem without one decides nothing.
Harmony stemHarmony(const QString& stem)
{
    for (qsizetype i = stem.size() - 1; i >= 0; --i)
        if (const Harmony h = harmonyOf(stem[i]); h != Harmony::None && h != Harmony::Neutral)
            return h;
    return Harmony::None;
}

// The form of the ending a stem of that harmony takes: back, front, and rounded front where the
// ending has one.
qsizetype formFor(const QStringList& forms, Harmony h)
{
    switch (h) {
    case Harmony::Back:
        return 0;
    case Harmony::FrontRounded:
        return forms.size() - 1;
    default:
        return 1;
    }
}

VowelClass classOfForm(const QStringList& forms, qsizetype form)
{
    if (form == 0)
        return VowelClass::Back;
    if (forms.size() == 2)
        return VowelClass::Front;
    return form == 1 ? VowelClass::FrontUnrounded : VowelClass::FrontRounded;
}

bool hasVowel(const QString& s) { return std::any_of(s.begin(), s.end(), isVowel); }

// The typed word is the right one's stem with another form of its ending, the one that does not
// match the stem's vowels. An ending checked alone has its stem outside the answer: the accepted
// form then stands for the stem's vowels.
std::optional<Mistake> harmonySlip(const QString& t, const QString& a)
{
    for (const QStringList& forms : alternatingEndings()) {
        for (qsizetype right = 0; right < forms.size(); ++right) {
            if (!a.endsWith(forms[right]))
                continue;
            const QString stem = a.chopped(forms[right].size());
            if (!stem.isEmpty() && !hasVowel(stem))
                continue;
            for (qsizetype form = 0; form < forms.size(); ++form) {
                if (form == right || forms[form] == forms[right] || t != stem + forms[form])
                    continue;
                const Harmony h = stemHarmony(stem);
                if (h != Harmony::None && formFor(forms, h) != right)
                    continue;
                return Mistake{.kind = MistakeKind::VowelHarmony,
                               .places = {{.at = int(stem.size())}},
                               .harmony = classOfForm(forms, right)};
            }
        }
    }
    return std::nullopt;
}

// --- accents, consonants, one letter -----------------------------------------------------------

bool oneOfPairs(std::span<const std::pair<char16_t, char16_t>> pairs, QChar x, QChar y)
{
    const char16_t lx = x.toLower().unicode(), ly = y.toLower().unicode();
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) {
        return (p.first == lx && p.second == ly) || (p.first == ly && p.second == lx);
    });
}

constexpr std::array<std::pair<char16_t, char16_t>, 7> LengthPairs{{{u'a', u'\u00e1'},
                                                                    {u'e', u'\u00e9'},
                                                                    {u'i', u'\u00ed'},
                                                                    {u'o', u'\u00f3'},
                                                                    {u'\u00f6', u'\u0151'},
                                                                    {u'u', u'\u00fa'},
                                                                    {u'\u00fc', u'\u0171'}}};
constexpr std::array<std::pair<char16_t, char16_t>, 4> UmlautPairs{
    {{u'o', u'\u00f6'}, {u'u', u'\u00fc'}, {u'\u00f3', u'\u0151'}, {u'\u00fa', u'\u0171'}}};

std::optional<Mistake> accentSlip(const QString& t, const QString& a)
{
    if (t.size() != a.size())
        return std::nullopt;
    Mistake m;
    bool allLength = true, allUmlaut = true;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == a[i])
            continue;
        if (baseLetter(t[i]) != baseLetter(a[i]))
            return std::nullopt;
        allLength = allLength && oneOfPairs(LengthPairs, t[i], a[i]);
        allUmlaut = allUmlaut && oneOfPairs(UmlautPairs, t[i], a[i]);
        m.places.append({.at = i, .letter = a[i]});
    }
    m.kind = allLength ? MistakeKind::Length : allUmlaut ? MistakeKind::Umlaut : MistakeKind::Accent;
    return m;
}

struct Run {
    QChar c;
    int at;
    int n;
};

std::vector<Run> runsOf(const QString& s)
{
    std::vector<Run> runs;
    for (int i = 0; i < s.size(); ++i) {
        if (!runs.empty() && runs.back().c == s[i])
            ++runs.back().n;
        else
            runs.push_back({s[i], i, 1});
    }
    return runs;
}

// The same letters, where only runs of one consonant differ in length.
std::optional<Mistake> consonantSlip(const QString& t, const QString& a)
{
    const std::vector<Run> rt = runsOf(t), ra = runsOf(a);
    if (rt.size() != ra.size())
        return std::nullopt;
    Mistake m{.kind = MistakeKind::DoubleConsonant};
    for (size_t k = 0; k < rt.size(); ++k) {
        if (rt[k].c != ra[k].c)
            return std::nullopt;
        if (rt[k].n == ra[k].n)
            continue;
        if (!isConsonant(rt[k].c))
            return std::nullopt;
        m.places.append({.at = rt[k].at, .letter = rt[k].c, .count = rt[k].n, .rightCount = ra[k].n});
    }
    return m;
}

qsizetype firstDifference(const QString& x, const QString& y)
{
    qsizetype i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i])
        ++i;
    return i;
}

std::optional<Mistake> oneLetterSlip(const QString& t, const QString& a)
{
    const int i = int(firstDifference(t, a));
    if (t.size() == a.size()) {
        if (t.mid(i + 1) == a.mid(i + 1))
            return Mistake{.kind = MistakeKind::WrongLetter, .places = {{.at = i}}};
        if (i + 1 < t.size() && t[i] == a[i + 1] && t[i + 1] == a[i] && t.mid(i + 2) == a.mid(i + 2))
            return Mistake{.kind = MistakeKind::SwappedLetters, .places = {{.at = i}}};
    } else if (t.size() == a.size() + 1 && t.mid(i + 1) == a.mid(i)) {
        return Mistake{.kind = MistakeKind::ExtraLetter, .places = {{.at = i, .letter = t[i], .rightCount = 0}}};
    } else if (t.size() + 1 == a.size() && t.mid(i) == a.mid(i + 1)) {
        return Mistake{.kind = MistakeKind::MissingLetter, .places = {{.at = i, .letter = a[i], .count = 0}}};
    }
    return std::nullopt;
}

Mistake wordSlip(const QString& t, const QString& a)
{
    if (t == a)
        return {};
    for (const auto slip : {caseSlip, spacingSlip, harmonySlip, accentSlip, consonantSlip, oneLetterSlip})
        if (std::optional<Mistake> m = slip(t, a))
            return *m;
    return {};
}

// Word by word, once the words are the same in number; the first wrong word whose slip has a name
// is named.
Mistake sentenceSlip(const QString& t, const QString& a)
{
    if (std::optional<Mistake> m = spacingSlip(t, a); m && t != a)
        return *m;
    const QStringList tw = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList aw = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tw.size() != aw.size())
        return {};
    QList<int> wrong;
    for (int w = 0; w < tw.size(); ++w)
        if (tw[w] != aw[w])
            wrong.append(w);
    for (int w : wrong) {
        Mistake m = wordSlip(tw[w], aw[w]);
        if (m.kind == MistakeKind::None)
            continue;
        m.word = w;
        m.otherWrongWords = int(wrong.size()) - 1;
        return m;
    }
    return {};
}

// Letters added, left out, changed or swapped (optimal string alignment).
int distance(const QString& x, const QString& y)
{
    const qsizetype n = y.size();
    std::vector<int> before(n + 1), last(n + 1), row(n + 1);
    for (qsizetype j = 0; j <= n; ++j)
        last[j] = int(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= n; ++j) {
            const int change = x[i - 1] == y[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[n];
}

// --- the words said -------------------------------------------------------------------------

QString ordinal(int n)
{
    const int lastTwo = n % 100, last = n % 10;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return QString::number(n) + QLatin1String(suffix);
}

QString joinedList(const QStringList& items)
{
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// "the 3rd letter", "the 2nd and 4th letters", "the 1st to 5th letters"; positions from 0, in order.
QString letters(const QList<int>& positions)
{
    QStringList names;
    for (qsizetype i = 0; i < positions.size();) {
        qsizetype end = i + 1;
        while (end < positions.size() && positions[end] == positions[end - 1] + 1)
            ++end;
        if (end - i >= 3) {
            names << QStringLiteral("%1 to %2").arg(ordinal(positions[i] + 1), ordinal(positions[end - 1] + 1));
        } else {
            for (qsizetype k = i; k < end; ++k)
                names << ordinal(positions[k] + 1);
        }
        i = end;
    }
    const bool many = positions.size() > 1;
    return QStringLiteral("the %1 letter%2").arg(joinedList(names), many ? QStringLiteral("s") : QString());
}

// The letters a run covers: "the 4th letter", "the 3rd and 4th letters", "the 3rd to 5th letters".
QString lettersOfRun(int at, int n)
{
    QList<int> positions;
    for (int i = 0; i < n; ++i)
        positions << at + i;
    return letters(positions);
}

// A letter that should stand somewhere, with the key that types it; a capital is its small
// letter's key with Shift.
QString letterToType(QChar letter)
{
    const QChar small = letter.toLower();
    if (const QChar key = keyOfLetter(small); !key.isNull())
        return QStringLiteral("%1 (%2the %3 key)")
            .arg(QString(letter), letter == small ? QString() : QStringLiteral("Shift and "), QString(key));
    if (letter.unicode() < 128 && letter.isLetter())
        return QStringLiteral("a plain %1").arg(letter);
    return QString(letter);
}

// Places one after another, what is said of a group of them said once; at most three groups.
template <class Group, class Say> QString placesSaid(const QList<SlipPlace>& places, Group sameGroup, Say say)
{
    constexpr qsizetype Said = 3;
    QList<QList<SlipPlace>> groups;
    for (const SlipPlace& p : places) {
        if (groups.isEmpty() || !sameGroup(groups.back().back(), p))
            groups.append(QList<SlipPlace>());
        groups.back().append(p);
    }
    QStringList parts;
    for (const QList<SlipPlace>& group : groups.mid(0, Said))
        parts << say(group);
    QString said = parts.join(QStringLiteral("; "));
    if (groups.size() > Said)
        said += QStringLiteral("; and %1 more").arg(groups.size() - Said)
                + (groups.size() - Said == 1 ? QStringLiteral(" place") : QStringLiteral(" places"));
    return said;
}

QList<int> positionsOf(const QList<SlipPlace>& places)
{
    QList<int> positions;
    for (const SlipPlace& p : places)
        positions << p.at;
    return positions;
}

// The typed word round a place in a sentence.
QString wordAround(const QString& text, int at)
{
    const int from = int(text.lastIndexOf(QLatin1Char(' '), std::max(at - 1, 0))) + 1;
    qsizetype to = text.indexOf(QLatin1Char(' '), at);
    if (to < 0)
        to = text.size();
    return QStringLiteral("\u201c%1\u201d").arg(text.mid(from, to - from));
}

QString spacingPlaceInWord(const SlipPlace& p, int size)
{
    const QString where = p.at == size - p.count ? QStringLiteral("at the end")
                          : p.at == 0            ? QStringLiteral("at the start")
                                                 : QStringLiteral("after the %1 letter").arg(ordinal(p.at));
    const bool space = p.letter == QLatin1Char(' ');
    if (p.count > 0)
        return QStringLiteral("there should be no %1 %2").arg(space ? "space" : "full stop", where);
    return QStringLiteral("a %1 is missing %2").arg(space ? "space" : "full stop", where);
}

QString spacingPlaceInSentence(const SlipPlace& p, const QString& text)
{
    const bool space = p.letter == QLatin1Char(' ');
    if (p.count > 0 && p.at == text.size() - 1)
        return QStringLiteral("there should be no %1 at the end").arg(space ? "space" : "full stop");
    if (p.count == 0 && p.at == text.size())
        return QStringLiteral("the %1 at the end is missing").arg(space ? "space" : "full stop");
    if (p.count > 0 && space && p.at + 1 < text.size() && text[p.at + 1] == QLatin1Char('.'))
        return QStringLiteral("there should be no space before the full stop");
    if (p.count > 0 && space && p.at > 0)
        return QStringLiteral("there should be no space between %1 and %2")
            .arg(wordAround(text, p.at - 1), wordAround(text, p.at + 1));
    if (p.count > 0)
        return QStringLiteral("there should be no %1 in %2").arg(space ? "space" : "full stop", wordAround(text, p.at));
    return QStringLiteral("a %1 is missing in %2")
        .arg(space ? "space" : "full stop", wordAround(text, std::max(p.at - 1, 0)));
}

QString spacingSaid(const Mistake& m, const QString& text, bool sentence)
{
    const bool spaces =
        std::any_of(m.places.begin(), m.places.end(), [](const SlipPlace& p) { return p.letter == QLatin1Char(' '); });
    const bool stops =
        std::any_of(m.places.begin(), m.places.end(), [](const SlipPlace& p) { return p.letter == QLatin1Char('.'); });
    const QString what = spaces && stops ? QStringLiteral("Only spaces and the full stop are wrong")
                         : spaces        ? QStringLiteral("Only the spacing is wrong")
                                         : QStringLiteral("Only the full stop is wrong");
    const auto say = [&](const QList<SlipPlace>& group) {
        return sentence ? spacingPlaceInSentence(group[0], text) : spacingPlaceInWord(group[0], int(text.size()));
    };
    return what + QStringLiteral(": ")
           + placesSaid(
               m.places, [](auto&, auto&) { return false; }, say);
}

QString harmonySaid(VowelClass c)
{
    const char* vowels = c == VowelClass::Back             ? "a back vowel (a, \u00e1, o, \u00f3, u, \u00fa)"
                         : c == VowelClass::Front          ? "a front vowel (e, \u00e9, \u00f6, \u0151, \u00fc, \u0171)"
                         : c == VowelClass::FrontUnrounded ? "an unrounded front vowel (e, \u00e9)"
                                                           : "a rounded front vowel (\u00f6, \u0151, \u00fc, \u0171)";
    return QStringLiteral("Vowel harmony: the ending takes %1, to match the vowels of the word")
        .arg(QString::fromUtf8(vowels));
}

QString consonantSaid(const QList<SlipPlace>& group)
{
    const SlipPlace& p = group[0];
    const QString right = QString(p.letter).repeated(p.rightCount);
    return QStringLiteral("%1, %2, should be %3 (%4)")
        .arg(lettersOfRun(p.at, p.count), QString(p.letter).repeated(p.count),
             p.rightCount == 1 ? QStringLiteral("single") : QStringLiteral("double"), right);
}

// What is said of a slip within one word (`word` as typed).
QString slipInWordSaid(const Mistake& m, const QString& word)
{
    const int at = m.places.isEmpty() ? 0 : m.places[0].at;
    switch (m.kind) {
    case MistakeKind::Case:
        return QStringLiteral("Only capital and small letters are wrong: ")
               + placesSaid(
                   m.places,
                   [](const SlipPlace& x, const SlipPlace& y) { return x.letter.isUpper() == y.letter.isUpper(); },
                   [](const QList<SlipPlace>& g) {
                       const bool many = g.size() > 1;
                       return letters(positionsOf(g)) + QStringLiteral(" should be ")
                              + (g[0].letter.isUpper() ? (many ? "capitals" : "a capital")
                                                       : (many ? "small letters" : "small"));
                   });
    case MistakeKind::Spacing:
        return spacingSaid(m, word, false);
    case MistakeKind::VowelHarmony:
        return harmonySaid(m.harmony);
    case MistakeKind::Length:
    case MistakeKind::Umlaut:
    case MistakeKind::Accent:
        return QString::fromUtf8(m.kind == MistakeKind::Length   ? "A long or short vowel: "
                                 : m.kind == MistakeKind::Umlaut ? "Dots over a vowel: "
                                                                 : "An accent: ")
               + placesSaid(
                   m.places, [](const SlipPlace& x, const SlipPlace& y) { return x.letter == y.letter; },
                   [](const QList<SlipPlace>& g) {
                       return letters(positionsOf(g)) + QStringLiteral(" should be ") + letterToType(g[0].letter);
                   });
    case MistakeKind::DoubleConsonant:
        return QStringLiteral("Single or double consonant: ")
               + placesSaid(
                   m.places, [](auto&, auto&) { return false; }, consonantSaid);
    case MistakeKind::MissingLetter:
        return at == 0             ? QStringLiteral("A letter is missing at the start")
               : at == word.size() ? QStringLiteral("A letter is missing at the end")
                                   : QStringLiteral("A letter is missing after the %1 letter").arg(ordinal(at));
    case MistakeKind::ExtraLetter:
        return QStringLiteral("The %1 letter is one too many").arg(ordinal(at + 1));
    case MistakeKind::WrongLetter:
        return QStringLiteral("The %1 letter is wrong").arg(ordinal(at + 1));
    case MistakeKind::SwappedLetters:
        return QStringLiteral("The %1 and %2 letters are swapped").arg(ordinal(at + 1), ordinal(at + 2));
    case MistakeKind::None:
        break;
    }
    return {};
}

}

Mistake classifyMistake(const QString& typed, const QStringList& accepted, AnswerCheck check)
{
    if (accepted.isEmpty() || tooLongToCompare(typed, accepted))
        return {};
    const QString t = composed(typed);
    // The nearest answer; of answers as near, the one whose slip comes first, then the first given.
    Mistake best;
    int bestDistance = -1;
    for (const QString& answer : accepted) {
        const QString a = composed(answer);
        const int d = distance(t, a);
        if (bestDistance >= 0 && d > bestDistance)
            continue;
        Mistake m = check == AnswerCheck::Sentence ? sentenceSlip(t, a) : wordSlip(t, a);
        const auto rank = [](MistakeKind k) { return k == MistakeKind::None ? 1000 : int(k); };
        if (bestDistance < 0 || d < bestDistance || rank(m.kind) < rank(best.kind)) {
            best = std::move(m);
            bestDistance = d;
        }
    }
    return best;
}

QString explainMistake(const QString& typed, const QStringList& accepted, AnswerCheck check)
{
    const Mistake m = classifyMistake(typed, accepted, check);
    if (m.kind == MistakeKind::None)
        return {};
    const QString t = composed(typed);
    if (check == AnswerCheck::Word)
        return slipInWordSaid(m, t) + QLatin1Char('.');
    if (m.word < 0)
        return spacingSaid(m, t, true) + QLatin1Char('.');
    const QString word = t.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(m.word);
    QString said = QStringLiteral("Look at the %1 word, \u201c%2\u201d. ").arg(ordinal(m.word + 1), word)
                   + slipInWordSaid(m, word) + QLatin1Char('.');
    if (m.otherWrongWords == 1)
        said += QStringLiteral(" Another word is wrong too.");
    else if (m.otherWrongWords > 1)
        said += QStringLiteral(" %1 other words are wrong too.").arg(m.otherWrongWords);
    return said;
}
