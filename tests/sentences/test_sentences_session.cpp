// Exercise 1's drill without its window: the pictures, the tidying and check of a sentence, the
// draws of a run in either variant, its completion and reset.
#include "exercises/sentences/sentences_session.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QHash>
#include <QTest>

#include <algorithm>

namespace {

// The content, kept apart from the program's records so a typo in either shows.
const QStringList Sentences{
    "Az asztal az ajtó mellett van.",
    "A taxi a fa alatt van.",
    "A telefon az ágy és a szekrény között van.",
    "A taxiállomás a pályaudvar előtt van.",
    "A kulcs a telefon fölött van.",
    "A fa a ház mögött van.",
    "A lámpa az asztal fölött van.",
    "A táska az asztal alatt van.",
    "A taxi a szálloda előtt van.",
    "A parkoló a szálloda mögött van.",
    "A posta a szálloda mellett van.",
    "Az asztal az ablak előtt van.",
    "A kép az ablak mellett van.",
    "A szekrény az ablak és az ajtó között van.",
    "A híd a templom mögött van.",
    "A templom a folyó mellett van.",
    "A lépcső a lift mellett van.",
};
// Entry n belongs to sentence n. The ", " is a separator that items() splits on, so a noun here
// must not contain it.
const QStringList Hints{
    "asztal, ajtó",
    "taxi, fa",
    "telefon, ágy, szekrény",
    "taxiállomás, pályaudvar",
    "kulcs, telefon",
    "fa, ház",
    "lámpa, asztal",
    "táska, asztal",
    "taxi, szálloda",
    "parkoló, szálloda",
    "posta, szálloda",
    "asztal, ablak",
    "kép, ablak",
    "szekrény, ablak, ajtó",
    "híd, templom",
    "templom, folyó",
    "lépcső, lift",
};

// Compared word for word with the record's description, again by index. The wording must also
// agree with the noun and place tables below, so rephrasing a scene can call for a change there
// too.
const QStringList Scenes{
    "a table standing next to a door",
    "a taxi under a large tree",
    "a telephone on a bedside table between a bed and a wardrobe",
    "a taxi rank in front of a railway station",
    "a key hanging above a telephone",
    "a tree behind a house",
    "a lamp hanging above a long table",
    "a briefcase under a table",
    "a taxi in front of a hotel",
    "a car park behind a hotel",
    "a post office next to a hotel",
    "a table in front of an open window",
    "a framed picture next to an open window",
    "a wardrobe between an open window and a door",
    "a bridge behind a church by a river",
    "a church beside a river",
    "a staircase next to a lift door",
};

// What a screen reader says of a picture names the things of its sentence and where they are, as
// the sentence does: its nouns in English, and its place word as English says it.
const QHash<QString, QString> EnglishNouns{
    {"asztal", "table"},
    {"ajtó", "door"},
    {"taxi", "taxi"},
    {"fa", "tree"},
    {"telefon", "telephone"},
    {"ágy", "bed"},
    {"szekrény", "wardrobe"},
    {"taxiállomás", "taxi rank"},
    {"pályaudvar", "railway station"},
    {"kulcs", "key"},
    {"ház", "house"},
    {"lámpa", "lamp"},
    {"táska", "briefcase"},
    {"szálloda", "hotel"},
    {"parkoló", "car park"},
    {"posta", "post office"},
    {"ablak", "window"},
    {"kép", "picture"},
    {"híd", "bridge"},
    {"templom", "church"},
    {"folyó", "river"},
    {"lépcső", "staircase"},
    {"lift", "lift"},
};
// Keyed by the Hungarian place word, with the English phrases that count for it; one of them is
// enough. Phrases not listed are not looked at: "by a river" in the bridge scene passes although
// its sentence says only "mögött".
const QHash<QString, QStringList> EnglishPlaces{
    {"mellett", {"next to", "beside"}}, {"alatt", {"under"}},  {"között", {"between"}},
    {"előtt", {"in front of"}},         {"fölött", {"above"}}, {"mögött", {"behind"}},
};

// The r that draws this item among n.
double drawOf(int item, int n) { return (item + 0.5) / n; }

// A session on this item of the standard variant.
void startOn(ProgramSession& program, SentenceSession& drill, int item)
{
    // The draw has to be scripted before start(), which takes it for the first picture. Six is the
    // size of the standard variant, so item must be 0 to 5. Item 1 gives 1.5 / 6 = 0.25, the
    // middle of the second sixth, so rounding cannot tip it into a neighbour.
    program.scriptDraws({drawOf(item, 6)});
    drill.start();
}

// Next's tidying steps, in its order, and whether the capital-letter warning came.
QString tidied(const QString& typed, bool& warned)
{
    // Collapsing comes first and can leave one space at the end ("A   taxi  " becomes "A taxi ").
    // The rows with trailing spaces therefore rely on the two later steps to drop it before the
    // full stop is added.
    const SentenceSession::Capitalised capital =
        SentenceSession::capitalised(SentenceSession::collapsedSpaces(typed, QStringLiteral("  ")));
    warned = capital.corrected;
    return SentenceSession::withFullStop(capital.text);
}

}

