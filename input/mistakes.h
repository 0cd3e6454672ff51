#pragma once
// Naming the slip in an answer the strict check has rejected: what kind of mistake it is and
// where, so that the learner can find it. It explains a verdict and never makes one.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// How the answer was checked: whole, as one word (a form, an ending, a gap's text, a stem and its
// ending joined), or as a sentence, word by word.
enum class AnswerCheck { Word, Sentence };

// The kinds of slip, in the order they are tried: the first that fits is named. Vowel harmony
// comes before the accents, as an ending's dots are what harmony decides (magyarül, magyarul).
enum class MistakeKind {
    None,             // no kind fits, and nothing is said
    Case,             // only capital and small letters
    Spacing,          // only spaces or the full stop
    VowelHarmony,     // an ending's vowel does not match the stem's
    Length,           // a/á, e/é, i/í, o/ó, ö/ő, u/ú, ü/ű
    Umlaut,           // o/ö, u/ü, ó/ő, ú/ű
    Accent,           // another accent on the right letter, or length and dots together
    DoubleConsonant,  // a single consonant for a double one, or the reverse
    MissingLetter,
    ExtraLetter,
    WrongLetter,
    SwappedLetters,
};

// The vowels an ending takes by vowel harmony.
enum class VowelClass { Back, Front, FrontUnrounded, FrontRounded };

// One place of a slip. `at` counts letters from 0 in the typed word (in a slip of spacing, in the
// whole text); a missing character is missing before `at`.
struct SlipPlace {
    int at = 0;
    // The character concerned: for case and accents the letter that should stand there, for
    // spacing the space or full stop, for consonants the consonant.
    QChar letter = QChar();
    int count = 1;       // how many times it stands there as typed
    int rightCount = 1;  // and as it should
};

struct Mistake {
    MistakeKind kind = MistakeKind::None;
    QList<SlipPlace> places = {};
    VowelClass harmony = VowelClass::Back;  // the vowel the ending takes
    // In a sentence, the typed word the slip is in, from 0, and the other words that are wrong;
    // -1 for a word, and for a slip of spacing, which lies between words.
    int word = -1;
    int otherWrongWords = 0;
};

// Against the nearest of the accepted answers; composed (NFC) letters throughout, so a letter typed
// as a base letter and a combining accent is the accented letter.
Mistake classifyMistake(const QString& typed, const QStringList& accepted, AnswerCheck check);

// How many letters added, left out, changed or swapped with their neighbour turn one text into
// the other (optimal string alignment).
int editDistance(QStringView x, QStringView y);

// What the learner is told, in the interface's language: the kind and the place (for an accent the letter and the
// key that types it), never the answer itself. Empty where no kind fits.
QString explainMistake(const QString& typed, const QStringList& accepted, AnswerCheck check);
