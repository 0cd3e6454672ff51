#include "shell/hatter.h"

#include "shell/design.h"

hatter::hatter() : Form(FormId::hatter, Qt::Window)
{
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   T E S S O R A  !"));
    setBackColor(client(), QColor(224, 224, 224));
    setForeColor(client(), SystemColor::WindowText);
    setFont(designFont(Face::MsSansSerif, 8.25, FontStyle::Bold));
    setGeometry(TwipsRect{1665, 1710, 7710, 5940}.toPixels());
}

void hatter::showForm() { showMaximized(); }
