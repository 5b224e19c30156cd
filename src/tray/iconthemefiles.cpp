#include "tray/iconthemefiles.h"

#include "tray/statusitem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Files left by a run that ended without its orderly quit (the process is
// gone) are removed.
void RemoveStaleIconFiles(const QString& folder) {
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("theme-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString pid = name.section(QLatin1Char('-'), 1, 1);
        if (!pid.isEmpty() && !QFileInfo::exists(QStringLiteral("/proc/") + pid))
            QDir(folder + QLatin1Char('/') + name).removeRecursively();
    }
}

// The icon drawn at `drawn` pixels, centred on a `canvas`-pixel square.
QImage CentredOnCanvas(const QIcon& icon, int drawn, int canvas) {
    QImage picture = icon.pixmap(QSize(drawn, drawn), 1.0).toImage();
    if (!picture.isNull() && picture.size() != QSize(drawn, drawn))
        picture = picture.scaled(drawn, drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull()) {
        QImage none(canvas, canvas, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    // Copied, not painted, so that the pixels are the drawing's own; the
    // margin outside it comes out transparent.
    const int left = (canvas - picture.width()) / 2;
    const int top = (canvas - picture.height()) / 2;
    return picture.convertToFormat(QImage::Format_ARGB32).copy(-left, -top, canvas, canvas);
}

bool SavePng(const QImage& image, const QString& file) {
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && image.save(&out, "PNG");
}

} // namespace

void IconThemeFiles::Write(const QIcon& icon, const QList<QImage>& images, int item) {
    // Hosts that read icons from files look them up by name in a theme
    // folder they scan once: each picture gets a folder of its own, written
    // before it is announced, with the icon at the sizes such panels draw
    // centred on the sizes such a theme offers (kPanelIconFiles). The last
    // few are kept, so that switching between the same pictures writes
    // nothing.
    if (images.isEmpty())
        return;
    for (qsizetype i = 0; i < m_themes.size(); ++i) {
        if (m_themes[i].images == images) {
            m_themes.move(i, m_themes.size() - 1);
            return;
        }
    }
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return;
    folder += QStringLiteral("/orvanti-dozel");
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (m_serial == 0)
        RemoveStaleIconFiles(folder);
    const QString id = QStringLiteral("%1-%2-%3").arg(::getpid()).arg(item).arg(++m_serial);
    const QString theme = QStringLiteral("%1/theme-%2").arg(folder, id);
    const QString name = QStringLiteral("orvanti-dozel-%1").arg(id);
    // Written under a passing name and renamed, so that a host never scans
    // half a theme; not synced to disk: it lives only as long as the program.
    const QString partial = theme + QStringLiteral(".part");
    bool written = true;
    for (const PanelIconFile& file : kPanelIconFiles) {
        written =
            written &&
            SavePng(CentredOnCanvas(icon, file.drawn, file.canvas),
                    partial +
                        QStringLiteral("/hicolor/%1x%1/apps/%2.png").arg(file.canvas).arg(name));
    }
    if (!written || !QDir().rename(partial, theme)) {
        QDir(partial).removeRecursively();
        return;
    }
    m_themes.append({images, theme, name});
    while (m_themes.size() > KeptThemes) {
        QDir(m_themes.first().folder).removeRecursively();
        m_themes.removeFirst();
    }
}

void IconThemeFiles::Remove() {
    for (const Theme& theme : std::as_const(m_themes))
        QDir(theme.folder).removeRecursively();
    m_themes.clear();
}

QString IconThemeFiles::Folder() const {
    return m_themes.isEmpty() ? QString() : m_themes.last().folder;
}

QString IconThemeFiles::Name() const {
    return m_themes.isEmpty() ? QString() : m_themes.last().name;
}
