// Free text through exercise 1's tidying, in the real window: runs of spaces collapse, the text
// is trimmed, its first letter upper-cased and a full stop ends it, whatever it held.
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "input/answerbox.h"
#include "shell/feedback.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

namespace {

class Silent final : public FeedbackSink {
public:
    void message(QWidget*, const QString&, const QString&, MessageIcon) override {}
    void beep() override {}
};

h02d1& window()
{
    static int argc = 1;
    static char name[] = "fuzz_sentence";
    static char* argv[] = {name, nullptr};
    static QApplication app = (qputenv("QT_QPA_PLATFORM", "offscreen"), QApplication(argc, argv));
    static Silent silent;
    // The built-in lesson's exercise 1, in its window as the program shows it, go-to row included.
    static h02d1* w = [] {
        feedback::setSink(&silent);
        registerExercises();
        return static_cast<h02d1*>(exercises::all().front().make());
    }();
    return *w;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    h02d1& w = window();
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    w.Text1->setText(typed);
    const QString held = w.Text1->text();  // what the box accepted of it
    w.CollapseSpaces(QStringLiteral("  "));
    w.Upper();
    w.pontok();
    const QString tidy = w.Text1->text();
    if (tidy.contains(QLatin1String("  ")) || !tidy.endsWith(QLatin1Char('.')) || tidy.startsWith(QLatin1Char(' ')))
        std::abort();
    const QString core = held.simplified().isEmpty() ? QString() : tidy;
    if (!core.isEmpty() && core.at(0) != core.at(0).toUpper())
        std::abort();
    return 0;
}
