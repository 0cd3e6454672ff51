#pragma once
// Exercise 2 without its window: the variant, the items a run has done, the one on show, and
// the rules that judge the learner's form.
#include "exercises/lesson/lesson.h"

#include <QString>
#include <vector>

class ConjugationSession {
public:
    // 2/a shows the person by its pronoun, 2/b by its picture.
    enum class Variant { Pronoun, Picture };

    explicit ConjugationSession(const lesson::Conjugation& content);

    // Start and Restart: the run's first item, drawn among all of them.
    void start();
    // What the stem box and the ending box hold, each trimmed and joined, against the form of
    // the item on show.
    bool accepts(const QString& stem, const QString& ending) const;
    // The form those two boxes make, as the check judges it.
    static QString formOf(const QString& stem, const QString& ending);
    // After a right answer: the item is done and the next one not yet done is drawn. False when
    // it was the last: the run is accomplished and every item is back, the item on show kept.
    bool accept();
    // "The correct solution is: " and the form of the item on show.
    QString solution() const;
    // Back to the start: every item back, item 0.
    void reset();
    void setVariant(Variant variant) { variant_ = variant; }

    const lesson::ConjugationItem& current() const { return item(currentItem_); }
    const lesson::ConjugationItem& item(int n) const { return content_.items[std::size_t(n)]; }
    // The person of the item on show.
    const lesson::Person& person() const { return content_.persons[std::size_t(current().person)]; }
    int itemCount() const { return int(content_.items.size()); }
    int CurrentItem() const { return currentItem_; }
    // Items answered right in the run so far.
    int SolvedCount() const;
    bool done(int item) const { return done_.at(std::size_t(item)); }
    Variant variant() const { return variant_; }

private:
    void draw();

    const lesson::Conjugation& content_;
    int currentItem_ = 0;
    Variant variant_ = Variant::Pronoun;
    std::vector<bool> done_;
};
