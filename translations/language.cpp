#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

const QString Folder = QStringLiteral(":/translations");
const QString Name = QStringLiteral("tessora");
const QString Separator = QStringLiteral("_");

// The ones installed, owned by the application.
QPointer<QTranslator> own;
QPointer<QTranslator> qts;

QTranslator* loaded(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, Separator, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}

namespace language {

void install(const QStringList& languages)
{
    delete own;
    delete qts;
    for (const QString& name : languages) {
        const QLocale locale(name);
        // The texts are written in English: a user who reads it first gets them as written.
        if (locale.language() == QLocale::English)
            return;
        own = loaded(locale, Name, Folder);
        if (own) {
            // Where Qt's translations are not installed, its standard buttons stay English.
            qts = loaded(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

QStringList translated()
{
    QStringList found;
    for (const QString& file : QDir(Folder).entryList({Name + Separator + QStringLiteral("*.qm")}, QDir::Files))
        found << file.mid(Name.size() + Separator.size()).chopped(3);
    return found;
}

}
