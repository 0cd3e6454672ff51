// The lesson file: every kind of problem the reader finds, where it says it is; the built-in lesson
// read clean with the records the windows need, and again from a file; picture files; files that
// cannot be read; the sample lesson; and a corpus of broken files that must be refused, not crash.
#include "exercises/lesson/lessonfile.h"
#include "shell/frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace lesson;

// A build in which the two pairs of constants differ stops here, before a test runs. The row
// further down about a position outside the window expects 9255 by 5880 twips in its message, so
// it depends on these constants too.
static_assert(WindowWidth == ExerciseClientWidth && WindowHeight == ExerciseClientHeight);

namespace {

// A lesson of one gap-fill exercise, `exerciseLine` on line 6 and its parts on line 8 after
// "parts = [" (the first part in column 10).
QByteArray gapFill(const QByteArray& exerciseLine = {}, const QByteArray& parts = R"("a", { gap = "b" })",
                   const QByteArray& caption = "&1")
{
    return "title = \"T\"\n[[exercise]]\nkind = \"gapfill\"\ncaption = \"" + caption + "\"\nheading = \"H\"\n"
           + exerciseLine + "\n[[exercise.paragraph]]\nparts = [" + parts + "]\n";
}

// A lesson of one sentences exercise, `exerciseLine` on line 6 and its one item's keys from line 8.
const QByteArray OneItem = "picture = \"scene-2\"\nanswer = \"A b.\"\nnouns = \"n\"\ndescription = \"d\"";
// The default item is complete, so a row that tests something else gets no second problem from it.
// A row that tests the item passes all four keys itself, with one of them wrong.
QByteArray sentences(const QByteArray& item = OneItem, const QByteArray& exerciseLine = {})
{
    return "title = \"T\"\n[[exercise]]\nkind = \"sentences\"\ncaption = \"&1\"\nheading = \"H\"\n" + exerciseLine
           + "\n[[exercise.item]]\n" + item + "\n";
}

// A lesson of one conjugation exercise with the person "én"; its one item (line 12) has the stem
// "áll" on line 13, and `item` from line 14.
QByteArray conjugation(const QByteArray& item = "person = \"én\"\nending = \"ok\"")
{
    return "title = \"T\"\n[[exercise]]\nkind = \"conjugation\"\n[[exercise.variant]]\ncaption = \"&1\"\n"
           "shows = \"pronoun\"\nheading = \"H\"\n[[exercise.person]]\npronoun = \"én\"\npicture = \"person-51\"\n"
           "description = \"d\"\n[[exercise.item]]\nstem = \"áll\"\n"
           + item + "\n";
}

// A gap-fill exercise after the one of gapFill(), from line 9 on, its caption on line 11.
QByteArray secondExercise(const QByteArray& caption)
{
    // The paragraph is written inline rather than under its own header, which keeps the exercise
    // at exactly five lines. The row about too many buttons computes its expected line from that
    // number.
    return "[[exercise]]\nkind = \"gapfill\"\ncaption = \"" + caption
           + "\"\nheading = \"H\"\nparagraph = [{ parts = [{ gap = \"b\" }] }]\n";
}

// Appends `text` to itself `times` times. Zero gives an empty array. Callers pass a limit plus
// one, to get the smallest input that breaks the limit.
QByteArray repeated(const QByteArray& text, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Replaces a file that already exists. A short write counts as failure, since the number of bytes
// written is compared with the size of the content. The file is closed when the function returns,
// so the reader under test can open it straight afterwards.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Used as the failure message of QVERIFY2, so that a lesson refused against expectation shows why
// in the test log. No problems give an empty string.
QString problemsText(const Loaded& loaded)
{
    QStringList lines;
    for (const Problem& p : loaded.problems)
        lines.append(p.text());
    return lines.join(u'\n');
}

// The result refers into `lesson`, so the Loaded or shared pointer that owns it must outlive the
// reference. at() throws on an index that is out of range instead of reading past the end.
const Exercise& exerciseOf(const Lesson& lesson, int i) { return lesson.exercises.at(std::size_t(i)); }

// The n-th gap of a gap-fill text, counted from 0 over its paragraphs.
const TextPart& gap(const GapFill& text, int n)
{
    // The count goes down at gaps alone, because && evaluates n-- only after the kind has matched.
    // With the parts "a", gap, "b", gap and n = 1, the first gap compares 1 with 0 and leaves n at
    // 0, and the second gap is returned. The reference points into `text`.
    for (const Paragraph& paragraph : text.paragraphs)
        for (const TextPart& part : paragraph.parts)
            if (part.kind == TextPart::Kind::Gap && n-- == 0)
                return part;
    // Ends the whole test program, so a wrong index in a test cannot go unnoticed. qFatal does not
    // return, which is why no value follows it.
    qFatal("no such gap");
}

}

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name without the suffix, which then runs once for
// each row.
class TestLesson : public QObject {
    Q_OBJECT
private slots:
    // Each row holds a lesson with a single mistake, the line and column counted from 1 where it
    // must be reported, and a piece of the message. A new row must keep the rest of its lesson
    // valid, because problems() accepts exactly one problem.
    void problems_data()
    {
        // The values streamed into a row are matched to these columns by order and type, and
        // QFETCH finds them by these names.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");

        // The place is that of the second value, not of its key: "title = " takes eight
        // characters, so the value starts in column 9.
        QTest::newRow("syntax: a key given twice")
            << QByteArray("title = \"T\"\ntitle = \"U\"\n") << 2 << 9 << "cannot redefine existing string 'title'";
        // The column is that of the bad byte itself. Eight characters and the quote come before
        // "caf", which fills columns 10 to 12, so the byte is in column 13.
        QTest::newRow("not UTF-8") << QByteArray("title = \"caf\xe9\"\n") << 1 << 13 << "not UTF-8 text: the byte 0xe9";
        QTest::newRow("over 1 MiB") << QByteArray(MaxFileSize + 1, '#') << 0 << 0 << "larger than 1 MiB";
        // The first line, title = "T" with its newline, is 12 bytes long, so mid(12) cuts off
        // exactly that line. A key missing at the top level has no table header to point at and is
        // reported at 1:1.
        QTest::newRow("no title") << gapFill().mid(12) << 1 << 1 << "missing key \"title\"";
        QTest::newRow("no exercise") << QByteArray("title = \"T\"\n") << 1 << 1 << "missing [[exercise]]";
        QTest::newRow("missing key, at its table's header")
            << conjugation("ending = \"ok\"") << 12 << 1 << "missing key \"person\"";
        QTest::newRow("unknown key, the closest suggested")
            << gapFill("captoin = \"x\"") << 6 << 1
            << "unknown key \"captoin\" in a gap-fill exercise; did you mean \"caption\"?";
        // A key of 100000 letters must not fill the message: it is cut to 40 characters and an
        // ellipsis.
        QTest::newRow("unknown key, long") << gapFill(QByteArray(100000, 'k') + " = 1") << 6 << 1
                                           << "unknown key \"" + QString(40, u'k') + "…\" in a gap-fill exercise";
        // Columns count on through an inline table. The brace is in column 10, "gap" in 12, its
        // value in 18 and "lok" in 23. Many of the rows below expect column 18 for the same
        // reason.
        QTest::newRow("unknown key in an inline table") << gapFill({}, R"({ gap = "b", lok = "x" })") << 8 << 23
                                                        << "unknown key \"lok\" in a gap; did you mean \"look\"?";
        QTest::newRow("wrong type") << gapFill("solution = 5") << 6 << 12
                                    << "\"solution\" must be a string, not an integer";
        // "lines" stands for a key that cannot be judged while the kind is unknown. The row
        // expects one problem, so the reader must stop at the kind and not complain about that key
        // or about the absent caption and heading.
        QTest::newRow("unknown kind") << QByteArray("title = \"T\"\n[[exercise]]\nkind = \"quiz\"\nlines = 3\n") << 3
                                      << 8
                                      << "\"kind\" must be \"sentences\", \"conjugation\" or \"gapfill\", not \"quiz\"";
        QTest::newRow("a window of another kind")
            << gapFill("window = \"h02d1\"") << 6 << 10 << "\"window\" must be \"h02d3\" or \"h02d4\", not \"h02d1\"";
        // The caption is a single space, not an empty string: text made up of blanks counts as
        // empty too.
        QTest::newRow("empty caption") << gapFill({}, R"("a", { gap = "b" })", " ") << 4 << 11
                                       << "\"caption\" is empty";
        QTest::newRow("a caption of an access key alone")
            << gapFill({}, R"("a", { gap = "b" })", "&") << 4 << 11 << "the caption \"&\" shows no text";
        QTest::newRow("an access key the windows use")
            << gapFill({}, R"("a", { gap = "b" })", "&Start") << 4 << 11
            << "the access key 'S' of \"&Start\" is one the windows use themselves";
        QTest::newRow("an access key off the keyboard")
            << gapFill({}, R"("a", { gap = "b" })", "&ő") << 4 << 11
            << "the access key 'ő' of \"&ő\" is not a letter or digit of an English keyboard";
        QTest::newRow("two buttons with one caption")
            << gapFill() + secondExercise("1") << 11 << 11 << "two buttons read \"1\": this one and the one on line 4";
        // Here the buttons read differently, "1" and "1b", but the same key would press both. The
        // message names the line of the earlier caption, so that both places can be found.
        QTest::newRow("two captions with one access key")
            << gapFill() + secondExercise("&1b") << 11 << 11
            << "the access key '1' of \"&1b\" is also the access key of \"&1\", on line 4";
        QByteArray nine = "title = \"T\"\n";
        for (int i = 1; i <= MaxMenuButtons + 1; ++i)
            nine += secondExercise("&" + QByteArray::number(i));
        QTest::newRow("more buttons than the menu holds")
            << nine << 2 + 5 * MaxMenuButtons << 1 << "too many exercises: the menu has room for 8 buttons";
        QTest::newRow("gap without answers")
            << gapFill({}, "{ gap = [] }") << 8 << 18 << "a gap without accepted answers";
        // The place is that of the empty string inside the array: the bracket is in column 18 and
        // the first answer in 19. An empty answer standing alone is accepted, as the built-in
        // lesson shows with one of its gaps.
        QTest::newRow("an empty answer beside others")
            << gapFill({}, R"({ gap = ["", "b"] })") << 8 << 19
            << "an empty answer, for a gap that stays empty, must be its only one";
        // The character is on the keyboard, but typing it gives another letter, because the key
        // table turns '0' into 'ö'. A learner could never enter this answer, so the lesson is
        // refused.
        QTest::newRow("a character the key table types otherwise")
            << gapFill({}, R"({ gap = "f0nt" })") << 8 << 18
            << "\"f0nt\" has '0' (U+0030), which cannot be typed: its key types 'ö' (U+00F6)";
        QTest::newRow("a look-alike of a Hungarian letter")
            << gapFill({}, R"({ gap = "elõtt" })") << 8 << 18
            << "\"elõtt\" has 'õ' (U+00F5), which cannot be typed on an English keyboard; did you mean 'ő' (U+0151)?";
        QTest::newRow("a letter no key types")
            << gapFill({}, R"({ gap = "straße" })") << 8 << 18
            << "\"straße\" has 'ß' (U+00DF), which cannot be typed on an English keyboard";
        QTest::newRow("not NFC") << gapFill({}, R"({ gap = "a\u0301" })") << 8 << 18 << "is not in composed form (NFC)";
        QTest::newRow("spaces at the ends")
            << gapFill({}, R"({ gap = "b " })") << 8 << 18 << "\"b \" has spaces at its ends";
        // The third answer is reported, not the first: the array opens in column 18 and its
        // strings start in columns 19, 24 and 29.
        QTest::newRow("duplicate answers")
            << gapFill({}, R"({ gap = ["b", "c", "b"] })") << 8 << 29 << "the answer \"b\" is given twice";
        QTest::newRow("sentence without a capital")
            << sentences("picture = \"scene-2\"\nanswer = \"a b.\"\nnouns = \"n\"\ndescription = \"d\"") << 9 << 10
            << "\"a b.\" starts with a small letter";
        // With several answers each is checked by itself. "A b." is in order and starts in column
        // 11, and "A c" starts in column 19, where the problem must be.
        QTest::newRow("sentence without a full stop")
            << sentences("picture = \"scene-2\"\nanswer = [\"A b.\", \"A c\"]\nnouns = \"n\"\ndescription = \"d\"") << 9
            << 19 << "\"A c\" does not end with a full stop";
        QTest::newRow("sentence with two spaces in a row")
            << sentences("picture = \"scene-2\"\nanswer = \"A  b.\"\nnouns = \"n\"\ndescription = \"d\"") << 9 << 10
            << "\"A  b.\" has two spaces in a row";
        QTest::newRow("unknown person") << conjugation("person = \"ön\"") << 14 << 10
                                        << "unknown person \"ön\"; the persons are \"én\"";
        QTest::newRow("unknown look") << gapFill({}, R"({ gap = "b", look = "verbal" })") << 8 << 30
                                      << "unknown look \"verbal\"; the looks are \"gap\"";
        // The item does not make its stem editable, so what the learner hands in begins with "áll"
        // whatever is typed after it. "vagyok" could not be reached. The built-in lesson has such
        // forms, and there the items allow the stem to be changed.
        QTest::newRow("an answer the stem box cannot give")
            << conjugation("person = \"én\"\nanswer = \"vagyok\"") << 15 << 10
            << "the answer \"vagyok\" does not begin with the stem \"áll\", which the learner cannot change";
        QTest::newRow("menu keys of a conjugation exercise")
            << conjugation().replace("kind = \"conjugation\"", "kind = \"conjugation\"\ncaption = \"&2\"") << 4 << 11
            << "\"caption\" belongs to each [[exercise.variant]] of a conjugation exercise";
        QTest::newRow("two variants that show the person alike")
            << conjugation().replace("[[exercise.person]]",
                                     "[[exercise.variant]]\ncaption = \"&2\"\nshows = \"pronoun\"\n"
                                     "heading = \"H\"\n[[exercise.person]]")
            << 10 << 9 << "the other variant shows the person this way too";
        QTest::newRow("two persons with one pronoun")
            << conjugation().replace("[[exercise.item]]",
                                     "[[exercise.person]]\npronoun = \"én\"\npicture = \"person-52\"\n"
                                     "description = \"d\"\n[[exercise.item]]")
            << 13 << 11 << "the pronoun \"én\" is already given on line 9";
        QTest::newRow("neither a built-in picture nor a picture file")
            << sentences("picture = \"scene-19\"\nanswer = \"A b.\"\nnouns = \"n\"\ndescription = \"d\"") << 8 << 11
            << "\"scene-19\" is neither a built-in picture (scene-2 … scene-18, person-51 … person-54) nor a .png or "
               ".svg file";
        // problems() passes an empty folder to parse(), and this row depends on it: there is no
        // place to look for the file, so the name is refused whether or not such a file exists.
        QTest::newRow("a picture file where the lesson has no folder")
            << sentences("picture = \"a.png\"\nanswer = \"A b.\"\nnouns = \"n\"\ndescription = \"d\"") << 8 << 11
            << "this lesson has no folder for picture files";
        // The upper bound is the number of items. The lesson has one item, so the allowed range is
        // 1 to 1 and 2 is refused.
        QTest::newRow("a number out of range")
            << sentences(OneItem, "standard = 2") << 6 << 12 << "\"standard\" must be from 1 to 1";
        QTest::newRow("too long a text") << gapFill({}, R"("a", { gap = "b" })", QByteArray(MaxTextLength + 1, 'x'))
                                         << 4 << 11 << "\"caption\" is longer than 300 characters";
        QTest::newRow("too many items")
            << "title = \"T\"\n[[exercise]]\nkind = \"sentences\"\ncaption = \"&1\"\nheading = \"H\"\n"
                   + repeated("[[exercise.item]]\npicture = \"scene-2\"\nanswer = \"A b.\"\nnouns = \"n\"\ndescription "
                              "= \"d\"\n",
                              MaxItems + 1)
            << 6 + 5 * MaxItems << 1 << "too many [[exercise.item]]: at most 100";
        // One repeated gap, with its comma and space, is 15 characters long and the first starts
        // in column 10. The gap over the limit of 40 therefore starts in column 10 + 15 * 40 =
        // 610. The comma left at the end is allowed in a TOML array.
        QTest::newRow("too many gaps") << gapFill({}, repeated(R"({ gap = "b" }, )", MaxGaps + 1)) << 8
                                       << 10 + 15 * MaxGaps << "too many gaps: at most 40 in a gap-fill text";
        QTest::newRow("a colour that is not one")
            << gapFill(R"(look = [{ name = "g", open = [255, 0], solved = [0, 0, 0] }])") << 6 << 30
            << "\"open\" must be [red, green, blue], each from 0 to 255";
        // A gap starting at 9000 and 500 wide ends at 9500, beyond the width of 9255. Each of the
        // two numbers alone would fit, so the sum has to be checked.
        QTest::newRow("a position outside the window")
            << gapFill("heading_at = [0, 0, 100, 100]", R"({ gap = "b", at = [9000, 0, 500, 405] })") << 8 << 28
            << "\"at\" reaches outside the window, which is 9255 by 5880 twips";
        // Positions are all or nothing in a gap-fill text. The gap has one and the plain string
        // "a" in column 48 does not, so the report points at the string.
        QTest::newRow("positions for some parts only")
            << gapFill("heading_at = [0, 0, 100, 100]", R"({ gap = "b", at = [0, 0, 500, 405] }, "a")") << 8 << 48
            << "missing key \"at\": where a gap-fill text has positions";
        // The fault lies in the combination of keys and not in one value, so the place is the
        // brace that opens the part, in column 10.
        QTest::newRow("a compound gap without its word")
            << gapFill({}, R"({ gap = "ul", stem = "francia" })") << 8 << 10 << "a compound gap needs both \"stem\"";
        QTest::newRow("a part both text and gap") << gapFill({}, R"({ gap = "b" }, { text = "a", gap = "b" })") << 8
                                                  << 25 << "a part is a piece of text or a gap, not both";
        QTest::newRow("a control name that is not one")
            << gapFill({}, R"({ text = "a", name = "Label-1" }, { gap = "b" })") << 8 << 31 << "\"Label-1\" is not a control name";
        // The raw string needs the delimiter x, because the name ends in a parenthesis followed by
        // a quote, which would close a plain raw string early. 120 is the smallest index that is
        // refused.
        QTest::newRow("a control name's index too large")
            << gapFill({}, R"x({ text = "a", name = "Label1(120)" }, { gap = "b" })x") << 8 << 31 << "(an index below 120)";
        QTest::newRow("a part neither") << gapFill({}, R"({ gap = "b" }, { spoken = "a" })") << 8 << 25
                                        << "a part needs \"text\"";
    }
    // One problem, exactly where it is and saying what it is.
    void problems()
    {
        // A lesson with a problem must give no lesson at all, not a partly filled one. The message
        // is compared by contains(), so rows may quote just the part that matters, while file,
        // line and column must match exactly.
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, message);
        const Loaded loaded = parse(text, QStringLiteral("x.tessora"), QString());
        QVERIFY(!loaded.lesson);
        QVERIFY2(loaded.problems.size() == 1, qPrintable(problemsText(loaded)));
        const Problem& problem = loaded.problems.front();
        QCOMPARE(problem.file, QStringLiteral("x.tessora"));
        QVERIFY2(problem.message.contains(message), qPrintable(problem.message));
        QCOMPARE(problem.line, line);
        QCOMPARE(problem.column, column);
    }

