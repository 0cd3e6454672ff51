#pragma once
// The Read aloud item of an exercise window's Options menu: while it is ticked, the window's
// right answers and solutions are spoken in Hungarian, and F5 says the last one again.
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

class ReadAloud : public QObject {
    Q_OBJECT
public:
    // Adds the item at the end of `menu`, unticked, and the repeat key to `window`.
    ReadAloud(QMenu* menu, QWidget* window);
    ~ReadAloud() override;

    QAction* item() const { return item_; }
    // Speaks the text if the item is ticked; it is then the text the repeat key says again.
    void speak(const QString& text);
    // The text the window will most likely speak next; made ahead while the item is ticked.
    void expect(const QString& text);
    void repeat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateAvailability();
    void ticked(bool on);
    void getReady();

    QWidget* window_;
    QAction* item_;
    QString last_;
    QString expected_;
};
