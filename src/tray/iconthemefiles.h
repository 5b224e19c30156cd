#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The status icon as the files of an icon theme, for the panels that read an
// item's icon from a file by name (IconThemePath and IconName) rather than
// from its pixmaps. Each picture gets a theme folder of its own in the
// user's runtime folder; the last few are kept, and all of them go with the
// object.
class IconThemeFiles {
public:
    IconThemeFiles() = default;
    ~IconThemeFiles() { Remove(); }
    IconThemeFiles(const IconThemeFiles&) = delete;
    IconThemeFiles& operator=(const IconThemeFiles&) = delete;

    // Makes the icon, whose pictures at the exported sizes are images, the
    // current one, writing its folder unless one of the kept folders holds
    // it. item: the status item's number in the program, part of the names.
    void Write(const QIcon& icon, const QList<QImage>& images, int item);
    // Removes every folder written.
    void Remove();
    // The current icon's theme folder and its name in it; empty before the
    // first icon and after Remove().
    QString Folder() const;
    QString Name() const;

private:
    struct Theme {
        QList<QImage> images;
        QString folder;
        QString name;
    };
    static constexpr qsizetype KeptThemes = 4;
    QList<Theme> m_themes;
    int m_serial = 0;
};
