#pragma once
// A bevelled 3-D panel with a centred caption; it can also hold other controls.
#include "shell/design.h"

class QLabel;

QLabel* makePanel3D(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r, const QFont& font);
