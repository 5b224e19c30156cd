#include "audio/speechservice.h"

#include "audio/phrases.h"

#include <QCoreApplication>

#include <libspeechd.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Whether the service is still at the other end of the connection. The
// client library reads a reply that never came on a connection the service
// closed (it crashes in strlen on it, libspeechd 0.11.4), so no call is made
// on a connection that this finds closed.
bool Alive(SPDConnection* connection) {
    if (!connection || connection->socket < 0)
        return false;
    pollfd fd{connection->socket, POLLRDHUP, 0};
    if (poll(&fd, 1, 0) < 0)
        return false;
    return (fd.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0;
}

} // namespace

// The link to the service: its connection and the thread that makes every
// call on it, one after another.
class SpeechServiceLink : public std::enable_shared_from_this<SpeechServiceLink> {
public:
    using Job = std::function<void(SPDConnection*&)>;

    void Start() {
        std::thread([self = shared_from_this()] { self->Run(); }).detach();
    }
    void Post(Job job) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }
    // Says the text in the language on the link's thread: the service's id
    // for it, PassedOver when the service has no voice for the language, or
    // -1 when the call failed.
    static constexpr int PassedOver = -3;
    int Say(SPDConnection* connection, const QByteArray& text, const QString& language) {
        if (!Alive(connection))
            return -1;
        if (Phrases::IsEnglish(language)) {
            // English leaves the service's language as the user set it,
            // unless another text changed it.
            if (m_language.has_value()) {
                if (spd_set_language(connection, "en") != 0)
                    return -1;
                m_language.reset();
            }
        } else {
            const std::optional<bool> known = LearnVoices(connection, language);
            if (!known.has_value() || !*known)
                return PassedOver;
            if (m_language != language) {
                if (spd_set_language(connection, language.toLatin1().constData()) != 0)
                    return -1;
                m_language = language;
            }
        }
        return spd_say(connection, SPD_MESSAGE, text.constData());
    }

    // Whether the service has a voice for the language, asked once a
    // language (nothing when the service would not say). Some output modules
    // list thousands of voices, which takes longer than a call may: the
    // language the program shows is asked as the link opens, with the
    // opening's allowance.
    std::optional<bool> LearnVoices(SPDConnection* connection, const QString& language) {
        const QString primary = Phrases::PrimaryLanguage(language);
        auto known = m_hasVoice.find(primary);
        if (known == m_hasVoice.end()) {
            m_listing = true;
            SPDVoice** voices = spd_list_synthesis_voices(connection);
            m_listing = false;
            if (!voices)
                return std::nullopt;
            bool found = false;
            for (SPDVoice** voice = voices; *voice && !found; ++voice)
                found = (*voice)->language && VoiceFits(primary, (*voice)->language);
            free_spd_voices(voices);
            known = m_hasVoice.emplace(primary, found).first;
        }
        return known->second;
    }

    // Whether the service is listing its voices for the link now.
    bool Listing() const { return m_listing; }

    // No more calls are made for the engine: what it gave the service is
    // cancelled and the connection closed, whenever the thread gets to it.
    void Abandon() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_abandoned = true;
        }
        m_wake.notify_one();
    }

private:
    void Run() {
        SPDConnection* connection = nullptr;
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> guard(m_lock);
                m_wake.wait(guard, [this] { return m_abandoned || !m_jobs.empty(); });
                if (m_abandoned)
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job(connection);
        }
        // A closed connection is left as it is (see Alive).
        if (Alive(connection)) {
            spd_cancel(connection);
            spd_close(connection);
        }
    }

    // Whether a voice of the given language speaks texts of the primary
    // language ("pt" texts by a "pt-BR" voice; Chinese by a Mandarin one).
    static bool VoiceFits(const QString& primary, const char* voiceLanguage) {
        const QString voice = Phrases::PrimaryLanguage(QString::fromLatin1(voiceLanguage));
        return voice == primary || (primary == u"zh" && voice == u"cmn");
    }

    // Used on the link's thread only.
    std::optional<QString> m_language;  // set on the connection; none: the service's own
    std::map<QString, bool> m_hasVoice; // by primary language

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_abandoned = false;
    std::atomic<bool> m_listing = false;
};

namespace {

// The engine that hears the service's events. The client library reports
// them on a thread of its own, with no way to say for whom: one engine at a
// time listens.
std::mutex g_listenerLock;
QPointer<SpeechServiceEngine> g_listener;

// Runs f on the engine's thread, if the engine still exists then.
template <typename F> void Deliver(const QPointer<SpeechServiceEngine>& engine, F f) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [engine, f] {
                if (engine)
                    f(engine.data());
            },
            Qt::QueuedConnection);
}

