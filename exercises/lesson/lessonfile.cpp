#include "exercises/lesson/lessonfile.h"

#include "input/answers.h"
#include "input/hungarian_keys.h"
#include "input/mistakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace lesson {
namespace {

struct Place {
    int line = 0;
    int column = 0;
};

Place placeOf(const toml::source_region& region) { return {int(region.begin.line), int(region.begin.column)}; }

QString fromToml(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// How a text is named in a message: quoted, and cut short where it is long.
QString quoted(const QString& text)
{
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return u'"' + text + u'"';
    const qsizetype cut = text.at(Shown - 1).isHighSurrogate() ? Shown - 1 : Shown;
    return u'"' + text.left(cut) + QStringLiteral("…\"");
}

QString keyName(std::string_view key) { return quoted(fromToml(key)); }

// A character as a message names it: 'õ' (U+00F5), or only its code where it shows nothing.
QString characterName(char32_t c)
{
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || QChar::category(c) == QChar::Mark_NonSpacing)
        return code;
    return QStringLiteral("'%1' (%2)").arg(QString::fromUcs4(&c, 1), code);
}

qsizetype characterCount(const QString& text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isLowSurrogate(); });
}

// Every message is one whole text for the translators; what comes from the file (keys and values
// in quotes, headers, numbers) goes in through its placeholders, with one arg() of all of them.
struct LessonFile {
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
};

// The kinds of TOML value, as the messages tell them apart.
enum class Type { String, Integer, Fraction, Boolean, Array, Table, DateOrTime, Count };

Type typeOf(const toml::node& node)
{
    switch (node.type()) {
    case toml::node_type::string:
        return Type::String;
    case toml::node_type::integer:
        return Type::Integer;
    case toml::node_type::floating_point:
        return Type::Fraction;
    case toml::node_type::boolean:
        return Type::Boolean;
    case toml::node_type::array:
        return Type::Array;
    case toml::node_type::table:
        return Type::Table;
    default:
        return Type::DateOrTime;
    }
}

// What a value of the wrong type is told: one whole message for each type it can have, in the
// order of Type; none for the types that are right.
using WrongType = std::array<const char*, std::size_t(Type::Count)>;

constexpr WrongType KeyMustBeString = {
    nullptr,
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be a string, not an integer"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be a string, not a number with a fraction"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be a string, not true or false"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be a string, not an array"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be a string, not a table"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be a string, not a date or time"),
};

// One of the answers in an array that is not a string.
constexpr WrongType AnswerMustBeString = {
    nullptr,
    //: One of the answers listed for a gap or an item is a number.
    QT_TRANSLATE_NOOP("LessonFile", "an answer must be a string, not an integer"),
    //: One of the answers listed for a gap or an item is a number.
    QT_TRANSLATE_NOOP("LessonFile", "an answer must be a string, not a number with a fraction"),
    //: One of the answers listed for a gap or an item is true or false.
    QT_TRANSLATE_NOOP("LessonFile", "an answer must be a string, not true or false"),
    //: One of the answers listed for a gap or an item is itself a list.
    QT_TRANSLATE_NOOP("LessonFile", "an answer must be a string, not an array"),
    //: One of the answers listed for a gap or an item is a table ({ ... }).
    QT_TRANSLATE_NOOP("LessonFile", "an answer must be a string, not a table"),
    //: One of the answers listed for a gap or an item is a date or time.
    QT_TRANSLATE_NOOP("LessonFile", "an answer must be a string, not a date or time"),
};

// The answers of a gap or an item, which are one string or an array of them.
constexpr WrongType AnswersMustBeStrings = {
    nullptr,
    //: The answers of a gap or an item are neither one text nor a list of them.
    QT_TRANSLATE_NOOP("LessonFile", "the answer must be a string or an array of strings, not an integer"),
    //: The answers of a gap or an item are neither one text nor a list of them.
    QT_TRANSLATE_NOOP("LessonFile", "the answer must be a string or an array of strings, not a number with a fraction"),
    //: The answers of a gap or an item are neither one text nor a list of them.
    QT_TRANSLATE_NOOP("LessonFile", "the answer must be a string or an array of strings, not true or false"),
    nullptr,
    //: The answers of a gap or an item are neither one text nor a list of them.
    QT_TRANSLATE_NOOP("LessonFile", "the answer must be a string or an array of strings, not a table"),
    //: The answers of a gap or an item are neither one text nor a list of them.
    QT_TRANSLATE_NOOP("LessonFile", "the answer must be a string or an array of strings, not a date or time"),
};

constexpr WrongType KeyMustBeInteger = {
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an integer, not a string"),
    nullptr,
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an integer, not a number with a fraction"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an integer, not true or false"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an integer, not an array"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an integer, not a table"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an integer, not a date or time"),
};

constexpr WrongType KeyMustBeBoolean = {
    //: %1 is a key of the lesson file, in quotes; true and false are the words the file writes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be true or false, not a string"),
    //: %1 is a key of the lesson file, in quotes; true and false are the words the file writes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be true or false, not an integer"),
    //: %1 is a key of the lesson file, in quotes; true and false are the words the file writes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be true or false, not a number with a fraction"),
    nullptr,
    //: %1 is a key of the lesson file, in quotes; true and false are the words the file writes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be true or false, not an array"),
    //: %1 is a key of the lesson file, in quotes; true and false are the words the file writes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be true or false, not a table"),
    //: %1 is a key of the lesson file, in quotes; true and false are the words the file writes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be true or false, not a date or time"),
};

constexpr WrongType KeyMustBeArray = {
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an array, not a string"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an array, not an integer"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an array, not a number with a fraction"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an array, not true or false"),
    nullptr,
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an array, not a table"),
    //: %1 is a key of the lesson file, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "%1 must be an array, not a date or time"),
};

// A part of a paragraph, which is a piece of text or an inline table.
constexpr WrongType PartMustBeStringOrTable = {
    nullptr,
    //: A part of a gap-fill paragraph is a number; an inline table is written { ... }.
    QT_TRANSLATE_NOOP("LessonFile", "a part must be a string or an inline table, not an integer"),
    //: A part of a gap-fill paragraph is a number; an inline table is written { ... }.
    QT_TRANSLATE_NOOP("LessonFile", "a part must be a string or an inline table, not a number with a fraction"),
    //: A part of a gap-fill paragraph is true or false; an inline table is written { ... }.
    QT_TRANSLATE_NOOP("LessonFile", "a part must be a string or an inline table, not true or false"),
    //: A part of a gap-fill paragraph is a list; an inline table is written { ... }.
    QT_TRANSLATE_NOOP("LessonFile", "a part must be a string or an inline table, not an array"),
    nullptr,
    //: A part of a gap-fill paragraph is a date or time; an inline table is written { ... }.
    QT_TRANSLATE_NOOP("LessonFile", "a part must be a string or an inline table, not a date or time"),
};

// The message about `node`, whose type is wrong; `key` names it where the message does.
QString wrongType(const WrongType& messages, const toml::node& node, const QString& key = {})
{
    const QString message = LessonFile::tr(messages[std::size_t(typeOf(node))]);
    return key.isEmpty() ? message : message.arg(key);
}

//: %1 is a key of the lesson file, in quotes, that a table needs and does not have.
QString missingKey(std::string_view key) { return LessonFile::tr("missing key %1").arg(keyName(key)); }

// Only a key this short can be a typing slip of a known one.
constexpr std::size_t LongestTypo = 40;

// The first byte that is not part of well-formed UTF-8, and where it stands (columns counted in
// characters, as the TOML reader counts them).
struct BadByte {
    Place place;
    unsigned char byte;
};

std::optional<BadByte> firstBadByte(QByteArrayView text)
{
    // The lead byte of each length of sequence: its marking bits, and the least character it may
    // stand for (a longer sequence than a character needs is not UTF-8).
    struct Lead {
        unsigned char mask, bits;
        int length;
        char32_t least;
    };
    constexpr Lead Leads[] = {
        {0x80, 0x00, 1, 0}, {0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}};
    Place place{1, 1};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        const Lead* form = std::find_if(std::begin(Leads), std::end(Leads),
                                        [lead](const Lead& l) { return (lead & l.mask) == l.bits; });
        if (form == std::end(Leads) || i + form->length > size)
            return BadByte{place, lead};
        char32_t c = lead & ~form->mask;
        for (int k = 1; k < form->length; ++k) {
            if ((bytes[i + k] & 0xc0) != 0x80)
                return BadByte{place, lead};
            c = (c << 6) | (bytes[i + k] & 0x3f);
        }
        if (c < form->least || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
            return BadByte{place, lead};
        if (lead == '\n')
            place = {place.line + 1, 1};
        else
            ++place.column;
        i += form->length;
    }
    return std::nullopt;
}

