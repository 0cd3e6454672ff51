#pragma once
// A push button that shows a picture beside its caption, as the menu's exercise buttons do.
#include <QPixmap>
#include <QPushButton>

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
