/*
 * Runs a throwaway PulseAudio server inside a temporary folder and measures the audio recorded
 * from the monitor of its null sink. Start prepares a runtime folder and empty settings, launches
 * the server with a native socket and a mono float null sink, then waits until pactl lists that
 * sink. StartRecording starts a pacat stream of silence into the sink and a parec recorder that
 * writes the monitor to a raw file, then marks how long that file already is. FinishRecording
 * waits for the requested bytes past that mark and reads them into a Recording. Every level query
 * of Recording is built on WindowRms.
 */
#include "pulse.h"

#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// The recording grows as it is heard; looking at its size costs little.
constexpr int kFilePollMs = 10;

// True only when the file opens and every byte is written, so an empty array gives an empty file
// and true.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// ---- Recording ------------------------------------------------------------

Recording Recording::FromRawFloat(const QString& path, int rate) {
    Recording recording;
    recording.rate = rate;
    // A file that cannot be opened gives an empty recording that still carries the rate.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return recording;
    const QByteArray bytes = file.readAll();
    // A trailing partial float is dropped: 10 bytes give 2 samples, and the last 2 bytes are
    // ignored.
    recording.samples.resize(size_t(bytes.size()) / sizeof(float));
    std::memcpy(recording.samples.data(), bytes.constData(),
                recording.samples.size() * sizeof(float));
    return recording;
}

double Recording::Peak() const {
    double peak = 0;
    for (float s : samples)
        peak = std::max(peak, double(std::abs(s)));
    return peak;
}

double Recording::Rms(double from, double to) const {
    // The start is clamped into the recording and the end to its length: at rate 100 with 2 s of
    // samples, from 1.5 to 5 reads samples 150 to 200. With rate 0 both ends are 0, and a reversed
    // or empty range returns 0.
    const size_t first = size_t(std::clamp(from, 0.0, Seconds()) * rate);
    const size_t last = std::min(samples.size(), size_t(std::max(to, 0.0) * rate));
    if (last <= first)
        return 0;
    double sum = 0;
    for (size_t i = first; i < last; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(last - first));
}

double Recording::Energy() const {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    // With rate 0 the result is 0 rather than a division by zero.
    return rate > 0 ? sum / rate : 0.0;
}

std::vector<double> Recording::WindowRms(double windowSeconds) const {
    std::vector<double> levels;
    // A window is at least one sample, and a trailing partial window is not measured: at 44100 Hz,
    // 0.01 s gives 441 samples, so 1000 samples make two windows and the last 118 samples count in
    // no level.
    const size_t window = std::max<size_t>(1, size_t(windowSeconds * rate));
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i)
            sum += double(samples[i]) * samples[i];
        levels.push_back(std::sqrt(sum / double(window)));
    }
    return levels;
}

double Recording::Onset(double level, double windowSeconds, double from) const {
    const std::vector<double> levels = WindowRms(windowSeconds);
    // The first window looked at is from divided by the window length, rounded down, so the result
    // is the start of a whole window, possibly a little before from.
    for (size_t i = size_t(std::max(from, 0.0) / windowSeconds); i < levels.size(); ++i)
        if (levels[i] >= level)
            return double(i) * windowSeconds;
    return -1;
}

double Recording::QuietFrom(double level, double from, double quietSeconds,
                            double windowSeconds) const {
    const std::vector<double> levels = WindowRms(windowSeconds);
    // Rounds up, so 0.015 s of quiet in 0.01 s windows needs 2 windows in a row; any window at or
    // above level resets the run to zero.
    const size_t needed = size_t(std::ceil(quietSeconds / windowSeconds));
    size_t quiet = 0;
    for (size_t i = size_t(std::max(from, 0.0) / windowSeconds); i < levels.size(); ++i) {
        quiet = levels[i] < level ? quiet + 1 : 0;
        if (quiet >= needed)
            return double(i + 1 - needed) * windowSeconds;
    }
    return -1;
}

double Recording::Offset(double level, double windowSeconds) const {
    const std::vector<double> levels = WindowRms(windowSeconds);
    // Scans backwards from the last window; with 0.01 s windows, a last loud window 9 gives its
    // end, 0.1 s.
    for (size_t i = levels.size(); i-- > 0;)
        if (levels[i] >= level)
            return double(i + 1) * windowSeconds;
    return -1;
}

double Recording::SoundingSeconds(double level, double windowSeconds) const {
    const std::vector<double> levels = WindowRms(windowSeconds);
    // Counts loud windows wherever they lie rather than one run, so the quiet gaps between them
    // add nothing.
    return double(std::count_if(levels.begin(), levels.end(),
                                [level](double l) { return l >= level; })) *
           windowSeconds;
}

