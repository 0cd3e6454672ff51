#pragma once
// The content of exercise 1: one record per picture, items 0 to 16.
#include <array>

constexpr int SentenceItemCount = 17;

struct SentenceItem {
    int bitmap;            // the scene among the built-in bitmaps
    const char* sentence;  // the one sentence accepted, as Solution shows and Read aloud says it
    const char* nouns;     // the nouns the sentence must use, shown when the picture is clicked
    const char* scene;     // what the picture shows, for screen readers
};

extern const std::array<SentenceItem, SentenceItemCount> SentenceItems;
