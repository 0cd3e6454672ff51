#pragma once
// A window's controls as one design table, a row a control, built by one routine: what each
// control is, its name, place in twips, caption, face, colours and alignment, and the member of
// the window it goes into.
#include "pictures/builtin_pictures.h"
#include "shell/design.h"

#include <QWidget>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

struct ControlSpec {
    // Puts a built control into its member of the window (see `into`).
    using Bind = void (*)(QObject* window, QWidget* control, int index);

    enum class Kind {
        Label,
        Panel3D,
        Button,
        PictureButton,
        Picture,           // an image stretched to its frame
        PictureBox,        // a sunken panel that frames other controls
        ClickablePicture,  // a picture the learner clicks or reaches by Tab
        AnswerBox
    } kind;
    const char* name;
    int index = -1;  // a member of a control array, named "name(index)"
    QString caption{};
    TwipsRect rect = {};
    Face face = Face::MsSansSerif;
    double points = 9.75;
    FontStyle style = FontStyle::Bold;
    Qt::Alignment alignment = Qt::AlignLeft;  // a label's or an answer box's
    LabelLook look = LabelLook::Plain;        // a label's; a picture is framed when Bordered
    bool wraps = true;                        // a label's words wrap at its width
    std::optional<QColor> back = std::nullopt;
    std::optional<QColor> fore = std::nullopt;
    std::optional<DesignPicture> picture = std::nullopt;  // a picture's or a picture button's
    // An answer box's keys: the Hungarian letters, or every key as typed.
    bool mapsKeys = true;
    // The container, a row above; none: the window's client area.
    const char* in = nullptr;
    Bind into = nullptr;
};

// Builds the table's controls on `parent` (or in their container) in the table's order, so a later
// row lies over an earlier one, and puts each into its member of `window`. Gives them in that order.
std::vector<QWidget*> buildControls(QObject* window, QWidget* parent, std::span<const ControlSpec> table);

// The table with its captions in the learner's language: the design's English captions, marked
// QT_TRANSLATE_NOOP(context, ...) in the table, are looked up in `context`; others stay as written.
std::vector<ControlSpec> translatedCaptions(std::span<const ControlSpec> table, const char* context);

// Tab goes through the controls in this order; null ones are left out.
void setFocusOrder(std::span<QWidget* const> order);
inline void setFocusOrder(std::initializer_list<QWidget*> order) { setFocusOrder({order.begin(), order.size()}); }

namespace controls {
[[noreturn]] void wrongKind(const QWidget* control);
template <class T> T* as(QWidget* control)
{
    if (auto* typed = qobject_cast<T*>(control))
        return typed;
    wrongKind(control);
}
template <auto Member> struct MemberOf;
template <class W, class T, T* W::*M> struct MemberOf<M> {
    static void bind(QObject* window, QWidget* control, int) { static_cast<W*>(window)->*M = as<T>(control); }
};
template <class W, class T, std::vector<T*> W::*M> struct MemberOf<M> {
    static void bind(QObject* window, QWidget* control, int index)
    {
        std::vector<T*>& array = static_cast<W*>(window)->*M;
        if (array.size() <= std::size_t(index))
            array.resize(std::size_t(index) + 1);
        array[std::size_t(index)] = as<T>(control);
    }
};
}

// The member a row's control goes into, typed: `.into = into<&h02d1::Siguiente>`; for a control
// array (a vector member) the row's index is the place.
template <auto Member> inline constexpr ControlSpec::Bind into = &controls::MemberOf<Member>::bind;