bool isBuiltInPicture(const QString& name)
{
    const struct {
        QLatin1StringView prefix;
        int first, last;
    } ranges[] = {{QLatin1StringView("scene-"), 2, 18}, {QLatin1StringView("person-"), 51, 54}};
    for (const auto& range : ranges) {
        if (!name.startsWith(range.prefix))
            continue;
        bool ok = false;
        const int number = name.mid(range.prefix.size()).toInt(&ok);
        if (ok && number >= range.first && number <= range.last && name == range.prefix + QString::number(number))
            return true;
    }
    return false;
}

// What the learner can type into an answer box: the ASCII characters that type themselves, and
// the Hungarian letters that the mapped keys type.
struct Keyboard {
    QSet<char32_t> typeable;
    QHash<char32_t, QChar> mapped;  // a mapped key and the letter it types instead
};

const Keyboard& keyboard()
{
    static const Keyboard keys = [] {
        Keyboard k;
        for (qint16 typed = 0x20; typed < 0x7f; ++typed) {
            qint16 code = typed;
            MapHungarianKey(code);
            if (code == typed) {
                k.typeable.insert(char32_t(typed));
            } else {
                k.typeable.insert(letterOfCode(code).unicode());
                k.mapped.insert(char32_t(typed), letterOfCode(code));
            }
        }
        return k;
    }();
    return keys;
}

// Letters that look like a Hungarian one a teacher may have meant.
std::optional<char32_t> lookAlike(char32_t c)
{
    switch (c) {
    case U'õ':
    case U'ô':
        return U'ő';
    case U'Õ':
    case U'Ô':
        return U'Ő';
    case U'û':
    case U'ũ':
        return U'ű';
    case U'Û':
    case U'Ũ':
        return U'Ű';
    default:
        return std::nullopt;
    }
}

// The letter after the '&' that marks a caption's access key ("&&" is an ampersand).
std::optional<QChar> accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1);
        ++i;
    }
    return std::nullopt;
}

// The caption as a screen reader and the window's title read it.
QString plainCaption(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        plain += caption.at(i);
    }
    return plain;
}

// The access keys the exercise windows and the menu take for themselves: Close, End, Help,
// So&lution, Next, Options, Plus, Cha&r and Restart, Start.
constexpr QLatin1StringView WindowAccessKeys("CEHLNOPRS");

enum class Need {
    Optional,  // may be absent or empty
    NotEmpty,  // may be absent, but not empty
    Required,  // present and not empty
};

template <class E> struct Choice {
    const char* name;
    E value;
};

constexpr Choice<Exercise::Kind> Kinds[] = {{"sentences", Exercise::Kind::Sentences},
                                            {"conjugation", Exercise::Kind::Conjugation},
                                            {"gapfill", Exercise::Kind::GapFill}};
constexpr Choice<MenuPicture> MenuPictures[] = {{"writing-hand", MenuPicture::WritingHand},
                                                {"speaking-head", MenuPicture::SpeakingHead}};
constexpr Choice<ConjugationVariant::Shows> Shows[] = {{"pronoun", ConjugationVariant::Shows::Pronoun},
                                                       {"picture", ConjugationVariant::Shows::Picture}};
