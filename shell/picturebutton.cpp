#include "shell/picturebutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

PictureButton::PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent)
    : QPushButton(caption, parent), picture_(picture)
{
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);

    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int shift = isDown() ? 1 : 0;
    // The picture stands in the left part at its own size, shrunk at its own aspect only where it
    // would not fit (so a small one stays sharp); the caption takes the rest.
    QRect pictureRect(inner.left() + 2 + shift, inner.top() + shift, inner.height(), inner.height());
    if (!picture_.isNull()) {
        const QSize own = picture_.deviceIndependentSize().toSize();
        const QSize fitted =
            own.boundedTo(pictureRect.size()) == own ? own : own.scaled(pictureRect.size(), Qt::KeepAspectRatio);
        const QRect target(pictureRect.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, picture_);
    }
    const QRect textRect(pictureRect.right() + 2, inner.top() + shift, inner.right() - pictureRect.right() - 2,
                         inner.height());
    p.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                   QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
