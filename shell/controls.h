#pragma once
// A window's controls as one design table, a row a control, built by one routine: what each
// control is, its name, place in twips, caption, face, colours and alignment.
#include "pictures/builtin_pictures.h"
#include "shell/design.h"

#include <QWidget>

#include <optional>
#include <span>

struct ControlSpec {
    enum class Kind { Label, Panel3D, Button, PictureButton, Picture, ClickablePicture, AnswerBox } kind;
    const char* name;
    const char* caption = "";
    TwipsRect rect = {};
    Face face = Face::MsSansSerif;
    double points = 9.75;
    FontStyle style = FontStyle::Bold;
    Qt::Alignment alignment = Qt::AlignLeft;  // a label's or an answer box's
    LabelLook look = LabelLook::Plain;        // a label's; a picture is framed when Bordered
    std::optional<QColor> back = std::nullopt;
    std::optional<QColor> fore = std::nullopt;
    std::optional<DesignPicture> picture = std::nullopt;  // a picture's or a picture button's
    // An answer box's keys: the Hungarian letters, or every key as typed.
    bool mapsKeys = true;
    // The container, a row above; none: the window's client area.
    const char* in = nullptr;
};

// Builds the table's controls on `parent` (or in their container) in the table's order, so a later
// row lies over an earlier one; the window then takes its members by their names.
void buildControls(QWidget* parent, std::span<const ControlSpec> table);

template <class T> T* controlNamed(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromUtf8(name));
}
