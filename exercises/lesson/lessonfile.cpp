#include "exercises/lesson/lessonfile.h"

#include "input/answers.h"
#include "input/hungarian_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>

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

QString typeName(const toml::node& node)
{
    switch (node.type()) {
    case toml::node_type::string:
        return QStringLiteral("a string");
    case toml::node_type::integer:
        return QStringLiteral("an integer");
    case toml::node_type::floating_point:
        return QStringLiteral("a number with a fraction");
    case toml::node_type::boolean:
        return QStringLiteral("true or false");
    case toml::node_type::array:
        return QStringLiteral("an array");
    case toml::node_type::table:
        return QStringLiteral("a table");
    default:
        return QStringLiteral("a date or time");
    }
}

// The edit distance of two short texts (a swap of two neighbours counts as one edit); longer ones
// are never near.
constexpr std::size_t LongestTypo = 40;

int distance(std::string_view a, std::string_view b)
{
    if (a.size() > LongestTypo || b.size() > LongestTypo)
        return std::numeric_limits<int>::max();
    std::array<std::array<int, LongestTypo + 1>, LongestTypo + 1> d;
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = int(i);
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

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

// "a", "b" or "c"
template <class E> QString alternatives(std::span<const Choice<E>> choices)
{
    QString list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            list += i + 1 == choices.size() ? QStringLiteral(" or ") : QStringLiteral(", ");
        list += u'"' + QLatin1StringView(choices[i].name) + u'"';
    }
    return list;
}

const QString DefaultSolutionPrefix = QStringLiteral("The correct answer is: ");

class Reader;

// One TOML table as the reader takes it: every key asked for is a known one, and whatever is left
// over is reported as unknown once the table is done.
class Table {
public:
    // `path` is what the headers of its sub-tables start with ("exercise."), `context` names it in
    // messages ("a gap").
    Table(Reader& reader, const toml::table& table, std::string_view path, QString context)
        : reader_(reader), table_(table), path_(path), context_(std::move(context))
    {
    }
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Place header() const { return placeOf(table_.source()); }
    void setContext(QString context) { context_ = std::move(context); }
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
    QString context_;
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

    std::optional<QString> text(const toml::node& node, const QString& what, Need need, int maxLength);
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
    void checkOnce(QHash<QString, Place>& seen, const QString& text, const toml::node& at, const char* noun);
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
        QString message = QStringLiteral("unknown key %1 in %2").arg(keyName(key.str()), context_);
        const std::string_view* closest = nullptr;
        int best = 3;
        for (const std::string_view& known : known_) {
            const int d = distance(key.str(), known);
            if (d < best && std::size_t(d) < known.size()) {
                best = d;
                closest = &known;
            }
        }
        if (closest)
            message += QStringLiteral("; did you mean %1?").arg(keyName(*closest));
        reader_.report(placeOf(key.source()), message);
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
            reader_.report(header(), QStringLiteral("missing key %1").arg(keyName(key)));
        return std::nullopt;
    }
    return reader_.text(*node, keyName(key), need, maxLength);
}

