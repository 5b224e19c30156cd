// The one way a window is shown and waited for: what ends the wait, and what
// does not.

#include "widgets/showandwait.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Step = std::function<void(QPointer<QWidget>&)>;

struct EndCase {
    const char* name;
    // Done to the window, one step a turn of the event loop, while the call
    // waits; the last one must end the wait, and only the last one.
    std::vector<Step> steps;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class WaitEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(WaitEnds, OnlyWhenTheWindowIsClosedHiddenOrDestroyed) {
    const EndCase& c = GetParam();
    QPointer<QWidget> window = new QWidget;
    window->resize(200, 100);
    size_t done = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (done < c.steps.size())
            c.steps[done++](window);
    });
    turns.start(0);
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        ADD_FAILURE() << "still waiting after 10 s";
        delete window;
    });
    rescue.start(10000);

    ShowAndWait(window);
    EXPECT_EQ(done, c.steps.size()) << "the wait ended before the last step";
    turns.stop();
    delete window;
}

const Step kHide = [](QPointer<QWidget>& w) {
    w->hide();
};

INSTANTIATE_TEST_SUITE_P(
    Ways, WaitEnds,
    ::testing::Values(EndCase{"Hidden", {kHide}}, EndCase{"Closed", {[](QPointer<QWidget>& w) {
                                                              w->close();
                                                          }}},
                      EndCase{"Destroyed", {[](QPointer<QWidget>& w) {
                                  delete w;
                              }}},
                      // A minimised window is still up.
                      EndCase{"MinimisedThenHidden",
                              {[](QPointer<QWidget>& w) { w->showMinimized(); }, kHide}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
