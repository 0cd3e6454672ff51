#pragma once
// One running copy for each session bus, the way desktop applications do it: the first copy owns
// the program's desktop id on the bus and answers org.freedesktop.Application; a later start asks
// it to activate (or to open the files it was given), passing on the startup id or activation
// token its launcher gave it, and ends. Whatever arrives over the bus is checked and bounded, and
// so is every wait for it.
#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QDeadlineTimer;
class QProcessEnvironment;
class ApplicationService;

namespace singleInstance {

inline const QString ServiceName = QStringLiteral("org.example.tessora");
inline const QString ObjectPath = QStringLiteral("/org/example/tessora");
inline const QString Interface = QStringLiteral("org.freedesktop.Application");
// How long a later start's whole exchange with the bus may take (a stopped running copy, or a
// stopped bus, never answers).
constexpr int AnswerTimeoutMs = 1000;
// The longest startup id or activation token taken: the launchers' are well under it.
constexpr qsizetype MaxLaunchIdLength = 512;
// The most files one request may name, and the longest URI of one.
constexpr qsizetype MaxFiles = 32;
constexpr qsizetype MaxUriLength = 4096;

// What a launcher hands a start so that its window may come forward: an X11 startup id, a
// Wayland activation token.
struct Activation {
    QString startupId;
    QString activationToken;
    bool operator==(const Activation&) const = default;
};

// The session bus a start's environment names, found as the bus library finds it, but never one
// it would start for the program (through X11); empty where there is none.
QString sessionBusAddress(const QProcessEnvironment& environment);

// The platform data of Activate and Open for this start: what its launcher gave it, from its
// environment, and the time by which it needs the answer.
QVariantMap platformData(const QProcessEnvironment& environment, const QDeadlineTimer& answerBy);
// The activation a request's platform data holds; a startup id or token that is not of the form
// launchers make (printable ASCII, at most MaxLaunchIdLength characters) is left out.
Activation activationFrom(const QVariantMap& platformData);
// Whether the start that sent the request has stopped waiting for the answer (it then runs on its
// own); a request from elsewhere says nothing about that.
bool givenUp(const QVariantMap& platformData);
// The absolute local paths Open's URIs name; nothing where there are none or too many, or where
// one is not the file:// URI of an absolute local path.
std::optional<QStringList> localFiles(const QStringList& uris);

}

class SingleInstance {
public:
    enum class Role {
        First,      // owns the name: the copy that runs and answers later starts
        Forwarded,  // the running copy took the request and acts on it; this start ends
        Alone,      // runs on its own: no session bus, or the bus or the running copy did not answer
    };
    using ActivationHandler = std::function<void(const singleInstance::Activation&)>;
    using OpenHandler = std::function<void(const QStringList& files, const singleInstance::Activation&)>;

    // Settles the role with the session bus at `busAddress` (none where it is empty) within
    // AnswerTimeoutMs. `files` are the absolute local paths this start was given: a later start
    // asks the running copy to open them, or, without any, to activate. Needs no application
    // object, so a later start opens no display.
    SingleInstance(const QProcessEnvironment& environment, const QString& busAddress, const QStringList& files = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Role role() const { return role_; }
    // Why this copy runs on its own though a bus is there: the bus or the running copy did not
    // answer, or refused; empty otherwise. A copy that runs on its own beside a running copy takes
    // the name over once that one ends.
    QString problem() const { return problem_; }
    // False where this copy has no session bus that answers; nothing else in the program should
    // then wait for one, or start one.
    bool hasBus() const { return hasBus_; }

    // What the copy that owns the name does for Activate and for Open. Requests are answered at
    // once and handed on from the event loop (a run of activations as one, the latest), so a
    // handler set before the loop runs sees every one. Without an open handler Open is refused.
    void setActivationHandler(ActivationHandler handler);
    void setOpenHandler(OpenHandler handler);

private:
    void askRunningCopy(const QProcessEnvironment& environment, const QStringList& files,
                        const QDeadlineTimer& deadline);

    QDBusConnection bus_;
    std::unique_ptr<ApplicationService> service_;
    Role role_ = Role::Alone;
    QString problem_;
    bool hasBus_ = false;
};
