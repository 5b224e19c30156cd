#pragma once

#include "audio/speechengine.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

class SpeechServiceLink;

// The desktop's speech service (speech-dispatcher), through its own client
// library. Every call to the service runs on a thread of the engine's own
// (opening may even start the service), so a service that is slow, hangs or
// dies never holds anything else up. The engine watches it instead: a call
// that does not return in time, a phrase that does not begin in time, or a
// service that stops answering while it speaks makes the engine fail, with
// the phrases not yet heard, so the built-in voice can say them. The thread
// of a service that hangs is left to itself; should the service come back,
// the thread cancels what the engine had given it and closes the link.
//
// Phrases go to the service as messages of its "message" priority, which it
// speaks in turn, one after another: no phrase cuts off another. A phrase in
// another language than English goes with that language set; when the
// service's voices (those of its output module) have none for it, the phrase
// is passed over unheard, as if it had been said. English phrases leave the
// service's own language alone.
class SpeechServiceEngine : public SpeechEngine {
    Q_OBJECT
    friend class SpeechServiceEvents;

public:
    explicit SpeechServiceEngine(QObject* parent);
    ~SpeechServiceEngine() override;

    bool Speaks(const QString&) const override { return true; }
    void Add(const QString& phrase, const QString& language) override;
    void Stop() override;

    // How long opening the service may take: when it is not running, the
    // client library starts it, which takes a few seconds.
    static constexpr int OpenTimeoutMs = 6000;
    // How long one call to the service may take.
    static constexpr int CallTimeoutMs = 1500;
    // How long listing the service's voices may take: an output module may
    // have thousands (about 13,000 for espeak-ng, some 4 s on an idle
    // machine and far more on a busy one), and a service that sends them is
    // not one that hangs.
    static constexpr int ListTimeoutMs = 30000;
    // How long a phrase may take to begin once the one before it ended.
    static constexpr int BeginTimeoutMs = 4000;
    // While it speaks, the service is asked this often whether it answers.
    static constexpr int ProbeMs = 700;

private:
    struct Phrase {
        QString text;
        QString language;
        qint64 id = -1; // the service's message id, once said
    };

    void OnOpened(bool ok);
    void OnSaid(quint64 serial, int id);
    void OnEvent(int id, int what);
    void OnProbed(bool ok);
    void DropPassedOver();
    void SendPending();
    void Check();
    void Fail();
    // How long a phrase may take from its start to its end.
    static qint64 SpeakingTimeoutMs(const QString& phrase);

    std::shared_ptr<SpeechServiceLink> m_link;
    std::deque<Phrase> m_phrases;
    bool m_open = false;
    bool m_failed = false;
    int m_callsOut = 0;       // calls handed to the thread and not answered
    qint64 m_callSinceMs = 0; // when the oldest of them was handed over
    qint64 m_waitSinceMs = 0; // when the front phrase began to wait for its start
    bool m_frontBegun = false;
    qint64 m_begunAtMs = 0;
    bool m_probing = false;
    qint64 m_lastProbeMs = -1'000'000;
    std::vector<std::pair<int, int>> m_early; // events that came before their id
    QTimer m_watch;
    QElapsedTimer m_clock;
};
