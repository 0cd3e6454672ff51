#include "input/mistakes.h"

#include "input/hungarian_keys.h"

#include <QCoreApplication>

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

// --- the words said -------------------------------------------------------------------------

// Every piece is a whole phrase for the translators, put together as the English reads; a
// learner's text goes in with one arg() of all the values, which reads no placeholder in it.
struct Mistakes {
    Q_DECLARE_TR_FUNCTIONS(Mistakes)
};

QString ordinal(int n)
{
    const int lastTwo = n % 100, last = n % 10;
    if (lastTwo < 11 || lastTwo > 13) {
        //: An ordinal number (1st, 21st, ...).
        if (last == 1)
            return Mistakes::tr("%1st").arg(n);
        //: An ordinal number (2nd, 22nd, ...).
        if (last == 2)
            return Mistakes::tr("%1nd").arg(n);
        //: An ordinal number (3rd, 23rd, ...).
        if (last == 3)
            return Mistakes::tr("%1rd").arg(n);
    }
    //: An ordinal number (11th, 12th, 13th, 4th, ...); many languages write all four forms alike ("%1.").
    return Mistakes::tr("%1th").arg(n);
}

QString joinedList(const QStringList& items)
{
    if (items.size() < 2)
        return items.value(0);
    //: The end of a list of letters' places, as in "the 2nd, 4th and 6th letters": %1 is the list
    //: but its last item, joined with commas, %2 the last.
    return Mistakes::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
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
            //: A run of letters' places, as in "the 1st to 5th letters".
            names << Mistakes::tr("%1 to %2").arg(ordinal(positions[i] + 1), ordinal(positions[end - 1] + 1));
        } else {
            for (qsizetype k = i; k < end; ++k)
                names << ordinal(positions[k] + 1);
        }
        i = end;
    }
    if (positions.size() > 1)
        //: Where a mistake is in the word typed, as the subject of what is said of it ("... should be
        //: ..."); %1 is a list of places ("2nd and 4th").
        return Mistakes::tr("the %1 letters").arg(joinedList(names));
    //: Where a mistake is in the word typed, as the subject of what is said of it ("... should be
    //: ..."); %1 is a place ("3rd").
    return Mistakes::tr("the %1 letter").arg(joinedList(names));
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
    if (const QChar key = keyOfLetter(small); !key.isNull()) {
        //: A Hungarian letter (%1) and the key of an English keyboard that types it (%2).
        if (letter == small)
            return Mistakes::tr("%1 (the %2 key)").arg(QString(letter), QString(key));
        //: A Hungarian capital (%1) and the key that types it with Shift (%2).
        return Mistakes::tr("%1 (Shift and the %2 key)").arg(QString(letter), QString(key));
    }
    //: A letter without an accent, as in "the 2nd letter should be a plain e".
    if (letter.unicode() < 128 && letter.isLetter())
        return Mistakes::tr("a plain %1").arg(letter);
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
    const qsizetype more = groups.size() - Said;
    //: After the first three places of a mistake: one more place.
    if (more == 1)
        said += Mistakes::tr("; and %1 more place").arg(more);
    //: After the first three places of a mistake: %1 more places (2 or more).
    else if (more > 1)
        said += Mistakes::tr("; and %1 more places").arg(more);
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
    //: A word the learner typed, quoted.
    return Mistakes::tr("“%1”").arg(text.mid(from, to - from));
}

// Where a space or a full stop is wrong in a word.
QString placeInWord(const SlipPlace& p, int size)
{
    //: Where a space or a full stop is wrong in a word, as in "there should be no space at the end".
    if (p.at == size - p.count)
        return Mistakes::tr("at the end");
    //: Where a space or a full stop is wrong in a word.
    if (p.at == 0)
        return Mistakes::tr("at the start");
    //: Where a space or a full stop is wrong in a word; %1 is a place ("2nd").
    return Mistakes::tr("after the %1 letter").arg(ordinal(p.at));
}

QString spacingPlaceInWord(const SlipPlace& p, int size)
{
    const QString where = placeInWord(p, size);
    const bool space = p.letter == QLatin1Char(' ');
    //: %1 says where: "at the end", "after the 2nd letter".
    if (p.count > 0 && space)
        return Mistakes::tr("there should be no space %1").arg(where);
    //: %1 says where: "at the end", "after the 2nd letter".
    if (p.count > 0)
        return Mistakes::tr("there should be no full stop %1").arg(where);
    //: %1 says where: "at the end", "after the 2nd letter".
    if (space)
        return Mistakes::tr("a space is missing %1").arg(where);
    //: %1 says where: "at the end", "after the 2nd letter".
    return Mistakes::tr("a full stop is missing %1").arg(where);
}

