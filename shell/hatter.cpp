#include "shell/hatter.h"

#include "shell/design.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// On X11 the server can fill a window with a colour by itself. Then the maximised window needs no
// image of its own as large as the screen in the program's memory (5 MiB at 1280 x 1024, 32 MiB on a
// 4K screen), which Qt would keep to paint one colour. Elsewhere the program paints it.
bool fillByTheXServer(QWidget* window, const QColor& colour)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_colormap_t colormap = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->default_colormap;
    xcb_alloc_color_reply_t* reply =
        xcb_alloc_color_reply(connection,
                              xcb_alloc_color(connection, colormap, uint16_t(colour.red() * 257),
                                              uint16_t(colour.green() * 257), uint16_t(colour.blue() * 257)),
                              nullptr);
    if (!reply)
        return false;
    const uint32_t pixel = reply->pixel;
    std::free(reply);
    window->setAttribute(Qt::WA_PaintOnScreen);
    xcb_change_window_attributes(connection, xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
    return true;
}

}

hatter::hatter() : Form(FormId::hatter, Qt::Window)
{
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   T E S S O R A  !"));
    const QColor back(224, 224, 224);
    setBackColor(client(), back);
    setForeColor(client(), SystemColor::WindowText);
    setFont(designFont(Face::MsSansSerif, 8.25, FontStyle::Bold));
    setGeometry(TwipsRect{1665, 1710, 7710, 5940}.toPixels());
    filledByServer_ = fillByTheXServer(this, back);
    if (filledByServer_)
        client()->setAutoFillBackground(false);
}

void hatter::showForm() { showMaximized(); }

bool hatter::event(QEvent* event)
{
    if (filledByServer_ && event->type() == QEvent::Paint)
        return true;
    return Form::event(event);
}

QPaintEngine* hatter::paintEngine() const { return filledByServer_ ? nullptr : Form::paintEngine(); }
