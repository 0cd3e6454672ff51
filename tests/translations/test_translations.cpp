// The translations shipped: each complete and in step with the texts marked in the sources, each
// keeping the placeholders and access keys of its English, its buttons named in the texts as they
// are captioned, its language in the desktop entry and the metainfo; the built-in lesson's English
// texts all marked and translated only for it; and the user's languages choosing the translation.
#include "app/program.h"
#include "exercises/builtintexts.h"
#include "exercises/lesson/lessonfile.h"
#include "exercises/registry.h"
#include "shell/exercises.h"
#include "shell/frame.h"
#include "shell/module.h"
#include "translations/language.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context, source, comment;
    QStringList translations;  // one, or one for each plural form
    QString type;              // "unfinished", "vanished", "obsolete", or none
};

QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            m = {context, {}, {}, {}, {}};
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == u"source") {
            m.source = xml.readElementText();
        } else if (name == u"comment") {
            m.comment = xml.readElementText();
        } else if (name == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (plural) {
                while (xml.readNextStartElement())
                    m.translations << xml.readElementText();
            } else {
                m.translations << xml.readElementText();
            }
            messages << m;
        }
    }
    return messages;
}

QString keyOf(const Message& m) { return m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.comment; }

QSet<QString> keysOf(const QList<Message>& messages)
{
    QSet<QString> keys;
    for (const Message& m : messages)
        keys << keyOf(m);
    return keys;
}

QStringList tsFiles() { return QString::fromUtf8(TS_FILES).split(QLatin1Char(',')); }

