#include "app/singleinstance.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcessEnvironment>
#include <QStringList>

#include <atomic>
#include <vector>

using singleInstance::Activation;

namespace {

const QString StartupIdKey = QStringLiteral("desktop-startup-id");
const QString ActivationTokenKey = QStringLiteral("activation-token");

}

// The object a later start, or the desktop's launcher, talks to.
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    void setHandler(std::function<void(const Activation&)> handler)
    {
        handler_ = std::move(handler);
        for (const Activation& activation : std::exchange(waiting_, {}))
            handler_(activation);
    }

public slots:
    void Activate(const QVariantMap& platform_data)
    {
        const Activation activation = singleInstance::activationFrom(platform_data);
        if (handler_)
            handler_(activation);
        else
            waiting_.push_back(activation);
    }
    // The program opens no files (its desktop entry takes none) and has no actions.
    void Open(const QStringList& uris, const QVariantMap& platform_data)
    {
        Q_UNUSED(uris);
        Q_UNUSED(platform_data);
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tessora! opens no files."));
    }
    void ActivateAction(const QString& action_name, const QVariantList& parameter, const QVariantMap& platform_data)
    {
        Q_UNUSED(parameter);
        Q_UNUSED(platform_data);
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tessora! has no action '%1'.").arg(action_name));
    }

private:
    std::function<void(const Activation&)> handler_;
    std::vector<Activation> waiting_;
};

namespace singleInstance {

QVariantMap platformData(const QProcessEnvironment& environment)
{
    QVariantMap data;
    const QString startupId = environment.value(QStringLiteral("DESKTOP_STARTUP_ID"));
    const QString token = environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!startupId.isEmpty())
        data.insert(StartupIdKey, startupId);
    if (!token.isEmpty())
        data.insert(ActivationTokenKey, token);
    return data;
}

Activation activationFrom(const QVariantMap& platformData)
{
    // Whatever else a launcher puts there, and values of another type, are no business of ours.
    const auto text = [&](const QString& key) {
        const QVariant value = platformData.value(key);
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    };
    return {text(StartupIdKey), text(ActivationTokenKey)};
}

}

SingleInstance::SingleInstance(const QProcessEnvironment& environment, const QString& busAddress)
    : bus_(QStringLiteral("none"))
{
    // A connection of our own: the shared one may only be made once the application object exists.
    static std::atomic<int> connections = 0;
    const QString name = QStringLiteral("tessora-single-instance-%1").arg(++connections);
    bus_ = busAddress.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                : QDBusConnection::connectToBus(busAddress, name);
    if (!bus_.isConnected())
        return;  // no session bus: this start runs on its own
    // In place before the name is ours, so that no request finds the name without the object.
    service_ = std::make_unique<ApplicationService>();
    bus_.registerObject(singleInstance::ObjectPath, singleInstance::Interface, service_.get(),
                        QDBusConnection::ExportAllSlots);
    // Twice at most: a copy that ends between our request for the name and our call leaves it free.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned =
            bus_.interface()->registerService(singleInstance::ServiceName, QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
        if (owned.isValid() && owned.value() == QDBusConnectionInterface::ServiceRegistered) {
            role_ = Role::First;
            return;
        }
        QDBusMessage activate = QDBusMessage::createMethodCall(singleInstance::ServiceName, singleInstance::ObjectPath,
                                                               singleInstance::Interface, QStringLiteral("Activate"));
        activate << singleInstance::platformData(environment);
        // Never let the bus start a copy of its own from the service file for this call.
        activate.setAutoStartService(false);
        const QDBusMessage answer = bus_.call(activate, QDBus::Block, singleInstance::AnswerTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            role_ = Role::Forwarded;
            return;
        }
        const QDBusError error(answer);
        if (error.type() != QDBusError::ServiceUnknown) {
            problem_ = error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout
                           ? QStringLiteral("the running copy did not answer within %1 ms")
                                 .arg(singleInstance::AnswerTimeoutMs)
                           : QStringLiteral("the running copy could not be reached (%1)").arg(error.message());
            break;
        }
    }
    bus_.unregisterObject(singleInstance::ObjectPath);
    service_.reset();
}

SingleInstance::~SingleInstance()
{
    if (service_)
        bus_.unregisterObject(singleInstance::ObjectPath);
    const QString name = bus_.name();
    bus_ = QDBusConnection(QStringLiteral("none"));
    QDBusConnection::disconnectFromBus(name);
}

void SingleInstance::setActivationHandler(std::function<void(const Activation&)> handler)
{
    if (service_)
        service_->setHandler(std::move(handler));
}

#include "singleinstance.moc"
