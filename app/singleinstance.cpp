#include "app/singleinstance.h"

#include "translations/language.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QUrl>

#include <dbus/dbus.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

using singleInstance::Activation;

namespace {

const QString StartupIdKey = QStringLiteral("desktop-startup-id");
const QString ActivationTokenKey = QStringLiteral("activation-token");
// The time by which a later start needs the answer, in milliseconds of the system's monotonic
// clock (QDeadlineTimer's), which every process of the machine reads alike.
const QString AnswerByKey = QStringLiteral("org.example.tessora.answer-by");

// A startup id or activation token of the form launchers make.
bool isLaunchId(const QString& text)
{
    return !text.isEmpty() && text.size() <= singleInstance::MaxLaunchIdLength
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

}

// The object a later start, or the desktop's launcher, talks to.
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    SingleInstance::ActivationHandler activationHandler;
    SingleInstance::OpenHandler openHandler;

public slots:
    void Activate(const QVariantMap& platform_data)
    {
        if (!refusedAsLate(platform_data))
            take({{}, singleInstance::activationFrom(platform_data)});
    }
    void Open(const QStringList& uris, const QVariantMap& platform_data)
    {
        if (!openHandler) {
            sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tessora! opens no files."));
            return;
        }
        const std::optional<QStringList> files = singleInstance::localFiles(uris);
        if (!files) {
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("Open takes 1 to %1 file:// URIs of absolute local paths, each of at most "
                                          "%2 characters.")
                               .arg(singleInstance::MaxFiles)
                               .arg(singleInstance::MaxUriLength));
            return;
        }
        if (!refusedAsLate(platform_data))
            take({*files, singleInstance::activationFrom(platform_data)});
    }
    // The program has no actions.
    void ActivateAction(const QString& action_name, const QVariantList& parameter, const QVariantMap& platform_data)
    {
        Q_UNUSED(parameter);
        Q_UNUSED(platform_data);
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Tessora! has no action '%1'.").arg(action_name));
    }

private:
    struct Request {
        QStringList files;  // none: an activation
        Activation activation;
    };

    // A request whose start has stopped waiting is not acted on: that start runs on its own, and
    // this copy, had it been stopped meanwhile, would come in front of it. The error tells a start
    // that still waits (its timers being coarse) to run on its own too.
    bool refusedAsLate(const QVariantMap& platformData)
    {
        if (!singleInstance::givenUp(platformData))
            return false;
        sendErrorReply(QDBusError::Timeout, QStringLiteral("The request came after its start stopped waiting."));
        return true;
    }

    // The call is answered as soon as this returns; the handlers run from the event loop, with a run
    // of activations as one, the latest: a flood of them costs one raise for each pass of the loop.
    void take(Request request)
    {
        if (waiting_.empty())
            QMetaObject::invokeMethod(this, &ApplicationService::handOn, Qt::QueuedConnection);
        if (!waiting_.empty() && waiting_.back().files.isEmpty() && request.files.isEmpty())
            waiting_.back() = std::move(request);
        else
            waiting_.push_back(std::move(request));
    }
    void handOn()
    {
        for (const Request& request : std::exchange(waiting_, {})) {
            if (request.files.isEmpty() && activationHandler)
                activationHandler(request.activation);
            else if (!request.files.isEmpty() && openHandler)
                openHandler(request.files, request.activation);
        }
    }

    std::vector<Request> waiting_;
};

namespace singleInstance {

QString sessionBusAddress(const QProcessEnvironment& environment)
{
    const QString address = environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!address.isEmpty())
        return address;
    // The user's bus of the login (systemd's), where the bus library looks next. Past it the
    // library would launch a bus through X11, which outlives the program.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        return QString();
    const QByteArray path = QFile::encodeName(runtime + QStringLiteral("/bus"));
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != ::getuid())
        return QString();
    // In a bus address only letters, digits and -_/.* stand for themselves; other bytes are escaped.
    return QStringLiteral("unix:path=") + QString::fromLatin1(path.toPercentEncoding("/*", "~"));
}

QVariantMap platformData(const QProcessEnvironment& environment, const QDeadlineTimer& answerBy)
{
    QVariantMap data{{AnswerByKey, answerBy.deadline()}};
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
    const auto launchId = [&](const QString& key) {
        const QVariant value = platformData.value(key);
        return value.typeId() == QMetaType::QString && isLaunchId(value.toString()) ? value.toString() : QString();
    };
    return {launchId(StartupIdKey), launchId(ActivationTokenKey)};
}

bool givenUp(const QVariantMap& platformData)
{
    const QVariant answerBy = platformData.value(AnswerByKey);
    return answerBy.typeId() == QMetaType::LongLong && QDeadlineTimer::current().deadline() > answerBy.toLongLong();
}

