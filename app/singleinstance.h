#pragma once
// One running copy per user and display: a later start asks the running copy to bring its
// windows forward, and ends.
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;
class QProcessEnvironment;

namespace singleInstance {

// The one request the running copy acts on: these bytes, and the connection closed after them.
inline constexpr QByteArrayView raiseRequest = "org.example.tessora raise\n";

enum class Received { Partial, Raise, Refused };
// What the bytes received so far on one connection amount to.
Received classify(QByteArrayView received);

// The channel's path for this user and display, or empty when there is no private runtime
// directory (then every start runs on its own).
QString endpoint(const QProcessEnvironment& environment);

}

class SingleInstance {
public:
    explicit SingleInstance(const QString& endpoint);
    ~SingleInstance();

    // True when a running copy took the request to come forward; false when this copy is to
    // start (the first one, or one on its own when the running copy cannot be reached).
    bool forwardedToRunningCopy();
    // The first copy's channel: each later start calls bringForward. Nothing when this copy runs
    // on its own. Needs the application object, and goes before it.
    std::unique_ptr<QLocalServer> listen(std::function<void()> bringForward);

private:
    bool sendRaiseRequest() const;

    QString endpoint_;
    std::unique_ptr<QLockFile> lock_;
};
