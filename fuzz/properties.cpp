/*
 * Checks, for any byte input, the properties that the settings text reader and writer and the
 * colour text reader must keep, answering with an empty string when all hold, else with what
 * broke. CheckSettingsFile loads every known key, stores what it loaded, reads again, then stores
 * one value taken from the input into one key, comparing files line by line through Split, Owned
 * and CompareLines. CheckColourText decodes the bytes two ways and checks each decoding against a
 * hex rule written out here, the written form and, when an application exists, a colour well. Show
 * renders bytes for messages.
 */
#include "properties.h"

#include "base/colourtext.h"
#include "settings/prefkeys.h"
#include "settings/prefstext.h"
#include "widgets/smartcolorwell.h"

#include <QApplication>
#include <QList>
#include <QRegularExpression>
#include <optional>
#include <sstream>

namespace FuzzProperties {

namespace {

using PrefsText::Line;
using PrefsText::Pair;

// Quotes the bytes, passing printable ASCII through and writing every other byte, the quote and
// the backslash as a lowercase \xHH escape: a line feed becomes \x0a.
std::string Show(const QByteArray& bytes) {
    std::ostringstream out;
    out << '"';
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\')
            out << c;
        else
            out << "\\x"
                << "0123456789abcdef"[u >> 4] << "0123456789abcdef"[u & 15];
    }
    out << '"';
    return out.str();
}

// Which lines of the file a store of these keys owns: the first line of each.
QList<bool> Owned(const QList<Line>& lines, const QStringList& keys) {
    // Only the first matching line of each key is marked; a key with no matching line marks
    // nothing, and later lines of the same key stay unowned, so they must survive a store
    // unchanged.
    QList<bool> owned(lines.size(), false);
    for (const QString& key : keys) {
        const QByteArray wanted = key.toUtf8();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (PrefsText::Matches(lines[i].text, wanted)) {
                owned[i] = true;
                break;
            }
        }
    }
    return owned;
}

// A line as it stands in a stored file: a last line without a line break
// gets one.
QByteArray Whole(const Line& line) {
    // Lines are compared with their endings evened out, so a last line without a break equals the
    // same line stored with one.
    QByteArray bytes = line.text + line.ending;
    if (!line.ending.endsWith('\n'))
        bytes += '\n';
    return bytes;
}

// Lines of before that are not owned must come back unchanged and in order
// as the first lines of after; owned ones keep their place.
std::string CompareLines(const QList<Line>& before, const QList<Line>& after,
                         const QList<bool>& owned) {
    if (after.size() < before.size())
        return "the stored file has fewer lines than the file read";
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Only the indices of before are compared here, so lines a store appends at the end are
        // checked only for their line break below.
        if (!owned[i] && Whole(before[i]) != Whole(after[i]))
            return "line " + std::to_string(i + 1) + " " + Show(Whole(before[i])) + " became " +
                   Show(Whole(after[i]));
    }
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (!after[i].ending.endsWith('\n'))
            return "stored line " + std::to_string(i + 1) + " has no line break";
    }
    return {};
}

} // namespace

std::string CheckSettingsFile(const QByteArray& file) {
    QStringList keys;
    for (const PrefKey& key : PrefKeys::All())
        keys << QLatin1String(key.name);

    // Load, save what was loaded, load again.
    QList<Pair> loaded;
    // A key absent from the file loads as an empty string, so the store is given every key.
    for (const QString& key : keys)
        loaded.append({key, PrefsText::Find(file, key).value_or(QString())});
    const QByteArray saved = PrefsText::Store(file, loaded);
    for (const auto& [key, value] : loaded) {
        const std::optional<QString> again = PrefsText::Find(saved, key);
        if (!again || *again != value)
            return key.toStdString() + " read " + Show(value.toUtf8()) + ", then " +
                   (again ? Show(again->toUtf8()) : std::string("nothing")) + " after a save";
    }
    // With every value unchanged, no line counts as owned, so the saved file must keep each line
    // of the input.
    const QList<Line> before = PrefsText::Split(file);
    const QList<Line> after = PrefsText::Split(saved);
    // Values that did not change leave their lines alone too.
    if (std::string broken = CompareLines(before, after, QList<bool>(before.size(), false));
        !broken.empty())
        return "load and save: " + broken;
    if (PrefsText::Store(saved, loaded) != saved)
        return "a second save of the same values changed the file";

    // A new value into one key, both taken from the input.
    if (file.isEmpty())
        return {};
    // The first byte chooses the key by remainder: byte 200 with 7 keys picks index 200 % 7 = 4.
    // The next bytes, at most 80 and decoded as UTF-8, form the value; a one-byte file gives an
    // empty value.
    const QString key = keys.at(static_cast<unsigned char>(file.at(0)) % keys.size());
    const QString value =
        QString::fromUtf8(file.sliced(1, std::min<qsizetype>(file.size() - 1, 80)));
    const QByteArray changed = PrefsText::Store(file, {{key, value}});
    const std::optional<QString> read = PrefsText::Find(changed, key);
    // When the file already held exactly this value it must read back as given; otherwise the
    // value is expected in the form Clean makes of it. A key missing from the file never compares
    // equal here.
    const QString expected =
        PrefsText::Find(file, key) == value ? value : QString::fromUtf8(PrefsText::Clean(value));
    if (!read || *read != expected)
        return "stored " + Show(value.toUtf8()) + " under " + key.toStdString() + ", read " +
               (read ? Show(read->toUtf8()) : std::string("nothing"));
    const QList<Line> afterChange = PrefsText::Split(changed);
    if (std::string broken = CompareLines(before, afterChange, Owned(before, {key}));
        !broken.empty())
        return "store of one key: " + broken;
    if (afterChange.size() > before.size() + 1)
        return "a store of one key added more than one line";
    return {};
}

std::string CheckColourText(const QByteArray& bytes) {
    // The same bytes are checked as UTF-8 and as Latin-1, two decodings that differ for bytes from
    // 0x80 up.
    for (const QString& text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        const QColor colour = ColourText::Read(text);
        if (!colour.isValid())
            return "no valid colour from " + Show(bytes);

        // The rule, written out once more.
        QString rest = text;
        // Only the first "#" is dropped, wherever it stands: "xy#12" becomes "xy12", whose leading
        // x is no hex digit, so the rule gives 0.
        if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0)
            rest.remove(hash, 1);
        int value = 0;
        for (qsizetype i = 0; i < rest.size() && i < 6; ++i) {
            const char16_t c = rest.at(i).unicode();
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            if (digit < 0)
                break;
            value = value * 16 + digit;
        }
        // Six digits at most keep value within 0xFFFFFF, so the expected colour is opaque: "#1aZ"
        // gives 0x1A and expects 0xFF00001A.
        if (colour.rgb() != (0xFF000000u | unsigned(value)))
            return Show(bytes) + " read as " + ColourText::Write(colour).toStdString();

        const QString hex = ColourText::Write(colour);
        static const QRegularExpression form(QStringLiteral("^#[0-9A-F]{6}$"));
        if (!form.match(hex).hasMatch())
            return "text form " + hex.toStdString();
        if (ColourText::Read(hex) != colour)
            return hex.toStdString() + " does not read back as itself";

        // A well is a widget, so it is checked only when an application exists, as the colour fuzz
        // target creates one.
        if (QApplication::instance()) {
            SmartColorWell well;
            well.setColorFromHexString(text);
            if (well.getColor() != colour || well.getColorAsHexString() != hex)
                return "a well given " + Show(bytes) + " shows " +
                       well.getColorAsHexString().toStdString();
        }
    }
    return {};
}

} // namespace FuzzProperties
