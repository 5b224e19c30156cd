#pragma once

#include "settings/prefkeys.h"

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// How a control of the preferences window shows and stores its key's value.
// The window's rows say which control holds which key; the controls they
// built are bound here.
namespace PreferencesBinding {

// A control and the key it holds.
struct Bound {
    PrefKeys::Key key;
    QWidget* control;
};
using Bindings = QList<Bound>;

// Gives every bound slider its key's range.
void SetRanges(const Bindings& bindings);
// Fills every bound control from the settings file. A slider shows a
// stored number outside its key's range as the key's fallback.
void Load(const Bindings& bindings);
// The keys and the texts their controls store under them, in the order a
// save stores them.
QList<std::pair<PrefKeys::Key, QString>> Values(const Bindings& bindings);

} // namespace PreferencesBinding
