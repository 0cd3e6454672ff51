#pragma once
// Scripted draws for exercise 2's 24 items, shared by its session and window tests.
#include <QList>

namespace scripted {

// The draw that gives this item.
inline double drawOf(int item) { return (item + 0.5) / 24.0; }

// A fixed order of all 24 items, and a script that also draws the item just done before each new
// one, so the redraw has to skip it.
inline QList<int> permutation()
{
    QList<int> items;
    for (int k = 0; k < 24; ++k)
        items << (k * 5 + 3) % 24;
    return items;
}
inline QList<double> scriptWithRepeats(const QList<int>& items)
{
    QList<double> script{drawOf(items.first())};
    for (int k = 1; k < items.size(); ++k)
        script << drawOf(items[k - 1]) << drawOf(items[k]);
    return script;
}

}