// ---- PrivatePulse ---------------------------------------------------------

PrivatePulse::PrivatePulse() = default;

PrivatePulse::~PrivatePulse() {
    // Ends whatever is still running, so a destroyed server leaves no process behind.
    Stop();
}

bool PrivatePulse::Available(QString* why) {
    QStringList missing;
    // Each of the four tools is looked up on PATH, and every missing one is named in why together.
    for (const char* tool : {"pulseaudio", "pacat", "parec", "pactl"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    if (missing.isEmpty())
        return true;
    if (why)
        *why = QStringLiteral("not installed: %1 (packages pulseaudio, pulseaudio-utils)")
                   .arg(missing.join(QStringLiteral(", ")));
    return false;
}

QMap<QString, QString> PrivatePulse::ClientVariables() const {
    // PULSE_SINK points clients' default playback at the null sink, which is what the recorder
    // listens to. Before Start, the socket and runtime folder are still empty.
    return {
        {QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket},
        {QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir},
        {QStringLiteral("PULSE_CLIENTCONFIG"), m_root.filePath(QStringLiteral("client.conf"))},
        {QStringLiteral("PULSE_SINK"), SinkName()},
    };
}

QProcessEnvironment PrivatePulse::ClientEnvironment() const {
    // Starts from the caller's whole environment, so only these four variables differ from it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QMap<QString, QString> vars = ClientVariables();
    for (auto it = vars.begin(); it != vars.end(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

bool PrivatePulse::Launch(QProcess* process, const QString& program,
                          const QStringList& args) const {
    // Waits at most five seconds for the program to start, not for it to finish.
    process->setProcessEnvironment(ClientEnvironment());
    process->start(program, args);
    return process->waitForStarted(5000);
}

bool PrivatePulse::Start(QString* error) {
    // Every failure appends the server's log to the message and stops whatever was started, so a
    // failed Start leaves no process behind.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why + QStringLiteral("\n") + ServerLog();
        Stop();
        return false;
    };
    if (!m_root.isValid())
        return fail(QStringLiteral("no temporary folder"));
    m_runtimeDir = m_root.filePath(QStringLiteral("run"));
    const QString home = m_root.filePath(QStringLiteral("home"));
    QDir().mkpath(m_runtimeDir);
    QDir().mkpath(home);
    // The runtime folder holding the socket is limited to its owner.
    QFile::setPermissions(m_runtimeDir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_socket = m_runtimeDir + QStringLiteral("/native");
    // Empty server settings instead of the system's, and clients that never
    // start a server of their own.
    if (!WriteFile(m_root.filePath(QStringLiteral("daemon.conf")), QByteArray()) ||
        !WriteFile(m_root.filePath(QStringLiteral("client.conf")), "autospawn = no\n"))
        return fail(QStringLiteral("cannot write the server's settings"));

    // The server gets its own home, runtime and config folders and the empty settings written
    // above. PULSE_SERVER and the session bus address are taken out of what it inherits.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("PULSE_CONFIG"), m_root.filePath(QStringLiteral("daemon.conf")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"),
               m_root.filePath(QStringLiteral("client.conf")));
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    m_server = std::make_unique<QProcess>();
    m_server->setProcessEnvironment(env);
    // Standard output opens server.log anew and standard error appends to it, and ServerLog reads
    // that same file.
    m_server->setStandardOutputFile(m_root.filePath(QStringLiteral("server.log")));
    m_server->setStandardErrorFile(m_root.filePath(QStringLiteral("server.log")),
                                   QIODevice::Append);
    // -n skips the default start-up script, so only the two -L modules load. One is the native
    // protocol on the private socket, accepting anonymous clients. The other is a null sink at
    // Rate, mono, float32le, the same format the recorder asks for. An exit-idle-time of -1 keeps
    // the server from quitting when no client is connected.
    m_server->start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--system=no"), QStringLiteral("--realtime=no"),
         QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket),
         QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=1 format=float32le")
             .arg(SinkName())
             .arg(Rate)});
    if (!m_server->waitForStarted(5000))
        return fail(QStringLiteral("pulseaudio did not start"));

    // Ready once a client sees the null sink.
    const bool ready = WaitUntil(
        [this] {
            // Nothing is asked until the server runs and its socket exists. Each try runs pactl
            // list short sinks through the client environment and succeeds once pactl exits with 0
            // and names the sink; the tries stop after 15 s.
            if (m_server->state() != QProcess::Running || !QFileInfo::exists(m_socket))
                return false;
            QProcess pactl;
            if (!Launch(&pactl, QStringLiteral("pactl"),
                        {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}))
                return false;
            // pactl's output is read only after it ends or after five seconds.
            pactl.waitForFinished(5000);
            return pactl.exitCode() == 0 &&
                   pactl.readAllStandardOutput().contains(SinkName().toUtf8());
        },
        15000);
    if (!ready)
        return fail(QStringLiteral("pulseaudio did not answer with its null sink"));
    return true;
}

// Asks the process to terminate, then kills it after five seconds. The QProcess is destroyed
// either way and the pointer left null, so a second call returns at once.
void PrivatePulse::StopProcess(std::unique_ptr<QProcess>& process) {
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

qint64 PrivatePulse::ServerPid() const {
    return m_server ? m_server->processId() : 0;
}

void PrivatePulse::Stop() {
    // The clients go first, then the server they are connected to.
    StopProcess(m_recorder);
    StopProcess(m_silence);
    StopProcess(m_server);
}

QString PrivatePulse::ServerLog() const {
    // Empty when the log cannot be opened, as before Start.
    QFile log(m_root.filePath(QStringLiteral("server.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(log.readAll());
}

bool PrivatePulse::StartRecording(QString* error, bool fresh) {
    // The recorder and its silence stream are reused while the recorder runs; fresh forces new
    // ones. The mark below is the file size rounded down to whole floats, so 1002 bytes give 1000
    // and reads stay aligned to samples.
    if (fresh || !m_recorder || m_recorder->state() != QProcess::Running) {
        if (!StartRecorder(error))
            return false;
    }
    // From here on: whatever the recorder writes after this point.
    m_recordStart = QFileInfo(m_recordFile).size() / qint64(sizeof(float)) * qint64(sizeof(float));
    return true;
}

bool PrivatePulse::StartRecorder(QString* error) {
    // Both old processes go and the old file is removed, so the recording file grows from zero.
    StopProcess(m_recorder);
    StopProcess(m_silence);
    m_recordFile = m_root.filePath(QStringLiteral("recording.raw"));
    QFile::remove(m_recordFile);
    // The silence and the recorder share one format, which is also the sink's: mono float32 at
    // Rate.
    const QStringList format = {QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                                QStringLiteral("--rate=%1").arg(Rate),
                                QStringLiteral("--channels=1"),
                                QStringLiteral("--latency-msec=20")};

    m_silence = std::make_unique<QProcess>();
    // Zero bytes read as float32le are 0.0 samples, so this plays endless silence.
    m_silence->setStandardInputFile(QStringLiteral("/dev/zero"));
    m_silence->setStandardOutputFile(QProcess::nullDevice());
    if (!Launch(m_silence.get(), QStringLiteral("pacat"),
                QStringList{QStringLiteral("--playback"), QStringLiteral("-d"), SinkName()} +
                    format)) {
        if (error)
            *error = QStringLiteral("pacat did not start");
        return false;
    }
    m_recorder = std::make_unique<QProcess>();
    m_recorder->setStandardOutputFile(m_recordFile);
    // parec reads the sink's monitor source, which is named after the sink with .monitor appended.
    if (!Launch(m_recorder.get(), QStringLiteral("parec"),
                QStringList{QStringLiteral("-d"), SinkName() + QStringLiteral(".monitor")} +
                    format)) {
        if (error)
            *error = QStringLiteral("parec did not start");
        return false;
    }
    // Checks the size every kFilePollMs for up to 10 s. If nothing arrives, both processes are
    // left running and the error carries the server log.
    const bool flowing =
        WaitUntil([this] { return QFileInfo(m_recordFile).size() > 0; }, 10000, kFilePollMs);
    if (!flowing && error)
        *error = QStringLiteral("no audio arrived from the monitor\n") + ServerLog();
    return flowing;
}

Recording PrivatePulse::FinishRecording(double seconds) {
    // Whole samples in bytes: 0.5 s gives 22050 samples, which is 88200 bytes.
    const qint64 wanted = qint64(seconds * Rate) * qint64(sizeof(float));
    // The wait allows the recording's own length plus 15 s.
    const bool complete =
        WaitUntil([&] { return QFileInfo(m_recordFile).size() >= m_recordStart + wanted; },
                  int(seconds * 1000) + 15000, kFilePollMs);
    Recording recording;
    recording.rate = Rate;
    QFile file(m_recordFile);
    // A timeout, an unreadable file or a failed seek gives an empty recording with the rate set.
    if (!complete || !file.open(QIODevice::ReadOnly) || !file.seek(m_recordStart))
        return recording;
    // Reads exactly wanted bytes from the mark, leaving out any later audio already in the file.
    const QByteArray bytes = file.read(wanted);
    recording.samples.resize(size_t(bytes.size()) / sizeof(float));
    std::memcpy(recording.samples.data(), bytes.constData(),
                recording.samples.size() * sizeof(float));
    return recording;
}
