#pragma once
// Driving a gap-fill window as the learner does: keys go where the focus is (typeKeys), the
// mouse clicks, and real message boxes are dismissed as they come up (MessageBoxCloser).
#include "shell/forms.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace gapfill_testing {

inline void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

inline QColor backColor(QWidget* w) { return w->palette().color(QPalette::Base); }
inline QColor textColor(QWidget* w) { return w->palette().color(QPalette::Text); }

// The window shown and active, with the focus in gap 0; Start pressed when asked for.
template <class W> W* openExercise(FormId id, bool pressStart = false)
{
    auto* w = static_cast<W*>(forms::show(id));
    if (!w || !activate(w))
        return nullptr;
    if (pressStart)
        click(w->frame.start);
    return w;
}

}
