#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// One running copy per user. The copy that runs owns a name on the session
// bus (the desktop's way to find a running application) and holds a lock on
// a file beside the settings file, which guards the settings even where there
// is no session bus. A second start asks the running copy to bring its
// preferences forward and ends without touching the settings.
//
// The lock is an flock(2) lock: the system drops it when its holder ends in
// any way, so a copy that was killed leaves no lock that stops the next one.
//
// The running copy also watches its session bus: when the bus goes away the
// session is over, and the program quits in order.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    static constexpr const char* kServiceName = "example.orvanti.Dozel";
    static constexpr const char* kObjectPath = "/example/orvanti/Dozel";

    enum class Outcome {
        // This is the one running copy.
        First,
        // Another copy runs; it was asked to show its preferences.
        Forwarded,
        // Another copy holds the lock but cannot be reached (it runs on
        // another session bus, or on none).
        RunningElsewhere,
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the bus name and the lock, or forwards to the copy that holds
    // them. message says what happened when this copy is not the first.
    Outcome Claim(QString* message);

    // The lock file: "<executable name>.lock" in the settings folder.
    static QString LockFile();

public slots:
    // org.freedesktop.Application: another start asks this copy to come
    // forward.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

signals:
    // Another start wants the preferences window forward.
    void ActivationRequested();
    // The session bus went away: the session is over.
    void SessionEnded();

private slots:
    void OnBusDisconnected();

private:
    bool Forward(QString* message);
    bool Lock(QString* message);

    int m_lockFd = -1;
    bool m_ownsName = false;
};
