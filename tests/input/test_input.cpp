// The Hungarian key mapping, and typing through real key events into an answer box.
#include "input/answerbox.h"
#include "input/answers.h"
#include "input/hungarian_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

// Checks the key mapping on bare codes first, then through AnswerBox widgets that receive key,
// paste, input-method and focus events. Qt Test runs a slot once for each row its _data partner
// adds, and QFETCH and QTEST read the columns by name. Each case that needs a box builds a fresh
// one, so no text or undo history carries over. The clipboard is shared by the whole application,
// and the two cases that read it fill it first.
class TestInput : public QObject {
    Q_OBJECT
private slots:
    void mapping_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("letter");
        // The code is a single byte and not always the letter's Unicode value, so both are listed:
        // key 91 gives code 245, but the letter is U+0151, where a plain QChar(245) would be o
        // with tilde.
        const struct {
            int typed, code;
            char16_t letter;
        } rows[] = {{39, 225, u'\u00e1'},  {59, 233, u'\u00e9'},  {96, 237, u'\u00ed'}, {92, 251, u'\u0171'},
                    {91, 245, u'\u0151'},  {45, 252, u'\u00fc'},  {48, 246, u'\u00f6'}, {93, 250, u'\u00fa'},
                    {61, 243, u'\u00f3'},  {34, 193, u'\u00c1'},  {58, 201, u'\u00c9'}, {126, 205, u'\u00cd'},
                    {124, 219, u'\u0170'}, {123, 213, u'\u0150'}, {95, 220, u'\u00dc'}, {41, 214, u'\u00d6'},
                    {125, 218, u'\u00da'}, {43, 211, u'\u00d3'}};
        for (const auto& r : rows)
            QTest::addRow("%c", char(r.typed)) << r.typed << r.code << QString(QChar(r.letter));
        // Codes that pass unchanged: letters, digits 1 to 9, space, Backspace, Enter, a letter
        // a Hungarian layout delivers directly.
        for (int code : {int('a'), int('Z'), int('1'), int('9'), int(' '), 8, 13, 225, int('.'), int('/')})
            QTest::addRow("pass %d", code) << code << code << QString(QChar(code));
    }
    void mapping()
    {
        QFETCH(int, typed);
        QFETCH(int, code);
        QFETCH(QString, letter);
        // The mapping rewrites its argument, so it needs a named qint16 variable. For the first
        // row the key goes in as 39, comes out as 225, and letterOfCode turns that into U+00E1.
        qint16 key = qint16(typed);
        MapHungarianKey(key);
        QCOMPARE(int(key), code);
        QCOMPARE(QString(letterOfCode(key)), letter);
    }

    void typingIntoABox_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("apostrophe") << "'" << QStringLiteral("\u00e1");
        QTest::newRow("double quote") << "\"" << QStringLiteral("\u00c1");
        QTest::newRow("zero is never a digit") << "0" << QStringLiteral("\u00f6");
        QTest::newRow("o with double acute") << "el[tt" << QStringLiteral("el\u0151tt");
        // The literal holds two keys, backslash (92) and bar (124), which become codes 251 and
        // 219.
        QTest::newRow("u with double acute") << "\\|" << QStringLiteral("\u0171\u0170");
        QTest::newRow("plain text") << "ok 19" << QStringLiteral("ok 19");
        // An apostrophe gives its letter at once; it doesn't wait for the next key as a dead key
        // would.
        QTest::newRow("each key on its own") << "''" << QStringLiteral("\u00e1\u00e1");
    }
    void typingIntoABox()
    {
        QFETCH(QString, keys);
        AnswerBox box(nullptr);
        box.show();
        QTest::keyClicks(&box, keys);
        QTEST(box.text(), "expected");
        // Copied before the undo changes the box. One undo may take back several keystrokes, so
        // the check asks only for a shorter text, not for an exact one.
        const QString typed = box.text();
        box.undo();  // the mapped letter went in through the ordinary editing path
        if (!typed.isEmpty())
            QVERIFY2(box.text().size() < typed.size(), qPrintable(QStringLiteral("undo left %1").arg(box.text())));
    }

    void boxThatTypesAsTypedDoesNotMap()
    {
        AnswerBox box(nullptr, AnswerBox::Keys::AsTyped);
        box.show();
        // Apostrophe and zero would both become letters in the default mode.
        QTest::keyClicks(&box, "v'0");
        QCOMPARE(box.text(), QStringLiteral("v'0"));
    }

    void chordsAreNotCharacters()
    {
        AnswerBox box(nullptr);
        box.show();
        QTest::keyClicks(&box, "ab");
        // The selection gives Ctrl+C something to copy. It also sharpens the checks that follow: a
        // character let through by a chord would replace the selected text.
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
        // Alt or Meta with a letter or a mapped key types nothing at all.
        for (char key : {'\'', 'q', '0', '['})
            QTest::keyClick(&box, key, Qt::AltModifier);
        QTest::keyClick(&box, 'x', Qt::MetaModifier);
        QCOMPARE(box.text(), QStringLiteral("ab"));
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);  // and Ctrl keeps its editing meaning
        // A single undo has to clear both letters, so the two plain keystrokes must form one undo
        // step.
        QCOMPARE(box.text(), QString());
    }

    void pasteAndInputMethodTextAreNotMapped()
    {
        AnswerBox box(nullptr);
        box.show();
        // Three of these four characters are mapped when they come from the keyboard, so a mapping
        // applied to the text as a whole would show.
        QApplication::clipboard()->setText(QStringLiteral("a'0["));
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("a'0["));
        box.clear();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("'"));
        // sendEvent delivers before it returns, so the text can be compared at once, and the event
        // may live on the stack.
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QStringLiteral("'"));
    }

    void deadKeysAndInputMethodsReachTheBoxUntouched()
    {
        AnswerBox box(nullptr);
        box.show();
        // A dead key carries no character; the letter it composes comes as a character of its own.
        QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier, QString());
        // Sent straight to the box, the dead key has nothing to compose it, so the test supplies
        // the finished letter itself as the next event.
        QApplication::sendEvent(&box, &dead);
        QKeyEvent composed(QEvent::KeyPress, Qt::Key_Aacute, Qt::NoModifier, QStringLiteral("\u00e1"));
        QApplication::sendEvent(&box, &composed);
        QCOMPARE(box.text(), QStringLiteral("\u00e1"));
        // An input method's pre-edit shows as typed and its commit goes in as it is.
        QInputMethodEvent preedit(QStringLiteral("'"), {});
        // Pre-edit text is displayed but is not part of text(), so the box still reports just the
        // letter typed before.
        QApplication::sendEvent(&box, &preedit);
        QCOMPARE(box.text(), QStringLiteral("\u00e1"));
        QInputMethodEvent commit;
        // The commit ends the pre-edit and puts its own string at the cursor, so the earlier
        // apostrophe is not added a second time.
        commit.setCommitString(QStringLiteral("'0"));
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QStringLiteral("\u00e1'0"));
    }

    void autoRepeatRepeatsTheLetter()
    {
        AnswerBox box(nullptr);
        box.show();
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the press as an auto-repeat. No release comes between the
            // three presses, as when a key is held down.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier, QStringLiteral("'"), true);
            QApplication::sendEvent(&box, &repeat);
        }
        QCOMPARE(box.text(), QStringLiteral("\u00e1\u00e1\u00e1"));
    }

    void trimmingRemovesOnlySpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("spaces") << "  fent "
                                << "fent";
        QTest::newRow("only spaces") << "   "
                                     << "";
        // Only the final space goes, because the line break before it stops the trimming.
        // QString::trimmed() would remove the tab and the line break too and fail this row.
        QTest::newRow("tab and line break stay") << "\tfent\n "
                                                 << "\tfent\n";
        QTest::newRow("inner spaces stay") << " a  b "
                                           << "a  b";
    }
    void trimmingRemovesOnlySpaces()
    {
        QFETCH(QString, text);
        QTEST(trimSpaces(text), "trimmed");
    }

    void answersCompareComposedForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("same");
        // The typed text has four code units and the expected one three, so they match only if the
        // letter and its combining accent are composed before comparing.
        QTest::newRow("combining acute") << QStringLiteral("a\u0301ll") << QStringLiteral("\u00e1ll") << true;
        QTest::newRow("combining double acute")
            << QStringLiteral("elo\u030btt") << QStringLiteral("el\u0151tt") << true;
        QTest::newRow("o umlaut is not o double acute")
            << QStringLiteral("m\u00f6g\u00f6tt") << QStringLiteral("m\u0151g\u00f6tt") << false;
        QTest::newRow("case counts") << "Fent"
                                     << "fent" << false;
    }
    void answersCompareComposedForms()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTEST(sameAnswer(typed, expected), "same");
    }

    void activationIsNotAFocusMove()
    {
        QWidget window;
        // The window owns both boxes and deletes them when it goes out of scope.
        auto* a = new AnswerBox(&window);
        auto* b = new AnswerBox(&window);
        b->move(0, 40);
        window.show();
        // Focus events reach a widget only in an active window, so the setFocus calls below depend
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a->setFocus(Qt::TabFocusReason);
        // The spies start after the first setFocus, so its gotFocus signal is not counted.
        QSignalSpy gotA(a, &AnswerBox::gotFocus), lostA(a, &AnswerBox::lostFocus);
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // These events go directly to the box and leave the application's own focus record alone.
        // The box therefore still has the focus afterwards, and moving to the other box makes it
        // lose it for real.
        QApplication::sendEvent(a, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(a, &in);
        QCOMPARE(gotA.count() + lostA.count(), 0);
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(lostA.count(), 1);
    }
};

QTEST_MAIN(TestInput)
#include "test_input.moc"
