#pragma once
// Building controls from a window's design: faces, colours and twips positions.
#include "shell/twips.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

enum class FontStyle { Regular, Bold, Italic };

// The design's faces: "MS Sans Serif", "MS Serif", "Times New Roman", "Arial", "H-Times New Roman".
enum class Face { MsSansSerif, MsSerif, TimesNewRoman, Arial, HTimesNewRoman };

// A design face drawn with a metric-compatible stand-in that carries the Hungarian letters.
QFont designFont(Face face, double points, FontStyle style);

namespace SystemColor {
inline const QColor ButtonFace{192, 192, 192};
inline const QColor WindowBackground{255, 255, 255};
inline const QColor WindowText{0, 0, 0};
inline const QColor ButtonText{0, 0, 0};
inline const QColor GrayText{128, 128, 128};
}

// The application's look: one style and palette on every desktop.
void applyProgramLook();

void setBackColor(QWidget* w, const QColor& c);
void setForeColor(QWidget* w, const QColor& c);
void placeControl(QWidget* w, const char* name, const TwipsRect& r, const QFont& font);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r,
                        const QFont& font);

enum class LabelLook { Plain, Transparent, Bordered };
// Labels wrap at their width like the design's labels; text starts at the top.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r, const QFont& font,
                  Qt::Alignment horizontal = Qt::AlignLeft, LabelLook look = LabelLook::Plain);

// Names of members of control arrays, as in "Text1(3)".
QString arrayName(const char* name, int index);
