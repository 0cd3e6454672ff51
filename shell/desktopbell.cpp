#include "shell/desktopbell.h"

#include "shell/loadedlibrary.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <canberra.h>

#include <atomic>
#include <thread>

namespace {

std::atomic_bool starting{false};

// The sound theme's client library, loaded on the first ring: only a platform without a beep
// needs it, and it brings its decoders along.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

// nullptr when the library is not installed; loaded once, never unloaded.
const Canberra* canberra()
{
    static QLibrary library;
    static Canberra api;
    library.setFileNameAndVersion(QStringLiteral("canberra"), 0);
    const bool loaded = library.load() && resolveInto(library, api.create, "ca_context_create")
                        && resolveInto(library, api.changeProps, "ca_context_change_props")
                        && resolveInto(library, api.play, "ca_context_play");
    return loaded ? &api : nullptr;
}

struct Bell {
    const Canberra* api;
    ca_context* context;
};

Bell openBell()
{
    const Canberra* api = canberra();
    ca_context* context = nullptr;
    if (!api || api->create(&context) != CA_SUCCESS)
        return {nullptr, nullptr};
    api->changeProps(context, CA_PROP_APPLICATION_NAME, "Tessora!", CA_PROP_APPLICATION_ID, "org.example.tessora",
                     nullptr);
    return {api, context};
}

}

bool platformBeepIsSilent()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland"))
           || (platform == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

void ringDesktopBell()
{
    // Opening the sound device can take a while, or hang on a broken sound server: never in the
    // window's thread. A bell that is still starting is enough for a second wrong answer too.
    if (starting.exchange(true))
        return;
    //: What the desktop's sound settings and visual bell say of the sound a wrong answer makes.
    const QByteArray description = QCoreApplication::translate("Feedback", "Wrong answer").toUtf8();
    std::thread([description] {
        // Kept for the whole run: the library is loaded and the sound system connected once, by
        // the first ring (the flag keeps a second from starting meanwhile).
        static const Bell bell = openBell();
        if (bell.context)
            bell.api->play(bell.context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           description.constData(), nullptr);
        starting = false;
    }).detach();
}