// QTest runs a slot that has a _data partner once per row. The tests that need a session build
// their own program and drill, so no draw or shown picture carries over from one row to the next.
class TestSentencesSession : public QObject {
    Q_OBJECT
private slots:
    void items_data()
    {
        QTest::addColumn<int>("item");
        // The row's name is the index, so a failure points straight at the entry in the three
        // lists. The bound has to grow with those lists, or a new sentence goes unchecked.
        for (int item = 0; item < 17; ++item)
            QTest::addRow("%d", item) << item;
    }
    void items()
    {
        QFETCH(int, item);
        const lesson::SentenceItem& record = builtin::sentences().items.at(std::size_t(item));
        // The picture numbers run two ahead of the index: item 0 is scene-2 and item 16 is
        // scene-18.
        QCOMPARE(record.picture.builtIn, QStringLiteral("scene-%1").arg(item + 2));
        // The whole list is compared, so a second accepted answer added to a record fails here as
        // much as a changed one.
        QCOMPARE(record.answers, QStringList{Sentences[item]});
        QCOMPARE(record.nouns, Hints[item]);
        const QString scene = record.description;
        QCOMPARE(scene, Scenes[item]);
        // The nouns are the sentence's, and the picture's description names them.
        for (const QString& noun : Hints[item].split(QStringLiteral(", "))) {
            // A case-sensitive substring search. It works because the nouns stand in the sentences
            // without endings, exactly as the hint gives them.
            QVERIFY2(Sentences[item].contains(noun), qPrintable(noun));
            // The "?" makes a noun missing from EnglishNouns fail. Without it value() would return
            // an empty string, which contains() finds in any text.
            QVERIFY2(scene.contains(EnglishNouns.value(noun, QStringLiteral("?"))), qPrintable(noun));
        }
        // It puts them where the sentence does, and nowhere else.
        const QStringList words = Sentences[item].split(QLatin1Char(' '));
        // All six place words are tried for every item, so a scene that adds a second, wrong place
        // fails as well as one that lacks the right one.
        for (auto place = EnglishPlaces.cbegin(); place != EnglishPlaces.cend(); ++place) {
            const bool said =
                std::any_of(place->cbegin(), place->cend(), [&](const QString& e) { return scene.contains(e); });
            // The Hungarian side matches whole words. That is enough because the place word stands
            // before "van.", so the full stop never clings to it: sentence 0 splits into Az,
            // asztal, az, ajtó, mellett, van.
            QVERIFY2(said == words.contains(place.key()), qPrintable(place.key()));
        }
    }

