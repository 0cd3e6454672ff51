/*
 * Translates between keys, Windows-1250 codes and Unicode letters by searching one shared table, a
 * different column for each direction. The "[" key, 91, becomes code 245, which letterOfCode turns
 * into U+0151; keyOfLetter leads from that letter back to "[".
 */
#include "input/hungarian_keys.h"

#include <array>
#include <utility>

namespace {

struct KeyRow {
    qint16 typed;
    qint16 replacement;  // Windows-1250
    char16_t letter;
};

// Tested in this order; the first equal code wins.
constexpr std::array<KeyRow, 18> Keys{{
    {39, 225, u'\u00e1'},
    {59, 233, u'\u00e9'},
    {96, 237, u'\u00ed'},
    {92, 251, u'\u0171'},
    {91, 245, u'\u0151'},
    {45, 252, u'\u00fc'},
    {48, 246, u'\u00f6'},
    {93, 250, u'\u00fa'},
    {61, 243, u'\u00f3'},
    {34, 193, u'\u00c1'},
    {58, 201, u'\u00c9'},
    {126, 205, u'\u00cd'},
    {124, 219, u'\u0170'},
    {123, 213, u'\u0150'},
    {95, 220, u'\u00dc'},
    {41, 214, u'\u00d6'},
    {125, 218, u'\u00da'},
    {43, 211, u'\u00d3'},
}};

}

void MapHungarianKey(qint16& keyAscii)
{
    // Typed codes are all below 128 and replacements all above, so mapping a code twice changes
    // nothing more.
    for (const KeyRow& row : Keys) {
        if (keyAscii == row.typed) {
            keyAscii = row.replacement;
            return;
        }
    }
}

QChar letterOfCode(qint16 code)
{
    for (const KeyRow& row : Keys)
        if (code == row.replacement)
            return QChar(row.letter);
    return QChar(ushort(code));
}

QChar keyOfLetter(QChar letter)
{
    for (const KeyRow& row : Keys)
        if (letter == QChar(row.letter))
            return QChar(ushort(row.typed));
    return QChar();
}
