#pragma once
// What a learner who knows the answers types: the right answer of the item or gap on show, for
// tests that drive the real windows through whole runs.
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QString>
#include <QTest>

// Into the box that has the focus (exercise 2's suffix box takes what the stem box lacks).
inline QString rightAnswer(Form* w)
{
    // The last of a gap's answers, so that the alternatives are typed too.
    if (auto* gaps = qobject_cast<GapFillWindow*>(w))
        return gaps->gapPart(gaps->session().CurrentGap()).answers.last();
    if (auto* two = qobject_cast<h02d2*>(w)) {
        const QString word = two->session.current().accepted();
        return word.startsWith(two->Text1->text()) ? word.mid(two->Text1->text().size()) : word;
    }
    if (auto* one = qobject_cast<h02d1*>(w))
        return one->session.current().answers.first();
    return {};
}

// Types the right answer of the item or gap on show where it belongs, over what the boxes hold,
// and leaves the focus in the box that Enter checks.
inline void typeRightAnswer(Form* w)
{
    const auto over = [](AnswerBox* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeKeys(text);
    };
    if (auto* two = qobject_cast<h02d2*>(w); two && !two->Text1->isReadOnly()) {
        // "van" items: the whole form goes into the stem box.
        over(two->Text2, QString());
        over(two->Text1, two->session.current().accepted());
        return;
    }
    if (auto* gaps = qobject_cast<GapFillWindow*>(w)) {
        const int gap = gaps->session().CurrentGap();
        if (AnswerBox* stem = gaps->stemBoxOf(gap)) {
            // The stem mended in its box ("franciá"), the ending in the gap.
            const lesson::TextPart& part = gaps->gapPart(gap);
            const QString ending = part.answers.first();
            over(stem, part.word.endsWith(ending) ? part.word.chopped(ending.size()) : part.word);
            over(gaps->Text1[gap], part.word.endsWith(ending) ? ending : QString());
            return;
        }
    }
    auto* box = qobject_cast<AnswerBox*>(QApplication::focusWidget());
    if (box)
        over(box, rightAnswer(w));
}
