#pragma once
// An image control: a label that shows its picture stretched over the inside of its frame, drawn
// for the screen's device pixels (see ShownPicture).
#include "pictures/shown_picture.h"

#include <QLabel>

class PictureLabel : public QLabel {
public:
    explicit PictureLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShownPicture shown_;
};
