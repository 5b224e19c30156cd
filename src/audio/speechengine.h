#pragma once

#include <QObject>
#include <QString>

// Something that speaks phrases, in the order given, each to its end.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the engine may be given phrases in the language (a BCP 47
    // tag; empty is English). An engine that finds out only as it speaks
    // says yes, and passes over a phrase it has no voice for.
    virtual bool Speaks(const QString& language) const = 0;
    // Speaks the phrase, in the language, after those it holds.
    virtual void Add(const QString& phrase, const QString& language) = 0;
    // Drops every phrase at once, heard or not; no signal follows for them.
    virtual void Stop() = 0;

signals:
    // The oldest phrase was heard to its end (or had nothing to say).
    void PhraseDone();
    // The engine cannot speak: it holds no phrase any more, and those it
    // held were not heard.
    void Failed();
};
