#pragma once
// The content of exercise 2 and the rules that judge it: 24 items, eight verbs in the first,
// second and third person singular (items 0-7 "én", 8-15 "te", 16-23 "ő", the verbs in the same
// order in every block).
#include <QString>

constexpr int ConjugationItemCount = 24;

// An item's verb stem and personal ending, as the tables hold them.
QString verbStem(int item);
QString verbSuffix(int item);
// The irregular "van" (items 7, 15, 23): its stem box can be edited.
bool isVanItem(int item);
// The form accepted for an item, from the stem and ending the window holds for it: "vagyok" for
// item 7 and "vagy" for item 15, whatever those hold; otherwise the stem followed by the ending.
QString acceptedForm(int item, const QString& stem, const QString& suffix);
QString conjugationSolution(const QString& form);

struct Person {
    int picture;  // the icon number of the person picture
    const char* pronoun;
    const char* name;  // for screen readers
};
const Person& personOf(int item);