    void tidyThenCheck_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("capitalWarning");
        QTest::addColumn<QString>("tidy");
        QTest::addColumn<bool>("right");
        const QString taxi = QStringLiteral("A taxi a fa alatt van.");
        const QString rank = QStringLiteral("A taxiállomás a pályaudvar előtt van.");
        // The full stop is added even when nothing was typed, so an empty answer is judged as "."
        // and is wrong. There is no letter to correct, hence no warning.
        QTest::newRow("empty") << 1 << "" << false << "." << false;
        QTest::newRow("only spaces") << 1 << "   " << false << "." << false;
        QTest::newRow("lower-case first letter") << 1 << "a taxi a fa alatt van" << true << taxi << true;
        QTest::newRow("lower case after leading spaces") << 1 << "   a taxi a fa alatt van." << true << taxi << true;
        // Three spaces before "fa" and four before "van": replacing pairs just once would leave
        // two in both places, so the collapsing has to go on until no pair remains.
        QTest::newRow("runs of spaces") << 1 << "  A taxi  a   fa alatt    van  " << false << taxi << true;
        QTest::newRow("full stop already there") << 1 << "A taxi a fa alatt van." << false << taxi << true;
        // Only a full stop counts as the end of the sentence. After "!" one is still added, and
        // the result "van!." is wrong.
        QTest::newRow("exclamation mark")
            << 1 << "A taxi a fa alatt van!" << false << "A taxi a fa alatt van!." << false;
        // Tidying touches the first letter alone and the comparison respects case, so a stray
        // capital later on stays and is wrong.
        QTest::newRow("capital after the first letter")
            << 1 << "A Taxi a fa alatt van." << false << "A Taxi a fa alatt van." << false;
        QTest::newRow("space before the full stop")
            << 1 << "A taxi a fa alatt van ." << false << "A taxi a fa alatt van ." << false;
        QTest::newRow("accents") << 3 << "a taxiállomás a pályaudvar előtt van" << true << rank << true;
        QTest::newRow("ö for ő") << 3 << "A taxiállomás a pályaudvar elött van." << false
                                 << "A taxiállomás a pályaudvar elött van." << false;
        QTest::newRow("missing accent") << 3 << "A taxiallomas a palyaudvar elott van." << false
                                        << "A taxiallomas a palyaudvar elott van." << false;
        // The tidied text keeps the separate o and U+0301, yet it is accepted, so accepts() has to
        // treat that pair as equal to the single letter ó.
        QTest::newRow("combining acute") << 0 << "az asztal az ajto\u0301 mellett van" << true
                                         << "Az asztal az ajto\u0301 mellett van." << true;
        QTest::newRow("accented first letter") << 1 << "ágy" << true << "Ágy." << false;
        QTest::newRow("ő first") << 1 << "őz  az  erdőben" << true << "Őz az erdőben." << false;
        QTest::newRow("digit first") << 1 << "1 taxi" << false << "1 taxi." << false;
        // The tab separates two single spaces, so there is no pair to collapse. It stays in the
        // text and makes the answer wrong.
        QTest::newRow("tab inside a run of spaces")
            << 1 << "A taxi \t a fa alatt van" << false << "A taxi \t a fa alatt van." << false;
        QTest::newRow("thousands of spaces")
            << 1 << "A taxi" + QString(5000, ' ') + "a fa alatt van" << false << taxi << true;
    }
    void tidyThenCheck()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(bool, capitalWarning);
        QFETCH(QString, tidy);
        QFETCH(bool, right);
        ProgramSession program;
        SentenceSession drill(builtin::sentences());
        // accepts() is given no item; it judges against the picture now drawn, so the row's item
        // must be on show first.
        startOn(program, drill, item);
        bool warned = false;
        QCOMPARE(tidied(typed, warned), tidy);
        QCOMPARE(warned, capitalWarning);
        QCOMPARE(drill.accepts(tidy), right);
        // Spaces around the text must not change the verdict, whether it was right or wrong.
        QCOMPARE(drill.accepts(QStringLiteral("  ") + tidy + QStringLiteral(" ")), right);
    }

    // The patterns that would never run out of occurrences leave the text alone.
    void collapseNeedsAPatternOfTwo()
    {
        const QString text = QStringLiteral("A  taxi");
        QCOMPARE(SentenceSession::collapsedSpaces(text, QString()), text);
        QCOMPARE(SentenceSession::collapsedSpaces(text, QStringLiteral(" ")), text);
        // Three spaces become one, and the pair at the end becomes one rather than vanishing:
        // collapsing does not trim.
        QCOMPARE(SentenceSession::collapsedSpaces(QStringLiteral("A   taxi  "), QStringLiteral("  ")),
                 QStringLiteral("A taxi "));
    }

    // A run shows each picture of its variant once, in the drawn order, a shown one drawn again;
    // after the last one nothing is drawn and the reset brings the standard variant back.
    void runShowsEachPictureOnce_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("standard") << false << QList<int>{4, 1, 0, 5, 2, 3};
        QTest::newRow("extended") << true << QList<int>{16, 3, 0, 7, 12, 1, 9, 14, 5, 10, 2, 15, 6, 11, 4, 13, 8};
        // An empty order leaves the draws unscripted. Such a row cannot foretell the sequence, so
        // it checks just what holds for any run: indices in range, no repeats, and the counts.
        QTest::newRow("standard, clock-seeded") << false << QList<int>{};
        QTest::newRow("extended, clock-seeded") << true << QList<int>{};
    }
    void runShowsEachPictureOnce()
    {
        QFETCH(bool, extended);
        QFETCH(QList<int>, order);
        const int n = extended ? 17 : 6;
        ProgramSession program;
        if (!order.isEmpty()) {
            // The first picture takes one draw. Each later one gets two: the picture just shown,
            // which must be passed over, then the new one. For 4, 1, 0 that is 0.75, then 0.75 and
            // 0.25, then 0.25 and 0.083. The standard script thus holds 1 + 2 * 5 = 11 draws.
            QList<double> script{drawOf(order[0], n)};
            for (int k = 1; k < n; ++k)
                script << drawOf(order[k - 1], n) << drawOf(order[k], n);
            program.scriptDraws(script);
        }
        SentenceSession drill(builtin::sentences());
        QCOMPARE(drill.itemCount(), 6);
        // The variant is chosen before start(), so that the first draw already falls among all 17.
        if (extended)
            drill.chooseExtended();
        QCOMPARE(drill.ExtendedVariant(), extended ? 1 : 0);
        QCOMPARE(drill.itemCount(), n);

        drill.start();
        QList<int> shown;
        for (int k = 0; k < n; ++k) {
            const int item = drill.CurrentItem();
            // The test keeps its own list of what was shown, so a repeat is caught without relying
            // on the session's record of it.
            QVERIFY2(item >= 0 && item < n && !shown.contains(item), qPrintable(QString::number(item)));
            shown << item;
            QCOMPARE(drill.ShownCount(), k + 1);
            QVERIFY(drill.shown(item));
            QCOMPARE(drill.current().answers.first(), Sentences[item]);
            // Skipped after the last picture, because the call that must find nothing left is
            // checked separately below.
            if (k < n - 1)
                QVERIFY(drill.drawNext());
        }
        if (!order.isEmpty())
            QCOMPARE(shown, order);
        QVERIFY(!drill.drawNext());
        // The failed draw must leave the last picture and the count untouched.
        QCOMPARE(drill.CurrentItem(), shown.last());
        QCOMPARE(drill.ShownCount(), n);

        drill.reset();
        QCOMPARE(drill.ExtendedVariant(), 0);
        QCOMPARE(drill.itemCount(), 6);
        QCOMPARE(drill.ShownCount(), 0);
        // 0 is also the index of a real picture, so it is the count of 0 that tells a reset
        // session from one showing the first picture.
        QCOMPARE(drill.CurrentItem(), 0);
        // All 17 are asked about although the session is back to six, so marks left by an extended
        // run would show.
        for (int item = 0; item < 17; ++item)
            QVERIFY(!drill.shown(item));
    }
};

// The session needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSentencesSession)
#include "test_sentences_session.moc"
