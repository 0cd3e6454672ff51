#pragma once
// Tidying and comparing what the learner typed.
#include <QString>

// Removes space characters at both ends; tabs and line breaks stay.
QString trimSpaces(const QString& text);

// Exact comparison, case and accents included, of the composed (NFC) forms: a letter typed as a
// base letter plus a combining accent counts as the accented letter it shows.
bool sameAnswer(const QString& typed, const QString& expected);
