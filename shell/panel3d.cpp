/*
 * Takes a plain label from makeLabel, centres its caption vertically as well, and gives it a
 * raised two-pixel bevel.
 */
#include "shell/panel3d.h"

#include <QLabel>

QLabel* makePanel3D(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r, const QFont& font)
{
    QLabel* panel = makeLabel(parent, name, caption, r, font, Qt::AlignHCenter);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    return panel;
}
