#include "shell/forms.h"

#include "shell/stacking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <array>
#include <utility>

namespace {

std::array<forms::Factory, FormCount> factories;
std::array<Form*, FormCount> loaded{};
std::array<Form*, FormCount> prepared{};  // built ahead, not loaded
std::function<void()> endHandler;

int slot(FormId id) { return int(id); }

// Nested loops running anywhere in the program.
int nestedLoops = 0;

// Qt delivers an access key's click to its button by a timer event about 100 ms after the key.
// While a nested loop runs, such events for buttons outside the box being shown are held back:
// the timer repeats, so the click comes at its first tick after the loop has returned. And a click
// that comes due on a button that can no longer be pressed (disabled or hidden since the key, by
// the learner's next step) lets the button come up without clicking.
class PendingClickGate final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        if (nestedLoops > 0) {
            const QWidget* box = QApplication::activeModalWidget();
            if (!box || button->window() != box)
                return true;
        }
        if (button->isEnabled() && button->isVisible())
            return false;
        const QSignalBlocker silenced(button);
        static_cast<QObject*>(button)->event(event);
        return true;
    }
};

// Unloading: the window is no longer the loaded one and runs its Unload. It lives on until its
// deferred deletion; a click already under way (an access key's animated click, a queued event)
// must not act on it, say by navigating a second time, so its controls are silenced.
void forget(Form* form)
{
    loaded[slot(form->formId())] = nullptr;
    form->Form_Unload();
    for (QObject* child : form->findChildren<QObject*>())
        child->blockSignals(true);
}

// The windows an exercise window leads to: the other exercises and the menu.
constexpr FormId ExerciseTargets[] = {FormId::h02d1, FormId::h02d2, FormId::h02d3, FormId::h02d4, FormId::alap};

// Builds the first of these windows that is neither loaded nor built yet, and the next one in the
// event loop's next pass, so that input between two is not kept waiting.
void prepareInTurn()
{
    for (FormId id : ExerciseTargets) {
        if (loaded[slot(id)] || prepared[slot(id)] || !factories[slot(id)])
            continue;
        forms::prepare(id);
        QTimer::singleShot(0, qApp, prepareInTurn);
        return;
    }
}

class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWindow* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued, so the frame is painted first.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] {
                then_();
                delete this;
            });
        return false;
    }

private:
    std::function<void()> then_;
};

// Every window but the background stays above the background while that is loaded, also where
// no window can be made topmost (Wayland), so a click on the maximised background never hides the
// menu, an exercise or the about box; message boxes stay above the window that opens them.
void keepAboveBackground(Form* form)
{
    Form* background = loaded[slot(FormId::hatter)];
    if (form->formId() != FormId::hatter && background)
        keepAbove(form, background);
}

}

Form::Form(FormId id, Qt::WindowFlags flags) : QMainWindow(nullptr, flags), id_(id), client_(new QWidget(this))
{
    // One gate for every window, installed with the first.
    static const bool gateInstalled = [] {
        auto* gate = new PendingClickGate;
        gate->setParent(qApp);
        qApp->installEventFilter(gate);
        return true;
    }();
    Q_UNUSED(gateInstalled);
    setCentralWidget(client_);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    const QSize size(fromTwips(widthTwips), fromTwips(heightTwips));
    client_->setMinimumSize(size);
    resize(size.width(), size.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

void Form::applyDesign(const WindowDesign& design)
{
    if (design.back)
        setBackColor(client_, *design.back);
    if (design.fore)
        setForeColor(client_, *design.fore);
    setFont(designFont(design.face, design.points, design.style));
    setClientSize(design.rect.width, design.rect.height);
    if (design.fixedSize)
        setFixedSize(size());
    move(pointFromTwips(design.rect.left, design.rect.top));
}

void Form::setDefaultButton(QPushButton* button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::showForm()
{
    show();
    raise();
    activateWindow();
}

void Form::showEvent(QShowEvent* event)
{
    // Sent before the native window is mapped, which is when the platform reads the parent.
    keepAboveBackground(this);
    QMainWindow::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Enter presses the focused push button; anywhere else (a text box, a picture) the default button.
    QWidget* focus = focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        if (button->isEnabled())
            button->click();
    } else if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
    }
    event->accept();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (forms::find(id_) != this) {  // being unloaded
        event->accept();
        return;
    }
    if (!closableByUser()) {
        event->ignore();
        return;
    }
    if (nestedLoops_ > 0) {  // closed once its message box has returned
        unloadPending_ = true;
        event->ignore();
        return;
    }
    forget(this);
    event->accept();
}

namespace forms {

void registerForm(FormId id, Factory factory)
{
    factories[slot(id)] = std::move(factory);
    delete std::exchange(prepared[slot(id)], nullptr);  // built by the factory replaced
}

Form* find(FormId id) { return loaded[slot(id)]; }

Form* show(FormId id)
{
    Form* form = loaded[slot(id)];
    const bool loading = !form;
    if (loading) {
        form = std::exchange(prepared[slot(id)], nullptr);
        if (!form && factories[slot(id)])
            form = factories[slot(id)]();
        if (!form)
            return nullptr;
        loaded[slot(id)] = form;
        form->Form_Load();
        if (loaded[slot(id)] != form)  // the load unloaded the window again
            return nullptr;
    }
    form->showForm();
    // From an exercise the learner goes on to another one or back to the menu: those are built
    // while the learner works here, so that the go-to row and Close only load and show them.
    if (loading && form->exerciseFrame())
        afterFirstFrame(form, prepareInTurn);
    return form;
}

void prepare(FormId id)
{
    if (loaded[slot(id)] || prepared[slot(id)] || !factories[slot(id)])
        return;
    Form* form = factories[slot(id)]();
    form->ensurePolished();
    prepared[slot(id)] = form;
}

void afterFirstFrame(QWidget* window, std::function<void()> then)
{
    if (QWindow* handle = window->windowHandle())
        new AfterFirstFrame(handle, std::move(then));
}

void unload(Form* form)
{
    if (!form || loaded[slot(form->formId())] != form)
        return;
    if (form->nestedLoops_ > 0) {
        form->unloadPending_ = true;
        return;
    }
    forget(form);
    form->close();
}

void unload(FormId id) { unload(find(id)); }

void unloadAll()
{
    for (Form* form : loaded)
        unload(form);
    for (Form*& form : prepared)
        delete std::exchange(form, nullptr);
}

void endProgram()
{
    if (endHandler)
        endHandler();
    else
        QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> handler) { endHandler = std::move(handler); }

NestedLoop::NestedLoop(QWidget* owner) : form_(owner ? qobject_cast<Form*>(owner->window()) : nullptr)
{
    if (form_)
        ++form_->nestedLoops_;
    ++nestedLoops;
}

NestedLoop::~NestedLoop()
{
    --nestedLoops;
    if (!form_ || --form_->nestedLoops_ > 0 || !form_->unloadPending_)
        return;
    form_->unloadPending_ = false;
    unload(form_);
}

bool inNestedLoop(const Form* form) { return form && form->nestedLoops_ > 0; }

}
