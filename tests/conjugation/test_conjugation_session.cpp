// Exercise 2's drill without its window: the items, the answer rule, the draws of a run, its
// completion and restart.
#include "exercises/conjugation/conjugation_session.h"
#include "tests/conjugation/scripted_items.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QTest>

namespace {

// The drill's content as the learner sees it, written out independently of the program's records.
const QStringList VerbStems = {"áll", "tanul", "vár", "beszél", "siet", "ül", "örül", "van"};
// The index carries both parts of an item: item % 8 picks the verb and item / 8 the person. Item
// 11 is "beszélsz": 11 % 8 = 3 gives the stem "beszél", 11 / 8 = 1 gives "te". The lists above and
// below must keep this order.
const QStringList Forms = {"állok", "tanulok", "várok", "beszélek", "sietek", "ülök", "örülök", "vagyok",
                           "állsz", "tanulsz", "vársz", "beszélsz", "sietsz", "ülsz", "örülsz", "vagy",
                           "áll",   "tanul",   "vár",   "beszél",   "siet",   "ül",   "örül",   "van"};
const QStringList Pronouns = {"én", "te", "ő"};
const QStringList PersonNames = {"First person singular", "Second person singular", "Third person singular"};

using scripted::drawOf, scripted::permutation, scripted::scriptWithRepeats;

// Asks done() item by item instead of trusting SolvedCount(), so the run test can hold the two
// against each other. Each bool adds 0 or 1.
int doneCount(const ConjugationSession& drill)
{
    int done = 0;
    for (int item = 0; item < 24; ++item)
        done += drill.done(item);
    return done;
}

}

class TestConjugationSession : public QObject {
    Q_OBJECT
private slots:
    // Every item's record: what the stem box shows, the person, and the one form accepted.
    void items_data()
    {
        QTest::addColumn<int>("item");
        for (int item = 0; item < 24; ++item)
            QTest::addRow("%d %s", item, qPrintable(Forms[item])) << item;
    }
    void items()
    {
        QFETCH(int, item);
        ProgramSession program;
        // The draw has to be scripted before start(), which takes it to choose the first item.
        program.scriptDraws({drawOf(item)});
        ConjugationSession drill(builtin::conjugation());
        drill.start();
        // Checked first because QCOMPARE leaves the function on failure: with another item on
        // show, the comparisons below would be against the wrong row.
        QCOMPARE(drill.CurrentItem(), item);
        const lesson::ConjugationItem& record = drill.current();
        QCOMPARE(record.stem, VerbStems[item % 8]);
        QCOMPARE(record.accepted(), Forms[item]);
        QCOMPARE(drill.solution(), QStringLiteral("The correct solution is: ") + Forms[item]);
        // "van" is the stem of items 7, 15 and 23, so those three alone have an editable stem box.
        QCOMPARE(record.stemEditable, VerbStems[item % 8] == QStringLiteral("van"));
        // The pictures are numbered from 51, one for each person: item 17 gives 51 + 17 / 8 = 53.
        QCOMPARE(drill.person().picture.builtIn, QStringLiteral("person-%1").arg(51 + item / 8));
        QCOMPARE(drill.person().pronoun, Pronouns[item / 8]);
        QCOMPARE(drill.person().description, PersonNames[item / 8]);
        // The stem box as shown and the ending as the tables give it make the form, but for "van"
        // in the first and second person, whose forms change the stem.
        const bool regular = !(item == 7 || item == 15);
        // Item 23 counts as regular although its verb is "van": the third person is the stem
        // itself with nothing added.
        QCOMPARE(drill.accepts(record.stem, record.ending), regular);
    }

