/*
 * Turns the rows of a design table into live widgets. A table's captions go through translation
 * first, because a caption is read only once, when its control is built. Each row then becomes a
 * widget, gets its colours and is handed to the window through the row's bind function, which ends
 * in the abort here when the member has another type. The focus order is set last, over controls
 * that already exist.
 */
#include "shell/controls.h"

#include "input/answerbox.h"
#include "shell/clickablepicture.h"
#include "shell/panel3d.h"
#include "shell/picturebutton.h"
#include "shell/picturelabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

// Gives the control its parent, name, place and font; colours, array name and member are left to
// buildControls. Each Kind has a case, so the null at the end is reached only by a value outside
// the enum.
QWidget* buildControl(QWidget* container, const ControlSpec& c)
{
    using Kind = ControlSpec::Kind;
    const QString& caption = c.caption;
    const QFont font = designFont(c.face, c.points, c.style);
    switch (c.kind) {
    case Kind::Label: {
        QLabel* label = makeLabel(container, c.name, caption, c.rect, font, c.alignment, c.look);
        // makeLabel turns wrapping on for each label, so the row's choice has to come after it.
        label->setWordWrap(c.wraps);
        return label;
    }
    case Kind::Panel3D:
        return makePanel3D(container, c.name, caption, c.rect, font);
    case Kind::Button:
        return makeButton(container, c.name, caption, c.rect, font);
    case Kind::Picture: {
        auto* image = new PictureLabel(container);
        placeControl(image, c.name, c.rect, font);
        if (c.picture)
            image->setPixmap(designPicture(*c.picture));
        if (c.look == LabelLook::Bordered) {
            image->setFrameShape(QFrame::Box);
            image->setLineWidth(1);
        }
        return image;
    }
    case Kind::PictureBox: {
        auto* box = new QFrame(container);
        placeControl(box, c.name, c.rect, font);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(2);
        return box;
    }
    case Kind::AnswerBox: {
        auto* box = new AnswerBox(container, c.mapsKeys ? AnswerBox::Keys::Hungarian : AnswerBox::Keys::AsTyped);
        placeControl(box, c.name, c.rect, font);
        // The row states only the horizontal side; the text is centred vertically in the box.
        box->setAlignment(c.alignment | Qt::AlignVCenter);
        box->setText(caption);
        return box;
    }
    case Kind::ClickablePicture: {
        auto* picture = new ClickablePicture(container);
        placeControl(picture, c.name, c.rect, font);
        if (c.picture)
            picture->setPixmap(designPicture(*c.picture));
        return picture;
    }
    case Kind::PictureButton: {
        auto* button = new PictureButton(caption, c.picture ? designPicture(*c.picture) : QPixmap(), container);
        placeControl(button, c.name, c.rect, font);
        return button;
    }
    }
    return nullptr;
}

}

std::vector<QWidget*> buildControls(QObject* window, QWidget* parent, std::span<const ControlSpec> table)
{
    std::vector<QWidget*> built;
    for (const ControlSpec& c : table) {
        // Finds the container by object name, so its row must already be built; a container in an
        // array is found as "name(2)", not "name".
        QWidget* container = c.in ? parent->findChild<QWidget*>(QString::fromUtf8(c.in)) : parent;
        QWidget* control = buildControl(container, c);
        // Index 0 is already an array member; only the default -1 keeps the plain name.
        if (c.index >= 0)
            control->setObjectName(arrayName(c.name, c.index));
        if (c.fore)
            setForeColor(control, *c.fore);
        // On a label this also turns on background filling, so a Transparent label given a back
        // colour is no longer see-through.
        if (c.back)
            setBackColor(control, *c.back);
        // The bind function casts the window unchecked to the class named in `into`, so the table
        // must belong to that window's class.
        if (c.into)
            c.into(window, control, c.index);
        // Rows without a member are returned too, so callers can count by row: in the menu, the
        // second exercise's button is at 1 + 3 * 1 = 4.
        built.push_back(control);
    }
    return built;
}

std::vector<ControlSpec> translatedCaptions(std::span<const ControlSpec> table, const char* context)
{
    std::vector<ControlSpec> rows(table.begin(), table.end());
    for (ControlSpec& row : rows)
        if (!row.caption.isEmpty())
            row.caption = QCoreApplication::translate(context, row.caption.toUtf8().constData());
    return rows;
}

void setFocusOrder(std::span<QWidget* const> order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        // `previous` stays put here, so A, null, B still links A to B.
        if (!w)
            continue;  // a designed control the lesson has no use for
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

namespace controls {

void wrongKind(const QWidget* control)
{
    // A design table that puts a control into a member of another type: a fault of the program.
    std::fprintf(stderr, "the design table puts %s into a member of another kind\n", qPrintable(control->objectName()));
    std::abort();
}

}
