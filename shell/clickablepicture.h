#pragma once
// A picture the learner can press, stretched to its size and drawn for the screen's device pixels:
// a left click on it, or Space (and Enter, where asked for) while it has the keyboard focus, which
// it shows with the style's focus frame. A screen reader finds it as a button.
#include "pictures/shown_picture.h"

#include <QAbstractButton>
#include <QPixmap>

class ClickablePicture : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent);

    void setPixmap(const QPixmap& picture);
    QPixmap pixmap() const { return picture_; }
    // Enter clicks it too; otherwise Enter goes on to the window (which presses its default button).
    void setEnterClicks(bool on) { enterClicks_ = on; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    ShownPicture shown_;
    bool enterClicks_ = false;
};
