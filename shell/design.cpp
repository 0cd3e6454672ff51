#include "shell/design.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>

#include <cmath>

QFont designFont(Face face, double points, FontStyle style)
{
    const bool sans = face == Face::MsSansSerif || face == Face::Arial;
    QFont font(sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    font.setStyleHint(sans ? QFont::SansSerif : QFont::Serif);
    // Sizes are fixed in device-independent pixels so the text fits the twips layout at any DPI.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    return font;
}

void applyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    p.setColor(QPalette::Window, SystemColor::ButtonFace);
    p.setColor(QPalette::Button, SystemColor::ButtonFace);
    p.setColor(QPalette::Base, SystemColor::WindowBackground);
    p.setColor(QPalette::WindowText, SystemColor::WindowText);
    p.setColor(QPalette::Text, SystemColor::WindowText);
    p.setColor(QPalette::ButtonText, SystemColor::ButtonText);
    // Disabled controls show grey text, as the learner expects of a control that cannot be used.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, SystemColor::GrayText);
    QApplication::setPalette(p);
    QApplication::setFont(designFont(Face::MsSansSerif, 8.25, FontStyle::Bold));
    // The style caches what it draws under each widget's palette; every window load brings new
    // palettes, so the cache only ever grew (about 11 MiB over 200 window changes). Drawing
    // without it costs nothing a learner can see.
    QPixmapCache::setCacheLimit(0);
}

namespace {

// The palette role a control paints its face or its text with; only that role changes, so a
// window's colour does not pass on to the buttons and boxes it holds.
bool isButton(const QWidget* w) { return qobject_cast<const QAbstractButton*>(w); }
bool isTextBox(const QWidget* w) { return qobject_cast<const QLineEdit*>(w); }

}

void setBackColor(QWidget* w, const QColor& c)
{
    const QPalette::ColorRole role = isButton(w) ? QPalette::Button : isTextBox(w) ? QPalette::Base : QPalette::Window;
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, c);
    w->setPalette(p);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& c)
{
    const QPalette::ColorRole role =
        isButton(w) ? QPalette::ButtonText : isTextBox(w) ? QPalette::Text : QPalette::WindowText;
    QPalette p = w->palette();
    // A text box keeps its colour when disabled (a solved gap keeps its text colour); buttons and
    // labels grey out.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, role, c);
    if (isTextBox(w))
        p.setColor(QPalette::Disabled, role, c);
    w->setPalette(p);
}

void placeControl(QWidget* w, const char* name, const TwipsRect& r, const QFont& font)
{
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(r.toPixels());
    w->setFont(font);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r,
                        const QFont& font)
{
    auto* b = new QPushButton(caption, parent);
    placeControl(b, name, r, font);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r,
                  const QFont& font, Qt::Alignment horizontal, LabelLook look)
{
    auto* l = new QLabel(caption, parent);
    placeControl(l, name, r, font);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(horizontal | Qt::AlignTop);
    l->setAutoFillBackground(look != LabelLook::Transparent);
    if (look == LabelLook::Bordered) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    }
    return l;
}

QString arrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}
