#pragma once

#include "app/cycletimer.h"
#include "notices/services.h"
#include "support/services.h"
#include "tray/statusitem.h"

#include <algorithm>
#include <functional>

#include <QIcon>
#include <QImage>
#include <QStringList>
#include <deque>
#include <memory>
#include <ostream>

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << "{ ";
    for (const QString& text : list)
        *out << '"' << text.toStdString() << "\" ";
    *out << '}';
}

namespace TestSupport {

// This test program's private settings folder ($XDG_CONFIG_HOME).
QString ConfigHome();
// The settings file's path (whether or not it exists).
QString SettingsFile();
// Removes the settings folder and everything in it, forgets values that
// wait in memory for a save and ends any injected save failure.
void ResetSettings();
// Writes the settings file with exactly these bytes.
void WriteSettings(const QByteArray& bytes);
QByteArray ReadSettings();

// A file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// Writes the file with exactly these bytes, making its folder first; false
// when that could not be done.
bool WriteFile(const QString& path, const QByteArray& bytes);

} // namespace TestSupport

// A status item that only remembers what it was told.
class FakeStatusItem : public StatusItem {
public:
    bool available = true;
    bool created = false;
    int eventMask = 0;
    bool highlight = false;
    QMenu* menu = nullptr;
    QString title;
    QStringList titles; // every title set, in order
    QIcon image;

    bool CreateMenu() override { return created = available; }
    void SendActionOn(int mask) override { eventMask = mask; }
    void SetTitle(const QString& t) override {
        title = t;
        titles.append(t);
    }
    QString Title() const override { return title; }
    void SetImage(const QIcon& i) override { image = i; }
    void SetHighlightMode(bool on) override { highlight = on; }
    void SetMenu(QMenu* m) override { menu = m; }
    bool gnomeShell = false;
    bool DesktopIsGnomeShell() const override { return gnomeShell; }
};

class App;

// A clock that moves only when the test moves it. The cycle's timer reads
// it and asks it to wake; Pass lets time go by and wakes the timer on the
// way, as the event loop would.
class FakeClock : public CycleClock {
public:
    qint64 NowNs() const override { return m_now; }
    void WakeIn(int ms) override { m_wakeAt = m_now + qint64(ms) * 1'000'000; }
    void CancelWake() override { m_wakeAt = -1; }

    // Lets ms milliseconds pass, waking the timer whenever its wait ends.
    void Pass(qint64 ms) {
        const qint64 end = m_now + ms * 1'000'000;
        while (m_wakeAt >= 0 && m_wakeAt <= end) {
            m_now = std::max(m_now, m_wakeAt);
            m_wakeAt = -1;
            ++wakes;
            Wake();
        }
        m_now = std::max(m_now, end);
    }
    // Time that passes without the timer waking: a tick that takes long (a
    // message window is up), or the machine asleep.
    void Spend(qint64 ms) { m_now += ms * 1'000'000; }

    int wakes = 0;

private:
    qint64 m_now = 1'000'000'000;
    qint64 m_wakeAt = -1;
};

// A started program: a fake tray, the given settings lines (the start-up
// notice and the preferences at start are off unless the lines say
// otherwise), start-up run. Stopping it leaves a fresh, never loaded
// preferences window and no settings for what comes next.
class StartedProgram {
public:
    ~StartedProgram();
    // The cycle's timer runs on the clock when one is given.
    void Start(const QStringList& lines, CycleClock* clock = nullptr);
    void Stop();

    FakeStatusItem* item = nullptr;
    std::unique_ptr<App> app;
};

// Notification services that record each call as a line of text, in order,
// and answer questions from a queue (no when it is empty). Nothing is shown,
// so every window is "up" until the test closes it (CloseNotices).
class RecordingNotifications : public NotificationServices {
public:
    QStringList calls;
    std::deque<bool> answers;
    // With holdDelays, what waits for a delay runs only at RunDelayed();
    // otherwise at once.
    bool holdDelays = false;
    // In use for as long as the recorder lives.
    ServicesScope services{[this](Services& set) {
        set.notifications = this;
    }};

    static QString Bool(bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }

    void MsgUser(const QString& text, bool autoDismiss, const MessageLook&) override {
        calls << QStringLiteral("MsgUser(%1,%2)").arg(text, Bool(autoDismiss));
    }
    void NotifyUser(const QString& text, bool autoDismiss, Closed closed) override {
        calls << QStringLiteral("NotifyUser(%1,%2)").arg(text, Bool(autoDismiss));
        if (closed)
            m_closed.push_back(std::move(closed));
    }
    void NotifyBox(const QString& text) override {
        calls << QStringLiteral("NotifyBox(%1)").arg(text);
    }
    void AskUser(const QString& question, Answered answered) override {
        calls << QStringLiteral("AskUser(%1)").arg(question);
        bool answer = false;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answered)
            answered(answer);
    }
    void PlaySound(const QString& name, int volume) override {
        calls << QStringLiteral("PlaySound(%1,%2)").arg(name).arg(volume);
    }
    void Speak(const QString& text) override { calls << QStringLiteral("Speak(%1)").arg(text); }
    void BringToFront() override { calls << QStringLiteral("BringToFront"); }
    void Delay(double seconds, std::function<void()> then) override {
        calls << QStringLiteral("Delay(%1)").arg(seconds);
        if (holdDelays)
            m_delayed.push_back(std::move(then));
        else if (then)
            then();
    }

    // Runs what waited for a delay, in order.
    void RunDelayed() {
        std::deque<std::function<void()>> due;
        due.swap(m_delayed);
        for (auto& then : due)
            if (then)
                then();
    }
    // The user closes every notice still up.
    void CloseNotices() {
        std::deque<Closed> closing;
        closing.swap(m_closed);
        for (auto& closed : closing)
            closed();
    }

private:
    std::deque<std::function<void()>> m_delayed;
    std::deque<Closed> m_closed;
};
