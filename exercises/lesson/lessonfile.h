#pragma once
// Reading a lesson file (TOML) into a Lesson, checking everything a teacher can get wrong on the
// way. What it accepts is safe for the windows: every index in range, every count within the
// limits below, no required text empty.
#include "exercises/lesson/lesson.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace lesson {

// One problem found in a lesson file, and where.
struct Problem {
    QString file;    // as the caller named it
    int line = 0;    // 1-based; 0 where no line applies (an unreadable file)
    int column = 0;  // 1-based, in characters
    QString message;
    QString text() const;  // "FILE:LINE:COL: error: MESSAGE" (without LINE:COL: when line is 0)
};

struct Loaded {
    std::shared_ptr<const Lesson> lesson;  // set exactly when there are no problems
    std::vector<Problem> problems;         // in the order of the file
};

// The limits a lesson keeps to (docs/lessons.md lists them for teachers).
constexpr qint64 MaxFileSize = 1024 * 1024;
constexpr int MaxMenuButtons = 8;  // a conjugation exercise has one a variant
constexpr int MaxTextLength = 300;
constexpr int MaxHowToLength = 2000;
constexpr int MaxItems = 100;  // sentences and conjugation items
constexpr int MaxPersons = 10;
constexpr int MaxVariants = 2;
constexpr int MaxLooks = 6;
constexpr int MaxParagraphs = 10;
constexpr int MaxParts = 120;  // in one paragraph
constexpr int MaxGaps = 40;    // in one gap-fill text
constexpr int MaxAnswers = 10;
constexpr int MaxPictureSide = 4096;  // pixels, either way
// Positions lie inside an exercise window's client area (twips).
constexpr int WindowWidth = 9255;
constexpr int WindowHeight = 5880;

// Reads and checks the lesson file; its pictures are looked for in its folder.
Loaded loadFile(const QString& path);
// The same for a text; `fileName` names it in problems, `folder` is where its picture files are
// (empty: only built-in pictures may be used).
Loaded parse(QByteArrayView text, const QString& fileName, const QString& folder);
// The built-in lesson, read from its compiled-in text through parse() (once; a problem there is
// a fault of the program, which then stops), and that text itself, which `tessora --export-lesson`
// prints.
std::shared_ptr<const Lesson> builtIn();
QByteArray builtInText();

}
