#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QObject;

// Which control of the preferences window holds which setting, and how a
// control shows and stores its key's value.
namespace PreferencesBinding {

// Finds a control of the window by its object name.
using Find = std::function<QObject*(const QString& name)>;

// Gives every slider bound to a key that key's range, minimum first.
void SetRanges(const Find& find);
// Fills every bound control from the settings file.
void Load(const Find& find);
// The key names and the texts the controls store under them, in the order
// a save stores them.
QList<std::pair<QString, QString>> Values(const Find& find);

} // namespace PreferencesBinding
