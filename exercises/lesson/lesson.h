#pragma once
// A lesson as data: its title and its exercises, in menu order, each with everything its window
// shows and checks. Lesson files are read into this (lessonfile.h); the built-in lesson is such a
// file too, compiled in. Positions are twips; a text without them is laid out by its window.
#include "shell/twips.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace lesson {

// A picture: one of the program's own by name ("scene-2", "person-51"), or a PNG or SVG file of
// the lesson's folder (its absolute path once the lesson is loaded).
struct Picture {
    QString builtIn{};
    QString file{};
    bool operator==(const Picture&) const = default;
};

// The menu's pictures for an exercise button.
enum class MenuPicture { WritingHand, SpeakingHead };

// An exercise as the menu and the go-to rows offer it: one button each. A conjugation exercise
// offers one a variant.
struct MenuEntry {
    QString caption{};      // "&1", "2&a": the button in the menu and in every go-to row
    QString titleSuffix{};  // " 1.": after the lesson's title in the window's caption
    QString text{};         // the menu's two lines beside the button
    QString note{};
    QString description{};  // what a screen reader says of the menu button
    MenuPicture picture = MenuPicture::WritingHand;
    bool operator==(const MenuEntry&) const = default;
};

struct SentenceItem {
    Picture picture{};
    QStringList answers{};  // every sentence accepted; the first is the one Solution shows
    QString nouns{};        // shown when the picture is clicked
    QString description{};  // what the picture shows, for screen readers
    bool operator==(const SentenceItem&) const = default;
};

struct Sentences {
    QString heading{};
    // A standard run shows the first `standardCount` items; Plus offers a run with all of them.
    int standardCount = 0;
    int exampleItem = 0;  // the item Example shows (0-based)
    std::vector<SentenceItem> items{};
    bool operator==(const Sentences&) const = default;
};

struct Person {
    QString pronoun{};  // "én"; also how the items name their person
    Picture picture{};
    QString description{};  // the picture's, for screen readers
    bool operator==(const Person&) const = default;
};

struct ConjugationItem {
    QString stem{};     // shown in the stem box
    QString ending{};   // the personal ending; empty for the bare stem
    int person = 0;   // index into the exercise's persons
    QString answer{};   // the one form accepted where it is not the stem and its ending ("vagyok")
    bool stemEditable = false;  // the learner may change the stem ("van")
    bool operator==(const ConjugationItem&) const = default;
    // The form accepted, as the done list, Solution and Read aloud give it.
    QString accepted() const { return answer.isEmpty() ? stem + ending : answer; }
};

struct ConjugationVariant {
    enum class Shows { Pronoun, Picture } shows = Shows::Pronoun;
    MenuEntry entry{};
    QString heading{};             // the instruction when the window opens in this variant
    QString headingAfterSwitch{};  // the instruction after a switch to it inside the window
    bool operator==(const ConjugationVariant&) const = default;
};

struct Conjugation {
    std::vector<ConjugationVariant> variants{};  // one or two, each showing the person its own way
    std::vector<Person> persons{};
    std::vector<ConjugationItem> items{};
    bool operator==(const Conjugation&) const = default;
};

// The colours of one kind of gap; an unset text colour is left as it is.
struct GapLook {
    QString name{};  // how the gaps name it; the first look is every other gap's
    QColor open{};
    QColor solved{};
    std::optional<QColor> solvedText{};
    std::optional<QColor> reopenedText{};  // at Restart
    bool operator==(const GapLook&) const = default;
};

// A piece of fixed text or a gap, in reading order.
struct TextPart {
    enum class Kind { Piece, Gap } kind = Kind::Piece;
    QString text{};         // a piece's
    QStringList answers{};  // a gap's, in the order Solution names them; one empty answer: the gap stays empty
    QString spoken{};       // what Read aloud says for the gap, where it is not the answer itself
    // A compound gap follows an editable stem box that holds `stem` at every Start; the two
    // together must read `word`. Solution still names the gap's answer.
    QString stem{};
    QString word{};
    int look = 0;  // index into the exercise's looks
    // Layout, all or nothing within an exercise's text.
    std::optional<TwipsRect> at{};
    std::optional<TwipsRect> stemAt{};
    Qt::Alignment alignment = Qt::AlignHCenter;
    QString name{};  // the piece's control name where it is not the next of its array
    bool isCompound() const { return !stem.isEmpty() || !word.isEmpty(); }
    bool operator==(const TextPart&) const = default;
};

struct Paragraph {
    QString mark{};  // "a)", or none
    std::optional<TwipsRect> markAt{};
    std::vector<TextPart> parts{};
    bool operator==(const Paragraph&) const = default;
};

struct GapFill {
    QString heading{};
    std::optional<TwipsRect> headingAt{};
    QString solutionPrefix{};  // Solution's words before the answer: "The correct postposition is: "
    std::vector<GapLook> looks{};  // never empty once loaded
    std::vector<Paragraph> paragraphs{};
    std::optional<TwipsRect> nextAt{};
    bool operator==(const GapFill&) const = default;
    // Whether the text carries its own positions (the built-in lesson's design).
    bool positioned() const;
    int gapCount() const;
};

struct Exercise {
    enum class Kind { Sentences, Conjugation, GapFill };
    // The window design it is shown in: for a gap fill "h02d3" (the default) or "h02d4".
    QString window{};
    QString howTo{};  // the How-to message; lines joined by "\n"
    // The menu's button; a conjugation exercise has one a variant in its content instead.
    MenuEntry entry{};
    std::variant<Sentences, Conjugation, GapFill> content{};
    Kind kind() const { return Kind(content.index()); }
    // The exercise's buttons in the menu and the go-to rows, in their order.
    std::vector<MenuEntry> entries() const;
    bool operator==(const Exercise&) const = default;
};

struct Lesson {
    QString title{};  // "2. lecke:": the windows' titles read "  Tessora!  ---  " and this
    QString howTo{};  // the menu's How-to message
    std::vector<Exercise> exercises{};
    bool operator==(const Lesson&) const = default;
};

}
