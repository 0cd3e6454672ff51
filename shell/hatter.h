#pragma once
// The plain, empty background window that stays behind the menu and the exercises.
#include "shell/forms.h"

class hatter : public Form {
    Q_OBJECT
public:
    hatter();
    void showForm() override;
    bool loadsOnTop() const override { return false; }

protected:
    bool event(QEvent* event) override;
    QPaintEngine* paintEngine() const override;

private:
    // The X server fills the window with its colour, and the program paints nothing.
    bool filledByServer_ = false;
};
