#pragma once
// A one-line answer box. Typed characters can pass through the Hungarian key mapping, and focus
// moves inside the window are reported, while activation changes between windows are not.
#include <QLineEdit>

class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Keys { Hungarian, AsTyped };
    explicit AnswerBox(QWidget* parent, Keys keys = Keys::Hungarian);

signals:
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Keys keys_;
};
