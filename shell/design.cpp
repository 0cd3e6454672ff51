#include "shell/design.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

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

namespace {

// Fusion, with two changes the design needs.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
                const QStyleOptionFocusRect shown = focusShown(*focus);
                return QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            }
        }
        if (element != PE_PanelButtonCommand)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QStyleOptionButton shown = focusShown(*button);
        QProxyStyle::drawPrimitive(element, &shown, painter, widget);
        // Fusion paints the face as a gradient far lighter than the button's colour: the face is
        // that colour, flat, inside Fusion's outline and inner edge. A pressed button keeps
        // Fusion's darker face, and an enabled default button its tinted one, which tells it apart
        // from the focused button.
        const bool tintedDefault =
            button->features & QStyleOptionButton::DefaultButton && button->state & State_Enabled;
        const bool flat = button->features & QStyleOptionButton::Flat;
        if (button->state & (State_Sunken | State_On) || flat || tintedDefault)
            return;
        painter->fillRect(button->rect.adjusted(2, 2, -2, -2), button->palette.button());
    }

private:
    // Fusion marks the focus only after the keyboard has moved it, and Qt forgets that mark at
    // every other focus change; the learner must always see which control Enter or Space presses.
    template <class Option> static Option focusShown(const Option& option)
    {
        Option shown = option;
        if (shown.state & State_HasFocus)
            shown.state |= State_KeyboardFocusChange;
        return shown;
    }
};

}

void applyProgramLook()
{
    QApplication::setStyle(new ProgramStyle);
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
    const QPalette::ColorRole role = isButton(w)    ? QPalette::ButtonText
                                     : isTextBox(w) ? QPalette::Text
                                                    : QPalette::WindowText;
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

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r, const QFont& font,
                  Qt::Alignment horizontal, LabelLook look)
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
