#include "exercises/conjugation/conjugation_content.h"

#include <array>

namespace {

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.
const std::array<const char*, 8> Stems{"áll", "tanul", "vár", "beszél", "siet", "ül", "örül", "van"};
const std::array<const char*, ConjugationItemCount> Suffixes{
    "ok", "ok", "ok", "ek", "ek", "ök", "ök", "ok",  // én; item 7 is never asked for "van" + "ok"
    "sz", "sz", "sz", "sz", "sz", "sz", "sz", "",    // te
    "",   "",   "",   "",   "",   "",   "",   "",    // ő: the bare stem
};
const std::array<Person, 3> Persons{{
    {51, "én", "First person singular"},
    {52, "te", "Second person singular"},
    {53, "ő", "Third person singular"},
}};

}

QString verbStem(int item) { return QString::fromUtf8(Stems.at(item % 8)); }

QString verbSuffix(int item) { return QString::fromUtf8(Suffixes.at(item)); }

bool isVanItem(int item) { return item % 8 == 7; }

QString acceptedForm(int item, const QString& stem, const QString& suffix)
{
    if (item == 7)
        return QStringLiteral("vagyok");
    if (item == 15)
        return QStringLiteral("vagy");
    return stem + suffix;
}

QString conjugationSolution(const QString& form) { return QStringLiteral("The correct solution is: ") + form; }

const Person& personOf(int item) { return Persons.at(item / 8); }
