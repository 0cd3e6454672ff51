#pragma once
// Exercise 1 without its window: the variant, the pictures a run has shown, the one on show, and
// the rules that tidy and judge the learner's sentence.
#include "exercises/lesson/lesson.h"

#include <QString>
#include <vector>

class SentenceSession {
public:
    explicit SentenceSession(const lesson::Sentences& content);

    // Start and Restart: the run's first picture, drawn among the variant's.
    void start();
    // After a right answer: the next picture not yet shown in the run, drawn among the variant's;
    // false, with nothing drawn, when every one of them has been shown and the run is complete.
    bool drawNext();
    // Plus: the next run uses all the pictures.
    void chooseExtended();
    // Back to the start: the standard variant, every picture unused, item 0.
    void reset();

    // The learner's tidied sentence, with spaces around it, against the sentences the item on
    // show accepts.
    bool accepts(const QString& sentence) const;

    const lesson::SentenceItem& current() const { return item(currentItem_); }
    const lesson::SentenceItem& item(int n) const { return content_.items[std::size_t(n)]; }
    // The item the Example button shows.
    const lesson::SentenceItem& example() const { return item(content_.exampleItem); }
    int CurrentItem() const { return currentItem_; }
    // Pictures drawn in the run so far.
    int ShownCount() const;
    int ExtendedVariant() const { return extended_ ? 1 : 0; }
    // The pictures a run of the variant shows: the standard ones, or all.
    int itemCount() const;
    // Whether Plus offers more pictures than a standard run shows.
    bool hasExtendedVariant() const { return content_.standardCount < int(content_.items.size()); }
    bool shown(int item) const { return shown_.at(std::size_t(item)); }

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

    const lesson::Sentences& content_;
    int currentItem_ = 0;
    bool extended_ = false;
    std::vector<bool> shown_;
};
