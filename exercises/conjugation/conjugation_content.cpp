/*
 * Holds the conjugation exercise's items as a constant table, grouped by person with the same
 * eight verbs in the same order in each group. Items of a group point to one shared Person, and
 * accepted() derives the answer from an item's own fields, so a new regular verb needs only a stem
 * and an ending.
 */
#include "exercises/conjugation/conjugation_content.h"

namespace {

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.
const Person En{51, "én", "First person singular"};
const Person Te{52, "te", "Second person singular"};
const Person O{53, "ő", "Third person singular"};

}

// The third person takes no ending: its form is the bare stem.
const std::array<ConjugationItem, ConjugationItemCount> ConjugationItems{{
    {.stem = "áll", .ending = "ok", .person = &En},
    {.stem = "tanul", .ending = "ok", .person = &En},
    {.stem = "vár", .ending = "ok", .person = &En},
    {.stem = "beszél", .ending = "ek", .person = &En},
    {.stem = "siet", .ending = "ek", .person = &En},
    {.stem = "ül", .ending = "ök", .person = &En},
    {.stem = "örül", .ending = "ök", .person = &En},
    {.stem = "van", .ending = "ok", .person = &En, .form = "vagyok", .stemEditable = true},
    {.stem = "áll", .ending = "sz", .person = &Te},
    {.stem = "tanul", .ending = "sz", .person = &Te},
    {.stem = "vár", .ending = "sz", .person = &Te},
    {.stem = "beszél", .ending = "sz", .person = &Te},
    {.stem = "siet", .ending = "sz", .person = &Te},
    {.stem = "ül", .ending = "sz", .person = &Te},
    {.stem = "örül", .ending = "sz", .person = &Te},
    {.stem = "van", .ending = "", .person = &Te, .form = "vagy", .stemEditable = true},
    {.stem = "áll", .ending = "", .person = &O},
    {.stem = "tanul", .ending = "", .person = &O},
    {.stem = "vár", .ending = "", .person = &O},
    {.stem = "beszél", .ending = "", .person = &O},
    {.stem = "siet", .ending = "", .person = &O},
    {.stem = "ül", .ending = "", .person = &O},
    {.stem = "örül", .ending = "", .person = &O},
    {.stem = "van", .ending = "", .person = &O, .stemEditable = true},
}};

// A set form replaces stem and ending entirely, which irregular verbs need: "van" with "ok" would
// join to "vanok", but its form gives "vagyok". Without one the parts are joined, so "ül" and "ök"
// give "ülök", and third-person "van" with its empty ending stays "van".
QString ConjugationItem::accepted() const
{
    return form ? QString::fromUtf8(form) : QString::fromUtf8(stem) + QString::fromUtf8(ending);
}
