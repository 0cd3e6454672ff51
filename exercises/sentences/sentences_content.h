#pragma once
// The content of exercise 1: one entry per item, 0 to 16; item i shows bitmap i + 2.
#include <array>

constexpr int SentenceItemCount = 17;

// The one sentence accepted for each picture.
extern const std::array<const char*, SentenceItemCount> ModelSentenceTable;
// The nouns each sentence must use, shown when the picture is clicked.
extern const std::array<const char*, SentenceItemCount> NounHintTable;
// What each picture shows, for screen readers.
extern const std::array<const char*, SentenceItemCount> SceneDescriptionTable;
