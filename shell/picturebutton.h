#pragma once
// A push button that shows a picture beside its caption, as the menu's exercise buttons do.
#include "pictures/shown_picture.h"

#include <QPixmap>
#include <QPushButton>

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent);
    const QPixmap& picture() const { return picture_; }
    QRect pictureRect() const;  // where the picture is shown, in the button's coordinates

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureArea() const;

    QPixmap picture_;
    ShownPicture shown_;
};
