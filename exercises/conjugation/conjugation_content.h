#pragma once
// The content of exercise 2: 24 items, eight verbs in the first, second and third person singular
// (items 0-7 "én", 8-15 "te", 16-23 "ő", the verbs in the same order in every block).
#include <QString>
#include <array>

constexpr int ConjugationItemCount = 24;

struct Person {
    int picture;  // the icon number of the person picture
    const char* pronoun;
    const char* name;  // for screen readers
};

struct ConjugationItem {
    const char* stem;    // shown in the stem box
    const char* ending;  // the personal ending
    const Person* person;
    const char* form = nullptr;  // the accepted form where it is not the stem and its ending
    bool stemEditable = false;   // "van", whose forms change the stem

    // The one form accepted, as the done list, Solution and Read aloud give it.
    QString accepted() const;
};

extern const std::array<ConjugationItem, ConjugationItemCount> ConjugationItems;
