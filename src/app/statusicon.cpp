#include "app/statusicon.h"

#include "app/title.h"
#include "base/resources.h"
#include "settings/period.h"
#include "tray/statusitem.h"
#include "widgets/timeicon.h"

#include <algorithm>
#include <iterator>

namespace StatusIcon {

namespace {

QImage PictureFor(const CycleState& state) {
    if (!state.running)
        return Pictures::NSIconS();
    return RowOf(PeriodOfMode(state.mode).value_or(Period::Break)).picture();
}

// The sizes the icon is drawn at, smallest first: the status item's, and
// for a plain icon, made once and kept, also those that panels draw from a
// file at (one of them only on a 2x screen).
const QList<int>& SizesFor(bool plain) {
    static const QList<int> timed(std::begin(kStatusIconSizes), std::end(kStatusIconSizes));
    static const QList<int> all = [] {
        QList<int> sizes = timed;
        for (const PanelIconFile& file : kPanelIconFiles) {
            if (!sizes.contains(file.drawn))
                sizes.append(file.drawn);
        }
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }();
    return plain ? all : timed;
}

} // namespace

QIcon For(const CycleState& state, bool withTime) {
    const QString number = withTime ? Title::IconTime(state) : QString();
    return TimeIcon::Icon(PictureFor(state), number, SizesFor(number.isEmpty()));
}

} // namespace StatusIcon
