#pragma once
// One running copy for each session bus, the way desktop applications do it: the first copy owns
// the program's desktop id on the bus and answers org.freedesktop.Application; a later start asks
// it to activate, passing on the startup id or activation token its launcher gave it, and ends.
#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QProcessEnvironment;
class ApplicationService;

namespace singleInstance {

inline const QString ServiceName = QStringLiteral("org.example.tessora");
inline const QString ObjectPath = QStringLiteral("/org/example/tessora");
inline const QString Interface = QStringLiteral("org.freedesktop.Application");
// How long a later start waits for the running copy to answer (one that is stopped never does).
constexpr int AnswerTimeoutMs = 1000;

// What a launcher hands a start so that its window may come forward: an X11 startup id, a
// Wayland activation token.
struct Activation {
    QString startupId;
    QString activationToken;
    bool operator==(const Activation&) const = default;
};
// The platform data of Activate for this start, from its environment, and back.
QVariantMap platformData(const QProcessEnvironment& environment);
Activation activationFrom(const QVariantMap& platformData);

}

class SingleInstance {
public:
    enum class Role {
        First,      // owns the name: the copy that runs and answers later starts
        Forwarded,  // the running copy took the request and activates; this start ends
        Alone,      // runs on its own: no session bus, or the running copy did not answer
    };

    // Connects to the session bus at `busAddress`, or the user's usual one when it is empty, and
    // settles the role. Needs no application object, so a later start opens no display.
    SingleInstance(const QProcessEnvironment& environment, const QString& busAddress = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Role role() const { return role_; }
    // Why this copy runs on its own while another one holds the name; empty otherwise.
    QString problem() const { return problem_; }
    // What the first copy does for every Activate; requests that come before it is set (or
    // before the event loop runs) wait for it.
    void setActivationHandler(std::function<void(const singleInstance::Activation&)> handler);

private:
    QDBusConnection bus_;
    std::unique_ptr<ApplicationService> service_;
    Role role_ = Role::Alone;
    QString problem_;
};