std::optional<QStringList> localFiles(const QStringList& uris)
{
    if (uris.isEmpty() || uris.size() > MaxFiles)
        return std::nullopt;
    QStringList files;
    for (const QString& uri : uris) {
        if (uri.size() > MaxUriLength)
            return std::nullopt;
        const QUrl url(uri, QUrl::StrictMode);
        const QString path = url.toLocalFile();
        if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.authority().isEmpty() || url.hasQuery()
            || url.hasFragment() || !path.startsWith(QLatin1Char('/')) || path.contains(QChar::Null))
            return std::nullopt;
        files.append(path);
    }
    return files;
}

}

namespace {

enum class BusState { Absent, Silent, Answers };

// Whether a bus at `address` takes a connection before the deadline: it authenticates it and
// answers its Hello. Qt's connection waits for that without a bound, and so would Qt's own later
// ones (accessibility, the desktop's menu bar), so this one goes first, through the bus library.
BusState probeBus(const QString& address, const QDeadlineTimer& deadline)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.toUtf8().constData(), &error);
    dbus_error_free(&error);
    if (!connection)
        return BusState::Absent;
    BusState state = BusState::Absent;
    DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    DBusPendingCall* pending = nullptr;
    if (hello && dbus_connection_send_with_reply(connection, hello, &pending, DBUS_TIMEOUT_INFINITE) && pending) {
        bool connected = true;
        while (connected && !dbus_pending_call_get_completed(pending) && !deadline.hasExpired())
            connected = dbus_connection_read_write_dispatch(connection, int(deadline.remainingTime()));
        if (dbus_pending_call_get_completed(pending)) {
            DBusMessage* reply = dbus_pending_call_steal_reply(pending);
            if (reply && dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN)
                state = BusState::Answers;
            if (reply)
                dbus_message_unref(reply);
        } else if (connected) {
            state = BusState::Silent;
        }
        dbus_pending_call_unref(pending);
    }
    if (hello)
        dbus_message_unref(hello);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return state;
}

QDBusMessage requestName(uint flags)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral(DBUS_SERVICE_DBUS), QStringLiteral(DBUS_PATH_DBUS),
                                       QStringLiteral(DBUS_INTERFACE_DBUS), QStringLiteral("RequestName"));
    call << singleInstance::ServiceName << flags;
    return call;
}

QDBusMessage callWithin(QDBusConnection& bus, const QDBusMessage& call, const QDeadlineTimer& deadline)
{
    if (deadline.hasExpired())
        return call.createErrorReply(QDBusError::NoReply, QStringLiteral("No time was left to ask."));
    return bus.call(call, QDBus::Block, int(std::max<qint64>(1, deadline.remainingTime())));
}

// The last part of a start's bound, kept for the answer to come back in: the running copy takes
// a request only until the part before it is up. Qt's timers are coarse (they may fire 5% early),
// so the start's call does not end any sooner.
constexpr int AnswerTravelMs = singleInstance::AnswerTimeoutMs / 10;

// A call that used up the time left, rather than one that failed at once, which a peer can also
// say with NoReply.
bool timedOut(const QDBusError& error, const QDeadlineTimer& deadline)
{
    return (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
           && deadline.remainingTime() < AnswerTravelMs;
}

// A peer's text as part of one line of ours: no line breaks or other controls, and not long.
QString oneLine(const QString& text)
{
    constexpr qsizetype MaxLength = 200;
    QList<uint> characters = text.left(MaxLength).toUcs4();
    for (uint& c : characters) {
        if (!QChar::isPrint(char32_t(c)))
            c = ' ';
    }
    const QString line =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
    return text.size() > MaxLength ? line + QStringLiteral("…") : line;
}

// What a start waits for the answer of, as told when it runs on its own for want of it (on standard
// error, before the application object exists).
struct Peer {
    const char* didNotAnswer;
    const char* couldNotBeReached;
};

const Peer TheBus = {
    //: Why a start runs on its own, on standard error before "; starting a copy of its own."; %1 is the
    //: milliseconds it waited.
    QT_TRANSLATE_NOOP("SingleInstance", "the session bus did not answer within %1 ms"),
    //: Why a start runs on its own, on standard error before "; starting a copy of its own."; %1 is what the bus
    //: said, in English.
    QT_TRANSLATE_NOOP("SingleInstance", "the session bus could not be reached (%1)")};
const Peer TheRunningCopy = {
    //: Why a start runs on its own beside the copy of the program that runs already, on standard error before
    //: "; starting a copy of its own."; %1 is the milliseconds it waited.
    QT_TRANSLATE_NOOP("SingleInstance", "the running copy did not answer within %1 ms"),
    //: Why a start runs on its own beside the copy of the program that runs already, on standard error before
    //: "; starting a copy of its own."; %1 is what the running copy or the bus said, in English.
    QT_TRANSLATE_NOOP("SingleInstance", "the running copy could not be reached (%1)")};

QString didNotAnswer(const Peer& who)
{
    return language::translate("SingleInstance", who.didNotAnswer).arg(singleInstance::AnswerTimeoutMs);
}

QString whyAlone(const Peer& who, const QDBusMessage& answer, const QDeadlineTimer& deadline)
{
    const QDBusError error(answer);
    if (timedOut(error, deadline))
        return didNotAnswer(who);
    return language::translate("SingleInstance", who.couldNotBeReached).arg(oneLine(error.message()));
}

}

