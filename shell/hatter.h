#pragma once
// The plain, empty background window that stays behind the menu and the exercises.
#include "shell/forms.h"

class hatter : public Form {
    Q_OBJECT
public:
    hatter();
    void showForm() override;
};
