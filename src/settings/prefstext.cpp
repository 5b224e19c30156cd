#include "settings/prefstext.h"

#include <algorithm>

namespace PrefsText {

QList<Line> Split(const QByteArray& file) {
    QList<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype newline = file.indexOf('\n', start);
        const qsizetype next = newline < 0 ? file.size() : newline + 1;
        qsizetype end = newline < 0 ? file.size() : newline;
        while (end > start && file.at(end - 1) == '\r')
            --end;
        lines.append(Line{file.sliced(start, end - start), file.sliced(end, next - end)});
        start = next;
    }
    return lines;
}

bool Matches(const QByteArray& lineText, const QByteArray& key) {
    const qsizetype eq = lineText.indexOf('=');
    if (eq < 0)
        return false;
    return QByteArrayView(lineText).first(eq).compare(key, Qt::CaseInsensitive) == 0;
}

std::optional<QString> Find(QByteArrayView file, const QString& key) {
    // Scans the lines in place: a read happens at every tick of the cycle,
    // and a file may have grown to millions of lines. A line belongs to the
    // key when the key's length of text matches it and an "=" follows (a
    // key holds no "="), so most lines cost one look at one byte.
    const QByteArray wanted = key.toUtf8();
    const qsizetype length = wanted.size();
    if (wanted.contains('='))
        return std::nullopt;
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype newline = file.indexOf('\n', start);
        const qsizetype lineEnd = newline < 0 ? file.size() : newline;
        if (lineEnd - start > length && file.at(start + length) == '=' &&
            file.sliced(start, length).compare(wanted, Qt::CaseInsensitive) == 0) {
            qsizetype end = lineEnd;
            while (end > start + length + 1 && file.at(end - 1) == '\r')
                --end;
            return QString::fromUtf8(file.sliced(start + length + 1, end - start - length - 1));
        }
        if (newline < 0)
            break;
        start = newline + 1;
    }
    return std::nullopt;
}

QByteArray Clean(const QString& value) {
    QByteArray clean = value.toUtf8();
    clean.replace('\r', ' ').replace('\n', ' ');
    return clean;
}

namespace {

// A key to store, its last value, and where the value of the key's first
// line stands in the file (-1: the file has no line of the key).
struct Wanted {
    QByteArray key;
    QString value;
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
};

// Each key once, spelt as it was first given, with its last value.
QList<Wanted> LastValues(const QList<Pair>& pairs) {
    QList<Wanted> wanted;
    for (const auto& [key, value] : pairs) {
        const QByteArray name = key.toUtf8();
        const auto known = std::find_if(wanted.begin(), wanted.end(), [&](const Wanted& w) {
            return QByteArrayView(w.key).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (known != wanted.end())
            known->value = value;
        else
            wanted.append({name, value});
    }
    return wanted;
}

// Finds the first line of each key, in one pass that ends when all are
// found.
void FindLines(QByteArrayView all, QList<Wanted>& wanted) {
    qsizetype left = wanted.size();
    qsizetype start = 0;
    while (left > 0 && start < all.size()) {
        const qsizetype newline = all.indexOf('\n', start);
        qsizetype end = newline < 0 ? all.size() : newline;
        while (end > start && all.at(end - 1) == '\r')
            --end;
        const QByteArrayView text = all.sliced(start, end - start);
        const qsizetype eq = text.indexOf('=');
        for (Wanted& w : wanted) {
            if (eq >= 0 && w.valueStart < 0 && w.key.size() == eq &&
                text.first(eq).compare(w.key, Qt::CaseInsensitive) == 0) {
                w.valueStart = start + eq + 1;
                w.valueEnd = end;
                --left;
                break;
            }
        }
        if (newline < 0)
            break;
        start = newline + 1;
    }
}

// The file copied with the changed values put in, and the keys it had no
// line of added at its end.
QByteArray Rewrite(QByteArrayView all, const QList<Wanted>& wanted) {
    // The changed values in the order they stand in the file.
    QList<const Wanted*> changes;
    for (const Wanted& w : wanted) {
        if (w.valueStart >= 0 &&
            QString::fromUtf8(all.sliced(w.valueStart, w.valueEnd - w.valueStart)) != w.value)
            changes.append(&w);
    }
    std::sort(changes.begin(), changes.end(),
              [](const Wanted* a, const Wanted* b) { return a->valueStart < b->valueStart; });

    QByteArray out;
    out.reserve(all.size() + 64);
    qsizetype copied = 0;
    for (const Wanted* w : std::as_const(changes)) {
        out.append(all.sliced(copied, w->valueStart - copied));
        out.append(Clean(w->value));
        copied = w->valueEnd;
    }
    out.append(all.sliced(copied));
    // Every line ends with a line break, the last one included.
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += '\n';
    for (const Wanted& w : wanted) {
        if (w.valueStart < 0)
            out += w.key + '=' + Clean(w.value) + '\n';
    }
    return out;
}

} // namespace

QByteArray Store(const QByteArray& file, const QList<Pair>& pairs) {
    // Storing the pairs in turn leaves each key with its last value, on the
    // first line of the key, or on a new line at the end (spelt as the key
    // was first given) when the file has none. So the file is read once,
    // whatever its size, and copied with those values put in: a file of
    // millions of lines takes as long as copying it.
    QList<Wanted> wanted = LastValues(pairs);
    FindLines(file, wanted);
    return Rewrite(file, wanted);
}

} // namespace PrefsText
