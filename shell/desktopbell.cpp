#include "shell/desktopbell.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <canberra.h>

#include <atomic>
#include <thread>

namespace {

std::atomic_bool starting{false};

ca_context* openContext()
{
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Tessora!", CA_PROP_APPLICATION_ID,
                            "org.example.tessora", nullptr);
    return context;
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
    std::thread([] {
        // Kept for the whole run: the sound system is connected once.
        static ca_context* const context = openContext();
        if (context)
            ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Wrong answer", nullptr);
        starting = false;
    }).detach();
}
