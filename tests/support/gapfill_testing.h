#pragma once
// Driving a gap-fill window as the learner does: keys go where the focus is, the mouse clicks,
// and real message boxes are dismissed as they come up.
#include "shell/forms.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace gapfill_testing {

// Letters beyond ASCII come as a Hungarian keyboard layout delivers them.
inline void typeKeys(const QString& keys)
{
    for (QChar c : keys) {
        if (c.unicode() < 128)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
}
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
        click(w->Command1);
    return w;
}

// Dismisses each real message box with its OK button and keeps what it said.
class BoxCloser : public QObject {
public:
    BoxCloser()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            icons << box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer timer_;
};

}
