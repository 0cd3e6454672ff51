#pragma once
// The built-in lesson's English texts (the menu's lines and notes, the headings, Solution's words,
// what screen readers say of the pictures and persons, the How-to text) are the program's own
// and come in the interface's language; its Hungarian content never changes. A lesson file's
// texts are its teacher's and are shown as written.
#include "exercises/lesson/lesson.h"

#include <QStringList>

#include <memory>

// The lesson with its English texts in the interface's language.
std::shared_ptr<const lesson::Lesson> inInterfaceLanguage(const lesson::Lesson& builtIn);

// The English texts of a lesson, as the built-in one has them: every text that is not its content.
QStringList englishTexts(const lesson::Lesson& lesson);

// The built-in lesson's English texts as they are marked for translation.
QStringList translatedBuiltInTexts();
