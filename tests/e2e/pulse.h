#pragma once

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Mono audio as 32-bit float samples, and what the tests measure in it.
// Times are in seconds from the start.
struct Recording {
    int rate = 0;
    std::vector<float> samples;

    // Raw 32-bit little-endian floats, mono.
    static Recording FromRawFloat(const QString& path, int rate);

    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
    double Peak() const;
    // Root mean square between the two times.
    double Rms(double from, double to) const;
    // Sum of squares over the whole recording, divided by the rate.
    double Energy() const;
    // The RMS of each window in turn.
    std::vector<double> WindowRms(double windowSeconds) const;
    // The start of the first window from the time on whose RMS reaches
    // level; -1 when none does.
    double Onset(double level, double windowSeconds = 0.01, double from = 0) const;
    // The first time from the given one after which it stays below level for
    // quietSeconds; -1 when it never does.
    double QuietFrom(double level, double from, double quietSeconds,
                     double windowSeconds = 0.01) const;
    // The end of the last window whose RMS reaches level; -1 when none does.
    double Offset(double level, double windowSeconds = 0.01) const;
    // How long the windows whose RMS reaches level last together.
    double SoundingSeconds(double level, double windowSeconds = 0.02) const;
};

// A private PulseAudio server for one test program: its own runtime folder in
// a temporary directory, no system-wide start-up script, one null sink, and
// the native protocol on a socket of its own. Clients find it through the
// variables of ClientVariables(). It records what is played into the null
// sink from the sink's monitor. Everything it starts, it stops.
class PrivatePulse {
public:
    static constexpr int Rate = 44100;

    PrivatePulse();
    ~PrivatePulse();

    // Whether pulseaudio, pacat and parec are installed; why not, if not.
    static bool Available(QString* why);

    // Starts the server and waits until it answers. On failure, error says why.
    bool Start(QString* error);
    void Stop();

    QString SinkName() const { return QStringLiteral("orvanti_null"); }
    // The server's process id while it runs, else 0.
    qint64 ServerPid() const;
    // PULSE_SERVER, XDG_RUNTIME_DIR and a client configuration that never
    // starts a server of its own.
    QMap<QString, QString> ClientVariables() const;
    // The caller's environment with ClientVariables() added.
    QProcessEnvironment ClientEnvironment() const;

    // Starts a recording of the sink's monitor: what is played from now on.
    // The first time it starts the recorder, with a low-latency stream of
    // silence playing into the sink so the monitor delivers audio steadily,
    // and waits for its first audio; both then run until Stop().
    // With fresh, the recorder starts anew (after the server was stopped and
    // continued, its old stream may stay stalled).
    bool StartRecording(QString* error, bool fresh = false);
    // Waits until seconds of audio have been recorded since StartRecording
    // and returns exactly that much. An empty recording when it did not
    // arrive in time.
    Recording FinishRecording(double seconds);

    // What the server wrote to its error output so far (for failure messages).
    QString ServerLog() const;

private:
    bool Launch(QProcess* process, const QString& program, const QStringList& args) const;
    void StopProcess(std::unique_ptr<QProcess>& process);
    bool StartRecorder(QString* error);

    QTemporaryDir m_root;
    QString m_runtimeDir;
    QString m_socket;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_silence;
    std::unique_ptr<QProcess> m_recorder;
    QString m_recordFile;
    qint64 m_recordStart = 0; // bytes of the file before the current recording
};
