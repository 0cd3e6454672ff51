#include "exercises/sentences/sentences_content.h"

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.

const std::array<const char*, SentenceItemCount> ModelSentenceTable{
    "Az asztal az ajtó mellett van.",
    "A taxi a fa alatt van.",
    "A telefon az ágy és a szekrény között van.",
    "A taxiállomás a pályaudvar előtt van.",
    "A kulcs a telefon fölött van.",
    "A fa a ház mögött van.",
    "A lámpa az asztal fölött van.",
    "A táska az asztal alatt van.",
    "A taxi a szálloda előtt van.",
    "A parkoló a szálloda mögött van.",
    "A posta a szálloda mellett van.",
    "Az asztal az ablak előtt van.",
    "A kép az ablak mellett van.",
    "A szekrény az ablak és az ajtó között van.",
    "A híd a templom mögött van.",
    "A templom a folyó mellett van.",
    "A lépcső a lift mellett van.",
};

const std::array<const char*, SentenceItemCount> NounHintTable{
    "asztal, ajtó",
    "taxi, fa",
    "telefon, ágy, szekrény",
    "taxiállomás, pályaudvar",
    "kulcs, telefon",
    "fa, ház",
    "lámpa, asztal",
    "táska, asztal",
    "taxi, szálloda",
    "parkoló, szálloda",
    "posta, szálloda",
    "asztal, ablak",
    "kép, ablak",
    "szekrény, ablak, ajtó",
    "híd, templom",
    "templom, folyó",
    "lépcső, lift",
};

const std::array<const char*, SentenceItemCount> SceneDescriptionTable{
    "a table standing next to a door",
    "a taxi under a large tree",
    "a telephone on a bedside table between a bed and a wardrobe",
    "a taxi rank in front of a railway station",
    "a key hanging above a telephone",
    "a tree behind a house",
    "a lamp hanging above a long table",
    "a briefcase under a table",
    "a taxi in front of a hotel",
    "a car park behind a hotel",
    "a post office next to a hotel",
    "a table in front of an open window",
    "a framed picture next to an open window",
    "a wardrobe between an open window and a door",
    "a bridge behind a church by a river",
    "a church beside a river",
    "a staircase next to a lift door",
};
