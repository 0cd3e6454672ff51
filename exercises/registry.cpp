/*
 * Turns a lesson into the shell's table of exercises. registerLesson() has exerciseEntries() build
 * the entries, which asks windowOf() for each exercise's window class and standard How-to text,
 * then hands them to the shell and keeps the lesson for registeredLesson(). Windows are made only
 * when an entry's make function is called.
 */
#include "exercises/registry.h"

#include "exercises/builtintexts.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/lesson/lessonfile.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "shell/module.h"

namespace {

// Null until the first registerLesson(); for the built-in lesson it holds the translated one.
std::shared_ptr<const lesson::Lesson> registered;

// The function keeps its own share of the exercise and can be called repeatedly, giving a new
// window each time.
template <class Window> std::function<Form*()> factory(FormId id, std::shared_ptr<const lesson::Exercise> exercise)
{
    return [id, exercise] { return static_cast<Form*>(new Window(id, exercise)); };
}

// The window an exercise is shown in, and the How-to text it gives where the lesson has none.
struct WindowOf {
    std::function<Form*()> make;
    QString (*standardHowTo)();
};

WindowOf windowOf(FormId id, const std::shared_ptr<const lesson::Exercise>& exercise)
{
    switch (exercise->kind()) {
    case lesson::Exercise::Kind::Sentences:
        return {factory<h02d1>(id, exercise), h02d1::howToText};
    case lesson::Exercise::Kind::Conjugation:
        return {factory<h02d2>(id, exercise), h02d2::howToText};
    case lesson::Exercise::Kind::GapFill:
        break;
    }
    // Two windows show gap-fill exercises, so the lesson's window name decides; every name but
    // h02d4 gets h02d3.
    if (exercise->window == QLatin1String("h02d4"))
        return {factory<h02d4>(id, exercise), h02d4::howToText};
    return {factory<h02d3>(id, exercise), h02d3::howToText};
}

}

// Exercises of one button each around a second one with two variants, four in all, give five
// entries: the second and third share exerciseFormId(1) and differ in variant.
std::vector<ExerciseEntry> exerciseEntries(std::shared_ptr<const lesson::Lesson> lesson)
{
    std::vector<ExerciseEntry> entries;
    for (std::size_t n = 0; n < lesson->exercises.size(); ++n) {
        const FormId id = exerciseFormId(int(n));
        // Shares the lesson's ownership, so a window outlives a lesson opened in its place.
        const std::shared_ptr<const lesson::Exercise> exercise(lesson, &lesson->exercises[n]);
        const WindowOf window = windowOf(id, exercise);
        // The lesson's own How-to text breaks its lines with NewLine, as the standard ones do.
        const QString ownHowTo = exercise->howTo;
        // The standard text is built at each call, not stored. The lesson's text is copied first
        // because replace() changes its string in place.
        const std::function<QString()> howTo = [ownHowTo, standard = window.standardHowTo] {
            return ownHowTo.isEmpty() ? standard() : QString(ownHowTo).replace(QLatin1Char('\n'), NewLine);
        };
        const std::vector<lesson::MenuEntry> buttons = exercise->entries();
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            const lesson::MenuEntry& m = buttons[b];
            qint16 variant = 0;
            // Button b stands for variant b, so entries() must list a conjugation's buttons in the
            // order of its variants. Other kinds keep 0.
            if (const auto* drill = std::get_if<lesson::Conjugation>(&exercise->content))
                variant = drill->variants[b].shows == lesson::ConjugationVariant::Shows::Pronoun ? Variant2a : Variant2b;
            entries.push_back({.window = id,
                               .make = window.make,
                               .caption = m.caption,
                               .picture = m.picture == lesson::MenuPicture::SpeakingHead ? DesignPicture::SpeakingHead
                                                                                          : DesignPicture::WritingHand,
                               .menuText = m.text,
                               .menuNote = m.note,
                               .description = m.description,
                               .titleSuffix = m.titleSuffix,
                               .variant = variant,
                               .howTo = howTo});
        }
    }
    return entries;
}

// The built-in lesson is recognised by its pointer, so an equal copy would stay untranslated.
void registerLesson(std::shared_ptr<const lesson::Lesson> lesson)
{
    // The built-in lesson's English texts come in the interface's language; a lesson file's
    // texts are its teacher's.
    if (lesson == lesson::builtIn())
        lesson = inInterfaceLanguage(*lesson);
    exercises::registerAll(exerciseEntries(lesson), {lesson->title, lesson->howTo});
    registered = std::move(lesson);
}

void registerExercises() { registerLesson(lesson::builtIn()); }

std::shared_ptr<const lesson::Lesson> registeredLesson() { return registered; }
