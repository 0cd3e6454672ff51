#pragma once
// INTERIM: replaced by the lesson reader's header on merge.
#include "exercises/lesson/lesson.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace lesson {
struct Problem {
    QString file;
    int line = 0;
    int column = 0;
    QString message;
    QString text() const;
};
struct Loaded {
    std::shared_ptr<const Lesson> lesson;
    std::vector<Problem> problems;
};
constexpr qint64 MaxFileSize = 1024 * 1024;
Loaded loadFile(const QString& path);
Loaded parse(QByteArrayView text, const QString& fileName, const QString& folder);
std::shared_ptr<const Lesson> builtIn();
QByteArray builtInText();
}
