/*
 * A button that shows nothing but its picture, stretched over the whole widget by shown_; it is
 * clicked by the mouse, by Space or, when enterClicks_ is set, by Enter.
 */
#include "shell/clickablepicture.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ClickablePicture::ClickablePicture(QWidget* parent) : QAbstractButton(parent)
{
    // Tab reaches it; a click leaves the focus where it was (in exercise 1, the answer box).
    setFocusPolicy(Qt::TabFocus);
}

void ClickablePicture::setPixmap(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

QSize ClickablePicture::sizeHint() const
{
    // With no picture the size is invalid, which tells a layout that there is no preferred size.
    return picture_.isNull() ? QSize() : picture_.deviceIndependentSize().toSize();
}

void ClickablePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    shown_.paint(painter, rect(), picture_);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void ClickablePicture::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With enterClicks_ off or a modifier held, the key goes on to the base class.
    if (enterClicks_ && enter && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);  // Space clicks on its release
}
