#pragma once
// The scene frame of exercise 1: a picture box that holds the stretched scene image.
#include <QFrame>
#include <QLabel>

// The frame is a focus stop, so the picture's action is also there for the keyboard:
// Space on the focused frame counts as a click on the picture (Enter still presses the default
// button, as it does anywhere but on another button).
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The scene image; a left click (press and release on it) is reported.
class SceneImage : public QLabel {
    Q_OBJECT
public:
    explicit SceneImage(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