QString spacingPlaceInSentence(const SlipPlace& p, const QString& text)
{
    const bool space = p.letter == QLatin1Char(' ');
    if (p.count > 0 && p.at == text.size() - 1)
        return space ? Mistakes::tr("there should be no space at the end")
                     : Mistakes::tr("there should be no full stop at the end");
    if (p.count == 0 && p.at == text.size())
        return space ? Mistakes::tr("the space at the end is missing")
                     : Mistakes::tr("the full stop at the end is missing");
    if (p.count > 0 && space && p.at + 1 < text.size() && text[p.at + 1] == QLatin1Char('.'))
        return Mistakes::tr("there should be no space before the full stop");
    //: %1 and %2 are the words the learner typed around the space, quoted.
    if (p.count > 0 && space && p.at > 0)
        return Mistakes::tr("there should be no space between %1 and %2")
            .arg(wordAround(text, p.at - 1), wordAround(text, p.at + 1));
    //: %1 is the word the learner typed, quoted.
    if (p.count > 0 && space)
        return Mistakes::tr("there should be no space in %1").arg(wordAround(text, p.at));
    //: %1 is the word the learner typed, quoted.
    if (p.count > 0)
        return Mistakes::tr("there should be no full stop in %1").arg(wordAround(text, p.at));
    //: %1 is the word the learner typed, quoted.
    if (space)
        return Mistakes::tr("a space is missing in %1").arg(wordAround(text, std::max(p.at - 1, 0)));
    //: %1 is the word the learner typed, quoted.
    return Mistakes::tr("a full stop is missing in %1").arg(wordAround(text, std::max(p.at - 1, 0)));
}

QString spacingSaid(const Mistake& m, const QString& text, bool sentence)
{
    const bool spaces =
        std::any_of(m.places.begin(), m.places.end(), [](const SlipPlace& p) { return p.letter == QLatin1Char(' '); });
    const bool stops =
        std::any_of(m.places.begin(), m.places.end(), [](const SlipPlace& p) { return p.letter == QLatin1Char('.'); });
    const auto say = [&](const QList<SlipPlace>& group) {
        return sentence ? spacingPlaceInSentence(group[0], text) : spacingPlaceInWord(group[0], int(text.size()));
    };
    const QString places = placesSaid(
        m.places, [](auto&, auto&) { return false; }, say);
    //: %1 says where, one place after another ("there should be no space at the end").
    if (spaces && stops)
        return Mistakes::tr("Only spaces and the full stop are wrong: %1").arg(places);
    //: %1 says where, one place after another ("there should be no space at the end").
    if (spaces)
        return Mistakes::tr("Only the spacing is wrong: %1").arg(places);
    //: %1 says where ("there should be no full stop at the end").
    return Mistakes::tr("Only the full stop is wrong: %1").arg(places);
}

QString vowelsOf(VowelClass c)
{
    switch (c) {
    case VowelClass::Back:
        //: Hungarian vowel harmony: the vowels an ending takes after a stem with back vowels.
        return Mistakes::tr("a back vowel (a, á, o, ó, u, ú)");
    case VowelClass::Front:
        //: Hungarian vowel harmony: the vowels an ending takes after a stem with front vowels.
        return Mistakes::tr("a front vowel (e, é, ö, ő, ü, ű)");
    case VowelClass::FrontUnrounded:
        //: Hungarian vowel harmony: the unrounded front vowels.
        return Mistakes::tr("an unrounded front vowel (e, é)");
    case VowelClass::FrontRounded:
        break;
    }
    //: Hungarian vowel harmony: the rounded front vowels.
    return Mistakes::tr("a rounded front vowel (ö, ő, ü, ű)");
}

QString harmonySaid(VowelClass c)
{
    //: %1 is the kind of vowel, with its letters: "a back vowel (a, á, o, ó, u, ú)".
    return Mistakes::tr("Vowel harmony: the ending takes %1, to match the vowels of the word").arg(vowelsOf(c));
}

QString consonantSaid(const QList<SlipPlace>& group)
{
    const SlipPlace& p = group[0];
    const QString typed = QString(p.letter).repeated(p.count), right = QString(p.letter).repeated(p.rightCount);
    const QString where = lettersOfRun(p.at, p.count);
    const bool single = p.rightCount == 1;
    //: %1 is one letter's place ("the 3rd letter"), %2 the consonant typed, %3 the double consonant.
    if (!single && p.count == 1)
        return Mistakes::tr("%1, %2, should be double (%3)", "one letter").arg(where, typed, right);
    //: %1 is several letters' places ("the 3rd and 4th letters"), %2 the consonants typed, %3 the
    //: double consonant.
    if (!single)
        return Mistakes::tr("%1, %2, should be double (%3)", "several letters").arg(where, typed, right);
    // A single consonant typed for a single one is no slip, so a single one was typed double or more.
    //: %1 is several letters' places ("the 3rd and 4th letters"), %2 the double consonant typed,
    //: %3 the single consonant.
    return Mistakes::tr("%1, %2, should be single (%3)", "several letters").arg(where, typed, right);
}