    // Problems come in the order of the file, whatever order they are found in, and all of them.
    void everyProblemInTheOrderOfTheFile()
    {
        const QByteArray text = "title = \"T\"\n[[exercise]]\nkind = \"gapfill\"\ncaptoin = \"&1\"\nheading = 7\n"
                                "[[exercise.paragraph]]\nparts = [{ gap = \"f0\" }]\n";
        const Loaded loaded = parse(text, QStringLiteral("dir/x.tessora"), QString());
        QVERIFY(!loaded.lesson);
        QList<int> lines;
        for (const Problem& p : loaded.problems)
            lines.append(p.line);
        QCOMPARE(lines, (QList<int>{2, 4, 5, 7}));
        QCOMPARE(loaded.problems.front().text(), QStringLiteral("dir/x.tessora:2:1: error: missing key \"caption\""));
    }

    // A teacher's lesson names no window, title, look or position: every default is filled in.
    void defaultsFilledIn()
    {
        // The captions start at "&5" instead of "&1", so that a default derived from the caption
        // can be told from one derived from the position of the exercise in the file.
        const QByteArray text =
            "title = \"T\"\n"
            "[[exercise]]\nkind = \"sentences\"\ncaption = \"&5\"\nheading = \"H\"\n"
            "[[exercise.item]]\npicture = \"scene-2\"\nanswer = \"A b.\"\nnouns = \"n\"\ndescription = \"d\"\n"
            "[[exercise.item]]\npicture = \"scene-3\"\nanswer = \"A c.\"\nnouns = \"n\"\ndescription = \"d\"\n"
            "[[exercise]]\nkind = \"conjugation\"\n"
            "[[exercise.variant]]\ncaption = \"&6\"\nshows = \"picture\"\nheading = \"H2\"\n"
            "[[exercise.person]]\npronoun = \"én\"\npicture = \"person-51\"\ndescription = \"d\"\n"
            "[[exercise.item]]\nstem = \"áll\"\nperson = \"én\"\n"
            "[[exercise]]\nkind = \"gapfill\"\ncaption = \"&7\"\nmenu_text = \"Fill in.\"\nheading = \"H3\"\n"
            "[[exercise.paragraph]]\nparts = [\"a\", { gap = \"b\" }]\n";
        const Loaded loaded = parse(text, QStringLiteral("x.tessora"), QString());
        QVERIFY2(loaded.lesson, qPrintable(problemsText(loaded)));
        const Lesson& lesson = *loaded.lesson;
        QCOMPARE(lesson.howTo, QString());

        const Exercise& first = exerciseOf(lesson, 0);
        QCOMPARE(first.window, QStringLiteral("h02d1"));
        QCOMPARE(first.howTo, QString());
        // The title suffix and the description both come from the caption without its ampersand:
        // "&5" gives " 5." and "5". The third exercise below has a menu text, and there the
        // description is that text instead.
        QCOMPARE(first.entry, (MenuEntry{.caption = "&5",
                                         .titleSuffix = " 5.",
                                         .text = "",
                                         .note = "",
                                         .description = "5",
                                         .picture = MenuPicture::WritingHand}));
        // Without a "standard" key the count is the number of items, two here. The built-in lesson
        // sets it lower than its number of items.
        const auto& sentences = std::get<Sentences>(first.content);
        QCOMPARE(sentences.standardCount, 2);
        QCOMPARE(sentences.exampleItem, 0);

        const Exercise& second = exerciseOf(lesson, 1);
        QCOMPARE(second.window, QStringLiteral("h02d2"));
        // A conjugation exercise has one menu entry for each variant, so a single variant gives
        // one entry.
        QCOMPARE(second.entries().size(), 1u);
        const auto& conjugation = std::get<Conjugation>(second.content);
        QCOMPARE(conjugation.variants.front().entry.titleSuffix, QStringLiteral(" 6."));
        QCOMPARE(conjugation.variants.front().headingAfterSwitch, QStringLiteral("H2"));
        // The person is stored as an index into the persons of the exercise: "én" is the first and
        // becomes 0. Ending and answer stay empty when they are not given.
        QCOMPARE(conjugation.items.front(),
                 (ConjugationItem{.stem = "áll", .ending = "", .person = 0, .answer = "", .stemEditable = false}));

        const Exercise& third = exerciseOf(lesson, 2);
        QCOMPARE(third.window, QStringLiteral("h02d3"));
        QCOMPARE(third.entry.description, QStringLiteral("Fill in."));
        const auto& text3 = std::get<GapFill>(third.content);
        QCOMPARE(text3.solutionPrefix, QStringLiteral("The correct answer is: "));
        QCOMPARE(text3.looks, (std::vector<GapLook>{{.name = "gap",
                                                     .open = QColor(255, 224, 192),
                                                     .solved = QColor(255, 192, 128),
                                                     .solvedText = std::nullopt,
                                                     .reopenedText = std::nullopt}}));
        QVERIFY(!text3.positioned());
        QCOMPARE(text3.gapCount(), 1);
        QCOMPARE(gap(text3, 0).alignment, Qt::Alignment(Qt::AlignHCenter));
    }

