// Naming the slip in a rejected answer: Hungarian near-misses of every kind, answers with
// alternatives, several slips at once, letters typed with combining accents, and what is said.
#include "input/mistakes.h"

#include <QTest>

// Test data columns hold their values as variants, so both enums must be known to the meta-type
// system before a column can carry them. The macro specialises a Qt template and therefore has to
// stand at global scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(AnswerCheck)
Q_DECLARE_METATYPE(MistakeKind)

namespace {

// A slip in brief: each place as its position and character ("_" a space), with the counts as
// typed and right where they are not one each ("2l1>2": the l at 2 once, where it should be
// twice), then the vowels an ending takes.
QString brief(const Mistake& m)
{
    QStringList parts;
    // Places are written in the order the classifier lists them, so the comparison also fixes that
    // order: "1ö 3ö" fails if the same two places come back reversed. The positions count from 0
    // in the text as typed, not in the right answer: for "melet" the last slip is at 4, though
    // that t stands at 5 in "mellett".
    for (const SlipPlace& p : m.places) {
        QString part = QString::number(p.at);
        // A null letter leaves the bare position, as in the rows for a wrong or swapped letter,
        // which expect just "1". A space is turned into "_" so that it can't be confused with the
        // space that joins the parts.
        if (!p.letter.isNull())
            part += p.letter == QLatin1Char(' ') ? QChar(u'_') : p.letter;
        // The counts are left out only when both are one, which keeps the common case short. A
        // missing letter shows as 0 typed and 1 right ("2n0>1" for "fet"), an extra one as 1 typed
        // and 0 right ("4a1>0" for "fenta"), and a doubled one as 2 typed and 1 right ("2n2>1" for
        // "fennt").
        if (p.count != 1 || p.rightCount != 1)
            part += QStringLiteral("%1>%2").arg(p.count).arg(p.rightCount);
        parts << part;
    }
    if (m.kind == MistakeKind::VowelHarmony) {
        // The enum's number is used as the index, so these names must stand in the order of the
        // enum's values and there must be one for each. A value added to the enum without a name
        // here would read past the end of the array. With "magyarül" for "magyarul" the place
        // gives "6" and the harmony "back", joined to "6 back".
        const char* names[] = {"back", "front", "unrounded", "rounded"};
        parts << QString::fromUtf8(names[int(m.harmony)]);
    }
    // With no places and no harmony this gives an empty string, which is what the rows of kind
    // None expect.
    return parts.join(QLatin1Char(' '));
}

QString u(const char* text) { return QString::fromUtf8(text); }

}

