#include "shell/forms.h"

#include "shell/accesskeys.h"
#include "shell/exercises.h"
#include "shell/handover.h"
#include "shell/module.h"
#include "shell/stacking.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// By window id; a window registered later makes room for itself.
std::vector<forms::Factory> factories;
std::vector<Form*> loaded;
std::vector<Form*> prepared;  // built ahead, not loaded
std::function<void()> endHandler;
std::optional<FormId> navigatingTo;  // while a navigation shows its target
constexpr int FrameMs = 17;          // a frame at 60 Hz

std::size_t slot(FormId id) { return std::size_t(id); }

Form*& slotIn(std::vector<Form*>& windows, FormId id)
{
    if (windows.size() <= slot(id))
        windows.resize(slot(id) + 1, nullptr);
    return windows[slot(id)];
}
Form*& loadedSlot(FormId id) { return slotIn(loaded, id); }
Form*& preparedSlot(FormId id) { return slotIn(prepared, id); }
bool hasFactory(FormId id) { return slot(id) < factories.size() && factories[slot(id)]; }

// Unloading: the window is no longer the loaded one and runs its Unload. It lives on until its
// deferred deletion; a click already under way (a queued event) must not act on it, say by
// navigating a second time, so its controls are silenced.
void forget(Form* form)
{
    loadedSlot(form->formId()) = nullptr;
    form->Form_Unload();
    for (QObject* child : form->findChildren<QObject*>())
        child->blockSignals(true);
}

// The windows the menu and an exercise window lead to: the exercises and the menu.
std::vector<FormId> navigationTargets()
{
    std::vector<FormId> ids = exercises::windows();
    ids.push_back(FormId::alap);
    return ids;
}

