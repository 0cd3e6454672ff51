#include "input/answerbox.h"

#include "input/hungarian_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>

AnswerBox::AnswerBox(QWidget* parent, Keys keys) : QLineEdit(parent), keys_(keys) {}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    // Only plain key presses are mapped: shortcuts and access keys keep working, and text from an
    // input method, a paste or a drop arrives as it is.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (keys_ == Keys::Hungarian && !isReadOnly() && !(event->modifiers() & chords) && text.size() == 1
        && text[0].unicode() < 128) {
        qint16 code = qint16(text[0].unicode());
        MapHungarianKey(code);
        if (code != qint16(text[0].unicode())) {
            insert(QString(letterOfCode(code)));  // through insert, so undo keeps working
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

namespace {

bool isFocusMoveInsideWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}

void AnswerBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (isFocusMoveInsideWindow(event))
        emit gotFocus();
}

void AnswerBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (isFocusMoveInsideWindow(event))
        emit lostFocus();
}