SingleInstance::SingleInstance(const QProcessEnvironment& environment, const QString& busAddress,
                               const QStringList& files)
    : bus_(QStringLiteral("none"))
{
    const QDeadlineTimer deadline(singleInstance::AnswerTimeoutMs);
    if (busAddress.isEmpty())
        return;  // no session bus: this start runs on its own
    switch (probeBus(busAddress, deadline)) {
    case BusState::Absent:
        return;
    case BusState::Silent:
        problem_ = didNotAnswer(TheBus);
        return;
    case BusState::Answers:
        break;
    }
    // A connection of our own: the shared one may only be made once the application object exists.
    static std::atomic<int> connections = 0;
    const QString name = QStringLiteral("tessora-single-instance-%1").arg(++connections);
    bus_ = QDBusConnection::connectToBus(busAddress, name);
    if (!bus_.isConnected())
        return;
    hasBus_ = true;
    // In place before the name is ours, so that no request finds the name without the object.
    service_ = std::make_unique<ApplicationService>();
    bus_.registerObject(singleInstance::ObjectPath, singleInstance::Interface, service_.get(),
                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    askRunningCopy(environment, files, deadline);
    if (role_ == Role::Forwarded || !hasBus_) {
        bus_.unregisterObject(singleInstance::ObjectPath);
        service_.reset();
    }
}

void SingleInstance::askRunningCopy(const QProcessEnvironment& environment, const QStringList& files,
                                    const QDeadlineTimer& deadline)
{
    QDBusMessage request = QDBusMessage::createMethodCall(
        singleInstance::ServiceName, singleInstance::ObjectPath, singleInstance::Interface,
        files.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!files.isEmpty()) {
        QStringList uris;
        for (const QString& file : files)
            uris.append(QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()));
        request << uris;
    }
    request << singleInstance::platformData(environment, deadline - AnswerTravelMs);
    // Never let the bus start a copy of its own from the service file for this call.
    request.setAutoStartService(false);

    // Twice at most: a copy that ends between our request for the name and our call leaves it free.
    QDBusMessage answer;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QDBusMessage owned = callWithin(bus_, requestName(DBUS_NAME_FLAG_DO_NOT_QUEUE), deadline);
        if (owned.type() != QDBusMessage::ReplyMessage) {
            problem_ = whyAlone(TheBus, owned, deadline);
            // Whatever else would use a bus that stopped answering would wait for it too.
            hasBus_ = !timedOut(QDBusError(owned), deadline);
            return;
        }
        if (owned.arguments().value(0).toUInt() == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            role_ = Role::First;
            return;
        }
        answer = callWithin(bus_, request, deadline);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            role_ = Role::Forwarded;
            return;
        }
        const QDBusError error(answer);
        if (error.type() != QDBusError::ServiceUnknown
            && (error.type() != QDBusError::NoReply || timedOut(error, deadline)))
            break;
    }
    problem_ = whyAlone(TheRunningCopy, answer, deadline);
    // Runs on its own beside the running copy, and in line for the name: the bus hands it over when
    // that copy ends, so the rule of one copy holds again from then on.
    bus_.asyncCall(requestName(0));
}

SingleInstance::~SingleInstance()
{
    if (service_)
        bus_.unregisterObject(singleInstance::ObjectPath);
    const QString name = bus_.name();
    bus_ = QDBusConnection(QStringLiteral("none"));
    QDBusConnection::disconnectFromBus(name);
}

void SingleInstance::setActivationHandler(ActivationHandler handler)
{
    if (service_)
        service_->activationHandler = std::move(handler);
}

void SingleInstance::setOpenHandler(OpenHandler handler)
{
    if (service_)
        service_->openHandler = std::move(handler);
}

#include "singleinstance.moc"
