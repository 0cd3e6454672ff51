#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <optional>

namespace {

const QString Folder = QStringLiteral(":/translations");
const QString Name = QStringLiteral("tessora");
const QString Separator = QStringLiteral("_");

// The ones installed, owned by the application.
QPointer<QTranslator> own;
QPointer<QTranslator> qts;

// Loads the translation `name` for `locale` from `folder` and installs it; none where it is not there.
QTranslator* loaded(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, Separator, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

// Loads the program's translation for the first of `languages` that it has into `translator`, and
// gives that language; none where English comes first, or none of them is there.
std::optional<QLocale> loadOwn(QTranslator& translator, const QStringList& languages)
{
    for (const QString& name : languages) {
        const QLocale locale(name);
        // The texts are written in English: a user who reads it first gets them as written.
        if (locale.language() == QLocale::English)
            return std::nullopt;
        if (translator.load(locale, Name, Separator, Folder))
            return locale;
    }
    return std::nullopt;
}

}

namespace language {

void install(const QStringList& languages)
{
    delete own;
    delete qts;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const std::optional<QLocale> locale = loadOwn(*translator, languages);
    if (!locale || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return;
    }
    own = translator;
    // Where Qt's translations are not installed, its standard buttons stay English.
    qts = loaded(*locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void install() { install(QLocale::system().uiLanguages()); }

QString translate(const char* context, const char* text)
{
    // For the languages of the environment, which the application object reads later.
    static const QTranslator* const early = [] {
        static QTranslator translator;
        loadOwn(translator, QLocale::system().uiLanguages());
        return &translator;
    }();
    const QString translation = early->translate(context, text);
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}

QStringList translated()
{
    QStringList found;
    for (const QString& file : QDir(Folder).entryList({Name + Separator + QStringLiteral("*.qm")}, QDir::Files))
        found << file.mid(Name.size() + Separator.size()).chopped(3);
    return found;
}

}
