/*
 * Adds a checkable item to a menu and a shortcut to a window, and passes the window's texts to the
 * speech functions while the item is ticked. A tick, or showing the window with the item ticked,
 * leads to getReady; an untick or hiding the window stops the speech. A change in availability
 * sets the item's enabled state and status tip, and can clear its mark, which takes the same path
 * as an untick by the learner. For screen readers, a factory recognises the item by its object
 * name and wraps it in an accessible interface that reads its state from the action and its menu.
 */
#include "shell/readaloud.h"

#include "shell/speech.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

namespace {

const QKeySequence RepeatKey(Qt::Key_F5);
// The factory matches on this name, so an item named otherwise gets no interface from it.
const QString ItemName = QStringLiteral("mnuReadAloud");

QString usageText()
{
    //: The status tip of the Read aloud item; %1 is the key that repeats ("F5").
    return ReadAloud::tr("Speaks each right answer and each solution in Hungarian; %1 says the last one again.")
        .arg(RepeatKey.toString(QKeySequence::NativeText));
}

// Qt's own menu items tell a screen reader no description, so a disabled item could not say why;
// this one reads as a checkable menu item that gives its status tip as its description.
class ReadAloudItemAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ReadAloudItemAccessible(QAction* action) : QAccessibleObject(action) {}

    QAction* action() const { return static_cast<QAction*>(object()); }
    // The first menu that holds the action, or null when none does; state() and rect() allow for
    // null.
    QMenu* menu() const
    {
        for (QObject* o : action()->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                return m;
        return nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override
    {
        const QString caption = action()->text();
        switch (t) {
        case QAccessible::Name:
            // Drops the key after the tab and the access mark: "&Read aloud", tab, "F5" reads as
            // "Read aloud".
            return QString(caption.section(QLatin1Char('\t'), 0, 0)).remove(QLatin1Char('&'));
        case QAccessible::Description:
            return action()->statusTip();
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QMenu* m = menu();
        // An item in a closed menu counts as invisible, even if the action itself is visible.
        s.invisible = !m || !m->isVisible() || !action()->isVisible();
        s.focused = m && m->activeAction() == action();
        s.disabled = !action()->isEnabled();
        s.checkable = true;
        s.checked = action()->isChecked();
        return s;
    }

    QRect rect() const override
    {
        const QMenu* m = menu();
        if (!m)
            return QRect();
        // actionGeometry is in the menu's coordinates, while assistive tools expect screen
        // coordinates, so the corner is mapped.
        const QRect r = m->actionGeometry(action());
        return QRect(m->mapToGlobal(r.topLeft()), r.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the action interface is the second base, at another address than
        // `this`, and a void pointer cannot be adjusted later.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Triggering flips the mark as a click does, so ticked() runs by way of the toggled
        // signal.
        if (name == pressAction() && action()->isEnabled())
            action()->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* readAloudItemFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // Qt offers the factory objects of other kinds too; null leaves them to other factories.
    return action && action->objectName() == ItemName ? new ReadAloudItemAccessible(action) : nullptr;
}

}

ReadAloud::ReadAloud(QMenu* menu, QWidget* window) : QObject(window), window_(window)
{
    // The static makes the installation happen once per process, however many windows are opened;
    // the comma supplies a value, as installFactory returns none.
    static const bool factoryInstalled = (QAccessible::installFactory(readAloudItemFactory), true);
    Q_UNUSED(factoryInstalled);

    // The key is shown in the item but belongs to the window: pressing it repeats, it does not
    // tick or untick the item.
    //: An item of the Options menu, ticked or not: right answers and solutions are spoken in Hungarian.
    item_ = menu->addAction(tr("&Read aloud") + QLatin1Char('\t') + RepeatKey.toString(QKeySequence::NativeText));
    item_->setObjectName(ItemName);
    item_->setCheckable(true);
    auto* repeatKey = new QShortcut(RepeatKey, window);
    repeatKey->setObjectName(QStringLiteral("readAloudRepeat"));

    connect(item_, &QAction::toggled, this, &ReadAloud::ticked);
    connect(repeatKey, &QShortcut::activated, this, &ReadAloud::repeat);
    connect(speech::availability(), &speech::Availability::changed, this, &ReadAloud::updateAvailability);
    window->installEventFilter(this);
    // The signal tells only of later changes, so the starting state is read here.
    updateAvailability();
}

ReadAloud::~ReadAloud() { speech::stop(window_); }

void ReadAloud::speak(const QString& text)
{
    // A text that arrives while the item is unticked is not kept, so the repeat key still says the
    // earlier one.
    if (!item_->isChecked() || text.isEmpty())
        return;
    last_ = text;
    speech::say(window_, text);
}

void ReadAloud::expect(const QString& text)
{
    // Kept even while unticked, so that getReady can hand it over at the next tick.
    expected_ = text;
    if (item_->isChecked())
        speech::expect(window_, text);
}

void ReadAloud::repeat()
{
    if (item_->isChecked() && !last_.isEmpty())
        speech::say(window_, last_);
}

void ReadAloud::ticked(bool on)
{
    if (on)
        getReady();
    else
        speech::stop(window_);
}

void ReadAloud::getReady()
{
    speech::prepare(window_);
    if (!expected_.isEmpty())
        speech::expect(window_, expected_);
}

void ReadAloud::updateAvailability()
{
    const QString reason = speech::unavailableReason();
    // Clearing a set mark emits toggled, which stops the speech; when speech becomes available
    // again the item is enabled but stays unticked.
    if (!reason.isEmpty())
        item_->setChecked(false);
    item_->setEnabled(reason.isEmpty());
    item_->setStatusTip(reason.isEmpty() ? usageText() : reason);
}

bool ReadAloud::eventFilter(QObject* watched, QEvent* event)
{
    // A closed (or minimised) window says nothing more, until it is shown again.
    if (watched == window_ && event->type() == QEvent::Hide)
        speech::stop(window_);
    if (watched == window_ && event->type() == QEvent::Show && item_->isChecked())
        getReady();
    // The base returns false, so the window still gets its own show and hide events.
    return QObject::eventFilter(watched, event);
}
