#pragma once
// The interface in the learner's language: the program's own translation and Qt's (the standard
// buttons, the command line's own messages) for the first of the user's languages that the
// program has, or English, which the program is written in.
#include <QStringList>

namespace language {

// Installs the translations for the first of `languages` (most wanted first, as
// QLocale::uiLanguages() gives them) that the program has or that is English, replacing those
// installed before; with none of them, the interface is English. Needs the application object.
void install(const QStringList& languages);
// The same for the user's languages (QLocale::system()).
void install();

// A text marked in `context`, in the language install() would choose for the user's languages,
// for what is said before the translations can be installed: a start's lines on standard error
// before the application object exists, or while it is being made.
QString translate(const char* context, const char* text);

// The languages the program has a translation for ("de", "hu", ...), English aside.
QStringList translated();

}
