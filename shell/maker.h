#pragma once
// Who makes this program and how to reach them: the about box's authorship line and
// information text name these, and nothing else in the program does.
#include <QString>

namespace maker {
inline const QString StudioName = QStringLiteral("Tessora Studio");
inline const QString Email = QStringLiteral("tessora@example.org");
inline const QString WebSite = QStringLiteral("https://www.example.org/tessora/");
inline const QString Year = QStringLiteral("2024");
}