constexpr Choice<Qt::Alignment::Int> Alignments[] = {
    {"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
// The window designs of each kind, the default first; each value is its own index.
constexpr Choice<int> SentencesWindows[] = {{"h02d1", 0}};
constexpr Choice<int> ConjugationWindows[] = {{"h02d2", 0}};
constexpr Choice<int> GapFillWindows[] = {{"h02d3", 0}, {"h02d4", 1}};

// The message about the value `given` of `key`, which is none of `choices`.
template <class E, std::size_t N>
QString noneOf(const QString& key, const Choice<E> (&choices)[N], const QString& given)
{
    constexpr const char* Messages[] = {
        //: %1 is a key of the lesson file, %2 the one value it may have, %3 the value given; all in quotes.
        QT_TRANSLATE_NOOP("LessonFile", "%1 must be %2, not %3"),
        //: %1 is a key of the lesson file, %2 and %3 the values it may have, %4 the value given; all in quotes.
        QT_TRANSLATE_NOOP("LessonFile", "%1 must be %2 or %3, not %4"),
        //: %1 is a key of the lesson file, %2 to %4 the values it may have, %5 the value given; all in quotes.
        QT_TRANSLATE_NOOP("LessonFile", "%1 must be %2, %3 or %4, not %5"),
    };
    static_assert(N >= 1 && N <= std::size(Messages));
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return LessonFile::tr(Messages[N - 1]).arg(key, quoted(QString::fromLatin1(choices[I].name))..., given);
    }
    (std::make_index_sequence<N>());
}

// What a table is called in the message about a key it does not know: one whole message with
// the key alone, and one with the known key nearest to it too.
struct Context {
    const char* unknownKey;
    const char* unknownKeyNear;
};

constexpr Context TheLesson = {
    //: %1 is a key of the lesson file that the lesson has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in the lesson"),
    //: %1 is a key of the lesson file that the lesson has no place for, %2 the known key nearest to it; both in
    //: quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in the lesson; did you mean %2?")};
constexpr Context AnExercise = {
    //: %1 is a key of the lesson file that an [[exercise]] has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in an exercise"),
    //: %1 is a key of the lesson file that an [[exercise]] has no place for, %2 the known key nearest to it; both
    //: in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in an exercise; did you mean %2?")};
constexpr Context ASentencesExercise = {
    //: %1 is a key of the lesson file that an exercise of the kind "sentences" (sentences about pictures) has no
    //: place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a sentences exercise"),
    //: %1 is a key of the lesson file that an exercise of the kind "sentences" (sentences about pictures) has no
    //: place for, %2 the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a sentences exercise; did you mean %2?")};
constexpr Context AConjugationExercise = {
    //: %1 is a key of the lesson file that an exercise of the kind "conjugation" has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a conjugation exercise"),
    //: %1 is a key of the lesson file that an exercise of the kind "conjugation" has no place for, %2 the known
    //: key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a conjugation exercise; did you mean %2?")};
constexpr Context AGapFillExercise = {
    //: %1 is a key of the lesson file that an exercise of the kind "gapfill" has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a gap-fill exercise"),
    //: %1 is a key of the lesson file that an exercise of the kind "gapfill" has no place for, %2 the known key
    //: nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a gap-fill exercise; did you mean %2?")};
constexpr Context ASentenceItem = {
    //: %1 is a key of the lesson file that an [[exercise.item]] of a sentences exercise (a picture and its
    //: sentences) has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in an item of a sentences exercise"),
    //: %1 is a key of the lesson file that an [[exercise.item]] of a sentences exercise (a picture and its
    //: sentences) has no place for, %2 the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in an item of a sentences exercise; did you mean %2?")};
constexpr Context AVariant = {
    //: %1 is a key of the lesson file that an [[exercise.variant]] of a conjugation exercise has no place for, in
    //: quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a variant"),
    //: %1 is a key of the lesson file that an [[exercise.variant]] of a conjugation exercise has no place for, %2
    //: the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a variant; did you mean %2?")};
constexpr Context APerson = {
    //: %1 is a key of the lesson file that an [[exercise.person]] (a grammatical person: its pronoun and
    //: picture) has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a person"),
    //: %1 is a key of the lesson file that an [[exercise.person]] (a grammatical person: its pronoun and
    //: picture) has no place for, %2 the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a person; did you mean %2?")};
constexpr Context AConjugationItem = {
    //: %1 is a key of the lesson file that an [[exercise.item]] of a conjugation exercise (a verb form to make)
    //: has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in an item of a conjugation exercise"),
    //: %1 is a key of the lesson file that an [[exercise.item]] of a conjugation exercise (a verb form to make)
    //: has no place for, %2 the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in an item of a conjugation exercise; did you mean %2?")};
constexpr Context ALook = {
    //: %1 is a key of the lesson file that an [[exercise.look]] (the colours of a kind of gap) has no place for,
    //: in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a look"),
    //: %1 is a key of the lesson file that an [[exercise.look]] (the colours of a kind of gap) has no place for,
    //: %2 the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a look; did you mean %2?")};
constexpr Context AParagraph = {
    //: %1 is a key of the lesson file that an [[exercise.paragraph]] of a gap-fill text has no place for, in
    //: quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a paragraph"),
    //: %1 is a key of the lesson file that an [[exercise.paragraph]] of a gap-fill text has no place for, %2 the
    //: known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a paragraph; did you mean %2?")};
constexpr Context AGap = {
    //: %1 is a key of the lesson file that a gap of a gap-fill text has no place for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a gap"),
    //: %1 is a key of the lesson file that a gap of a gap-fill text has no place for, %2 the known key nearest
    //: to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a gap; did you mean %2?")};
constexpr Context APieceOfText = {
    //: %1 is a key of the lesson file that a piece of text of a gap-fill paragraph ({ text = ... }) has no place
    //: for, in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a piece of text"),
    //: %1 is a key of the lesson file that a piece of text of a gap-fill paragraph ({ text = ... }) has no place
    //: for, %2 the known key nearest to it; both in quotes.
    QT_TRANSLATE_NOOP("LessonFile", "unknown key %1 in a piece of text; did you mean %2?")};

// The messages about a text of the lesson file, for each kind of text they name.
struct TextMessages {
    const WrongType& wrongType;
    const char* tooLong;
    const char* empty;  // none where the text may be empty
};

const TextMessages KeyText = {KeyMustBeString,
                              //: %1 is a key of the lesson file, in quotes; %2 the most characters its text may have.
                              QT_TRANSLATE_NOOP("LessonFile", "%1 is longer than %2 characters"),
                              //: %1 is a key of the lesson file, in quotes, whose text is empty or only spaces.
                              QT_TRANSLATE_NOOP("LessonFile", "%1 is empty")};
const TextMessages AnswerText = {
    AnswerMustBeString,
    //: One of the answers of a gap or an item is too long; %1 is the most characters it may have.
    QT_TRANSLATE_NOOP("LessonFile", "an answer is longer than %1 characters"), nullptr};
const TextMessages PieceOfText = {
    PartMustBeStringOrTable,
    //: A piece of text of a gap-fill paragraph is too long; %1 is the most characters it may have.
    QT_TRANSLATE_NOOP("LessonFile", "a piece of text is longer than %1 characters"),
    //: A piece of text of a gap-fill paragraph is empty or only spaces.
    QT_TRANSLATE_NOOP("LessonFile", "a piece of text is empty")};

class Reader;

// One TOML table as the reader takes it: every key asked for is a known one, and whatever is left
// over is reported as unknown once the table is done.
class Table {
public:
    // `path` is what the headers of its sub-tables start with ("exercise."), `context` names it in
    // the messages about keys it does not know (AGap).
    Table(Reader& reader, const toml::table& table, std::string_view path, const Context& context)
        : reader_(reader), table_(table), path_(path), context_(&context)
    {
    }
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Place header() const { return placeOf(table_.source()); }
    void setContext(const Context& context) { context_ = &context; }
    // Nothing more is reported of the table (its kind is unknown).
    void skipRest() { skipRest_ = true; }

    // The value of `key`, which is a known key from now on; null where it is absent.
    const toml::node* get(std::string_view key);
    std::optional<QString> text(std::string_view key, Need need = Need::Optional, int maxLength = MaxTextLength);
    std::optional<qint64> integer(std::string_view key, qint64 least, qint64 most);
    std::optional<bool> boolean(std::string_view key);
    std::optional<TwipsRect> rect(std::string_view key);
    std::optional<QColor> colour(std::string_view key, Need need);
    template <class E, std::size_t N>
    std::optional<E> choice(std::string_view key, const Choice<E> (&choices)[N], Need need = Need::Optional);
    // The tables of an array of tables ([[exercise.item]]), the first `most` of them.
    std::vector<const toml::table*> tables(std::string_view key, int least, int most);

private:
    Reader& reader_;
    const toml::table& table_;
    std::string_view path_;
    const Context* context_;
    std::vector<std::string_view> known_;
    bool skipRest_ = false;
};

struct Answer {
    const toml::node* node;
    QString text;
};

// What of a gap-fill text can have a position, in reading order, and whether it has one.
struct Layout {
    struct Element {
        Place place;
        const char* key;
        bool positioned;
    };
    std::vector<Element> elements;
    void note(Place place, const char* key, const toml::node* position)
    {
        elements.push_back({place, key, position != nullptr});
    }
};

class Reader {
public:
    Reader(const QString& file, const QString& folder)
        : file_(file), folder_(folder), canonicalFolder_(folder.isEmpty() ? QString() : QDir(folder).canonicalPath())
    {
    }

    void report(Place at, const QString& message) { problems_.push_back({file_, at.line, at.column, message}); }
    void report(const toml::node& at, const QString& message) { report(placeOf(at.source()), message); }
    std::vector<Problem> takeProblems()
    {
        std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
            return std::tie(a.line, a.column) < std::tie(b.line, b.column);
        });
        return std::move(problems_);
    }

    // `key` names the text where its messages do.
    std::optional<QString> text(const toml::node& node, const TextMessages& messages, const QString& key, Need need,
                                int maxLength);
    std::optional<std::vector<qint64>> integers(const toml::node& node, std::size_t count, qint64 least, qint64 most);

    Lesson lesson(const toml::table& root);

private:
    std::vector<Answer> answers(const toml::node& node, const QString& noAnswers);
    Exercise exercise(const toml::table& table);
    MenuEntry menuEntry(Table& table);
    Sentences sentences(Table& table);
    SentenceItem sentenceItem(const toml::table& table);
    Conjugation conjugation(Table& table);
    ConjugationVariant variant(const toml::table& table, QSet<int>& shown);
    Person person(const toml::table& table, QHash<QString, Place>& pronouns);
    ConjugationItem conjugationItem(const toml::table& table, const std::vector<Person>& persons);
    GapFill gapFill(Table& table);
    GapLook look(const toml::table& table, QHash<QString, Place>& names);
    Paragraph paragraph(const toml::table& table, const std::vector<GapLook>& looks, Layout& layout, int& gaps);
    TextPart part(const toml::node& node, const std::vector<GapLook>& looks, Layout& layout, int& gaps);
    QStringList gapAnswers(const toml::node& node);
    Picture picture(Table& table, std::string_view key);
    struct PictureFile {
        QString path;   // absolute, where it could be read
        QString error;  // why it cannot be used
    };
    PictureFile pictureFile(const QString& path) const;

    void checkCaption(const toml::node& at, const QString& caption);
    void checkAnswer(const toml::node& at, const QString& answer, qsizetype typedFrom = 0);
    void checkSentence(const toml::node& at, const QString& sentence);
    void checkDuplicates(const std::vector<Answer>& answers);
    void checkOnce(QHash<QString, Place>& seen, const QString& text, const toml::node& at, const char* message);
    void checkLayout(const Layout& layout);

    struct Caption {
        QString caption;
        int line;
    };

    QString file_;
    QString folder_;
    QString canonicalFolder_;
    std::vector<Problem> problems_;
    QHash<QString, Caption> captions_;      // by what they read
    QHash<QChar, Caption> accessKeys_;      // by their upper case
    QHash<QString, PictureFile> pictures_;  // by the path the lesson gives
    QHash<QString, Place> names_;           // of one gap-fill text's pieces
};

Table::~Table()
{
    if (skipRest_)
        return;
    for (auto&& [key, value] : table_) {
        if (std::find(known_.begin(), known_.end(), key.str()) != known_.end())
            continue;
        const std::string_view* closest = nullptr;
        int best = 3;
        if (key.str().size() <= LongestTypo) {
            const QString typed = fromToml(key.str());
            for (const std::string_view& known : known_) {
                const int d = editDistance(typed, QString::fromLatin1(known));
                if (d < best && std::size_t(d) < known.size()) {
                    best = d;
                    closest = &known;
                }
            }
        }
        reader_.report(placeOf(key.source()),
                       closest ? LessonFile::tr(context_->unknownKeyNear).arg(keyName(key.str()), keyName(*closest))
                               : LessonFile::tr(context_->unknownKey).arg(keyName(key.str())));
    }
}

const toml::node* Table::get(std::string_view key)
{
    if (std::find(known_.begin(), known_.end(), key) == known_.end())
        known_.push_back(key);
    return table_.get(key);
}

std::optional<QString> Table::text(std::string_view key, Need need, int maxLength)
{
    const toml::node* node = get(key);
    if (!node) {
        if (need == Need::Required)
            reader_.report(header(), missingKey(key));
        return std::nullopt;
    }
    return reader_.text(*node, KeyText, keyName(key), need, maxLength);
}

std::optional<qint64> Table::integer(std::string_view key, qint64 least, qint64 most)
{
    const toml::node* node = get(key);
    if (!node)
        return std::nullopt;
    const auto* value = node->as_integer();
    if (!value) {
        reader_.report(*node, wrongType(KeyMustBeInteger, *node, keyName(key)));
        return std::nullopt;
    }
    if (value->get() < least || value->get() > most) {
        //: %1 is a key of the lesson file, in quotes; %2 and %3 are the least and the most its number may be.
        reader_.report(*node, LessonFile::tr("%1 must be from %2 to %3")
                                  .arg(keyName(key), QString::number(least), QString::number(most)));
        return std::nullopt;
    }
    return value->get();
}

std::optional<bool> Table::boolean(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node)
        return std::nullopt;
    if (const auto* value = node->as_boolean())
        return value->get();
    reader_.report(*node, wrongType(KeyMustBeBoolean, *node, keyName(key)));
    return std::nullopt;
}

std::optional<TwipsRect> Table::rect(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node)
        return std::nullopt;
    const auto values = reader_.integers(*node, 4, 0, std::max(WindowWidth, WindowHeight));
    if (!values) {
        //: %1 is a key of the lesson file, in quotes, that places something in an exercise's window; a twip is
        //: 1/1440 of an inch (15 twips make a pixel).
        reader_.report(*node, LessonFile::tr("%1 must be [left, top, width, height]: four whole numbers of twips, "
                                             "none below 0")
                                  .arg(keyName(key)));
        return std::nullopt;
    }
    const TwipsRect rect{int((*values)[0]), int((*values)[1]), int((*values)[2]), int((*values)[3])};
    if (rect.left + rect.width > WindowWidth || rect.top + rect.height > WindowHeight) {
        //: %1 is a key of the lesson file, in quotes; %2 by %3 is the size of an exercise's window in twips
        //: (1/1440 of an inch).
        reader_.report(*node, LessonFile::tr("%1 reaches outside the window, which is %2 by %3 twips")
                                  .arg(keyName(key), QString::number(WindowWidth), QString::number(WindowHeight)));
        return std::nullopt;
    }
    return rect;
}

std::optional<QColor> Table::colour(std::string_view key, Need need)
{
    const toml::node* node = get(key);
    if (!node) {
        if (need == Need::Required)
            reader_.report(header(), missingKey(key));
        return std::nullopt;
    }
    const auto values = reader_.integers(*node, 3, 0, 255);
    if (!values) {
        //: %1 is a key of the lesson file, in quotes, that gives a colour.
        reader_.report(*node, LessonFile::tr("%1 must be [red, green, blue], each from 0 to 255").arg(keyName(key)));
        return std::nullopt;
    }
    return QColor(int((*values)[0]), int((*values)[1]), int((*values)[2]));
}

template <class E, std::size_t N>
std::optional<E> Table::choice(std::string_view key, const Choice<E> (&choices)[N], Need need)
{
    const std::optional<QString> name = text(key, need);
    if (!name)
        return std::nullopt;
    for (const Choice<E>& choice : choices)
        if (*name == QLatin1StringView(choice.name))
            return choice.value;
    reader_.report(*get(key), noneOf(keyName(key), choices, quoted(*name)));
    return std::nullopt;
}

std::vector<const toml::table*> Table::tables(std::string_view key, int least, int most)
{
    const QString header = QStringLiteral("[[%1]]").arg(fromToml(path_) + fromToml(key));
    const toml::node* node = get(key);
    const toml::array* array = node ? node->as_array() : nullptr;
    if (node && (!array || (!array->empty() && !array->is_array_of_tables()))) {
        //: %1 is a key of the lesson file, in quotes; %2 the header each of its tables is written under
        //: ([[exercise.item]]).
        reader_.report(*node, LessonFile::tr("%1 must be tables, each under its header %2").arg(keyName(key), header));
        return {};
    }
    const int count = array ? int(array->size()) : 0;
    if (count < least) {
        reader_.report(node ? placeOf(node->source()) : this->header(),
                       //: %1 is the header of a table of the lesson file ([[exercise.item]]), %2 how many of them
                       //: are needed at least.
                       LessonFile::tr("missing %1: at least %2 needed").arg(header, QString::number(least)));
        return {};
    }
    if (count > most)
        reader_.report(*array->get(std::size_t(most)),
                       //: %1 is the header of a table of the lesson file ([[exercise.item]]), %2 how many of them
                       //: there may be at most.
                       LessonFile::tr("too many %1: at most %2").arg(header, QString::number(most)));
    std::vector<const toml::table*> tables;
    for (int i = 0; i < std::min(count, most); ++i)
        tables.push_back(array->get(std::size_t(i))->as_table());
    return tables;
}

std::optional<QString> Reader::text(const toml::node& node, const TextMessages& messages, const QString& key, Need need,
                                    int maxLength)
{
    const auto* value = node.as_string();
    if (!value) {
        report(node, wrongType(messages.wrongType, node, key));
        return std::nullopt;
    }
    const QString text = fromToml(value->get());
    if (characterCount(text) > maxLength) {
        const QString most = QString::number(maxLength);
        const QString message = LessonFile::tr(messages.tooLong);
        report(node, key.isEmpty() ? message.arg(most) : message.arg(key, most));
        return std::nullopt;
    }
    if (need != Need::Optional && text.trimmed().isEmpty()) {
        const QString message = LessonFile::tr(messages.empty);
        report(node, key.isEmpty() ? message : message.arg(key));
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<qint64>> Reader::integers(const toml::node& node, std::size_t count, qint64 least,
                                                    qint64 most)
{
    const auto* array = node.as_array();
    if (!array || array->size() != count)
        return std::nullopt;
    std::vector<qint64> values;
    for (const toml::node& element : *array) {
        const auto* value = element.as_integer();
        if (!value || value->get() < least || value->get() > most)
            return std::nullopt;
        values.push_back(value->get());
    }
    return values;
}

// A string, or an array of strings; each within the length of a text.
std::vector<Answer> Reader::answers(const toml::node& node, const QString& noAnswers)
{
    std::vector<const toml::node*> nodes;
    if (const auto* array = node.as_array()) {
        for (const toml::node& element : *array)
            nodes.push_back(&element);
        if (nodes.empty())
            report(node, noAnswers);
        if (nodes.size() > std::size_t(MaxAnswers)) {
            //: %1 is how many answers a gap or an item may have at most.
            report(*nodes[MaxAnswers], LessonFile::tr("too many answers: at most %1").arg(MaxAnswers));
            nodes.resize(MaxAnswers);
        }
    } else if (node.is_string()) {
        nodes.push_back(&node);
    } else {
        report(node, wrongType(AnswersMustBeStrings, node));
    }
    std::vector<Answer> answers;
    for (const toml::node* element : nodes)
        if (const auto text = this->text(*element, AnswerText, {}, Need::Optional, MaxTextLength))
            answers.push_back({element, *text});
    return answers;
}

Lesson Reader::lesson(const toml::table& root)
{
    Table table(*this, root, "", TheLesson);
    Lesson lesson;
    lesson.title = table.text("title", Need::Required).value_or(QString());
    lesson.howTo = table.text("how_to", Need::Optional, MaxHowToLength).value_or(QString());
    std::size_t buttons = 0;
    for (const toml::table* exercise : table.tables("exercise", 1, std::numeric_limits<int>::max())) {
        lesson.exercises.push_back(this->exercise(*exercise));
        buttons += lesson.exercises.back().entries().size();
        if (buttons > std::size_t(MaxMenuButtons)) {
            report(placeOf(exercise->source()),
                   //: %1 is how many buttons the menu has room for; a conjugation exercise has a button for each of
                   //: its variants.
                   LessonFile::tr("too many exercises: the menu has room for %1 buttons (a conjugation exercise "
                                  "takes one a variant)")
                       .arg(MaxMenuButtons));
            break;
        }
    }
    return lesson;
}

template <std::size_t N> QString windowOf(Table& table, const Choice<int> (&windows)[N])
{
    return QLatin1StringView(windows[table.choice("window", windows).value_or(0)].name);
}

Exercise Reader::exercise(const toml::table& exerciseTable)
{
    Table table(*this, exerciseTable, "exercise.", AnExercise);
    Exercise exercise;
    const auto kind = table.choice("kind", Kinds, Need::Required);
    if (!kind) {
        table.skipRest();
        return exercise;
    }
    exercise.howTo = table.text("how_to", Need::Optional, MaxHowToLength).value_or(QString());
    switch (*kind) {
    case Exercise::Kind::Sentences:
        table.setContext(ASentencesExercise);
        exercise.window = windowOf(table, SentencesWindows);
        exercise.entry = menuEntry(table);
        exercise.content = sentences(table);
        break;
    case Exercise::Kind::Conjugation:
        table.setContext(AConjugationExercise);
        exercise.window = windowOf(table, ConjugationWindows);
        exercise.content = conjugation(table);
        break;
    case Exercise::Kind::GapFill:
        table.setContext(AGapFillExercise);
        exercise.window = windowOf(table, GapFillWindows);
        exercise.entry = menuEntry(table);
        exercise.content = gapFill(table);
        break;
    }
    return exercise;
}

constexpr std::string_view MenuKeys[] = {"caption", "title", "menu_text", "menu_note", "description", "menu_picture"};

MenuEntry Reader::menuEntry(Table& table)
{
    MenuEntry entry;
    if (const auto caption = table.text("caption", Need::Required)) {
        entry.caption = *caption;
        checkCaption(*table.get("caption"), *caption);
    }
    const QString plain = plainCaption(entry.caption);
    entry.titleSuffix = table.text("title").value_or(u' ' + plain + u'.');
    entry.text = table.text("menu_text").value_or(QString());
    entry.note = table.text("menu_note").value_or(QString());
    entry.description = table.text("description", Need::NotEmpty).value_or(entry.text.isEmpty() ? plain : entry.text);
    entry.picture = table.choice("menu_picture", MenuPictures).value_or(MenuPicture::WritingHand);
    return entry;
}

Sentences Reader::sentences(Table& table)
{
    Sentences sentences;
    sentences.heading = table.text("heading", Need::Required).value_or(QString());
    for (const toml::table* item : table.tables("item", 1, MaxItems))
        sentences.items.push_back(sentenceItem(*item));
    const int count = std::max(int(sentences.items.size()), 1);
    sentences.standardCount = int(table.integer("standard", 1, count).value_or(count));
    sentences.exampleItem = int(table.integer("example", 1, count).value_or(1)) - 1;
    return sentences;
}

SentenceItem Reader::sentenceItem(const toml::table& itemTable)
{
    Table table(*this, itemTable, "", ASentenceItem);
    SentenceItem item;
    item.picture = picture(table, "picture");
    if (const toml::node* node = table.get("answer")) {
        //: An item of a sentences exercise (a picture) whose list of accepted sentences is empty.
        const std::vector<Answer> answers = this->answers(*node, LessonFile::tr("an item without accepted answers"));
        for (const Answer& answer : answers) {
            checkAnswer(*answer.node, answer.text);
            checkSentence(*answer.node, answer.text);
            item.answers.append(answer.text);
        }
        checkDuplicates(answers);
    } else {
        report(table.header(), missingKey("answer"));
    }
    item.nouns = table.text("nouns", Need::Required).value_or(QString());
    item.description = table.text("description", Need::Required).value_or(QString());
    return item;
}

Conjugation Reader::conjugation(Table& table)
{
    for (const std::string_view key : MenuKeys)
        if (const toml::node* node = table.get(key))
            //: %1 is a key of the lesson file, in quotes, that a conjugation exercise gives in each of its
            //: variants instead; %2 is the header of a variant's table.
            report(*node, LessonFile::tr("%1 belongs to each %2 of a conjugation exercise")
                              .arg(keyName(key), QStringLiteral("[[exercise.variant]]")));
    Conjugation conjugation;
    QSet<int> shown;
    for (const toml::table* variant : table.tables("variant", 1, MaxVariants))
        conjugation.variants.push_back(this->variant(*variant, shown));
    QHash<QString, Place> pronouns;
    for (const toml::table* person : table.tables("person", 1, MaxPersons))
        conjugation.persons.push_back(this->person(*person, pronouns));
    for (const toml::table* item : table.tables("item", 1, MaxItems))
        conjugation.items.push_back(conjugationItem(*item, conjugation.persons));
    return conjugation;
}

ConjugationVariant Reader::variant(const toml::table& variantTable, QSet<int>& shown)
{
    Table table(*this, variantTable, "", AVariant);
    ConjugationVariant variant;
    variant.entry = menuEntry(table);
    if (const auto shows = table.choice("shows", Shows, Need::Required)) {
        variant.shows = *shows;
        if (shown.contains(int(*shows)))
            //: The two variants of a conjugation exercise both show the person by its pronoun, or both by its
            //: picture.
            report(*table.get("shows"), LessonFile::tr("the other variant shows the person this way too"));
        shown.insert(int(*shows));
    }
    variant.heading = table.text("heading", Need::Required).value_or(QString());
    variant.headingAfterSwitch = table.text("heading_after_switch", Need::NotEmpty).value_or(variant.heading);
    return variant;
}

Person Reader::person(const toml::table& personTable, QHash<QString, Place>& pronouns)
{
    Table table(*this, personTable, "", APerson);
    Person person;
    if (const auto pronoun = table.text("pronoun", Need::Required)) {
        person.pronoun = *pronoun;
        //: %1 is a pronoun of the lesson file, in quotes, that another person has too; %2 is the line where it is.
        checkOnce(pronouns, *pronoun, *table.get("pronoun"),
                  QT_TRANSLATE_NOOP("LessonFile", "the pronoun %1 is already given on line %2"));
    }
    person.picture = picture(table, "picture");
    person.description = table.text("description", Need::Required).value_or(QString());
    return person;
}

qsizetype commonPrefixLength(const QString& a, const QString& b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a.at(n) == b.at(n))
        ++n;
    return n;
}

ConjugationItem Reader::conjugationItem(const toml::table& itemTable, const std::vector<Person>& persons)
{
    Table table(*this, itemTable, "", AConjugationItem);
    ConjugationItem item;
    item.stemEditable = table.boolean("stem_editable").value_or(false);
    if (const auto stem = table.text("stem", Need::Required)) {
        item.stem = *stem;
        checkAnswer(*table.get("stem"), item.stem, item.stem.size());
    }
    if (const auto ending = table.text("ending")) {
        item.ending = *ending;
        checkAnswer(*table.get("ending"), item.ending);
    }
    if (const auto answer = table.text("answer", Need::NotEmpty)) {
        item.answer = *answer;
        const toml::node& at = *table.get("answer");
        const qsizetype kept = commonPrefixLength(item.stem, item.answer);
        if (!item.stemEditable && kept < item.stem.size())
            //: %1 is the verb form to make, %2 the stem shown in a box the learner cannot type in, both in quotes;
            //: %3 is the line to add to the item, as it is written in the file.
            report(at, LessonFile::tr("the answer %1 does not begin with the stem %2, which the learner cannot "
                                      "change; add %3")
                           .arg(quoted(item.answer), quoted(item.stem), QStringLiteral("stem_editable = true")));
        checkAnswer(at, item.answer, kept);
    }
    if (const auto pronoun = table.text("person", Need::Required)) {
        const auto person =
            std::find_if(persons.begin(), persons.end(), [&](const Person& p) { return p.pronoun == *pronoun; });
        if (person != persons.end()) {
            item.person = int(person - persons.begin());
        } else if (!persons.empty()) {
            QStringList known;
            for (const Person& p : persons)
                known.append(quoted(p.pronoun));
            //: %1 is the pronoun an item names, in quotes; %2 lists the pronouns of the exercise's persons, each in
            //: quotes, separated by commas.
            report(*table.get("person"), LessonFile::tr("unknown person %1; the persons are %2")
                                             .arg(quoted(*pronoun), known.join(QStringLiteral(", "))));
        }
    }
    return item;
}

GapFill Reader::gapFill(Table& table)
{
    GapFill gapFill;
    Layout layout;
    names_.clear();
    gapFill.heading = table.text("heading", Need::Required).value_or(QString());
    gapFill.headingAt = table.rect("heading_at");
    layout.note(table.header(), "heading_at", table.get("heading_at"));
    //: Solution's words before the answer in a lesson's gap-fill exercise whose teacher gave none; the answer
    //: follows.
    gapFill.solutionPrefix = table.text("solution").value_or(LessonFile::tr("The correct answer is: "));
    gapFill.nextAt = table.rect("next_at");
    QHash<QString, Place> lookNames;
    for (const toml::table* look : table.tables("look", 0, MaxLooks))
        gapFill.looks.push_back(this->look(*look, lookNames));
    if (gapFill.looks.empty())
        gapFill.looks.push_back({.name = QStringLiteral("gap"),
                                 .open = QColor(255, 224, 192),
                                 .solved = QColor(255, 192, 128),
                                 .solvedText = std::nullopt,
                                 .reopenedText = std::nullopt});
    int gaps = 0;
    for (const toml::table* paragraph : table.tables("paragraph", 1, MaxParagraphs))
        gapFill.paragraphs.push_back(this->paragraph(*paragraph, gapFill.looks, layout, gaps));
    if (gaps == 0 && !gapFill.paragraphs.empty())
        //: A gap-fill exercise whose paragraphs have no gap at all.
        report(table.header(), LessonFile::tr("a gap-fill text without a gap"));
    checkLayout(layout);
    return gapFill;
}

GapLook Reader::look(const toml::table& lookTable, QHash<QString, Place>& names)
{
    Table table(*this, lookTable, "", ALook);
    GapLook look;
    if (const auto name = table.text("name", Need::Required)) {
        look.name = *name;
        //: %1 is the name of a look (the colours of a kind of gap), in quotes, that another look has too; %2 is
        //: the line where it is.
        checkOnce(names, *name, *table.get("name"),
                  QT_TRANSLATE_NOOP("LessonFile", "the look %1 is already given on line %2"));
    }
    look.open = table.colour("open", Need::Required).value_or(QColor());
    look.solved = table.colour("solved", Need::Required).value_or(QColor());
    look.solvedText = table.colour("solved_text", Need::Optional);
    look.reopenedText = table.colour("reopened_text", Need::Optional);
    return look;
}

Paragraph Reader::paragraph(const toml::table& paragraphTable, const std::vector<GapLook>& looks, Layout& layout,
                            int& gaps)
{
    Table table(*this, paragraphTable, "", AParagraph);
    Paragraph paragraph;
    paragraph.mark = table.text("mark").value_or(QString());
    paragraph.markAt = table.rect("mark_at");
    if (!paragraph.mark.isEmpty())
        layout.note(placeOf(table.get("mark")->source()), "mark_at", table.get("mark_at"));
    else if (const toml::node* markAt = table.get("mark_at"))
        //: %1 is the key that places a paragraph's mark, in quotes.
        report(*markAt, LessonFile::tr("%1 places a mark, and the paragraph has none").arg(keyName("mark_at")));
    const toml::node* parts = table.get("parts");
    if (!parts) {
        report(table.header(), missingKey("parts"));
        return paragraph;
    }
    const toml::array* array = parts->as_array();
    if (!array) {
        report(*parts, wrongType(KeyMustBeArray, *parts, keyName("parts")));
        return paragraph;
    }
    if (array->empty())
        report(*parts, LessonFile::tr(KeyText.empty).arg(keyName("parts")));
    if (array->size() > std::size_t(MaxParts))
        //: %1 is how many parts (pieces of text and gaps) a paragraph may have at most.
        report(*array->get(std::size_t(MaxParts)), LessonFile::tr("too many parts: at most %1").arg(MaxParts));
    for (std::size_t i = 0; i < std::min(array->size(), std::size_t(MaxParts)); ++i)
        paragraph.parts.push_back(part(*array->get(i), looks, layout, gaps));
    return paragraph;
}

// A control name of the built-in design: "Label5", or "Label1(18)" for a member of an array whose
// index stays below MaxParts. Checked by hand: a regular expression here would load PCRE at
// every start, for the built-in lesson's few names.
bool isControlName(QStringView name)
{
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype end = 1;
    while (end < name.size() && (letter(name[end]) || digit(name[end])))
        ++end;
    if (name.isEmpty() || !letter(name[0]) || end > 31)
        return false;
    if (end == name.size())
        return true;
    const QStringView index = name.sliced(end);
    if (index.size() < 3 || index.size() > 5 || index.front() != u'(' || index.back() != u')')
        return false;
    const QStringView digits = index.sliced(1, index.size() - 2);
    return std::all_of(digits.begin(), digits.end(), digit) && digits.toInt() < MaxParts;
}

TextPart Reader::part(const toml::node& node, const std::vector<GapLook>& looks, Layout& layout, int& gaps)
{
    TextPart part;
    if (node.is_string()) {
        part.text = text(node, PieceOfText, {}, Need::NotEmpty, MaxTextLength).value_or(QString());
        layout.note(placeOf(node.source()), "at", nullptr);
        return part;
    }
    const toml::table* partTable = node.as_table();
    if (!partTable) {
        report(node, wrongType(PartMustBeStringOrTable, node));
        return part;
    }
    const bool isGap = partTable->contains("gap");
    Table table(*this, *partTable, "", isGap ? AGap : APieceOfText);
    if (isGap == partTable->contains("text")) {
        if (isGap)
            //: A part of a gap-fill paragraph has both the key of a piece of text and the key of a gap.
            report(node, LessonFile::tr("a part is a piece of text or a gap, not both"));
        else
            //: A part of a gap-fill paragraph has neither of its two keys, %1 and %2, in quotes.
            report(node, LessonFile::tr("a part needs %1 (a piece of text) or %2 (its answers)")
                             .arg(keyName("text"), keyName("gap")));
        table.skipRest();
        return part;
    }
    part.at = table.rect("at");
    layout.note(placeOf(node.source()), "at", table.get("at"));
    part.alignment = Qt::Alignment(table.choice("align", Alignments).value_or(Qt::AlignHCenter));
    if (!isGap) {
        part.text = table.text("text", Need::NotEmpty).value_or(QString());
        if (const auto name = table.text("name", Need::NotEmpty)) {
            const toml::node& at = *table.get("name");
            if (!isControlName(*name))
                //: %1 is the name given to a piece of text, in quotes; %2 and %3 are examples of control names, in
                //: quotes, as they are written; %4 is the number that the index in brackets must stay below.
                report(at, LessonFile::tr("%1 is not a control name such as %2 or %3 (an index below %4)")
                               .arg(quoted(*name), quoted(QStringLiteral("Label5")),
                                    quoted(QStringLiteral("Label1(18)")), QString::number(MaxParts)));
            else
                //: %1 is the control name of a piece of text, in quotes, that another piece of the text has too;
                //: %2 is the line where it is.
                checkOnce(names_, *name, at,
                          QT_TRANSLATE_NOOP("LessonFile", "the name %1 is already given on line %2"));
            part.name = *name;
        }
        return part;
    }
    part.kind = TextPart::Kind::Gap;
    if (++gaps == MaxGaps + 1)
        //: %1 is how many gaps a gap-fill text may have at most.
        report(node, LessonFile::tr("too many gaps: at most %1 in a gap-fill text").arg(MaxGaps));
    part.answers = gapAnswers(*table.get("gap"));
    part.spoken = table.text("spoken").value_or(QString());
    if (const auto look = table.text("look", Need::NotEmpty)) {
        const auto found = std::find_if(looks.begin(), looks.end(), [&](const GapLook& l) { return l.name == *look; });
        if (found != looks.end()) {
            part.look = int(found - looks.begin());
        } else {
            QStringList known;
            for (const GapLook& l : looks)
                known.append(quoted(l.name));
            //: %1 is the look a gap names, in quotes; %2 lists the names of the exercise's looks (the colours of a
            //: kind of gap), each in quotes, separated by commas.
            report(*table.get("look"), LessonFile::tr("unknown look %1; the looks are %2")
                                           .arg(quoted(*look), known.join(QStringLiteral(", "))));
        }
    }
    part.stem = table.text("stem", Need::NotEmpty).value_or(QString());
    part.word = table.text("word", Need::NotEmpty).value_or(QString());
    if (part.stem.isEmpty() != part.word.isEmpty())
        //: %1 and %2 are the two keys of a compound gap, in quotes: the text in its stem box, and the whole word.
        report(node, LessonFile::tr("a compound gap needs both %1 (what its stem box holds) and %2 (what the two read "
                                    "together)")
                         .arg(keyName("stem"), keyName("word")));
    if (!part.word.isEmpty())
        checkAnswer(*table.get("word"), part.word);
    part.stemAt = table.rect("stem_at");
    if (part.isCompound())
        layout.note(placeOf(node.source()), "stem_at", table.get("stem_at"));
    else if (const toml::node* stemAt = table.get("stem_at"))
        //: %1 is the key that places the stem box of a compound gap, %2 the key of the stem, both in quotes.
        report(*stemAt, LessonFile::tr("%1 places the stem box of a compound gap, and this gap has no %2")
                            .arg(keyName("stem_at"), keyName("stem")));
    return part;
}

QStringList Reader::gapAnswers(const toml::node& node)
{
    //: A gap whose list of accepted answers is empty.
    const std::vector<Answer> answers = this->answers(node, LessonFile::tr("a gap without accepted answers"));
    QStringList texts;
    for (const Answer& answer : answers) {
        if (answer.text.isEmpty() && answers.size() > 1)
            //: An empty text among a gap's accepted answers: a gap that is to stay empty has no other answer.
            report(*answer.node, LessonFile::tr("an empty answer, for a gap that stays empty, must be its only one"));
        checkAnswer(*answer.node, answer.text);
        texts.append(answer.text);
    }
    checkDuplicates(answers);
    return texts;
}

Picture Reader::picture(Table& table, std::string_view key)
{
    const std::optional<QString> name = table.text(key, Need::Required);
    if (!name)
        return {};
    if (isBuiltInPicture(*name))
        return {.builtIn = *name, .file = {}};
    auto found = pictures_.constFind(*name);
    if (found == pictures_.cend())
        found = pictures_.insert(*name, pictureFile(*name));
    if (!found->error.isEmpty())
        report(*table.get(key), found->error);
    return {.builtIn = {}, .file = found->path};
}

// A picture file of the lesson's folder, read once to see that it is a picture.
Reader::PictureFile Reader::pictureFile(const QString& path) const
{
    const auto refused = [&](const QString& message) { return PictureFile{{}, message.arg(quoted(path))}; };
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1StringView("png") && suffix != QLatin1StringView("svg"))
        //: %1 is the picture a lesson names, in quotes; the names of the built-in pictures and the endings .png and
        //: .svg stay as they are.
        return refused(LessonFile::tr("%1 is neither a built-in picture (scene-2 … scene-18, person-51 … person-54) "
                                      "nor a .png or .svg file"));
    if (folder_.isEmpty())
        //: %1 is the picture a lesson names, in quotes; the names of the built-in pictures stay as they are.
        return refused(LessonFile::tr("%1 is not a built-in picture (scene-2 … scene-18, person-51 … person-54), and "
                                      "this lesson has no folder for picture files"));
    if (QDir::isAbsolutePath(path))
        //: %1 is the picture file a lesson names, in quotes.
        return refused(
            LessonFile::tr("%1 is an absolute path; a picture file is named by its path inside the lesson's folder"));
    if (path.split(u'/').contains(QLatin1StringView("..")))
        //: %1 is the picture file a lesson names, in quotes, whose path goes up out of the lesson's folder (..).
        return refused(LessonFile::tr("%1 leads out of the lesson's folder"));
    const QFileInfo info(QDir(folder_).filePath(path));
    if (!info.exists())
        //: %1 is the picture file a lesson names, in quotes.
        return refused(LessonFile::tr("the picture file %1 is missing"));
    const QString canonical = info.canonicalFilePath();
    const QString inside = canonicalFolder_.endsWith(u'/') ? canonicalFolder_ : canonicalFolder_ + u'/';
    if (canonicalFolder_.isEmpty() || !canonical.startsWith(inside))
        //: %1 is the picture file a lesson names, in quotes.
        return refused(LessonFile::tr("%1 leads out of the lesson's folder through a symbolic link"));
    if (!info.isFile())
        //: %1 is the picture file a lesson names, in quotes, which is a folder or a device.
        return refused(LessonFile::tr("%1 is not a file"));
    if (!info.isReadable())
        //: %1 is the picture file a lesson names, in quotes.
        return refused(LessonFile::tr("the picture file %1 cannot be read"));
    if (info.size() > MaxFileSize)
        //: %1 is the picture file a lesson names, in quotes.
        return refused(LessonFile::tr("the picture file %1 is larger than 1 MiB"));
    if (suffix == QLatin1StringView("svg") && !QImageReader::supportedImageFormats().contains("svg"))
        //: %1 is the picture file a lesson names, in quotes; libqt6svg6 is the name of Debian's package.
        return refused(LessonFile::tr("%1 is an SVG picture, and Qt's SVG image plugin (Debian's libqt6svg6) is not "
                                      "installed"));
    QImageReader reader(canonical, suffix.toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return PictureFile{{},
                           //: %1 is the picture file a lesson names, in quotes; %2 is the most pixels it may have
                           //: either way.
                           LessonFile::tr("the picture %1 is larger than %2 by %2 pixels")
                               .arg(quoted(path), QString::number(MaxPictureSide))};
    if (reader.read().isNull())
        return PictureFile{{},
                           //: %1 is the picture file a lesson names, in quotes; %2 its format (PNG or SVG); %3 why
                           //: it cannot be read, as Qt says it.
                           LessonFile::tr("%1 is not a %2 picture that can be read (%3)")
                               .arg(quoted(path), suffix.toUpper(), reader.errorString())};
    return {canonical, {}};
}

void Reader::checkCaption(const toml::node& at, const QString& caption)
{
    const QString plain = plainCaption(caption);
    const int line = placeOf(at.source()).line;
    if (plain.trimmed().isEmpty()) {
        //: %1 is a button's caption, in quotes, which is empty but for its access key mark (&).
        report(at, LessonFile::tr("the caption %1 shows no text").arg(quoted(caption)));
        return;
    }
    if (const auto other = captions_.constFind(plain); other != captions_.cend())
        //: %1 is a menu button's caption as it reads, in quotes; %2 is the line of the other button's.
        report(at, LessonFile::tr("two buttons read %1: this one and the one on line %2")
                       .arg(quoted(plain), QString::number(other->line)));
    else
        captions_.insert(plain, {caption, line});
    const std::optional<QChar> key = accessKey(caption);
    if (!key)
        return;
    const QChar upper = key->toUpper();
    const QString quotedCaption = quoted(caption);
    if (upper.unicode() > 0x7f || !upper.isLetterOrNumber())
        //: %1 is the letter after the & of a button's caption (the key that presses it with Alt), %2 the caption,
        //: in quotes.
        report(at, LessonFile::tr("the access key '%1' of %2 is not a letter or digit of an English keyboard")
                       .arg(*key, quotedCaption));
    else if (WindowAccessKeys.contains(upper))
        //: %1 is the letter after the & of a button's caption (the key that presses it with Alt), %2 the caption,
        //: in quotes; the letters listed are those of the English captions.
        report(at, LessonFile::tr("the access key '%1' of %2 is one the windows use themselves (C, E, H, L, N, O, P, "
                                  "R and S)")
                       .arg(*key, quotedCaption));
    else if (const auto other = accessKeys_.constFind(upper); other != accessKeys_.cend())
        //: %1 is the letter after the & of a button's caption (the key that presses it with Alt), %2 the caption,
        //: %3 another button's caption that has the same letter, both in quotes; %4 is the line of the other one.
        report(at, LessonFile::tr("the access key '%1' of %2 is also the access key of %3, on line %4")
                       .arg(*key, quotedCaption, quoted(other->caption), QString::number(other->line)));
    else
        accessKeys_.insert(upper, {caption, line});
}

// `typedFrom`: where what the learner types begins (the rest is a stem the box shows).
void Reader::checkAnswer(const toml::node& at, const QString& answer, qsizetype typedFrom)
{
    if (trimSpaces(answer) != answer)
        //: %1 is an accepted answer, in quotes.
        report(at, LessonFile::tr("%1 has spaces at its ends; the check trims them off what the learner types, so it "
                                  "could never match")
                       .arg(quoted(answer)));
    if (answer.normalized(QString::NormalizationForm_C) != answer) {
        //: %1 is an accepted answer, in quotes; NFC is the name of the Unicode form that composes accented letters.
        report(at, LessonFile::tr("%1 is not in composed form (NFC): an accented letter is written as its letter and "
                                  "a separate accent")
                       .arg(quoted(answer)));
        return;
    }
    const Keyboard& keys = keyboard();
    for (const char32_t c : QStringView(answer).mid(typedFrom).toUcs4()) {
        if (keys.typeable.contains(c))
            continue;
        if (const auto mapped = keys.mapped.constFind(c); mapped != keys.mapped.cend())
            //: %1 is an accepted answer, in quotes; %2 a character of it and %3 the Hungarian letter that the key
            //: of that character types instead, each as 'ö' (U+00F6).
            report(at, LessonFile::tr("%1 has %2, which cannot be typed: its key types %3")
                           .arg(quoted(answer), characterName(c), characterName(mapped->unicode())));
        else if (const auto alike = lookAlike(c))
            //: %1 is an accepted answer, in quotes; %2 a character of it that no key types and %3 the Hungarian
            //: letter it looks like, each as 'ő' (U+0151).
            report(at, LessonFile::tr("%1 has %2, which cannot be typed on an English keyboard; did you mean %3?")
                           .arg(quoted(answer), characterName(c), characterName(*alike)));
        else
            //: %1 is an accepted answer, in quotes; %2 a character of it that no key types, as 'ß' (U+00DF).
            report(at, LessonFile::tr("%1 has %2, which cannot be typed on an English keyboard")
                           .arg(quoted(answer), characterName(c)));
        return;
    }
}

// The learner's sentence is tidied before it is compared: runs of spaces become one, the first
// letter a capital, and a full stop is added.
void Reader::checkSentence(const toml::node& at, const QString& sentence)
{
    if (sentence.isEmpty()) {
        //: An accepted sentence of a sentences exercise is empty.
        report(at, LessonFile::tr("an empty sentence"));
        return;
    }
    if (sentence.at(0).toUpper() != sentence.at(0))
        //: %1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.
        report(at, LessonFile::tr("%1 starts with a small letter; Next gives the learner's sentence a capital")
                       .arg(quoted(sentence)));
    if (!sentence.endsWith(u'.'))
        //: %1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.
        report(at, LessonFile::tr("%1 does not end with a full stop; Next adds one to the learner's sentence")
                       .arg(quoted(sentence)));
    if (sentence.contains(QLatin1StringView("  ")))
        //: %1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.
        report(at, LessonFile::tr("%1 has two spaces in a row; Next makes them one in the learner's sentence")
                       .arg(quoted(sentence)));
}

void Reader::checkDuplicates(const std::vector<Answer>& answers)
{
    for (std::size_t i = 1; i < answers.size(); ++i) {
        const auto same = [&](const Answer& other) { return other.text == answers[i].text; };
        if (std::any_of(answers.begin(), answers.begin() + std::ptrdiff_t(i), same))
            //: %1 is an accepted answer, in quotes, that the same gap or item lists twice.
            report(*answers[i].node, LessonFile::tr("the answer %1 is given twice").arg(quoted(answers[i].text)));
    }
}

// `text` may stand only once among what `seen` holds, which then holds it too; `message` names the
// text (%1) and the line of the other (%2) where it does not.
void Reader::checkOnce(QHash<QString, Place>& seen, const QString& text, const toml::node& at, const char* message)
{
    if (const auto other = seen.constFind(text); other != seen.cend())
        report(at, LessonFile::tr(message).arg(quoted(text), QString::number(other->line)));
    else
        seen.insert(text, placeOf(at.source()));
}

void Reader::checkLayout(const Layout& layout)
{
    const auto& elements = layout.elements;
    const auto positioned = [](const Layout::Element& e) { return e.positioned; };
    if (std::none_of(elements.begin(), elements.end(), positioned))
        return;
    const auto lacking = std::find_if_not(elements.begin(), elements.end(), positioned);
    if (lacking != elements.end())
        //: %1 is the key of the lesson file, in quotes, that gives a position ("at", "mark_at", ...).
        report(lacking->place, LessonFile::tr("missing key %1: where a gap-fill text has positions, its heading, "
                                              "every mark and every part have one")
                                   .arg(keyName(lacking->key)));
}

//: What is wrong with a lesson file that is larger than it may be.
QString tooLarge() { return LessonFile::tr("larger than 1 MiB, which is the most a lesson file may be"); }

//: What is wrong with a lesson file given to the program (its name comes first); %1 is why, as the
//: system says it.
QString cannotBeRead(const QFile& file) { return LessonFile::tr("cannot be read: %1").arg(file.errorString()); }

}

QString Problem::text() const
{
    if (line == 0)
        return QStringLiteral("%1: error: %2").arg(file, message);
    return QStringLiteral("%1:%2:%3: error: %4").arg(file, QString::number(line), QString::number(column), message);
}

Loaded parse(QByteArrayView text, const QString& fileName, const QString& folder)
{
    Reader reader(fileName, folder);
    Lesson lesson;
    if (text.size() > MaxFileSize) {
        reader.report(Place{}, tooLarge());
    } else if (const auto bad = firstBadByte(text)) {
        //: %1 is a byte of the file, written as two hexadecimal digits.
        reader.report(bad->place, LessonFile::tr("not UTF-8 text: the byte 0x%1 here is not part of a UTF-8 "
                                                 "character; save the file as UTF-8")
                                      .arg(uint(bad->byte), 2, 16, QLatin1Char('0')));
    } else {
        try {
            const toml::table root = toml::parse(std::string_view(text.data(), std::size_t(text.size())));
            lesson = reader.lesson(root);
        } catch (const toml::parse_error& error) {
            reader.report(placeOf(error.source()), fromToml(error.description()));
        }
    }
    Loaded loaded{.lesson = nullptr, .problems = reader.takeProblems()};
    if (loaded.problems.empty())
        loaded.lesson = std::make_shared<const Lesson>(std::move(lesson));
    return loaded;
}

Loaded loadFile(const QString& path)
{
    const auto refused = [&](const QString& message) { return Loaded{nullptr, {Problem{path, 0, 0, message}}}; };
    const QFileInfo info(path);
    if (!info.exists())
        //: What is wrong with a lesson file given to the program (its name comes first).
        return refused(LessonFile::tr("no such file"));
    if (info.isDir())
        //: What is wrong with a lesson file given to the program (its name comes first).
        return refused(LessonFile::tr("a folder, not a lesson file"));
    // A pipe or a device could keep the reader waiting for ever.
    if (!info.isFile())
        //: What is wrong with a lesson file given to the program (its name comes first): a pipe, a device.
        return refused(LessonFile::tr("not a file that can be read as a lesson"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(cannotBeRead(file));
    if (file.size() > MaxFileSize)
        return refused(tooLarge());
    const QByteArray text = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(cannotBeRead(file));
    // A file that grew since its size was read is refused by parse().
    return parse(text, path, info.absolutePath());
}

QByteArray builtInText()
{
    QFile file(QStringLiteral(":/lesson/lesson2.toml"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The built-in lesson is missing from the program.");
    return file.readAll();
}

std::shared_ptr<const Lesson> builtIn()
{
    static const std::shared_ptr<const Lesson> lesson = [] {
        const Loaded loaded = parse(builtInText(), QStringLiteral("lesson2.toml"), QString());
        for (const Problem& problem : loaded.problems)
            qCritical("%s", qUtf8Printable(problem.text()));
        if (!loaded.lesson)
            qFatal("The built-in lesson has problems.");
        return loaded.lesson;
    }();
    return lesson;
}

}
