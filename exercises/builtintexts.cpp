#include "exercises/builtintexts.h"

#include <QCoreApplication>

namespace {

constexpr const char* Context = "BuiltInLesson";

// Every English text of the built-in lesson (exercises/lesson/lesson2.toml), marked for the
// translators; a test keeps this list and the lesson in step.
constexpr const char* Texts[] = {
    //: The menu's How-to message; the book's title stays as it is.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Select the exercise you want to work with by clicking on its number. "
                                       "(All of them correspond to those in the part D of  \"Tessora-tankönyv\".)"),

    //: The menu's two lines beside the button of exercise 1 (about 45 letters a line).
    QT_TRANSLATE_NOOP("BuiltInLesson",
                      "Make sentences according to the              pictures in  spoken and/or written form. "),
    //: The menu's note under exercise 1's lines (one short line).
    QT_TRANSLATE_NOOP("BuiltInLesson", "(Adverbs of place: the most important postpositions.)"),
    //: For screen readers: the menu's button of exercise 1.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Make sentences according to the pictures"),
    //: Exercise 1's heading (one line of about 25 letters).
    QT_TRANSLATE_NOOP("BuiltInLesson", "1. Make sentences:"),

    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a table standing next to a door"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a taxi under a large tree"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a telephone on a bedside table between a bed and a wardrobe"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a taxi rank in front of a railway station"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a key hanging above a telephone"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a tree behind a house"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a lamp hanging above a long table"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a briefcase under a table"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a taxi in front of a hotel"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a car park behind a hotel"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a post office next to a hotel"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a table in front of an open window"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a framed picture next to an open window"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a wardrobe between an open window and a door"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a bridge behind a church by a river"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a church beside a river"),
    //: For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of
    //: the sentence the learner makes about it.
    QT_TRANSLATE_NOOP("BuiltInLesson", "a staircase next to a lift door"),

    //: The menu's line beside the buttons of exercise 2/a and 2/b (one line of about 40 letters).
    QT_TRANSLATE_NOOP("BuiltInLesson", "Put in the correct suffixes."),
    //: The menu's note under exercise 2's lines (one short line).
    QT_TRANSLATE_NOOP("BuiltInLesson", "(Verb conjugation: the singular of the present tense.)"),
    //: For screen readers: the menu's button of exercise 2/a.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Verb conjugation, persons shown by pronoun"),
    //: For screen readers: the menu's button of exercise 2/b.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Verb conjugation, persons shown by picture"),
    //: Exercise 2/a's heading as the window opens (one line of about 35 letters; two spaces after
    //: "2/a.").
    QT_TRANSLATE_NOOP("BuiltInLesson", "2/a.  Put in the correct suffixes:"),
    //: Exercise 2/a's heading after a switch from 2/b in the window (one space after "2/a.").
    QT_TRANSLATE_NOOP("BuiltInLesson", "2/a. Put in the correct suffixes:"),
    //: Exercise 2/b's heading.
    QT_TRANSLATE_NOOP("BuiltInLesson", "2/b. Put in the correct suffixes:"),
    //: For screen readers: the person a picture of exercise 2/b shows.
    QT_TRANSLATE_NOOP("BuiltInLesson", "First person singular"),
    //: For screen readers: the person a picture of exercise 2/b shows.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Second person singular"),
    //: For screen readers: the person a picture of exercise 2/b shows.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Third person singular"),

    //: The menu's two lines beside the button of exercise 3 (about 45 letters a line).
    QT_TRANSLATE_NOOP("BuiltInLesson", "Put in the missing adverbs and postpositions of place."),
    //: For screen readers: the menu's button of exercise 3.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Adverbs and postpositions of place"),
    //: Exercise 3's heading (one line of about 45 letters).
    QT_TRANSLATE_NOOP("BuiltInLesson", "3. Put in the right adverbs or postpositions."),
    //: Solution's message in exercise 3; the Hungarian answer follows.
    QT_TRANSLATE_NOOP("BuiltInLesson", "The correct postposition is: "),

    //: The menu's line beside the button of exercise 4 (one line of about 40 letters).
    QT_TRANSLATE_NOOP("BuiltInLesson", "Fill in the gaps."),
    //: The menu's note under exercise 4's line (one line of about 30 letters).
    QT_TRANSLATE_NOOP("BuiltInLesson", "(Verbal and adverbial suffixes.)"),
    //: For screen readers: the menu's button of exercise 4.
    QT_TRANSLATE_NOOP("BuiltInLesson", "Verbal and adverbial suffixes"),
    //: Exercise 4's heading (one line of about 25 letters).
    QT_TRANSLATE_NOOP("BuiltInLesson", "4. Put in the right suffixes."),
    //: Solution's message in exercise 4; the Hungarian answer follows.
    QT_TRANSLATE_NOOP("BuiltInLesson", "The correct form is: "),
};

// Calls `visit` on each English text of the lesson, in the model's order.
template <class L, class Visit> void forEachEnglishText(L& lesson, Visit visit)
{
    visit(lesson.howTo);
    for (auto& exercise : lesson.exercises) {
        visit(exercise.howTo);
        const auto entry = [&](auto& e) {
            visit(e.text);
            visit(e.note);
            visit(e.description);
        };
        entry(exercise.entry);
        if (auto* sentences = std::get_if<lesson::Sentences>(&exercise.content)) {
            visit(sentences->heading);
            for (auto& item : sentences->items)
                visit(item.description);
        } else if (auto* drill = std::get_if<lesson::Conjugation>(&exercise.content)) {
            for (auto& variant : drill->variants) {
                entry(variant.entry);
                visit(variant.heading);
                visit(variant.headingAfterSwitch);
            }
            for (auto& person : drill->persons)
                visit(person.description);
        } else if (auto* text = std::get_if<lesson::GapFill>(&exercise.content)) {
            visit(text->heading);
            visit(text->solutionPrefix);
        }
    }
}

}

std::shared_ptr<const lesson::Lesson> inInterfaceLanguage(const lesson::Lesson& builtIn)
{
    auto translated = std::make_shared<lesson::Lesson>(builtIn);
    forEachEnglishText(*translated, [](QString& text) {
        if (!text.isEmpty())
            text = QCoreApplication::translate(Context, text.toUtf8().constData());
    });
    return translated;
}

QStringList englishTexts(const lesson::Lesson& lesson)
{
    QStringList texts;
    forEachEnglishText(lesson, [&texts](const QString& text) {
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    });
    return texts;
}

QStringList translatedBuiltInTexts()
{
    QStringList texts;
    for (const char* text : Texts)
        texts << QString::fromUtf8(text);
    return texts;
}