// Qt Test runs each private slot as a test and pairs it by name with the slot that has the same
// name plus "_data", which it calls first to fill the rows. Rename one of a pair and the other
// must follow, or the test finds no data.
class TestMistakes : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an answer, the accepted ones and the slip expected. Where several answers are
    // near, the rows fix the choice: "kőr" is one letter away from "kar", "kór" and "kör", and the
    // last wins because its slip, a vowel's length, is named before the others. "elatt" is equally
    // far from "előtt" and "alatt" with the same kind, so the order of the list decides, and
    // swapping the two moves the place from 2 to 0.
    void classified_data()
    {
        // The names here are the ones QFETCH and QTEST look up, and the order and types must match
        // the values streamed into each row at the end of this function.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<AnswerCheck>("check");
        QTest::addColumn<MistakeKind>("kind");
        QTest::addColumn<QString>("places");
        // The index of the named word, counted from 0, or -1 when the slip isn't tied to one word.
        // When it is set, the places count from the start of that word; otherwise they count
        // through the whole answer, as with the missing space at 17 in "A taxi a fa alattvan.".
        QTest::addColumn<int>("word");
        // Wrong words besides the named one, on either side of it. In "A taksi a fa alat vann."
        // the slip is named in "alat", so "taksi" and "vann" make 2.
        QTest::addColumn<int>("otherWrongWords");
        using K = MistakeKind;
        // In these rows only a sentence check yields a word index; a word check leaves it at -1.
        const AnswerCheck W = AnswerCheck::Word, S = AnswerCheck::Sentence;
        // The last two members have defaults, so a row ends at its places unless a word is named.
        // A slip in the first word must still write its 0, since leaving it out would mean no
        // word.
        const struct {
            const char* name;
            const char* typed;
            QStringList accepted;
            AnswerCheck check;
            MistakeKind kind;
            const char* places;
            int word = -1;
            int others = 0;
        } rows[] = {
            // Case, spacing and the full stop.
            {"capital", "Fent", {"fent"}, W, K::Case, "0f"},
            {"capitals", "EL\u0150TT", {u("el\u0151tt")}, W, K::Case, "0e 1l 2\u0151 3t 4t"},
            {"small where a capital belongs", "\u00e1llok", {u("\u00c1llok")}, W, K::Case, "0\u00c1"},
            {"full stop", "fent.", {"fent"}, W, K::Spacing, "4.1>0"},
            {"space inside", "fe nt", {"fent"}, W, K::Spacing, "2_1>0"},
            {"full stop after a question mark", "Hol van?.", {"Hol van?"}, S, K::Spacing, "8.1>0"},
            {"words run together", "A taxi a fa alattvan.", {"A taxi a fa alatt van."}, S, K::Spacing, "17_0>1"},
            {"space before the full stop",
             "A taxi a fa alatt van .",
             {"A taxi a fa alatt van."},
             S,
             K::Spacing,
             "21_1>0"},
            // Vowel harmony: the ending against the stem's last vowel that is not neutral; an ending
            // checked alone against the form accepted.
            {"-ul for -ül", "magyar\u00fcl", {"magyarul"}, W, K::VowelHarmony, "6 back"},
            {"-ben for -ban", "asztalben", {"asztalban"}, W, K::VowelHarmony, "6 back"},
            {"-ok for -ek", "besz\u00e9lok", {u("besz\u00e9lek")}, W, K::VowelHarmony, "6 unrounded"},
            {"-ok for -\u00f6k", "\u00fclok", {u("\u00fcl\u00f6k")}, W, K::VowelHarmony, "2 rounded"},
            {"-ek for -\u00f6k", "\u00f6r\u00fclek", {u("\u00f6r\u00fcl\u00f6k")}, W, K::VowelHarmony, "4 rounded"},
            {"-hez for -h\u00f6z", "t\u00f6khez", {u("t\u00f6kh\u00f6z")}, W, K::VowelHarmony, "3 rounded"},
            {"-h\u00f6z for -hez after neutral vowels",
             "k\u00e9rd\u00e9sh\u00f6z",
             {u("k\u00e9rd\u00e9shez")},
             W,
             K::VowelHarmony,
             "6 unrounded"},
            {"a neutral stem that takes back endings", "\u00edrek", {u("\u00edrok")}, W, K::VowelHarmony, "2 back"},
            {"an ending alone", "\u00fcl", {"ul"}, W, K::VowelHarmony, "0 back"},
            {"an ending alone, rounded", "ok", {u("\u00f6k")}, W, K::VowelHarmony, "0 rounded"},
            {"in a sentence",
             "A l\u00e1mpa az asztaln\u00e9l van.",
             {u("A l\u00e1mpa az asztaln\u00e1l van.")},
             S,
             K::VowelHarmony,
             "6 back",
             3},
            // Accents, with the letter that should stand there.
            {"long \u0151", "el\u00f6tt", {u("el\u0151tt")}, W, K::Length, "2\u0151"},
            {"short e", "f\u00e9nt", {"fent"}, W, K::Length, "1e"},
            {"short \u00f6", "m\u0151g\u00f6tt", {u("m\u00f6g\u00f6tt")}, W, K::Length, "1\u00f6"},
            {"the stem of a compound gap", "franciaul", {u("franci\u00e1ul")}, W, K::Length, "6\u00e1"},
            {"two umlauts", "folott", {u("f\u00f6l\u00f6tt")}, W, K::Umlaut, "1\u00f6 3\u00f6"},
            {"o for \u0151", "elott", {u("el\u0151tt")}, W, K::Accent, "2\u0151"},
            {"circumflex for double acute", "el\u00f4tt", {u("el\u0151tt")}, W, K::Accent, "2\u0151"},
            {"combining diaeresis for \u0151", "elo\u0308tt", {u("el\u0151tt")}, W, K::Length, "2\u0151"},
            {"in a sentence, every slip of the word",
             "A kulcs a telefon folott van.",
             {u("A kulcs a telefon f\u00f6l\u00f6tt van.")},
             S,
             K::Umlaut,
             "1\u00f6 3\u00f6",
             4},
            // Single and double consonants.
            {"single l", "melett", {"mellett"}, W, K::DoubleConsonant, "2l1>2"},
            {"single t at the end", "alat", {"alatt"}, W, K::DoubleConsonant, "3t1>2"},
            {"two singles", "melet", {"mellett"}, W, K::DoubleConsonant, "2l1>2 4t1>2"},
            {"double for single", "fennt", {"fent"}, W, K::DoubleConsonant, "2n2>1"},
            {"a long digraph", "aszony", {"asszony"}, W, K::DoubleConsonant, "1s1>2"},
            {"in a sentence", "A taxi a fa alat van.", {"A taxi a fa alatt van."}, S, K::DoubleConsonant, "3t1>2", 4},
            // One letter missing, extra, wrong or swapped.
            {"missing", "fet", {"fent"}, W, K::MissingLetter, "2n0>1"},
            {"missing at the start", "ent", {"fent"}, W, K::MissingLetter, "0f0>1"},
            {"missing z of the article",
             "A asztal az ajt\u00f3 mellett van.",
             {u("Az asztal az ajt\u00f3 mellett van.")},
             S,
             K::MissingLetter,
             "1z0>1",
             0},
            {"extra", "fenta", {"fent"}, W, K::ExtraLetter, "4a1>0"},
            {"a gap that stays empty", "e", {""}, W, K::ExtraLetter, "0e1>0"},
            {"wrong", "fant", {"fent"}, W, K::WrongLetter, "1"},
            {"swapped", "fnet", {"fent"}, W, K::SwappedLetters, "1"},
            // Several answers: the nearest; of the nearest, the slip named first; then the first given.
            {"the nearest of three",
             "m\u00f6gott",
             {"mellett", u("el\u0151tt"), u("m\u00f6g\u00f6tt")},
             W,
             K::Umlaut,
             "3\u00f6"},
            {"a tie, the slip named first", "k\u0151r", {"kar", u("k\u00f3r"), u("k\u00f6r")}, W, K::Length, "1\u00f6"},
            {"a tie, the first given", "elatt", {u("el\u0151tt"), "alatt"}, W, K::WrongLetter, "2"},
            {"a tie, the other first given", "elatt", {"alatt", u("el\u0151tt")}, W, K::WrongLetter, "0"},
            // Several slips at once: a sentence names its first wrong word that has a name.
            {"two words, the first named", "A Taxi a fa alat van.", {"A taxi a fa alatt van."}, S, K::Case, "0t", 1, 1},
            {"a word without a name, then one",
             "A taksi a fa alat vann.",
             {"A taxi a fa alatt van."},
             S,
             K::DoubleConsonant,
             "3t1>2",
             4,
             2},
            // Nothing fits.
            {"umlaut and double in one word", "folot", {u("f\u00f6l\u00f6tt")}, W, K::None, ""},
            {"case and accent", "El\u00f6tt", {u("el\u0151tt")}, W, K::None, ""},
            {"another word", "alatt", {"fent"}, W, K::None, ""},
            {"a word missing", "A taxi a fa alatt.", {"A taxi a fa alatt van."}, S, K::None, ""},
            {"much longer than every answer", "fentfentfentfentfentfentfentfentfentfent", {"fent"}, W, K::None, ""},
            {"right, with a combining accent", "elo\u030btt", {u("el\u0151tt")}, W, K::None, ""},
        };
        // The row name is what a failure report shows, so it should tell the case apart from its
        // neighbours.
        for (const auto& r : rows)
            QTest::newRow(r.name) << u(r.typed) << r.accepted << r.check << r.kind << u(r.places) << r.word << r.others;
    }
    void classified()
    {
        // The variable's name and type must be those of the column. Places and otherWrongWords
        // aren't fetched here because QTEST reads them itself, using the type of the value it is
        // given.
        QFETCH(QString, typed);
        QFETCH(QStringList, accepted);
        QFETCH(AnswerCheck, check);
        QFETCH(MistakeKind, kind);
        QFETCH(int, word);
        // The slip is checked first as data and then, further down, as text made from the same
        // input, so each row covers both functions. A failed check leaves the slot at once, and
        // the kind comes first because the other values mean little if it is wrong.
        const Mistake m = classifyMistake(typed, accepted, check);
        QCOMPARE(m.kind, kind);
        QTEST(brief(m), "places");
        QCOMPARE(m.word, word);
        QTEST(m.otherWrongWords, "otherWrongWords");
        // Something is said exactly where a kind fits, and never the answer itself.
        const QString said = explainMistake(typed, accepted, check);
        // None stands both for an answer no kind fits and for one that is right, such as "előtt"
        // typed with a combining accent, and in either case nothing may be said.
        QCOMPARE(said.isEmpty(), kind == MistakeKind::None);
        // Shorter answers are skipped because they can turn up in the wording by chance: "ul" is
        // inside "should". For a sentence the text looked for is the whole sentence, not its
        // single words.
        for (const QString& answer : accepted)
            if (answer.size() >= 4)
                QVERIFY2(!said.contains(answer), qPrintable(said));
    }

    // These rows fix the exact wording. Places that the classifier counts from 0 are told from 1:
    // the slip at 2 in "elött" becomes the 3rd letter, and word 4 of a sentence the 5th word. A
    // changed phrase in the explanation has to be changed here too.
    void said_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<AnswerCheck>("check");
        QTest::addColumn<QString>("said");
        const AnswerCheck W = AnswerCheck::Word, S = AnswerCheck::Sentence;
        // Each row has a single accepted answer, so the wording never depends on which of several
        // was chosen.
        const struct {
            const char* name;
            const char* typed;
            const char* accepted;
            AnswerCheck check;
            const char* said;
        } rows[] = {
            {"case", "FENT", "fent", W,
             "Only capital and small letters are wrong: the 1st to 4th letters should be small letters."},
            {"full stop", "fent.", "fent", W, "Only the full stop is wrong: there should be no full stop at the end."},
            {"a full stop where nothing belongs", ".", "", W,
             "Only the full stop is wrong: there should be no full stop at the end."},
            {"space", "fe nt", "fent", W, "Only the spacing is wrong: there should be no space after the 2nd letter."},
            {"words run together", "A taxi a fa alattvan.", "A taxi a fa alatt van.", S,
             "Only the spacing is wrong: a space is missing in \u201calattvan.\u201d."},
            {"a space between words", "A ta xi a fa alatt van.", "A taxi a fa alatt van.", S,
             "Only the spacing is wrong: there should be no space between \u201cta\u201d and \u201cxi\u201d."},
            {"harmony", "magyar\u00fcl", "magyarul", W,
             "Vowel harmony: the ending takes a back vowel (a, \u00e1, o, \u00f3, u, \u00fa), to match the vowels of "
             "the word."},
            {"length, with the key", "el\u00f6tt", "el\u0151tt", W,
             "A long or short vowel: the 3rd letter should be \u0151 (the [ key)."},
            {"a capital's key", "OR\u00dcL", "\u00d6R\u00dcL", W,
             "Dots over a vowel: the 1st letter should be \u00d6 (Shift and the 0 key)."},
            {"no accent", "f\u00e9nt", "fent", W, "A long or short vowel: the 2nd letter should be a plain e."},
            {"two letters", "fulott", "f\u00fcl\u00f6tt", W,
             "Dots over a vowel: the 2nd letter should be \u00fc (the - key); the 4th letter should be \u00f6 (the 0 "
             "key)."},
            {"double", "melett", "mellett", W, "Single or double consonant: the 3rd letter, l, should be double (ll)."},
            {"single", "fennt", "fent", W,
             "Single or double consonant: the 3rd and 4th letters, nn, should be single (n)."},
            {"missing", "fet", "fent", W, "A letter is missing after the 2nd letter."},
            {"missing at the end", "fen", "fent", W, "A letter is missing at the end."},
            {"extra", "fenta", "fent", W, "The 5th letter is one too many."},
            {"wrong", "fant", "fent", W, "The 2nd letter is wrong."},
            {"swapped", "fnet", "fent", W, "The 2nd and 3rd letters are swapped."},
            {"a word of a sentence", "A taxi a fa alat van.", "A taxi a fa alatt van.", S,
             "Look at the 5th word, \u201calat\u201d. Single or double consonant: the 4th letter, t, should be double "
             "(tt)."},
            {"and other words", "A taksi a fa alat vann.", "A taxi a fa alatt van.", S,
             "Look at the 5th word, \u201calat\u201d. Single or double consonant: the 4th letter, t, should be double "
             "(tt). 2 other words are wrong too."},
        };
        // The expected text is decoded as well, since it holds accented letters and curly
        // quotation marks.
        for (const auto& r : rows)
            QTest::newRow(r.name) << u(r.typed) << u(r.accepted) << r.check << u(r.said);
    }
    void said()
    {
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        QFETCH(AnswerCheck, check);
        // The single answer is wrapped in a list, as the function expects, and the result must
        // match character for character, punctuation included.
        QTEST(explainMistake(typed, {accepted}, check), "said");
    }
};

// This defines main, so the file builds as a test program of its own. The moc output is included
// below because the class with Q_OBJECT is declared in this source file and not in a header, and
// it must come after the class it refers to.
QTEST_MAIN(TestMistakes)
#include "test_mistakes.moc"
