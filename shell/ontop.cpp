#include "shell/ontop.h"

#include "shell/stacking.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString onTopUnavailableReason()
{
    //: The tooltip and status tip of the disabled OnTop item; "OnTop" is the item's caption.
    return QCoreApplication::translate(
        "OnTop", "OnTop is not available: this desktop does not let a program keep its windows on top.");
}

}

QAction* addOnTopItem(QMenu* menu, const QString& caption, QWidget* window)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QStringLiteral("mnuOntop"));
    item->setCheckable(true);
    if (!platformCanStack()) {
        // Ticking it would change nothing on the screen: say so instead.
        const QString reason = onTopUnavailableReason();
        item->setEnabled(false);
        item->setStatusTip(reason);
        item->setToolTip(reason);
        menu->setToolTipsVisible(true);
        // A menu item has no accessible description of its own; its menu carries the reason.
        menu->setAccessibleDescription(reason);
    }
    QObject::connect(item, &QAction::triggered, window, [window, item] {
        // The menu has already toggled the mark; the switch decides from the mark it had.
        item->setChecked(!item->isChecked());
        onTopSwitch(window, item);
    });
    return item;
}

void onTopSwitch(QWidget* window, QAction* item)
{
    // Where nothing can be stacked the mark stays clear, so it never claims a window is on top.
    if (!platformCanStack())
        return;
    const bool makeTopmost = !item->isChecked();
    setTopmost(window, makeTopmost);
    item->setChecked(makeTopmost);
}
