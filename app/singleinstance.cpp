#include "app/singleinstance.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int waitForRunningCopyMs = 5000;  // the running copy may itself be starting
constexpr int retryMs = 50;
constexpr int socketTimeoutMs = 1000;
constexpr int requestTimeoutMs = 2000;  // a connection that says nothing is dropped

// Letters, digits, '.' and '-' stand; anything else in a display name becomes '_'.
QString fileNamePart(const QString& text)
{
    QString part = text;
    for (QChar& c : part) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return part;
}

// The runtime directory is private only when it is ours and closed to everyone else.
bool isPrivateDirectory(const QString& path)
{
    const QFileInfo info(path);
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return info.isAbsolute() && info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid()
           && !(info.permissions() & others);
}

// Never more than one byte past the request is read: anything longer is refused there.
void acceptConnection(QLocalSocket* socket, const std::function<void()>& bringForward)
{
    const qsizetype limit = singleInstance::raiseRequest.size() + 1;
    socket->setReadBufferSize(limit);
    auto received = std::make_shared<QByteArray>();
    const auto readSome = [socket, received, limit] {
        if (socket->bytesAvailable() > 0)
            received->append(socket->read(limit - received->size()));
        if (singleInstance::classify(*received) == singleInstance::Received::Refused)
            socket->abort();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, readSome);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, received, readSome, bringForward] {
        readSome();
        if (singleInstance::classify(*received) == singleInstance::Received::Raise)
            bringForward();
        socket->deleteLater();
    });
    QTimer::singleShot(requestTimeoutMs, socket, [socket, received] {
        received->clear();
        socket->abort();
    });
    readSome();
}

}

namespace singleInstance {

Received classify(QByteArrayView received)
{
    if (received == raiseRequest)
        return Received::Raise;
    return raiseRequest.startsWith(received) ? Received::Partial : Received::Refused;
}

QString endpoint(const QProcessEnvironment& environment)
{
    const QString directory = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (directory.isEmpty() || !isPrivateDirectory(directory))
        return QString();
    // One copy per display: a second login of the same user gets a copy of its own.
    QString name = QStringLiteral("org.example.tessora");
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString display = environment.value(QString::fromLatin1(variable));
        if (!display.isEmpty())
            name += QLatin1Char('-') + fileNamePart(display);
    }
    return directory + QLatin1Char('/') + name;
}

}

SingleInstance::SingleInstance(const QString& endpoint) : endpoint_(endpoint) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::forwardedToRunningCopy()
{
    if (endpoint_.isEmpty())
        return false;
    auto lock = std::make_unique<QLockFile>(endpoint_ + QStringLiteral(".lock"));
    // Held for the whole session, however long: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(waitForRunningCopyMs);
    do {
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            return false;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return false;  // no lock can be taken there: run on its own
        if (sendRaiseRequest())
            return true;
        QThread::msleep(retryMs);
    } while (!deadline.hasExpired());
    return false;
}

bool SingleInstance::sendRaiseRequest() const
{
    QLocalSocket socket;
    socket.connectToServer(endpoint_);
    if (!socket.waitForConnected(socketTimeoutMs))
        return false;
    socket.write(singleInstance::raiseRequest.data(), singleInstance::raiseRequest.size());
    const bool sent = socket.waitForBytesWritten(socketTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

std::unique_ptr<QLocalServer> SingleInstance::listen(std::function<void()> bringForward)
{
    if (!lock_)
        return nullptr;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A channel left behind by a copy that was killed: the lock says it is no longer in use.
    QLocalServer::removeServer(endpoint_);
    if (!server->listen(endpoint_)) {
        lock_.reset();  // later starts must not wait for a copy they cannot reach
        return nullptr;
    }
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening, bringForward] {
        while (QLocalSocket* socket = listening->nextPendingConnection())
            acceptConnection(socket, bringForward);
    });
    return server;
}