    // The records the windows show and check, as the program has always had them.
    void builtInRecords()
    {
        const std::shared_ptr<const Lesson> lesson = builtIn();
        QVERIFY(lesson);
        // Both calls must give the same object, not merely an equal one: comparing two shared
        // pointers compares addresses.
        QCOMPARE(builtIn(), lesson);
        QCOMPARE(lesson->title, QStringLiteral("2. lecke:"));
        QVERIFY(lesson->howTo.endsWith(QStringLiteral("part D of  \"Tessora-tankönyv\".)")));
        QCOMPARE(lesson->exercises.size(), 4u);
        QStringList captions, titles;
        for (const Exercise& exercise : lesson->exercises) {
            // The inner loop is what makes four exercises give five captions, since the
            // conjugation exercise has two variants and so two buttons, "2&a" and "2&b".
            for (const MenuEntry& entry : exercise.entries()) {
                captions.append(entry.caption);
                titles.append(entry.titleSuffix);
            }
        }
        QCOMPARE(captions, (QStringList{"&1", "2&a", "2&b", "&3", "&4"}));
        QCOMPARE(titles, (QStringList{" 1.", " 2/a.", " 2/b.", " 3.", " 4."}));
        QCOMPARE(exerciseOf(*lesson, 0).entry.picture, MenuPicture::SpeakingHead);
        QCOMPARE(exerciseOf(*lesson, 2).entry.note, QString());

        const auto& sentences = std::get<Sentences>(exerciseOf(*lesson, 0).content);
        QCOMPARE(sentences.items.size(), 17u);
        QCOMPARE(sentences.standardCount, 6);
        QCOMPARE(sentences.exampleItem, 0);
        QCOMPARE(sentences.items[1], (SentenceItem{.picture = {.builtIn = "scene-3", .file = {}},
                                                   .answers = {"A taxi a fa alatt van."},
                                                   .nouns = "taxi, fa",
                                                   .description = "a taxi under a large tree"}));
        QCOMPARE(sentences.items[16].answers, QStringList{"A lépcső a lift mellett van."});

        const auto& conjugation = std::get<Conjugation>(exerciseOf(*lesson, 1).content);
        QCOMPARE(conjugation.variants.size(), 2u);
        QCOMPARE(conjugation.variants[0].heading, QStringLiteral("2/a.  Put in the correct suffixes:"));
        QCOMPARE(conjugation.variants[0].headingAfterSwitch, QStringLiteral("2/a. Put in the correct suffixes:"));
        QCOMPARE(conjugation.variants[1].shows, ConjugationVariant::Shows::Picture);
        QCOMPARE(conjugation.persons[2].pronoun, QStringLiteral("ő"));
        QCOMPARE(conjugation.persons[2].picture.builtIn, QStringLiteral("person-53"));
        QStringList forms;
        // Looks up each item's person by its index and joins the pronoun to the accepted form, so
        // one comparison checks the order of the items, their persons and their forms together.
        for (const ConjugationItem& item : conjugation.items)
            forms.append(conjugation.persons.at(std::size_t(item.person)).pronoun + u' ' + item.accepted());
        QCOMPARE(forms, (QStringList{"én állok",  "én tanulok", "én várok",  "én beszélek", "én sietek", "én ülök",
                                     "én örülök", "én vagyok",  "te állsz",  "te tanulsz",  "te vársz",  "te beszélsz",
                                     "te sietsz", "te ülsz",    "te örülsz", "te vagy",     "ő áll",     "ő tanul",
                                     "ő vár",     "ő beszél",   "ő siet",    "ő ül",        "ő örül",    "ő van"}));
        // The items are three persons with eight verbs each, so the last verb of each group is at
        // 7, 15 and 23: "vagyok", "vagy" and "van", which do not keep a common stem. A failed
        // comparison above leaves the function, so by now there are 24 items to index.
        for (int i = 0; i < 24; ++i)
            QCOMPARE(conjugation.items[std::size_t(i)].stemEditable, i % 8 == 7);

        const auto& postpositions = std::get<GapFill>(exerciseOf(*lesson, 2).content);
        QCOMPARE(exerciseOf(*lesson, 2).window, QStringLiteral("h02d3"));
        QVERIFY(postpositions.positioned());
        QCOMPARE(postpositions.gapCount(), 12);
        QCOMPARE(postpositions.solutionPrefix, QStringLiteral("The correct postposition is: "));
        QCOMPARE(gap(postpositions, 3).answers, (QStringList{"mellett", "előtt", "mögött"}));
        QCOMPARE(gap(postpositions, 9).answers, (QStringList{"előtt", "alatt"}));
        QCOMPARE(postpositions.paragraphs[1].markAt->top, 2040);
        QCOMPARE(postpositions.paragraphs[1].parts.back().text, QStringLiteral("van."));
        QCOMPARE(postpositions.paragraphs[1].parts[21].name, QStringLiteral("Label1(18)"));

        const auto& suffixes = std::get<GapFill>(exerciseOf(*lesson, 3).content);
        QCOMPARE(exerciseOf(*lesson, 3).window, QStringLiteral("h02d4"));
        QCOMPARE(suffixes.gapCount(), 22);
        QCOMPARE(suffixes.looks.size(), 2u);
        QCOMPARE(suffixes.looks[1].solvedText, QColor(255, 0, 0));
        const TextPart& compound = gap(suffixes, 5);
        QVERIFY(compound.isCompound());
        QCOMPARE(compound.answers, QStringList{"ul"});
        QCOMPARE(compound.stem, QStringLiteral("francia"));
        QCOMPARE(compound.word, QStringLiteral("franciául"));
        QCOMPARE(compound.stemAt->left, 3960);
        QCOMPARE(compound.alignment, Qt::Alignment(Qt::AlignLeft));
        // The list holds one empty string, which is not the same as an empty list: the gap is
        // right when it stays empty. A list without answers is refused by the reader.
        QCOMPARE(gap(suffixes, 9).answers, QStringList{""});
        QCOMPARE(gap(suffixes, 9).spoken, QStringLiteral("beszél"));
        QCOMPARE(gap(suffixes, 21).spoken, QStringLiteral("Sietek"));
        // The positions, counted from 0, of the eight gaps with the first look. The other fourteen
        // must have the second, so a gap added to or taken from the text moves the numbers behind
        // it.
        const QList<int> adverbial{5, 6, 7, 10, 12, 13, 14, 15};
        for (int i = 0; i < 22; ++i)
            QCOMPARE(gap(suffixes, i).look, adverbial.contains(i) ? 0 : 1);
    }