// The placeholders of a text, sorted: "%1 %2".
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// The access keys a caption marks: the characters after a single '&'.
QString accessKeys(const QString& caption)
{
    QString keys;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            keys += caption[i + 1];
        ++i;
    }
    return keys;
}

}

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { language::install({}); }

    void eachFileIsCompleteAndInStepWithTheSources_data()
    {
        QTest::addColumn<QString>("ts");
        for (const QString& ts : tsFiles())
            QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
    }
    void eachFileIsCompleteAndInStepWithTheSources()
    {
        QFETCH(QString, ts);
        const QList<Message> shipped = readTs(ts);
        QVERIFY2(!shipped.isEmpty(), qPrintable(ts));
        for (const Message& m : shipped) {
            QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(": ") + keyOf(m)));
            for (const QString& t : m.translations)
                QVERIFY2(!t.trimmed().isEmpty(), qPrintable(QStringLiteral("untranslated: ") + keyOf(m)));
        }
        // What a translator's run of lupdate over the sources finds now.
        QTemporaryDir folder;
        const QString fresh = folder.filePath(QFileInfo(ts).fileName());
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), {QStringLiteral("@" LUPDATE_LIST), QStringLiteral("-locations"),
                                                QStringLiteral("none"), QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        const QSet<QString> marked = keysOf(readTs(fresh));
        QVERIFY(!marked.isEmpty());
        const QSet<QString> have = keysOf(shipped);
        QStringList missing = (marked - have).values(), stale = (have - marked).values();
        missing.sort();
        stale.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in the file: ") + missing.join(QStringLiteral("; "))));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("no longer in the sources: ") + stale.join(QStringLiteral("; "))));
    }

    // A translation names what its English names (%1, %2) and marks an access key where the
    // English does, with a letter or digit an English keyboard has.
    void translationsKeepPlaceholdersAndAccessKeys_data() { eachFileIsCompleteAndInStepWithTheSources_data(); }
    void translationsKeepPlaceholdersAndAccessKeys()
    {
        QFETCH(QString, ts);
        QStringList wrong;
        for (const Message& m : readTs(ts)) {
            for (const QString& t : m.translations) {
                if (placeholders(t) != placeholders(m.source))
                    wrong << keyOf(m) + QStringLiteral(" -> ") + t;
                const QString key = accessKeys(t);
                if (key.size() != accessKeys(m.source).size()
                    || (!key.isEmpty() && !(key[0].unicode() < 128 && key[0].isLetterOrNumber())))
                    wrong << keyOf(m) + QStringLiteral(" -> ") + t;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The built-in lesson's English texts are all marked for the translators, and no marked one is
    // left over from an older lesson.
    void everyEnglishTextOfTheBuiltInLessonIsMarked()
    {
        QStringList english = englishTexts(*lesson::builtIn());
        QStringList marked = translatedBuiltInTexts();
        QVERIFY(english.size() > 30);
        english.sort();
        marked.sort();
        QCOMPARE(marked, english);
    }

    // The first of the user's languages that the program has wins; English, the language it is
    // written in, counts as one it has; with none of them, English.
    void theUsersFirstLanguageThatIsThereWins_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("wrongAnswer");
        QTest::addColumn<QString>("qtCancel");  // Qt's own standard button
        const QString en = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
        const QString hu = QStringLiteral("Sajnos nem jó. Próbáld újra! Figyelj a helyesírásra is!");
        const QString de = QStringLiteral("Leider falsch. Versuch es noch einmal. Achte auch auf die Rechtschreibung.");
        QTest::newRow("hu") << QStringList{"hu"} << hu << "Mégse";
        QTest::newRow("de-AT, then hu") << QStringList{"de-AT", "hu"} << de << "Abbrechen";
        QTest::newRow("fr, then hu-HU") << QStringList{"fr-FR", "hu-HU"} << hu << "Mégse";
        QTest::newRow("en-GB, then hu") << QStringList{"en-GB", "hu"} << en << "Cancel";
        QTest::newRow("C") << QStringList{"C"} << en << "Cancel";
        QTest::newRow("none") << QStringList{} << en << "Cancel";
    }
    void theUsersFirstLanguageThatIsThereWins()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, wrongAnswer);
        QFETCH(QString, qtCancel);
        language::install({QStringLiteral("de")});
        language::install(languages);
        SetSharedTexts();
        QCOMPARE(WrongAnswerText, wrongAnswer);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }

    // The built-in lesson's English texts come in the interface's language; a lesson file's texts
    // stay as its teacher wrote them, even the same texts, and only what the program puts in for
    // a text the teacher left out (Solution's words) is in the interface's language.
    void onlyTheBuiltInLessonIsTranslated()
    {
        language::install({QStringLiteral("de")});
        registerProgramForms();
        QCOMPARE(exercises::all().front().description, QStringLiteral("Sätze zu den Bildern bilden"));
        QCOMPARE(exercises::lesson().title, lesson::builtIn()->title);
        registerLesson(std::make_shared<const lesson::Lesson>(*lesson::builtIn()));
        QCOMPARE(exercises::all().front().description, lesson::builtIn()->exercises.front().entry.description);

        const auto solutionWords = [](const QByteArray& solution) {
            const lesson::Loaded loaded =
                lesson::parse("title = \"T\"\n[[exercise]]\nkind = \"gapfill\"\ncaption = \"&1\"\nheading = \"H\"\n"
                                  + solution + "\nparagraph = [{ parts = [{ gap = \"b\" }] }]\n",
                              QStringLiteral("x.tessora"), QString());
            return loaded.lesson ? std::get<lesson::GapFill>(loaded.lesson->exercises.front().content).solutionPrefix
                                 : QString();
        };
        QCOMPARE(solutionWords({}), QStringLiteral("Die richtige Antwort ist: "));
        QCOMPARE(solutionWords("solution = \"The correct answer is: \""), QStringLiteral("The correct answer is: "));
    }

    // The desktop's launchers and software centres show the program in each of its languages.
    void theDesktopEntryAndTheMetainfoSpeakEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& l : language::translated())
            QTest::newRow(qPrintable(l)) << l;
    }
    void theDesktopEntryAndTheMetainfoSpeakEachLanguage()
    {
        QFETCH(QString, language);
        QFile entry(QStringLiteral(PACKAGING_DIR "/org.example.tessora.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString keys = QString::fromUtf8(entry.readAll());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
            QVERIFY2(keys.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)), key);
        QFile metainfo(QStringLiteral(PACKAGING_DIR "/org.example.tessora.metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        QSet<QString> translated;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.attributes().value(QLatin1String("xml:lang")) == language)
                translated << xml.name().toString();
        QVERIFY2(translated.contains(QStringLiteral("summary")), "summary");
        QVERIFY2(translated.contains(QStringLiteral("p")), "description");
    }

    // Where a text tells the learner to click a button, it names the button as it is captioned.
    void textsNameTheButtonsAsCaptioned_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString& l : language::translated())
            QTest::newRow(qPrintable(l)) << l;
    }
    void textsNameTheButtonsAsCaptioned()
    {
        QFETCH(QString, language);
        language::install({language});
        SetSharedTexts();
        const auto shown = [](const char* context, const char* caption) {
            return shownCaption(QCoreApplication::translate(context, caption));
        };
        const QString start = shown("ExerciseFrame", "&Start"), restart = shownCaption(ExerciseFrame::restartCaption());
        for (const QString& text : {howto::startText1(), howto::startText2(), howto::startText3()})
            QVERIFY2(text.contains(start), qPrintable(text));
        QVERIFY2(howto::keyboardText().contains(shown("ExerciseFrame", "Cha&r")), qPrintable(howto::keyboardText()));
        QVERIFY2(AccomplishedText.contains(restart), qPrintable(AccomplishedText));
        const QString completed = QCoreApplication::translate(
            "GapFillWindow",
            "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
        QVERIFY2(completed.contains(restart), qPrintable(completed));
        const QString plus = QCoreApplication::translate(
            "h02d1", " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:");
        QVERIFY2(plus.contains(shown("h02d1", "&Plus")), qPrintable(plus));
        const QString onTop = QCoreApplication::translate(
            "OnTop", "OnTop is not available: this desktop does not let a program keep its windows on top.");
        QVERIFY2(onTop.contains(shown("ExerciseFrame", "&OnTop")), qPrintable(onTop));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
