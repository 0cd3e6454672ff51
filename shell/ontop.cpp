#include "shell/ontop.h"

#include "shell/stacking.h"

#include <QAction>
#include <QMenu>

QAction* addOnTopItem(QMenu* menu, const QString& caption, QWidget* window)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QStringLiteral("mnuOntop"));
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, window, [window, item] {
        // The menu has already toggled the mark; the switch decides from the mark it had.
        item->setChecked(!item->isChecked());
        onTopSwitch(window, item);
    });
    return item;
}

void onTopSwitch(QWidget* window, QAction* item)
{
    const bool makeTopmost = !item->isChecked();
    setTopmost(window, makeTopmost);
    item->setChecked(makeTopmost);
}
