#pragma once
// Exercise 1 without its window: the variant, the pictures a run has shown, the one on show, and
// the rules that tidy and judge the learner's sentence.
#include "exercises/sentences/sentences_content.h"

#include <QString>
#include <bitset>

class SentenceSession {
public:
    // The item the Example button shows.
    static constexpr int ExampleItem = 0;

    // Start and Restart: the run's first picture, drawn among the variant's.
    void start();
    // After a right answer: the next picture not yet shown in the run, drawn among the variant's;
    // false, with nothing drawn, when every one of them has been shown and the run is complete.
    bool drawNext();
    // Plus: the next run uses all the pictures.
    void chooseExtended();
    // Back to the start: the standard variant, every picture unused, item 0.
    void reset();

    // The learner's tidied sentence, with spaces around it, against the model of the item on show.
    bool accepts(const QString& sentence) const;

    const SentenceItem& current() const { return SentenceItems[std::size_t(currentItem_)]; }
    int CurrentItem() const { return currentItem_; }
    // Pictures drawn in the run so far.
    int ShownCount() const { return int(shown_.count()); }
    int ExtendedVariant() const { return extended_ ? 1 : 0; }
    // The pictures a run of the variant shows: the first 6, or all 17.
    int itemCount() const;
    bool shown(int item) const { return shown_.test(std::size_t(item)); }

    // Next's tidying, in its order. Every run of the pattern becomes one space; a pattern of one
    // space or none leaves the text as it is.
    static QString collapsedSpaces(const QString& text, const QString& pattern);
    // The text trimmed, with its first letter in upper case; `corrected` when it was not.
    struct Capitalised {
        QString text;
        bool corrected;
    };
    static Capitalised capitalised(const QString& text);
    // The text trimmed and ending with a full stop.
    static QString withFullStop(const QString& text);

private:
    void draw();

    int currentItem_ = 0;
    bool extended_ = false;
    std::bitset<SentenceItemCount> shown_;
};
