#pragma once
// Libraries loaded when first needed rather than linked: their entry points, typed.
#include <QLibrary>

// Puts the loaded library's `symbol` into `entry`, typed as `entry` is; false when it is missing.
template <class Function> bool resolveInto(QLibrary& library, Function*& entry, const char* symbol)
{
    entry = reinterpret_cast<Function*>(library.resolve(symbol));
    return entry != nullptr;
}
