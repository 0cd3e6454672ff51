#include "shell/controls.h"

#include "input/answerbox.h"
#include "shell/panel3d.h"
#include "shell/picturebutton.h"

#include <QLabel>
#include <QPushButton>

void buildControls(QWidget* parent, std::span<const ControlSpec> table)
{
    using Kind = ControlSpec::Kind;
    for (const ControlSpec& c : table) {
        const QString caption = QString::fromUtf8(c.caption);
        const QFont font = designFont(c.face, c.points, c.style);
        QWidget* control = nullptr;
        switch (c.kind) {
        case Kind::Label:
            control = makeLabel(parent, c.name, caption, c.rect, font, c.alignment, c.look);
            break;
        case Kind::Panel3D:
            control = makePanel3D(parent, c.name, caption, c.rect, font);
            break;
        case Kind::Button:
            control = makeButton(parent, c.name, caption, c.rect, font);
            break;
        case Kind::Picture: {  // stretched to its frame
            auto* image = new QLabel(parent);
            placeControl(image, c.name, c.rect, font);
            image->setScaledContents(true);
            if (c.look == LabelLook::Bordered) {
                image->setFrameShape(QFrame::Box);
                image->setLineWidth(1);
            }
            control = image;
            break;
        }
        case Kind::AnswerBox: {
            auto* box = new AnswerBox(parent, c.mapsKeys ? AnswerBox::Keys::Hungarian : AnswerBox::Keys::AsTyped);
            placeControl(box, c.name, c.rect, font);
            box->setAlignment(c.alignment | Qt::AlignVCenter);
            control = box;
            break;
        }
        case Kind::PictureButton: {
            auto* button = new PictureButton(caption, c.picture ? designPicture(*c.picture) : QPixmap(), parent);
            placeControl(button, c.name, c.rect, font);
            control = button;
            break;
        }
        }
        if (c.fore)
            setForeColor(control, *c.fore);
        if (c.back)
            setBackColor(control, *c.back);
    }
}