std::optional<qint64> Table::integer(std::string_view key, qint64 least, qint64 most)
{
    const toml::node* node = get(key);
    if (!node)
        return std::nullopt;
    const auto* value = node->as_integer();
    if (!value) {
        reader_.report(*node, QStringLiteral("%1 must be an integer, not %2").arg(keyName(key), typeName(*node)));
        return std::nullopt;
    }
    if (value->get() < least || value->get() > most) {
        reader_.report(*node, QStringLiteral("%1 must be from %2 to %3")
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
    reader_.report(*node, QStringLiteral("%1 must be true or false, not %2").arg(keyName(key), typeName(*node)));
    return std::nullopt;
}

std::optional<TwipsRect> Table::rect(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node)
        return std::nullopt;
    const auto values = reader_.integers(*node, 4, 0, std::max(WindowWidth, WindowHeight));
    if (!values) {
        reader_.report(*node, QStringLiteral("%1 must be [left, top, width, height]: four whole numbers of twips, "
                                             "none below 0")
                                  .arg(keyName(key)));
        return std::nullopt;
    }
    const TwipsRect rect{int((*values)[0]), int((*values)[1]), int((*values)[2]), int((*values)[3])};
    if (rect.left + rect.width > WindowWidth || rect.top + rect.height > WindowHeight) {
        reader_.report(*node, QStringLiteral("%1 reaches outside the window, which is %2 by %3 twips")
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
            reader_.report(header(), QStringLiteral("missing key %1").arg(keyName(key)));
        return std::nullopt;
    }
    const auto values = reader_.integers(*node, 3, 0, 255);
    if (!values) {
        reader_.report(*node, QStringLiteral("%1 must be [red, green, blue], each from 0 to 255").arg(keyName(key)));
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
    reader_.report(*get(key), QStringLiteral("%1 must be %2, not %3")
                                  .arg(keyName(key), alternatives(std::span<const Choice<E>>(choices)), quoted(*name)));
    return std::nullopt;
}

std::vector<const toml::table*> Table::tables(std::string_view key, int least, int most)
{
    const QString header = QStringLiteral("[[%1]]").arg(fromToml(path_) + fromToml(key));
    const toml::node* node = get(key);
    const toml::array* array = node ? node->as_array() : nullptr;
    if (node && (!array || (!array->empty() && !array->is_array_of_tables()))) {
        reader_.report(*node, QStringLiteral("%1 must be tables, each under its header %2").arg(keyName(key), header));
        return {};
    }
    const int count = array ? int(array->size()) : 0;
    if (count < least) {
        reader_.report(node ? placeOf(node->source()) : this->header(),
                       QStringLiteral("missing %1: at least %2 needed").arg(header, QString::number(least)));
        return {};
    }
    if (count > most)
        reader_.report(*array->get(std::size_t(most)),
                       QStringLiteral("too many %1: at most %2").arg(header, QString::number(most)));
    std::vector<const toml::table*> tables;
    for (int i = 0; i < std::min(count, most); ++i)
        tables.push_back(array->get(std::size_t(i))->as_table());
    return tables;
}

std::optional<QString> Reader::text(const toml::node& node, const QString& what, Need need, int maxLength)
{
    const auto* value = node.as_string();
    if (!value) {
        report(node, QStringLiteral("%1 must be a string, not %2").arg(what, typeName(node)));
        return std::nullopt;
    }
    const QString text = fromToml(value->get());
    if (characterCount(text) > maxLength) {
        report(node, QStringLiteral("%1 is longer than %2 characters").arg(what, QString::number(maxLength)));
        return std::nullopt;
    }
    if (need != Need::Optional && text.trimmed().isEmpty()) {
        report(node, QStringLiteral("%1 is empty").arg(what));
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
            report(*nodes[MaxAnswers], QStringLiteral("too many answers: at most %1").arg(MaxAnswers));
            nodes.resize(MaxAnswers);
        }
    } else if (node.is_string()) {
        nodes.push_back(&node);
    } else {
        report(node, QStringLiteral("the answer must be a string or an array of strings, not %1").arg(typeName(node)));
    }
    std::vector<Answer> answers;
    for (const toml::node* element : nodes)
        if (const auto text = this->text(*element, QStringLiteral("an answer"), Need::Optional, MaxTextLength))
            answers.push_back({element, *text});
    return answers;
}

Lesson Reader::lesson(const toml::table& root)
{
    Table table(*this, root, "", QStringLiteral("the lesson"));
    Lesson lesson;
    lesson.title = table.text("title", Need::Required).value_or(QString());
    lesson.howTo = table.text("how_to", Need::Optional, MaxHowToLength).value_or(QString());
    std::size_t buttons = 0;
    for (const toml::table* exercise : table.tables("exercise", 1, std::numeric_limits<int>::max())) {
        lesson.exercises.push_back(this->exercise(*exercise));
        buttons += lesson.exercises.back().entries().size();
        if (buttons > std::size_t(MaxMenuButtons)) {
            report(placeOf(exercise->source()),
                   QStringLiteral("too many exercises: the menu has room for %1 buttons (a conjugation exercise "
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
    Table table(*this, exerciseTable, "exercise.", QStringLiteral("an exercise"));
    Exercise exercise;
    const auto kind = table.choice("kind", Kinds, Need::Required);
    if (!kind) {
        table.skipRest();
        return exercise;
    }
    exercise.howTo = table.text("how_to", Need::Optional, MaxHowToLength).value_or(QString());
    switch (*kind) {
    case Exercise::Kind::Sentences:
        table.setContext(QStringLiteral("a sentences exercise"));
        exercise.window = windowOf(table, SentencesWindows);
        exercise.entry = menuEntry(table);
        exercise.content = sentences(table);
        break;
    case Exercise::Kind::Conjugation:
        table.setContext(QStringLiteral("a conjugation exercise"));
        exercise.window = windowOf(table, ConjugationWindows);
        exercise.content = conjugation(table);
        break;
    case Exercise::Kind::GapFill:
        table.setContext(QStringLiteral("a gap-fill exercise"));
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
    Table table(*this, itemTable, "", QStringLiteral("an item of a sentences exercise"));
    SentenceItem item;
    item.picture = picture(table, "picture");
    if (const toml::node* node = table.get("answer")) {
        const std::vector<Answer> answers = this->answers(*node, QStringLiteral("an item without accepted answers"));
        for (const Answer& answer : answers) {
            checkAnswer(*answer.node, answer.text);
            checkSentence(*answer.node, answer.text);
            item.answers.append(answer.text);
        }
        checkDuplicates(answers);
    } else {
        report(table.header(), QStringLiteral("missing key \"answer\""));
    }
    item.nouns = table.text("nouns", Need::Required).value_or(QString());
    item.description = table.text("description", Need::Required).value_or(QString());
    return item;
}

Conjugation Reader::conjugation(Table& table)
{
    for (const std::string_view key : MenuKeys)
        if (const toml::node* node = table.get(key))
            report(
                *node,
                QStringLiteral("%1 belongs to each [[exercise.variant]] of a conjugation exercise").arg(keyName(key)));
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
    Table table(*this, variantTable, "", QStringLiteral("a variant"));
    ConjugationVariant variant;
    variant.entry = menuEntry(table);
    if (const auto shows = table.choice("shows", Shows, Need::Required)) {
        variant.shows = *shows;
        if (shown.contains(int(*shows)))
            report(*table.get("shows"), QStringLiteral("the other variant shows the person this way too"));
        shown.insert(int(*shows));
    }
    variant.heading = table.text("heading", Need::Required).value_or(QString());
    variant.headingAfterSwitch = table.text("heading_after_switch", Need::NotEmpty).value_or(variant.heading);
    return variant;
}

Person Reader::person(const toml::table& personTable, QHash<QString, Place>& pronouns)
{
    Table table(*this, personTable, "", QStringLiteral("a person"));
    Person person;
    if (const auto pronoun = table.text("pronoun", Need::Required)) {
        person.pronoun = *pronoun;
        checkOnce(pronouns, *pronoun, *table.get("pronoun"), "pronoun");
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
    Table table(*this, itemTable, "", QStringLiteral("an item of a conjugation exercise"));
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
            report(at, QStringLiteral("the answer %1 does not begin with the stem %2, which the learner cannot "
                                      "change; add stem_editable = true")
                           .arg(quoted(item.answer), quoted(item.stem)));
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
            report(*table.get("person"), QStringLiteral("unknown person %1; the persons are %2")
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
    gapFill.solutionPrefix = table.text("solution").value_or(DefaultSolutionPrefix);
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
        report(table.header(), QStringLiteral("a gap-fill text without a gap"));
    checkLayout(layout);
    return gapFill;
}

GapLook Reader::look(const toml::table& lookTable, QHash<QString, Place>& names)
{
    Table table(*this, lookTable, "", QStringLiteral("a look"));
    GapLook look;
    if (const auto name = table.text("name", Need::Required)) {
        look.name = *name;
        checkOnce(names, *name, *table.get("name"), "look");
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
    Table table(*this, paragraphTable, "", QStringLiteral("a paragraph"));
    Paragraph paragraph;
    paragraph.mark = table.text("mark").value_or(QString());
    paragraph.markAt = table.rect("mark_at");
    if (!paragraph.mark.isEmpty())
        layout.note(placeOf(table.get("mark")->source()), "mark_at", table.get("mark_at"));
    else if (const toml::node* markAt = table.get("mark_at"))
        report(*markAt, QStringLiteral("\"mark_at\" places a mark, and the paragraph has none"));
    const toml::node* parts = table.get("parts");
    if (!parts) {
        report(table.header(), QStringLiteral("missing key \"parts\""));
        return paragraph;
    }
    const toml::array* array = parts->as_array();
    if (!array) {
        report(*parts, QStringLiteral("\"parts\" must be an array, not %1").arg(typeName(*parts)));
        return paragraph;
    }
    if (array->empty())
        report(*parts, QStringLiteral("\"parts\" is empty"));
    if (array->size() > std::size_t(MaxParts))
        report(*array->get(std::size_t(MaxParts)), QStringLiteral("too many parts: at most %1").arg(MaxParts));
    for (std::size_t i = 0; i < std::min(array->size(), std::size_t(MaxParts)); ++i)
        paragraph.parts.push_back(part(*array->get(i), looks, layout, gaps));
    return paragraph;
}

// A control name of the built-in design: "Label5", or "Label1(18)" for a member of an array.
const QRegularExpression ControlName(QStringLiteral("^[A-Za-z][A-Za-z0-9]{0,30}(\\(([0-9]{1,3})\\))?$"));

TextPart Reader::part(const toml::node& node, const std::vector<GapLook>& looks, Layout& layout, int& gaps)
{
    TextPart part;
    if (node.is_string()) {
        part.text = text(node, QStringLiteral("a piece of text"), Need::NotEmpty, MaxTextLength).value_or(QString());
        layout.note(placeOf(node.source()), "at", nullptr);
        return part;
    }
    const toml::table* partTable = node.as_table();
    if (!partTable) {
        report(node, QStringLiteral("a part must be a string or an inline table, not %1").arg(typeName(node)));
        return part;
    }
    const bool isGap = partTable->contains("gap");
    Table table(*this, *partTable, "", isGap ? QStringLiteral("a gap") : QStringLiteral("a piece of text"));
    if (isGap == partTable->contains("text")) {
        report(node, isGap ? QStringLiteral("a part is a piece of text or a gap, not both")
                           : QStringLiteral("a part needs \"text\" (a piece of text) or \"gap\" (its answers)"));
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
            const QRegularExpressionMatch match = ControlName.match(*name);
            if (!match.hasMatch() || (match.hasCaptured(2) && match.captured(2).toInt() >= MaxParts))
                report(at, QStringLiteral("%1 is not a control name such as \"Label5\" or \"Label1(18)\" (an index "
                                          "below %2)")
                               .arg(quoted(*name), QString::number(MaxParts)));
            else
                checkOnce(names_, *name, at, "name");
            part.name = *name;
        }
        return part;
    }
    part.kind = TextPart::Kind::Gap;
    if (++gaps == MaxGaps + 1)
        report(node, QStringLiteral("too many gaps: at most %1 in a gap-fill text").arg(MaxGaps));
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
            report(*table.get("look"), QStringLiteral("unknown look %1; the looks are %2")
                                           .arg(quoted(*look), known.join(QStringLiteral(", "))));
        }
    }
    part.stem = table.text("stem", Need::NotEmpty).value_or(QString());
    part.word = table.text("word", Need::NotEmpty).value_or(QString());
    if (part.stem.isEmpty() != part.word.isEmpty())
        report(node, QStringLiteral("a compound gap needs both \"stem\" (what its stem box holds) and \"word\" (what "
                                    "the two read together)"));
    if (!part.word.isEmpty())
        checkAnswer(*table.get("word"), part.word);
    part.stemAt = table.rect("stem_at");
    if (part.isCompound())
        layout.note(placeOf(node.source()), "stem_at", table.get("stem_at"));
    else if (const toml::node* stemAt = table.get("stem_at"))
        report(*stemAt, QStringLiteral("\"stem_at\" places the stem box of a compound gap, and this "
                                       "gap has no \"stem\""));
    return part;
}

QStringList Reader::gapAnswers(const toml::node& node)
{
    const std::vector<Answer> answers = this->answers(node, QStringLiteral("a gap without accepted answers"));
    QStringList texts;
    for (const Answer& answer : answers) {
        if (answer.text.isEmpty() && answers.size() > 1)
            report(*answer.node, QStringLiteral("an empty answer, for a gap that stays empty, must be its only one"));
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
    const auto refused = [&](const char* message) {
        return PictureFile{{}, QString::fromUtf8(message).arg(quoted(path))};
    };
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1StringView("png") && suffix != QLatin1StringView("svg"))
        return refused("%1 is neither a built-in picture (scene-2 … scene-18, person-51 … person-54) nor a .png or "
                       ".svg file");
    if (folder_.isEmpty())
        return refused("%1 is not a built-in picture (scene-2 … scene-18, person-51 … person-54), and this lesson has "
                       "no folder for picture files");
    if (QDir::isAbsolutePath(path))
        return refused("%1 is an absolute path; a picture file is named by its path inside the lesson's folder");
    if (path.split(u'/').contains(QLatin1StringView("..")))
        return refused("%1 leads out of the lesson's folder");
    const QFileInfo info(QDir(folder_).filePath(path));
    if (!info.exists())
        return refused("the picture file %1 is missing");
    const QString canonical = info.canonicalFilePath();
    const QString inside = canonicalFolder_.endsWith(u'/') ? canonicalFolder_ : canonicalFolder_ + u'/';
    if (canonicalFolder_.isEmpty() || !canonical.startsWith(inside))
        return refused("%1 leads out of the lesson's folder through a symbolic link");
    if (!info.isFile())
        return refused("%1 is not a file");
    if (!info.isReadable())
        return refused("the picture file %1 cannot be read");
    if (info.size() > MaxFileSize)
        return refused("the picture file %1 is larger than 1 MiB");
    if (suffix == QLatin1StringView("svg") && !QImageReader::supportedImageFormats().contains("svg"))
        return refused("%1 is an SVG picture, and Qt's SVG image plugin (Debian's libqt6svg6) is not installed");
    QImageReader reader(canonical, suffix.toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return PictureFile{{},
                           QStringLiteral("the picture %1 is larger than %2 by %2 pixels")
                               .arg(quoted(path), QString::number(MaxPictureSide))};
    if (reader.read().isNull())
        return PictureFile{{},
                           QStringLiteral("%1 is not a %2 picture that can be read (%3)")
                               .arg(quoted(path), suffix.toUpper(), reader.errorString())};
    return {canonical, {}};
}

void Reader::checkCaption(const toml::node& at, const QString& caption)
{
    const QString plain = plainCaption(caption);
    const int line = placeOf(at.source()).line;
    if (plain.trimmed().isEmpty()) {
        report(at, QStringLiteral("the caption %1 shows no text").arg(quoted(caption)));
        return;
    }
    if (const auto other = captions_.constFind(plain); other != captions_.cend())
        report(at, QStringLiteral("two buttons read %1: this one and the one on line %2")
                       .arg(quoted(plain), QString::number(other->line)));
    else
        captions_.insert(plain, {caption, line});
    const std::optional<QChar> key = accessKey(caption);
    if (!key)
        return;
    const QChar upper = key->toUpper();
    const QString named = QStringLiteral("the access key '%1' of %2").arg(*key, quoted(caption));
    if (upper.unicode() > 0x7f || !upper.isLetterOrNumber())
        report(at, QStringLiteral("%1 is not a letter or digit of an English keyboard").arg(named));
    else if (WindowAccessKeys.contains(upper))
        report(at, QStringLiteral("%1 is one the windows use themselves (C, E, H, L, N, O, P, R and S)").arg(named));
    else if (const auto other = accessKeys_.constFind(upper); other != accessKeys_.cend())
        report(at, QStringLiteral("%1 is also the access key of %2, on line %3")
                       .arg(named, quoted(other->caption), QString::number(other->line)));
    else
        accessKeys_.insert(upper, {caption, line});
}

// `typedFrom`: where what the learner types begins (the rest is a stem the box shows).
void Reader::checkAnswer(const toml::node& at, const QString& answer, qsizetype typedFrom)
{
    if (trimSpaces(answer) != answer)
        report(at, QStringLiteral("%1 has spaces at its ends; the check trims them off what the learner types, so it "
                                  "could never match")
                       .arg(quoted(answer)));
    if (answer.normalized(QString::NormalizationForm_C) != answer) {
        report(at, QStringLiteral("%1 is not in composed form (NFC): an accented letter is written as its letter and "
                                  "a separate accent")
                       .arg(quoted(answer)));
        return;
    }
    const Keyboard& keys = keyboard();
    for (const char32_t c : QStringView(answer).mid(typedFrom).toUcs4()) {
        if (keys.typeable.contains(c))
            continue;
        QString message;
        if (const auto mapped = keys.mapped.constFind(c); mapped != keys.mapped.cend()) {
            message = QStringLiteral("%1 has %2, which cannot be typed: its key types %3")
                          .arg(quoted(answer), characterName(c), characterName(mapped->unicode()));
        } else {
            message = QStringLiteral("%1 has %2, which cannot be typed on an English keyboard")
                          .arg(quoted(answer), characterName(c));
            if (const auto alike = lookAlike(c))
                message += QStringLiteral("; did you mean %1?").arg(characterName(*alike));
        }
        report(at, message);
        return;
    }
}

// The learner's sentence is tidied before it is compared: runs of spaces become one, the first
// letter a capital, and a full stop is added.
void Reader::checkSentence(const toml::node& at, const QString& sentence)
{
    if (sentence.isEmpty()) {
        report(at, QStringLiteral("an empty sentence"));
        return;
    }
    if (sentence.at(0).toUpper() != sentence.at(0))
        report(at, QStringLiteral("%1 starts with a small letter; Next gives the learner's sentence a capital")
                       .arg(quoted(sentence)));
    if (!sentence.endsWith(u'.'))
        report(at, QStringLiteral("%1 does not end with a full stop; Next adds one to the learner's sentence")
                       .arg(quoted(sentence)));
    if (sentence.contains(QLatin1StringView("  ")))
        report(at, QStringLiteral("%1 has two spaces in a row; Next makes them one in the learner's sentence")
                       .arg(quoted(sentence)));
}

void Reader::checkDuplicates(const std::vector<Answer>& answers)
{
    for (std::size_t i = 1; i < answers.size(); ++i) {
        const auto same = [&](const Answer& other) { return other.text == answers[i].text; };
        if (std::any_of(answers.begin(), answers.begin() + std::ptrdiff_t(i), same))
            report(*answers[i].node, QStringLiteral("the answer %1 is given twice").arg(quoted(answers[i].text)));
    }
}

// `text` may stand only once among what `seen` holds, which then holds it too.
void Reader::checkOnce(QHash<QString, Place>& seen, const QString& text, const toml::node& at, const char* noun)
{
    if (const auto other = seen.constFind(text); other != seen.cend())
        report(at, QStringLiteral("the %1 %2 is already given on line %3")
                       .arg(QLatin1StringView(noun), quoted(text), QString::number(other->line)));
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
        report(lacking->place, QStringLiteral("missing key \"%1\": where a gap-fill text has positions, its heading, "
                                              "every mark and every part have one")
                                   .arg(QLatin1StringView(lacking->key)));
}

QString tooLarge() { return QStringLiteral("larger than 1 MiB, which is the most a lesson file may be"); }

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
        reader.report(bad->place, QStringLiteral("not UTF-8 text: the byte 0x%1 here is not part of a UTF-8 "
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
        return refused(QStringLiteral("no such file"));
    if (info.isDir())
        return refused(QStringLiteral("a folder, not a lesson file"));
    // A pipe or a device could keep the reader waiting for ever.
    if (!info.isFile())
        return refused(QStringLiteral("not a file that can be read as a lesson"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (file.size() > MaxFileSize)
        return refused(tooLarge());
    const QByteArray text = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (text.size() > MaxFileSize)
        return refused(tooLarge());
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
