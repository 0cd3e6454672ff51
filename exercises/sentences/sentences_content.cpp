#include "exercises/sentences/sentences_content.h"

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.
const std::array<SentenceItem, SentenceItemCount> SentenceItems{{
    {2, "Az asztal az ajtó mellett van.", "asztal, ajtó", "a table standing next to a door"},
    {3, "A taxi a fa alatt van.", "taxi, fa", "a taxi under a large tree"},
    {4, "A telefon az ágy és a szekrény között van.", "telefon, ágy, szekrény",
     "a telephone on a bedside table between a bed and a wardrobe"},
    {5, "A taxiállomás a pályaudvar előtt van.", "taxiállomás, pályaudvar",
     "a taxi rank in front of a railway station"},
    {6, "A kulcs a telefon fölött van.", "kulcs, telefon", "a key hanging above a telephone"},
    {7, "A fa a ház mögött van.", "fa, ház", "a tree behind a house"},
    {8, "A lámpa az asztal fölött van.", "lámpa, asztal", "a lamp hanging above a long table"},
    {9, "A táska az asztal alatt van.", "táska, asztal", "a briefcase under a table"},
    {10, "A taxi a szálloda előtt van.", "taxi, szálloda", "a taxi in front of a hotel"},
    {11, "A parkoló a szálloda mögött van.", "parkoló, szálloda", "a car park behind a hotel"},
    {12, "A posta a szálloda mellett van.", "posta, szálloda", "a post office next to a hotel"},
    {13, "Az asztal az ablak előtt van.", "asztal, ablak", "a table in front of an open window"},
    {14, "A kép az ablak mellett van.", "kép, ablak", "a framed picture next to an open window"},
    {15, "A szekrény az ablak és az ajtó között van.", "szekrény, ablak, ajtó",
     "a wardrobe between an open window and a door"},
    {16, "A híd a templom mögött van.", "híd, templom", "a bridge behind a church by a river"},
    {17, "A templom a folyó mellett van.", "templom, folyó", "a church beside a river"},
    {18, "A lépcső a lift mellett van.", "lépcső, lift", "a staircase next to a lift door"},
}};