// What the letters of a group should be, for a slip of case.
QString caseSaid(const QList<SlipPlace>& g)
{
    const QString where = letters(positionsOf(g));
    const bool many = g.size() > 1;
    //: %1 is one letter's place ("the 3rd letter").
    if (g[0].letter.isUpper() && !many)
        return Mistakes::tr("%1 should be a capital").arg(where);
    //: %1 is several letters' places ("the 2nd and 4th letters").
    if (g[0].letter.isUpper())
        return Mistakes::tr("%1 should be capitals").arg(where);
    //: %1 is one letter's place ("the 3rd letter").
    if (!many)
        return Mistakes::tr("%1 should be small").arg(where);
    //: %1 is several letters' places ("the 2nd and 4th letters").
    return Mistakes::tr("%1 should be small letters").arg(where);
}

// The letter a group should be, for a slip of an accent or of length.
QString accentSaid(const QList<SlipPlace>& g)
{
    const QString where = letters(positionsOf(g));
    //: %1 is one letter's place ("the 3rd letter"), %2 the letter with its key ("ő (the [ key)").
    if (g.size() == 1)
        return Mistakes::tr("%1 should be %2", "one letter").arg(where, letterToType(g[0].letter));
    //: %1 is several letters' places ("the 2nd and 4th letters"), %2 the letter with its key.
    return Mistakes::tr("%1 should be %2", "several letters").arg(where, letterToType(g[0].letter));
}

// What is said of a slip within one word (`word` as typed).
QString slipInWordSaid(const Mistake& m, const QString& word)
{
    const int at = m.places.isEmpty() ? 0 : m.places[0].at;
    const auto sameLetter = [](const SlipPlace& x, const SlipPlace& y) { return x.letter == y.letter; };
    switch (m.kind) {
    case MistakeKind::Case:
        //: %1 says which letters should be what ("the 1st letter should be a capital").
        return Mistakes::tr("Only capital and small letters are wrong: %1")
            .arg(placesSaid(
                m.places,
                [](const SlipPlace& x, const SlipPlace& y) { return x.letter.isUpper() == y.letter.isUpper(); },
                caseSaid));
    case MistakeKind::Spacing:
        return spacingSaid(m, word, false);
    case MistakeKind::VowelHarmony:
        return harmonySaid(m.harmony);
    case MistakeKind::Length:
        //: A vowel typed short for long or long for short (e for é, ő for ö); %1 says which letter should be what.
        return Mistakes::tr("A long or short vowel: %1").arg(placesSaid(m.places, sameLetter, accentSaid));
    case MistakeKind::Umlaut:
        //: A vowel typed without its dots or with them where none belong (o for ö); %1 says which letter
        //: should be what.
        return Mistakes::tr("Dots over a vowel: %1").arg(placesSaid(m.places, sameLetter, accentSaid));
    case MistakeKind::Accent:
        //: A vowel with the wrong accent (ô for ő); %1 says which letter should be what.
        return Mistakes::tr("An accent: %1").arg(placesSaid(m.places, sameLetter, accentSaid));
    case MistakeKind::DoubleConsonant:
        //: %1 says which letters should be what ("the 3rd letter, l, should be double (ll)").
        return Mistakes::tr("Single or double consonant: %1")
            .arg(placesSaid(
                m.places, [](auto&, auto&) { return false; }, consonantSaid));
    case MistakeKind::MissingLetter:
        if (at == 0)
            return Mistakes::tr("A letter is missing at the start");
        if (at == word.size())
            return Mistakes::tr("A letter is missing at the end");
        //: %1 is a place ("2nd").
        return Mistakes::tr("A letter is missing after the %1 letter").arg(ordinal(at));
    case MistakeKind::ExtraLetter:
        //: %1 is a place ("5th").
        return Mistakes::tr("The %1 letter is one too many").arg(ordinal(at + 1));
    case MistakeKind::WrongLetter:
        //: %1 is a place ("2nd").
        return Mistakes::tr("The %1 letter is wrong").arg(ordinal(at + 1));
    case MistakeKind::SwappedLetters:
        //: %1 and %2 are places next to each other ("2nd", "3rd").
        return Mistakes::tr("The %1 and %2 letters are swapped").arg(ordinal(at + 1), ordinal(at + 2));
    case MistakeKind::None:
        break;
    }
    return {};
}

}

int editDistance(QStringView x, QStringView y)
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
        const int d = editDistance(t, a);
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
    //: In a sentence: %1 is the word's place ("4th"), %2 the word as the learner typed it; what is
    //: wrong in it follows.
    QString said = Mistakes::tr("Look at the %1 word, “%2”.").arg(ordinal(m.word + 1), word) + QLatin1Char(' ')
                   + slipInWordSaid(m, word) + QLatin1Char('.');
    //: After what is said of one word of a sentence.
    if (m.otherWrongWords == 1)
        said += QLatin1Char(' ') + Mistakes::tr("Another word is wrong too.");
    //: After what is said of one word of a sentence; %1 is 2 or more.
    else if (m.otherWrongWords > 1)
        said += QLatin1Char(' ') + Mistakes::tr("%1 other words are wrong too.").arg(m.otherWrongWords);
    return said;
}
