#pragma once
// Typing the Hungarian accented vowels on an English keyboard: 18 ASCII keys stand for them.
#include <QChar>
#include <QtGlobal>

// Replaces a typed character code (ASCII) by the Windows-1250 code of its Hungarian letter;
// any other code is left as it is.
void MapHungarianKey(qint16& keyAscii);

// The Unicode letter of a Windows-1250 code that MapHungarianKey produces; other codes below 128
// are their own character.
QChar letterOfCode(qint16 code);

// The key that types a Hungarian accented letter ("[" for "ő"); a null character for any other.
QChar keyOfLetter(QChar letter);
