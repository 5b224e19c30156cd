#include "settings/prefstext.h"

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

namespace {

QString ValueOf(const QByteArray& lineText) {
    return QString::fromUtf8(lineText.sliced(lineText.indexOf('=') + 1));
}

} // namespace

std::optional<QString> Find(const QByteArray& file, const QString& key) {
    // Scans the lines in place: a read happens at every tick of the cycle.
    const QByteArray wanted = key.toUtf8();
    const QByteArrayView all(file);
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype newline = all.indexOf('\n', start);
        qsizetype end = newline < 0 ? all.size() : newline;
        while (end > start && all.at(end - 1) == '\r')
            --end;
        const QByteArrayView text = all.sliced(start, end - start);
        const qsizetype eq = text.indexOf('=');
        if (eq >= 0 && text.first(eq).compare(wanted, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(text.sliced(eq + 1));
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

QByteArray Store(const QByteArray& file, const QList<Pair>& pairs) {
    QList<Line> lines = Split(file);
    for (const auto& [key, value] : pairs) {
        const QByteArray wanted = key.toUtf8();
        const QByteArray clean = Clean(value);
        bool found = false;
        for (Line& line : lines) {
            if (!Matches(line.text, wanted))
                continue;
            found = true;
            if (ValueOf(line.text) != value)
                line.text = line.text.first(line.text.indexOf('=') + 1) + clean;
            break;
        }
        if (!found)
            lines.append(Line{wanted + '=' + clean, QByteArrayLiteral("\n")});
    }
    QByteArray out;
    out.reserve(file.size() + 64);
    for (const Line& line : lines) {
        out += line.text;
        out += line.ending;
        // Every line ends with a line break, the last one included.
        if (!line.ending.endsWith('\n'))
            out += '\n';
    }
    return out;
}

} // namespace PrefsText
