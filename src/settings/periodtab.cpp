/*
 * Builds one preferences page, Work or Break, from kPageRows. Each row holds per-page pairs
 * indexed by Period (0 Work, 1 Break). The constructor makes the controls in the page's place
 * order, stores them by PageControl id in m_controls and connects each row's handler. Bindings
 * pairs settings keys with controls, and FocusOrder gives the Tab order. The check box handlers
 * show or enable their groups. The sound popup and the volume slider store into the settings as
 * soon as they change.
 */
#include "settings/periodtab.h"

#include "base/translation.h"
#include "notices/services.h"
#include "settings/rowtable.h"
#include "widgets/accessibility.h"
#include "widgets/controlbuilder.h"
#include "widgets/smartcolorwell.h"
#include "widgets/tabpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <optional>

namespace {

using PageControl = PeriodTab::PageControl;
using K = ControlKind;
using PrefKeys::Key;
using PageHandler = void (PeriodTab::*)();

// What a page's control is on the Work page (first) and on the Break page.
template <class T> using PerPage = std::array<T, 2>;

struct PageRow {
    PageControl id;
    PerPage<const char*> name;
    ControlKind kind;
    int left;
    int top;
    PerPage<int> width;
    int height;
    PerPage<const char*> text;
    int pointSize;
    unsigned flags;
    const char* helpTag;
    ControlRange range;
    PerPage<const char*> spokenName;
    // No key means the control is bound to no setting, as for the labels and the Play button.
    PerPage<std::optional<Key>> key;
    // Where the control comes on its page: the order the page's controls are
    // made in and the order Tab visits them in.
    PerPage<int> place;
    PageHandler handler;
};

// Both pages take their volume range from the work volume key's row.
constexpr ControlRange kVolume{PrefKeys::Row(Key::WorkVolume).minimum,
                               PrefKeys::Row(Key::WorkVolume).maximum, 0, 1, 20};
constexpr const char* kCustomMsg =
    QT_TRANSLATE_NOOP("OrvantiDozel", "Custom message (leave blank for standard message)");
constexpr const char* kColour = QT_TRANSLATE_NOOP("OrvantiDozel", "Window background colour");
constexpr const char* kSpeak = QT_TRANSLATE_NOOP("OrvantiDozel", "Speak the message");
constexpr const char* kWellTag = QT_TRANSLATE_NOOP("OrvantiDozel", "Click to set colour");

// clang-format off
constexpr PageRow kPageRows[] = {
    // id, names, kind, left, top, widths, height, captions, points, flags, help tag, range,
    // spoken names, keys, places, handler
    {PageControl::cbMsg, {"cbWorkMsg", "cbBreakMsg"}, K::CheckBox, 32, 215, {287, 291}, 20,
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Show a message when work period starts"), QT_TRANSLATE_NOOP("OrvantiDozel", "Show a message when break period starts")}, 0, 0, nullptr, {},
     {}, {Key::WorkMsg, Key::BreakMsg}, {1, 1}, &PeriodTab::cbMsg_Action},
    {PageControl::stMsg, {"stWorkMsg", "stBreakMsg"}, K::Label, 52, 241, {337, 337}, 20,
     {kCustomMsg, kCustomMsg}, 0, 0, nullptr, {},
     {}, {}, {2, 10}, nullptr},
    {PageControl::edMsg, {"edWorkMsg", "edBreakMsg"}, K::TextField, 52, 265, {378, 378}, 22,
     {"", ""}, 0, ControlFlag::Bordered, nullptr, {},
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Custom work message"), QT_TRANSLATE_NOOP("OrvantiDozel", "Custom break message")}, {Key::WorkCustom, Key::BreakCustom}, {3, 11}, nullptr},
    {PageControl::cbColour, {"cbWorkColour", "cbBreakColour"}, K::CheckBox, 52, 321, {197, 197}, 20,
     {kColour, kColour}, 0, 0, nullptr, {},
     {}, {Key::WorkMsgHasColour, Key::BreakMsgHasColour}, {4, 8}, &PeriodTab::cbColour_Action},
    {PageControl::cw, {"cwWork", "cwBreak"}, K::ColourWell, 254, 321, {27, 27}, 22,
     {"", ""}, 0, 0, kWellTag, {},
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Work message background colour"), QT_TRANSLATE_NOOP("OrvantiDozel", "Break message background colour")},
     {Key::WorkMsgColour, Key::BreakMsgColour}, {5, 7}, nullptr},
    {PageControl::cbSound, {"cbWorkSound", "cbBreakSound"}, K::CheckBox, 32, 363, {266, 266}, 20,
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Play a sound when work period starts"), QT_TRANSLATE_NOOP("OrvantiDozel", "Play a sound when break period starts")}, 0, 0, nullptr, {},
     {}, {Key::PlayWorkSound, Key::PlayBreakSound}, {6, 6}, &PeriodTab::cbSound_Action},
    {PageControl::cbSpeak, {"cbWorkSpeak", "cbBreakSpeak"}, K::CheckBox, 52, 299, {147, 147}, 20,
     {kSpeak, kSpeak}, 0, 0, nullptr, {},
     {}, {Key::WorkSpeak, Key::BreakSpeak}, {7, 9}, &PeriodTab::cbSpeak_Action},
    {PageControl::edSound, {"edWorkSound", "edBreakSound"}, K::PopupMenu, 52, 388, {157, 157}, 20,
     {"", ""}, 0, 0, nullptr, {},
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Work sound"), QT_TRANSLATE_NOOP("OrvantiDozel", "Break sound")}, {Key::WorkSound, Key::BreakSound}, {8, 5}, &PeriodTab::edSound_Change},
    {PageControl::btnPlay, {"btnPlayWork", "btnPlayBreak"}, K::PushButton, 218, 388, {48, 48}, 20,
     //: Small button (about six letters) that plays the chosen sound.
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Play"), QT_TRANSLATE_NOOP("OrvantiDozel", "Play")}, 11, 0, nullptr, {},
     {}, {}, {9, 4}, &PeriodTab::btnPlay_Action},
    {PageControl::Volume, {"WorkVolume", "BreakVolume"}, K::Slider, 325, 388, {73, 73}, 21,
     {"", ""}, 0, ControlFlag::LiveScroll, QT_TRANSLATE_NOOP("OrvantiDozel", "Volume"), kVolume,
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Work sound volume"), QT_TRANSLATE_NOOP("OrvantiDozel", "Break sound volume")}, {Key::WorkVolume, Key::BreakVolume}, {10, 2},
     &PeriodTab::Volume_ValueChanged},
    {PageControl::stLevel, {"stWorkLevel", "stBreakLevel"}, K::Label, 410, 388, {20, 20}, 20,
     {"0", "0"}, 11, 0, nullptr, {},
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Work sound volume level"), QT_TRANSLATE_NOOP("OrvantiDozel", "Break sound volume level")}, {}, {11, 12}, nullptr},
    {PageControl::stVol, {"stWorkVol", "stBreakVol"}, K::Label, 278, 388, {41, 41}, 20,
     //: Small label (about six letters) beside a volume slider.
     {QT_TRANSLATE_NOOP("OrvantiDozel", "Volume"), QT_TRANSLATE_NOOP("OrvantiDozel", "Volume")}, 11, 0, nullptr, {},
     {}, {}, {12, 3}, nullptr},
};
// clang-format on

// Each row sits at its id's place, so an id finds its row directly.
static_assert(RowsInIdOrder(kPageRows, &PageRow::id, PageControl::Count),
              "the page's rows follow the order of PageControl, one for each");

const PageRow& RowOf(PageControl id) {
    // The static_assert above guarantees that the id's number is its row's index.
    return kPageRows[std::size_t(id)];
}

// The page's rows in the order of their places on the page.
std::vector<const PageRow*> InPlaceOrder(std::size_t page) {
    std::vector<const PageRow*> rows;
    for (const PageRow& row : kPageRows)
        rows.push_back(&row);
    // Each page's places are all different, so the order is fixed. Example for Break: cbBreakMsg
    // (1), BreakVolume (2), stBreakVol (3), btnPlayBreak (4), and so on.
    std::sort(rows.begin(), rows.end(), [page](const PageRow* a, const PageRow* b) {
        return a->place[page] < b->place[page];
    });
    return rows;
}

// The row as the builder takes it, for one page.
ControlRow ForPage(const PageRow& row, std::size_t page) {
    // The third field is the page counted from 1: Work 1, Break 2.
    return {row.name[page],  row.kind,   int(page) + 1,       row.left,      row.top,
            row.width[page], row.height, row.text[page],      row.pointSize, row.flags,
            row.helpTag,     row.range,  row.spokenName[page]};
}

} // namespace

PeriodTab::PeriodTab(Period period, QWidget* content, TabPanel* tabs, QObject* receiver)
    : m_period(period) {
    const std::size_t page = std::size_t(period);
    for (const PageRow* row : InPlaceOrder(page)) {
        auto* control = static_cast<QWidget*>(BuildControl(ForPage(*row, page), content, tabs));
        // Stored by id, not by place, so At finds any control whatever order it was made in.
        m_controls[std::size_t(row->id)] = control;
        // Rows with no handler, such as the labels and the text field, get no connection.
        if (row->handler)
            ConnectControl(control, row->kind, receiver,
                           [this, handler = row->handler] { (this->*handler)(); });
    }
    // A screen reader hears the volume as the label beside the slider shows it.
    Accessibility::ShowsValueOf(At<QLabel>(PageControl::stLevel), At<QSlider>(PageControl::Volume));
}

template <class T> T* PeriodTab::At(PageControl id) const {
    // The row's kind made the control of this type.
    return static_cast<T*>(m_controls[std::size_t(id)]);
}

PreferencesBinding::Bindings PeriodTab::Bindings() const {
    PreferencesBinding::Bindings bindings;
    for (const PageRow& row : kPageRows) {
        // Only rows with a key on this page bind: 8 of the 12 rows. The bindings follow table
        // order, not place order.
        if (const std::optional<Key> key = row.key[std::size_t(m_period)])
            bindings.append({*key, m_controls[std::size_t(row.id)]});
    }
    return bindings;
}

QList<QWidget*> PeriodTab::FocusOrder() const {
    QList<QWidget*> order;
    for (const PageRow* row : InPlaceOrder(std::size_t(m_period)))
        order.append(m_controls[std::size_t(row->id)]);
    return order;
}

void PeriodTab::FillSounds(const QStringList& names) {
    // Clearing first keeps a second call from listing each name twice.
    At<QComboBox>(PageControl::edSound)->clear();
    At<QComboBox>(PageControl::edSound)->addItems(names);
}

void PeriodTab::ShowLevel() {
    At<QLabel>(PageControl::stLevel)
        ->setText(QString::number(At<QSlider>(PageControl::Volume)->value()));
}

// Status routines: the group's check box decides.

void PeriodTab::VolCtrlsStatus() {
    // An unchecked sound box hides the volume slider, its labels and Play; the sound popup stays
    // visible but disabled.
    const bool on = At<QCheckBox>(PageControl::cbSound)->isChecked();
    for (PageControl id :
         {PageControl::Volume, PageControl::btnPlay, PageControl::stVol, PageControl::stLevel})
        At<QWidget>(id)->setVisible(on);
    At<QComboBox>(PageControl::edSound)->setEnabled(on);
}

void PeriodTab::ColourCtrlsStatus() {
    // An unchecked message box disables the text, the speech box and both colour controls
    // together.
    const bool on = At<QCheckBox>(PageControl::cbMsg)->isChecked();
    for (PageControl id : {PageControl::stMsg, PageControl::edMsg, PageControl::cbSpeak,
                           PageControl::cbColour, PageControl::cw})
        At<QWidget>(id)->setEnabled(on);
}

// Handlers.

void PeriodTab::cbMsg_Action() {
    ColourCtrlsStatus();
}

void PeriodTab::cbColour_Action() {
    At<SmartColorWell>(PageControl::cw)
        ->setEnabled(At<QCheckBox>(PageControl::cbColour)->isChecked());
}

void PeriodTab::cbSound_Action() {
    VolCtrlsStatus();
}

// The speech box, like the colour box, brings the colour well in line with
// the colour box.
void PeriodTab::cbSpeak_Action() {
    cbColour_Action();
}

void PeriodTab::edSound_Change() {
    // The sound choice is stored at once, not only when the window is saved. The row has a key on
    // both pages, so the dereference has a value.
    PrefKeys::Put(*RowOf(PageControl::edSound).key[std::size_t(m_period)],
                  At<QComboBox>(PageControl::edSound)->currentText());
}

void PeriodTab::btnPlay_Action() {
    // Plays the current choice at the slider's volume without storing either.
    Notices::PlaySound(At<QComboBox>(PageControl::edSound)->currentText(),
                       At<QSlider>(PageControl::Volume)->value());
}

void PeriodTab::Volume_ValueChanged() {
    const QString level = QString::number(At<QSlider>(PageControl::Volume)->value());
    At<QLabel>(PageControl::stLevel)->setText(level);
    // The label and the setting get the same text. Example: slider at 40 gives "40" in both.
    PrefKeys::Put(*RowOf(PageControl::Volume).key[std::size_t(m_period)], level);
}