enum EventKind { EventBegin, EventEnd };

} // namespace

// The client library's callbacks, on its own thread.
class SpeechServiceEvents {
public:
    static void On(size_t id, size_t, SPDNotificationType type) {
        int what;
        switch (type) {
        case SPD_EVENT_BEGIN:
            what = EventBegin;
            break;
        case SPD_EVENT_END:
        case SPD_EVENT_CANCEL:
            what = EventEnd;
            break;
        default:
            return;
        }
        QPointer<SpeechServiceEngine> engine;
        {
            std::lock_guard<std::mutex> guard(g_listenerLock);
            engine = g_listener;
        }
        Deliver(engine, [id, what](SpeechServiceEngine* e) { e->OnEvent(int(id), what); });
    }
};

SpeechServiceEngine::SpeechServiceEngine(QObject* parent)
    : SpeechEngine(parent), m_link(std::make_shared<SpeechServiceLink>()) {
    m_clock.start();
    m_watch.setInterval(200);
    connect(&m_watch, &QTimer::timeout, this, &SpeechServiceEngine::Check);
    {
        std::lock_guard<std::mutex> guard(g_listenerLock);
        g_listener = this;
    }
    m_link->Start();
    const QPointer<SpeechServiceEngine> self(this);
    ++m_callsOut;
    m_callSinceMs = m_clock.elapsed();
    m_watch.start();
    m_link->Post([self, link = m_link.get()](SPDConnection*& connection) {
        // Starts the service when it is installed and not running yet.
        char* error = nullptr;
        connection = spd_open2("orvanti-dozel", "announcements", nullptr, SPD_MODE_THREADED,
                               nullptr, 1, &error);
        free(error);
        if (connection) {
            connection->callback_begin = &SpeechServiceEvents::On;
            connection->callback_end = &SpeechServiceEvents::On;
            connection->callback_cancel = &SpeechServiceEvents::On;
            for (SPDNotification kind : {SPD_BEGIN, SPD_END, SPD_CANCEL})
                spd_set_notification_on(connection, kind);
            const QString shown = qEnvironmentVariable("ORVANTI_DOZEL_SPEECH_LANGUAGE");
            if (!shown.isEmpty() && !Phrases::IsEnglish(shown))
                link->LearnVoices(connection, shown);
        }
        const bool ok = connection != nullptr;
        Deliver(self, [ok](SpeechServiceEngine* e) { e->OnOpened(ok); });
    });
}

SpeechServiceEngine::~SpeechServiceEngine() {
    m_link->Abandon();
    std::lock_guard<std::mutex> guard(g_listenerLock);
    if (g_listener == this)
        g_listener = nullptr;
}

void SpeechServiceEngine::Add(const QString& phrase, const QString& language) {
    if (m_failed)
        return;
    m_phrases.push_back({phrase, language, -1});
    if (m_phrases.size() == 1) {
        m_waitSinceMs = m_clock.elapsed();
        m_frontBegun = false;
    }
    m_watch.start();
    SendPending();
}

void SpeechServiceEngine::Stop() {
    if (!m_phrases.empty() && m_open && !m_failed)
        m_link->Post([](SPDConnection*& connection) {
            if (Alive(connection))
                spd_cancel(connection);
        });
    m_phrases.clear();
}

void SpeechServiceEngine::OnOpened(bool ok) {
    --m_callsOut;
    m_callSinceMs = m_clock.elapsed();
    if (m_failed)
        return;
    if (!ok) {
        Fail();
        return;
    }
    m_open = true;
    m_waitSinceMs = m_clock.elapsed();
    SendPending();
}

void SpeechServiceEngine::SendPending() {
    if (!m_open || m_failed)
        return;
    const QPointer<SpeechServiceEngine> self(this);
    for (Phrase& phrase : m_phrases) {
        if (phrase.id != -1)
            continue;
        phrase.id = -2; // handed over; the service's id comes back
        if (m_callsOut++ == 0)
            m_callSinceMs = m_clock.elapsed();
        const QByteArray text = phrase.text.toUtf8();
        const QString language = phrase.language;
        SpeechServiceLink* link = m_link.get(); // the job runs while the link does
        m_link->Post([self, link, text, language](SPDConnection*& connection) {
            const int id = link->Say(connection, text, language);
            Deliver(self, [id](SpeechServiceEngine* e) { e->OnSaid(0, id); });
        });
    }
}

