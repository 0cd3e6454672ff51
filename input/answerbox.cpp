#include "input/answerbox.h"

#include "input/hungarian_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>

AnswerBox::AnswerBox(QWidget* parent, Keys keys) : QLineEdit(parent), keys_(keys) {}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    // A chord with Alt or Meta that reaches the box is one that no access key took: it types
    // nothing (the toolkit would insert its raw character) and does nothing else.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        event->accept();
        return;
    }
    // Only plain key presses are mapped: Ctrl shortcuts keep their editing meaning, and text from
    // an input method, a paste or a drop arrives as it is.
    const QString text = event->text();
    if (keys_ == Keys::Hungarian && !isReadOnly() && !(event->modifiers() & Qt::ControlModifier) && text.size() == 1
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