// Builds the first of the windows `from` leads to that is neither loaded nor built yet, and the
// next one in the event loop's next pass, so that input between two is not kept waiting; as long
// as `from` is the window on show.
void prepareInTurn(Form* from)
{
    if (forms::find(from->formId()) != from)
        return;
    for (FormId id : navigationTargets()) {
        if (forms::find(id) || preparedSlot(id) || !hasFactory(id))
            continue;
        forms::prepare(id);
        QTimer::singleShot(0, from, [from] { prepareInTurn(from); });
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

// Every window but the background stays above the background while that is loaded, so a click on
// the maximised background never hides the menu, an exercise or the about box. Where windows can
// be kept on top the menu and the about box always are, and only an exercise, whose OnTop the
// learner may untick, needs more; where none can (Wayland), every window does. The about box
// then stays above the window it is opened from, which gets the keyboard back when it goes.
void keepAboveBackground(Form* form)
{
    Form* parent = forms::find(FormId::hatter);
    if (form->formId() == FormId::hatter || !parent || (platformCanStack() && !form->exerciseFrame()))
        return;
    if (auto* opener = qobject_cast<Form*>(QApplication::activeWindow());
        form->formId() == FormId::sobre && opener && opener != form && opener != parent)
        parent = opener;
    keepAbove(form, parent);
}

}

Form::Form(FormId id, Qt::WindowFlags flags) : QMainWindow(nullptr, flags), id_(id), client_(new QWidget(this))
{
    accessKeys::install();
    setCentralWidget(client_);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    const QSize size(fromTwips(widthTwips), fromTwips(heightTwips));
    client_->setMinimumSize(size);
    resize(size.width(), size.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

void Form::insertSpace(int atTwips, int heightTwips, std::span<QWidget* const> staying)
{
    if (heightTwips <= 0)
        return;
    const int at = fromTwips(atTwips);
    for (QWidget* w : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->y() >= at && std::find(staying.begin(), staying.end(), w) == staying.end())
            w->move(w->x(), w->y() + fromTwips(heightTwips));
    const QSize size = client_->minimumSize();
    setClientSize(toTwips(size.width()), toTwips(size.height()) + heightTwips);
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
    moveFrameTo(*this, pointFromTwips(design.rect.left, design.rect.top));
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
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) {
        activateWindow();
        return;
    }
    // Mapped without the keyboard (forms::show): it asks for it a frame after its first frame is on
    // the screen, by when the compositor has the window's surface.
    forms::afterFirstFrame(this, [this] { QTimer::singleShot(FrameMs, this, [this] { activateWindow(); }); });
}

void Form::showEvent(QShowEvent* event)
{
    // Sent before the native window is mapped, which is when the platform reads the parent.
    keepAboveBackground(this);
    QMainWindow::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // F10 opens the first menu with its first item chosen, for the arrows and Enter.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && bar && !bar->actions().isEmpty()) {
        QAction* first = bar->actions().constFirst();
        bar->setActiveAction(first);
        if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
        event->accept();
        return;
    }
    const bool chord = event->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || chord) {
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
    if (factories.size() <= slot(id))
        factories.resize(slot(id) + 1);
    factories[slot(id)] = std::move(factory);
    delete std::exchange(preparedSlot(id), nullptr);  // built by the factory replaced
}

Form* find(FormId id) { return slot(id) < loaded.size() ? loaded[slot(id)] : nullptr; }

Form* show(FormId id)
{
    Form* form = find(id);
    const bool loading = !form;
    if (loading) {
        form = std::exchange(preparedSlot(id), nullptr);
        if (!form && hasFactory(id))
            form = factories[slot(id)]();
        if (!form)
            return nullptr;
        // The window a navigation opens gets the keyboard from the window left, which keeps it
        // meanwhile. An X11 window manager gives it as it maps the window. A compositor gives the
        // keyboard to a window's surface: under XWayland, the compositor has the surface only a
        // little after the window is mapped, and until then KWin gives the keyboard to no window
        // at all, so the keys typed meanwhile are lost; natively, mutter gives a window that asked
        // for the keyboard before it was shown nothing, once the learner has typed since. So there
        // the window is mapped without the keyboard and asks for it when the compositor shows it.
        if (navigatingTo == id && (platformIsXWayland() || platformIsWayland())) {
            form->setAttribute(Qt::WA_ShowWithoutActivating);
            // Qt's X11 platform reads the attribute into the native window as it makes it; one
            // made ahead takes it from there.
            if (QWindow* handle = form->windowHandle())
                handle->setProperty("_q_showWithoutActivating", true);
        }
        loadedSlot(id) = form;
        form->Form_Load();
        if (find(id) != form)  // the load unloaded the window again
            return nullptr;
    }
    form->showForm();
    // From the menu the learner goes to an exercise, and from an exercise on to another one or
    // back to the menu: those are built while the learner is here, so that the menu's buttons, the
    // go-to row and Close only load and show them.
    if (loading && (form->exerciseFrame() || id == FormId::alap))
        afterFirstFrame(form, [form] { prepareInTurn(form); });
    return form;
}

void prepare(FormId id)
{
    if (find(id) || preparedSlot(id) || !hasFactory(id))
        return;
    Form* form = factories[slot(id)]();
    form->ensurePolished();
    // Its native window too, so that showing it only maps it; on X11 only, where that is measured to
    // help: Qt's Wayland client, given a surface long before it is shown, now and then crashes. The
    // window is made with the stacking its load gives it, since Qt makes it anew at the show when
    // the stays-on-top flag has changed in between.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        setTopmost(form, form->loadsOnTop());
        form->winId();
    }
    preparedSlot(id) = form;
}

void afterFirstFrame(QWidget* window, std::function<void()> then)
{
    if (QWindow* handle = window->windowHandle())
        new AfterFirstFrame(handle, std::move(then));
}

void unload(Form* form)
{
    if (!form || find(form->formId()) != form)
        return;
    if (form->nestedLoops_ > 0) {
        form->unloadPending_ = true;
        return;
    }
    forget(form);
    form->close();
}

void unload(FormId id) { unload(find(id)); }

void dropPrepared()
{
    for (Form*& form : prepared)
        delete std::exchange(form, nullptr);
}

Form* navigate(Form* from, FormId to, const std::function<void(Form*)>& shown)
{
    Form* target = nullptr;
    {
        const QScopedValueRollback guard(navigatingTo, std::optional<FormId>(to));
        target = show(to);
    }
    if (target && shown)
        shown(target);
    // A window whose message box is still open is unloaded when the box returns, as always.
    if (!from || !target || find(from->formId()) != from || inNestedLoop(from) || !from->isVisible()) {
        unload(from);
        return target;
    }
    forget(from);
    handover::begin(from, target);
    return target;
}

void unloadAll()
{
    handover::finish();
    for (std::size_t i = 0; i < loaded.size(); ++i)
        unload(loaded[i]);
    dropPrepared();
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
}

NestedLoop::~NestedLoop()
{
    if (!form_ || --form_->nestedLoops_ > 0 || !form_->unloadPending_)
        return;
    form_->unloadPending_ = false;
    unload(form_);
}

bool inNestedLoop(const Form* form) { return form && form->nestedLoops_ > 0; }

}