void SpeechServiceEngine::OnSaid(quint64, int id) {
    --m_callsOut;
    m_callSinceMs = m_clock.elapsed();
    if (m_failed)
        return;
    if (id < 0 && id != SpeechServiceLink::PassedOver) {
        Fail();
        return;
    }
    // Calls are answered in the order made: this is the oldest phrase
    // still waiting for its id. (After Stop there may be none.) The front
    // phrase waits for its start from now on: its call may have waited
    // behind a listing of the voices.
    for (Phrase& phrase : m_phrases)
        if (phrase.id == -2) {
            phrase.id = id;
            if (&phrase == &m_phrases.front())
                m_waitSinceMs = m_clock.elapsed();
            break;
        }
    if (id == SpeechServiceLink::PassedOver) {
        DropPassedOver();
        return;
    }
    for (auto early = m_early.begin(); early != m_early.end();) {
        if (early->first == id) {
            const int what = early->second;
            early = m_early.erase(early);
            OnEvent(id, what);
        } else {
            ++early;
        }
    }
}

void SpeechServiceEngine::OnEvent(int id, int what) {
    if (m_failed)
        return;
    const bool known = std::any_of(m_phrases.begin(), m_phrases.end(),
                                   [id](const Phrase& p) { return p.id == id; });
    if (!known) {
        // Events may come before the id they belong to; keep a few.
        if (std::any_of(m_phrases.begin(), m_phrases.end(),
                        [](const Phrase& p) { return p.id == -2; })) {
            m_early.push_back({id, what});
            if (m_early.size() > 16)
                m_early.erase(m_early.begin());
        }
        return;
    }
    if (m_phrases.front().id != id)
        return;
    if (what == EventBegin) {
        m_frontBegun = true;
        m_begunAtMs = m_clock.elapsed();
        return;
    }
    m_phrases.pop_front();
    m_frontBegun = false;
    m_waitSinceMs = m_clock.elapsed();
    emit PhraseDone();
    DropPassedOver();
}

void SpeechServiceEngine::DropPassedOver() {
    // A phrase the service had no voice for counts as said once its turn
    // comes.
    while (!m_failed && !m_phrases.empty() &&
           m_phrases.front().id == SpeechServiceLink::PassedOver) {
        m_phrases.pop_front();
        m_frontBegun = false;
        m_waitSinceMs = m_clock.elapsed();
        emit PhraseDone();
    }
}

void SpeechServiceEngine::OnProbed(bool ok) {
    --m_callsOut;
    m_callSinceMs = m_clock.elapsed();
    m_probing = false;
    if (!ok && !m_failed)
        Fail();
}

void SpeechServiceEngine::Check() {
    if (m_failed)
        return;
    const qint64 now = m_clock.elapsed();
    const qint64 allowed = m_link->Listing() ? ListTimeoutMs
                           : m_open          ? CallTimeoutMs
                                             : OpenTimeoutMs;
    if (m_callsOut > 0 && now - m_callSinceMs > allowed) {
        Fail(); // the service does not answer
        return;
    }
    if (m_phrases.empty()) {
        if (m_callsOut == 0)
            m_watch.stop();
        return;
    }
    if (!m_open)
        return;
    // A phrase whose call is still out waits on the call's allowance.
    if (!m_frontBegun && m_phrases.front().id != -2 && now - m_waitSinceMs > BeginTimeoutMs) {
        Fail(); // the service took the phrase and does not speak it
        return;
    }
    if (m_frontBegun && now - m_begunAtMs > SpeakingTimeoutMs(m_phrases.front().text)) {
        Fail(); // it began and never ends: its voice or its audio is stuck
        return;
    }
    if (m_frontBegun && !m_probing && now - m_lastProbeMs >= ProbeMs) {
        // A service that stopped or died while it speaks tells nothing: ask.
        m_probing = true;
        m_lastProbeMs = now;
        if (m_callsOut++ == 0)
            m_callSinceMs = now;
        const QPointer<SpeechServiceEngine> self(this);
        m_link->Post([self](SPDConnection*& connection) {
            char* module = Alive(connection) ? spd_get_output_module(connection) : nullptr;
            const bool ok = module != nullptr;
            free(module);
            Deliver(self, [ok](SpeechServiceEngine* e) { e->OnProbed(ok); });
        });
    }
}

qint64 SpeechServiceEngine::SpeakingTimeoutMs(const QString& phrase) {
    // Far slower than any voice speaks (about 15 characters a second).
    return 4000 + 150 * qint64(phrase.size());
}

void SpeechServiceEngine::Fail() {
    if (m_failed)
        return;
    m_failed = true;
    m_watch.stop();
    m_phrases.clear();
    m_link->Abandon();
    emit Failed();
}