    // What the two boxes hold, against the item on show.
    void accepts_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("right");
        QTest::newRow("0 ok") << 0 << "áll"
                              << "ok" << true;
        QTest::newRow("0 capital") << 0 << "áll"
                                   << "Ok" << false;
        QTest::newRow("0 capital stem") << 0 << "Áll"
                                        << "ok" << false;
        // Spaces at the ends of a box are forgiven, a space between letters is not, as the next
        // row shows.
        QTest::newRow("0 spaces around") << 0 << "áll"
                                         << "  ok " << true;
        QTest::newRow("0 space inside") << 0 << "áll"
                                        << "o k" << false;
        QTest::newRow("5 ö") << 5 << "ül"
                             << "ök" << true;
        QTest::newRow("5 plain o") << 5 << "ül"
                                   << "ok" << false;
        QTest::newRow("5 ő for ö") << 5 << "ül"
                                   << "ők" << false;
        // An o followed by U+0308 is the decomposed spelling of ö. It has to count as the same
        // letter, while plain o and ő in the rows above stay wrong.
        QTest::newRow("5 combining diaeresis") << 5 << "ül"
                                               << "o\u0308k" << true;
        QTest::newRow("11 sz") << 11 << "beszél"
                               << "sz" << true;
        // This row and the next two split "vagyok" differently between the boxes. All are right,
        // so the boxes are judged by what they make together and not one by one.
        QTest::newRow("7 vagy + ok") << 7 << "vagy"
                                     << "ok" << true;
        QTest::newRow("7 vagyok in the stem box") << 7 << "vagyok"
                                                  << "" << true;
        QTest::newRow("7 vagyok in the ending box") << 7 << ""
                                                    << "vagyok" << true;
        // The spaces after "vagy" and before "ok" would stand inside the word if the boxes were
        // joined first and trimmed afterwards, so each box has to be trimmed on its own.
        QTest::newRow("7 spaced") << 7 << " vagy  "
                                  << " ok" << true;
        QTest::newRow("7 van + ok") << 7 << "van"
                                    << "ok" << false;
        QTest::newRow("7 capital") << 7 << "Vagy"
                                   << "ok" << false;
        QTest::newRow("15 vagy") << 15 << "vagy"
                                 << "" << true;
        QTest::newRow("15 vagy in the ending box") << 15 << ""
                                                   << "vagy" << true;
        QTest::newRow("15 van + sz") << 15 << "van"
                                     << "sz" << false;
        QTest::newRow("23 van") << 23 << "van"
                                << "" << true;
        QTest::newRow("23 van in the ending box") << 23 << ""
                                                  << "van" << true;
        QTest::newRow("23 stem emptied") << 23 << ""
                                         << "" << false;
        QTest::newRow("tab is not a space") << 0 << "áll"
                                            << "ok\t" << false;
        // Items 16 to 23 are third person, where the bare stem is the form: "áll" alone is right
        // for item 16 and wrong for item 0, which wants "állok".
        for (int item = 0; item < 24; ++item)
            QTest::addRow("%d empty ending", item) << item << VerbStems[item % 8] << "" << (item >= 16);
    }
    void accepts()
    {
        QFETCH(int, item);
        QFETCH(QString, stem);
        QFETCH(QString, ending);
        QFETCH(bool, right);
        ProgramSession program;
        program.scriptDraws({drawOf(item)});
        ConjugationSession drill(builtin::conjugation());
        drill.start();
        QCOMPARE(drill.accepts(stem, ending), right);
    }

    // Each of the 24 items comes once per run, the 24th right answer accomplishes the run, and a
    // restart brings every item back.
    void runDrawsEveryItemOnce_data()
    {
        QTest::addColumn<bool>("scripted");
        QTest::newRow("scripted draws, each redraw meeting the item just done") << true;
        QTest::newRow("clock-seeded draws") << false;
    }
    void runDrawsEveryItemOnce()
    {
        QFETCH(bool, scripted);
        ProgramSession program;
        ConjugationSession drill(builtin::conjugation());
        // The second round goes on with the same drill object, so it shows that start() works
        // after a completed run as well as on a new session.
        for (int round = 0; round < 2; ++round) {
            // Each round gets a script of its own, put in before start() takes the first draw.
            if (scripted)
                program.scriptDraws(scriptWithRepeats(permutation()));
            drill.start();
            QList<int> shown;
            for (int n = 0; n < 24; ++n) {
                // Read before accept(), which marks this item as done and moves on to the next
                // draw.
                const int item = drill.CurrentItem();
                QVERIFY2(!shown.contains(item), qPrintable(QString::number(item)));
                QVERIFY(!drill.done(item));
                QCOMPARE(drill.SolvedCount(), n);
                QCOMPARE(doneCount(drill), n);
                shown << item;
                // accept() answers whether the run goes on: true for n = 0 to 22, false for the
                // 24th right answer at n = 23.
                QCOMPARE(drill.accept(), n < 23);
            }
            // The order can be foretold for scripted draws alone; for seeded ones the checks in
            // the loop already prove that no item repeats.
            if (scripted)
                QCOMPARE(shown, permutation());
            // The counts are back to zero here, before the next start(), so it is the completion
            // itself that clears them.
            QCOMPARE(drill.SolvedCount(), 0);
            QCOMPARE(doneCount(drill), 0);
            QCOMPARE(drill.CurrentItem(), shown.last());  // the completion keeps the last item
        }
    }

    // A reset in the middle of a run (a variant switch) discards it: the items done are back.
    void resetDiscardsTheRun()
    {
        ProgramSession program;
        // The first start() takes 5, accept() takes 9 and the second start() takes 5 again. That
        // last draw can be shown only if the reset has made item 5 open again.
        program.scriptDraws({drawOf(5), drawOf(9), drawOf(5)});
        ConjugationSession drill(builtin::conjugation());
        drill.setVariant(ConjugationSession::Variant::Picture);
        drill.start();
        QVERIFY(drill.accept());
        QCOMPARE(drill.CurrentItem(), 9);
        drill.reset();
        // The reset goes to item 0 without using up a draw; the scripted 5 is still there for the
        // start() below.
        QCOMPARE(drill.CurrentItem(), 0);
        QCOMPARE(drill.SolvedCount(), 0);
        QVERIFY(!drill.done(5));
        // The variant outlives the reset, which discards just the progress of the run.
        QCOMPARE(drill.variant(), ConjugationSession::Variant::Picture);
        drill.start();
        QCOMPARE(drill.CurrentItem(), 5);
    }
};

// The session needs no window, so this main sets up a core application without a GUI.
QTEST_GUILESS_MAIN(TestConjugationSession)
#include "test_conjugation_session.moc"