    // What `tessora --export-lesson` prints, read back from a file, is the built-in lesson.
    void roundTrip()
    {
        // The exported text must keep everything the comparison of lessons looks at, so a field
        // that is read but not written out would show up here. The folder and the file in it are
        // removed when `dir` goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exported.tessora"));
        QVERIFY(writeFile(path, builtInText()));
        const Loaded loaded = loadFile(path);
        QVERIFY2(loaded.lesson, qPrintable(problemsText(loaded)));
        QVERIFY(*loaded.lesson == *builtIn());
    }

    // `kind` tells the test what to put at the path before reading it, and `message` is how the
    // problem must begin after the file name.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing"
                                 << "no such file";
        QTest::newRow("a folder") << "folder"
                                  << "a folder, not a lesson file";
        QTest::newRow("a pipe, which would keep the reader waiting") << "pipe"
                                                                     << "not a file that can be read";
        QTest::newRow("over 1 MiB") << "large"
                                    << "larger than 1 MiB";
        QTest::newRow("without permission") << "locked"
                                            << "cannot be read: ";
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lesson.tessora"));
        // There is no branch for "missing": nothing is created, so the path leads nowhere.
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lesson.tessora")));
        } else if (kind == QLatin1String("pipe")) {
            // Opening a pipe for reading normally waits until something opens it for writing, and
            // here nothing does. A reader that opened the path before looking at its type would
            // hang the test instead of failing it.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("large")) {
            // resize() sets the length without writing content, one byte beyond the limit.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaxFileSize + 1));
        } else if (kind == QLatin1String("locked")) {
            QVERIFY(writeFile(path, gapFill()));
            QVERIFY(QFile::setPermissions(path, {}));
            // Some users, such as root, can read a file whatever its permissions say. The file is
            // then readable and the case cannot be produced, so it is skipped rather than failed.
            // The trial file object is closed again at the end of the if statement.
            if (QFile file(path); file.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without permission");
        }
        const Loaded loaded = loadFile(path);
        QVERIFY(!loaded.lesson);
        QCOMPARE(loaded.problems.size(), 1u);
        // These problems have no place inside the file, so the line is 0 and the text runs from
        // the path straight to ": error: ", without numbers between. Only the start is compared,
        // because more may follow the expected words.
        QCOMPARE(loaded.problems.front().line, 0);
        QVERIFY2(loaded.problems.front().text().startsWith(path + QStringLiteral(": error: ") + message),
                 qPrintable(loaded.problems.front().text()));
    }

    // An empty message marks the pictures that must be accepted. The paths are relative to the
    // folder of the lesson, except for the absolute one.
    void pictureFiles_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("message");
        QTest::newRow("PNG") << "pictures/good.png"
                             << "";
        QTest::newRow("SVG") << "good.svg"
                             << "";
        QTest::newRow("missing") << "missing.png"
                                 << "the picture file \"missing.png\" is missing";
        QTest::newRow("absolute") << "/usr/share/pixmaps/debian-logo.png"
                                  << "is an absolute path";
        QTest::newRow("up and out") << "pictures/../../outside.png"
                                    << "leads out of the lesson's folder";
        QTest::newRow("out through a link") << "link.png"
                                            << "leads out of the lesson's folder through a symbolic link";
        QTest::newRow("not a picture") << "broken.png"
                                       << "\"broken.png\" is not a PNG picture that can be read";
        QTest::newRow("an SVG named .png") << "drawing.png"
                                           << "\"drawing.png\" is not a PNG picture that can be read";
        QTest::newRow("another format") << "photo.jpg"
                                        << "neither a built-in picture";
        QTest::newRow("a folder") << "folder.png"
                                  << "\"folder.png\" is not a file";
        QTest::newRow("too many pixels") << "huge.png"
                                         << "larger than 4096 by 4096 pixels";
    }
    void pictureFiles()
    {
        QFETCH(QString, picture);
        QFETCH(QString, message);
        // The lesson gets a folder of its own inside the temporary one, so that there is a place
        // outside it that the test can still write to.
        QTemporaryDir dir;
        QDir folder(dir.filePath(QStringLiteral("lesson")));
        QVERIFY(folder.mkpath(QStringLiteral("pictures")) && folder.mkdir(QStringLiteral("folder.png")));
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(folder.filePath(QStringLiteral("pictures/good.png"))));
        // A good picture one level above the lesson. "pictures/../../outside.png" leads to it, and
        // so does link.png below, so both cases are refused for where they lead and not because
        // the file is missing or broken.
        QVERIFY(image.save(dir.filePath(QStringLiteral("outside.png"))));
        // One side beyond the limit is enough to be refused. With a height of 1 and one bit per
        // pixel the picture stays tiny.
        QVERIFY(QImage(MaxPictureSide + 1, 1, QImage::Format_Mono).save(folder.filePath(QStringLiteral("huge.png"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.png")), folder.filePath(QStringLiteral("link.png"))));
        const QByteArray svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><rect width="24" height="16" fill="#00ff00"/></svg>)";
        QVERIFY(writeFile(folder.filePath(QStringLiteral("good.svg")), svg));
        // The content of the SVG that is accepted under its own name. The ending decides which
        // format is expected, so the same bytes are refused as a .png.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("drawing.png")), svg));
        // Starts as a PNG file does and then breaks off, so a check of the first bytes alone would
        // accept it.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("broken.png")), "\x89PNG\r\n\x1a\n and no more"));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("photo.jpg")), "\xff\xd8\xff"));

        const QString path = folder.filePath(QStringLiteral("lesson.tessora"));
        QVERIFY(writeFile(path, sentences("picture = \"" + picture.toUtf8()
                                          + "\"\nanswer = \"A b.\"\nnouns = \"n\"\n"
                                            "description = \"d\"")));
        const Loaded loaded = loadFile(path);
        if (message.isEmpty()) {
            QVERIFY2(loaded.lesson, qPrintable(problemsText(loaded)));
            const Picture& shown = std::get<Sentences>(exerciseOf(*loaded.lesson, 0).content).items.front().picture;
            // The lesson keeps the full path with links resolved, not the relative name it was
            // written with. The expected path is made canonical too, since the temporary folder
            // may itself be reached through a link.
            QCOMPARE(shown.file, QFileInfo(folder.filePath(picture)).canonicalFilePath());
            QCOMPARE(shown.builtIn, QString());
            return;
        }
        QVERIFY(!loaded.lesson);
        QVERIFY2(loaded.problems.size() == 1, qPrintable(problemsText(loaded)));
        QVERIFY2(loaded.problems.front().message.contains(message), qPrintable(loaded.problems.front().message));
        // Whatever is wrong with the picture file, the report points at the value of "picture" in
        // the lesson, which is the place to change.
        QCOMPARE(loaded.problems.front().line, 8);
        QCOMPARE(loaded.problems.front().column, 11);
    }

    // The lessons that come with the program.
    void sampleLessonsReadClean()
    {
        const QDir folder(QStringLiteral(TESSORA_LESSONS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("*.tessora")}, QDir::Files);
        // Without this check a wrong folder would give an empty list, the loop would do nothing
        // and the test would pass.
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            const Loaded loaded = loadFile(folder.filePath(name));
            QVERIFY2(loaded.lesson, qPrintable(problemsText(loaded)));
        }
        const Loaded sample = loadFile(folder.filePath(QStringLiteral("food-and-drink.tessora")));
        QVERIFY(sample.lesson);
        QCOMPARE(sample.lesson->exercises.size(), 3u);
        // Pictures named relative to the lesson must have become absolute paths to files that
        // exist, so they can be opened from any working directory.
        for (const SentenceItem& item : std::get<Sentences>(exerciseOf(*sample.lesson, 0).content).items)
            QVERIFY(QFileInfo(item.picture.file).isAbsolute() && QFileInfo::exists(item.picture.file));

        // The teachers' documentation's example, whose picture is the sample lesson's.
        QFile documentation(QStringLiteral(TESSORA_LESSONS_DOC));
        QVERIFY(documentation.open(QIODevice::ReadOnly));
        const QByteArray text = documentation.readAll();
        // The example is the first block fenced as toml. The 8 is the length of the opening fence
        // with its newline, so `begin` is the first character of the lesson, and the text runs up
        // to the next fence.
        const qsizetype begin = text.indexOf("```toml\n") + 8;
        const QByteArray example = text.mid(begin, text.indexOf("```", begin) - begin);
        // The example is parsed from memory, so the folder of the sample lessons is passed in for
        // its picture to be found. The positions in a problem count from the start of the block,
        // not of the document.
        const Loaded documented = parse(example, QStringLiteral("lessons.md"), folder.path());
        QVERIFY2(documented.lesson, qPrintable(problemsText(documented)));
        QCOMPARE(documented.lesson->exercises.size(), 3u);
    }

    // Files that are broken every way the reader has met: each is refused with problems that name
    // places inside it, and none crashes or hangs the reader.
    void brokenFilesAreRefused()
    {
        const QDir folder(QStringLiteral(TESSORA_BROKEN_DIR));
        const QStringList files = folder.entryList(QDir::Files);
        // Guards against a folder that is missing or has lost its files, with which the loop would
        // prove little or nothing.
        QVERIFY(files.size() >= 10);
        for (const QString& name : files) {
            const QString path = folder.filePath(name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // One more than the number of newlines, so a last line without a newline counts, and
            // so does the empty place after a final newline, where a problem at the end of the
            // file may be reported.
            const int lines = int(file.readAll().count('\n')) + 1;
            const Loaded loaded = loadFile(path);
            QVERIFY2(!loaded.lesson && !loaded.problems.empty(), qPrintable(name));
            for (const Problem& problem : loaded.problems) {
                QCOMPARE(problem.file, path);
                // Line and column are both 0 for a problem of the whole file, or both set for a
                // place in it. One without the other is an error, as is a line beyond the end.
                QVERIFY2(problem.line >= 0 && problem.line <= lines && (problem.line == 0) == (problem.column == 0),
                         qPrintable(problem.text()));
            }
        }
    }
};

// Supplies main(), which sets up the application object and runs the slots above. The include that
// follows brings in the code moc generates for a Q_OBJECT class defined in a .cpp file, and it has
// to come after the class.
QTEST_MAIN(TestLesson)
#include "test_lesson.moc"
