#pragma once
// The program's windows and their lifetime: a window is loaded (built from its design and its
// Load run) on its first show, and unloading destroys it, so the next show starts afresh.
#include "shell/design.h"
#include "shell/twips.h"

#include <QMainWindow>
#include <QPointer>
#include <span>
#include <functional>
#include <optional>

class QPushButton;

// The shell's own windows; the exercise windows take the ids after them, in the order the table
// of exercises numbers them.
enum class FormId : int { sobre, alap, hatter, FirstExercise };
constexpr FormId exerciseFormId(int n) { return FormId(int(FormId::FirstExercise) + n); }

// A window's own design: where it stands until its load places it and the size of its client area
// (twips), the colours and the font its controls start from, and whether it keeps that size.
struct WindowDesign {
    TwipsRect rect;                             // left, top, client width, client height
    std::optional<QColor> back = std::nullopt;  // the client area's; none: the system's
    std::optional<QColor> fore = std::nullopt;
    Face face = Face::MsSansSerif;
    double points = 8.25;
    FontStyle style = FontStyle::Bold;
    bool fixedSize = false;
};

class ExerciseFrame;
class Form;
namespace forms {
class NestedLoop;
Form* show(FormId id);
void unload(Form* form);
bool inNestedLoop(const Form* form);
}

class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(FormId id, Qt::WindowFlags flags);

    FormId formId() const { return id_; }
    // The area the design's controls are placed on, below the menu bar.
    QWidget* client() const { return client_; }
    void setClientSize(int widthTwips, int heightTwips);
    // Makes room for a band of `heightTwips` at `atTwips`: every control of the client area from
    // there down, but those staying, moves down by the band, and the client area grows by it.
    void insertSpace(int atTwips, int heightTwips, std::span<QWidget* const> staying = {});
    // Applies the window's design; the menu bar, if any, is in place by then.
    void applyDesign(const WindowDesign& design);

    // Enter outside a button presses this button while it is visible and enabled.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }

    // The frame of an exercise window; nullptr for the other windows.
    virtual ExerciseFrame* exerciseFrame() { return nullptr; }
    // Whether its load keeps the window on top of others, where the desktop can.
    virtual bool loadsOnTop() const { return true; }

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // How the window comes up when shown.
    virtual void showForm();

protected:
    // Windows without a close button ignore close requests from the window manager.
    virtual bool closableByUser() const { return true; }
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class forms::NestedLoop;
    friend Form* forms::show(FormId);
    friend void forms::unload(Form*);
    friend bool forms::inNestedLoop(const Form*);

    FormId id_;
    QWidget* client_;
    QPushButton* defaultButton_ = nullptr;
    // Nested event loops (message boxes) started from this window's handlers, still running.
    int nestedLoops_ = 0;
    bool unloadPending_ = false;
};

namespace forms {
using Factory = std::function<Form*()>;
void registerForm(FormId id, Factory factory);
// The loaded instance, or nullptr.
Form* find(FormId id);
template <class T> T* find(FormId id) { return qobject_cast<T*>(find(id)); }
// Loads the window when it is not loaded, then shows it.
Form* show(FormId id);
// Builds the window from its design without loading or showing it, so that its next show only
// loads and shows it. Nothing when it is loaded or built already.
void prepare(FormId id);
// Calls `then` once, after the window's first frame is on screen (never, if it never is).
void afterFirstFrame(QWidget* window, std::function<void()> then);
void unload(Form* form);
void unload(FormId id);
// Drops the windows built ahead, as when what they were built from has changed.
void dropPrepared();
// The learner goes from `from` to the window `to`: shows `to` (loading it), lets `shown` mark the
// window shown, then unloads `from`. The keys typed until `to` has the keyboard reach it
// (shell/handover.h).
Form* navigate(Form* from, FormId to, const std::function<void(Form*)>& shown = {});
// Unloads every window at once, and drops the windows built ahead (tests).
void unloadAll();
// Ends the program at once, whatever windows are open.
void endProgram();
// Replaces what endProgram does (tests); an empty handler restores it.
void setEndHandler(std::function<void()> handler);

// Marks a nested event loop (a modal message box) that a handler of `owner`'s window runs. While
// one runs, the window is not destroyed: an unload asked for meanwhile happens once the last such
// loop has returned.
class NestedLoop {
public:
    explicit NestedLoop(QWidget* owner);
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

private:
    QPointer<Form> form_;
};
// Whether a nested loop of this window is running.
bool inNestedLoop(const Form* form);
}
