#include "shell/controls.h"

#include "input/answerbox.h"
#include "shell/clickablepicture.h"
#include "shell/panel3d.h"
#include "shell/picturebutton.h"
#include "shell/picturelabel.h"

#include <QLabel>
#include <QPushButton>

void buildControls(QWidget* parent, std::span<const ControlSpec> table)
{
    using Kind = ControlSpec::Kind;
    for (const ControlSpec& c : table) {
        QWidget* container = c.in ? controlNamed<QWidget>(parent, c.in) : parent;
        const QString caption = QString::fromUtf8(c.caption);
        const QFont font = designFont(c.face, c.points, c.style);
        QWidget* control = nullptr;
        switch (c.kind) {
        case Kind::Label:
            control = makeLabel(container, c.name, caption, c.rect, font, c.alignment, c.look);
            break;
        case Kind::Panel3D:
            control = makePanel3D(container, c.name, caption, c.rect, font);
            break;
        case Kind::Button:
            control = makeButton(container, c.name, caption, c.rect, font);
            break;
        case Kind::Picture: {  // stretched to its frame
            auto* image = new PictureLabel(container);
            placeControl(image, c.name, c.rect, font);
            if (c.picture)
                image->setPixmap(designPicture(*c.picture));
            if (c.look == LabelLook::Bordered) {
                image->setFrameShape(QFrame::Box);
                image->setLineWidth(1);
            }
            control = image;
            break;
        }
        case Kind::AnswerBox: {
            auto* box = new AnswerBox(container, c.mapsKeys ? AnswerBox::Keys::Hungarian : AnswerBox::Keys::AsTyped);
            placeControl(box, c.name, c.rect, font);
            box->setAlignment(c.alignment | Qt::AlignVCenter);
            control = box;
            break;
        }
        case Kind::ClickablePicture: {
            auto* picture = new ClickablePicture(container);
            placeControl(picture, c.name, c.rect, font);
            if (c.picture)
                picture->setPixmap(designPicture(*c.picture));
            control = picture;
            break;
        }
        case Kind::PictureButton: {
            auto* button = new PictureButton(caption, c.picture ? designPicture(*c.picture) : QPixmap(), container);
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
