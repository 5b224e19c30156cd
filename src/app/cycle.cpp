#include "app/cycle.h"

#include "app/title.h"
#include "base/colourtext.h"
#include "base/translation.h"
#include "settings/sounds.h"

#include <QPointer>

using PrefKeys::Key;

namespace {

constexpr const char* kPostponePausedText =
    QT_TRANSLATE_NOOP("OrvantiDozel", "Postpone can only be used in work or break mode.");

// How a message of the period looks: coloured when its flag is set.
MessageLook LookFrom(const PeriodRow& period, const std::function<QString(Key)>& read) {
    MessageLook look;
    look.coloured = PrefKeys::IsSet(read(period.keys.hasColour));
    if (look.coloured)
        look.colour = ColourText::Read(read(period.keys.colour));
    return look;
}

QString ReadStoredSetting(Key key) {
    return PrefKeys::Text(key);
}

} // namespace

Cycle::Cycle(Wiring wiring, QObject* parent)
    : QObject(parent), m_wiring(std::move(wiring)), m_timer(m_wiring.clock) {
    if (!m_wiring.readSetting)
        m_wiring.readSetting = ReadStoredSetting;
    // The timer ticks once a second (CycleTimer::PeriodNs); it stays off
    // until the cycle starts.
    m_timer.SwitchOff();
    m_timer.SetQuietTicks([this] { return QuietTicks(); });
    connect(&m_timer, &CycleTimer::Action, this, &Cycle::Tick);
}

int Cycle::Mode() {
    m_timer.CatchUp();
    return m_mode;
}

int Cycle::Counter() {
    m_timer.CatchUp();
    return m_counter;
}

int Cycle::Target() {
    m_timer.CatchUp();
    return m_target;
}

CycleState Cycle::State() {
    m_timer.CatchUp();
    return Current();
}

void Cycle::SetState(int mode, int counter, int target) {
    m_timer.CatchUp();
    m_mode = mode;
    m_counter = counter;
    m_target = target;
    m_timer.Reschedule();
}

NotificationServices& Cycle::Notifications() const {
    return m_wiring.notifications ? *m_wiring.notifications : ::Notifications();
}

QString Cycle::Text(Key key) const {
    return m_wiring.readSetting(key);
}

bool Cycle::Flag(Key key) const {
    return PrefKeys::IsSet(Text(key));
}

int Cycle::Number(Key key) const {
    return PrefKeys::NumberFrom(key, Text(key));
}

const PeriodRow& Cycle::RowOfMode(int mode, Period otherwise) {
    return RowOf(PeriodOfMode(mode).value_or(otherwise));
}

MessageLook Cycle::LookOf(int mode) const {
    return LookFrom(RowOfMode(mode, Period::Work), m_wiring.readSetting);
}

void Cycle::SetMode(bool toggle) {
    m_timer.SwitchOff();
    // Before the first period, a switch begins with work.
    if (toggle)
        m_mode = PeriodOfMode(m_mode) ? RowOf(RowOfMode(m_mode, Period::Work).next).mode
                                      : RowOf(Period::Work).mode;
    m_counter = 0;
    m_target = Number(RowOfMode(m_mode, Period::Break).keys.minutes);
    m_target *= 60;
    m_timer.SetRepeating();
    MakeMenuTitle();
    m_timer.Reschedule();
}

void Cycle::Tick() {
    MakeMenuTitle();
    ++m_counter;
    if (m_counter >= m_target) {
        m_counter = 0;
        SetMode(true);
        AnnouncePeriod();
    }
    m_timer.RestartCountdown();
}

void Cycle::AnnouncePeriod() {
    const PeriodRow& period = RowOfMode(m_mode, Period::Work);

    bool soundAsked = false;
    if (Flag(period.keys.playSound)) {
        // The preferences window stores a sound and its volume as soon as
        // the user picks them.
        Notifications().PlaySound(Sounds::Offered(Text(period.keys.sound)),
                                  Number(period.keys.volume));
        soundAsked = true;
    }

    if (!Flag(period.keys.message))
        return;
    QString text = Text(period.keys.custom);
    if (text.isEmpty())
        text = Tr(period.standardMessage);
    const bool speak = Flag(period.keys.speak);
    // The voice, then the message window. Neither is waited for: the period
    // counts on from the switch whatever the user does with the window.
    auto tell = [self = QPointer<Cycle>(this), text, speak, look = LookOf(m_mode)] {
        if (!self)
            return;
        if (speak)
            self->Notifications().Speak(text);
        self->Notifications().MsgUser(text, true, look);
    };
    // Let the sound be heard before the voice.
    if (speak && soundAsked)
        Notifications().Delay(1.5, std::move(tell));
    else
        tell();
}

void Cycle::Stop() {
    m_timer.SwitchOff();
    MakeMenuTitle();
}

void Cycle::Resume() {
    m_timer.SetRepeating();
    MakeMenuTitle();
    m_timer.Reschedule();
}

void Cycle::DoPostpone(int minutes) {
    if (m_timer.IsOff()) {
        Notifications().NotifyUser(QLatin1String(kPostponePausedText), false, {});
        return;
    }
    m_timer.CatchUp();
    if (minutes == -1)
        minutes = Number(Key::PostponeMins);
    m_target += minutes * 60;
    if (m_target > MaxTargetSeconds)
        m_target = MaxTargetSeconds;
    MakeMenuTitle();
    m_timer.Reschedule();
}

void Cycle::MakeMenuTitle() {
    const CycleState state = Current();
    m_shown = Title::Shown(state);
    emit TitleChanged(state);
}

int Cycle::QuietTicks() const {
    if (!m_shown)
        return 0;
    // Tick n from now shows the state of Counter + n and then counts; it is
    // quiet when that state looks as the one shown and it does not end the
    // period.
    CycleState next = Current();
    next.running = true;
    int quiet = 0;
    while (quiet < 3600 && m_counter + quiet + 1 < m_target && Title::Shown(next) == *m_shown) {
        ++quiet;
        --next.secondsLeft;
    }
    return quiet;
}

std::optional<Period> Cycle::CurrentPeriod() const {
    // Only a period's end changes the mode, and no tick that ends one is
    // left owed.
    return PeriodOfMode(m_mode);
}

void Cycle::RestartPeriod() {
    m_timer.SwitchOff();
    SetMode(false);
    MakeMenuTitle();
}
