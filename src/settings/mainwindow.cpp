/*
 * Holds the one preferences window behind a QPointer, made at first use. The window owns the cycle
 * timer and forwards each of its actions to Globals::TheTimerTick. ShowModal blocks the caller in
 * a nested event loop until the window is hidden or destroyed.
 */
#include "settings/mainwindow.h"

#include "app/cycletimer.h"
#include "app/globals.h"

#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QSlider>

namespace {
QPointer<MainWindow> g_window;
} // namespace

MainWindow* MainWindow::Instance()
{
    // The QPointer becomes null when the window is deleted, so a call after CloseAtQuit makes a
    // new window.
    if (!g_window)
        g_window = new MainWindow;
    return g_window;
}

void MainWindow::CloseAtQuit()
{
    if (!g_window)
        return;
    // Only a window whose controls were filled is stored, so controls that were never loaded
    // cannot overwrite the settings.
    if (g_window->m_loaded)
        g_window->SaveSettings(true);
    delete g_window;
}

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Untitled"));
    m_timer = new CycleTimer(this);
    // The timer ticks every 1000 ms, the cycle's one-second step.
    m_timer->SetPeriod(1000);
    connect(m_timer, &CycleTimer::Action, this, &MainWindow::TheTimer_Action);
    m_edWorkSound = new QComboBox(this);
    m_edBreakSound = new QComboBox(this);
    m_workVolume = new QSlider(Qt::Horizontal, this);
    m_workVolume->setRange(0, 100);
    m_breakVolume = new QSlider(Qt::Horizontal, this);
    m_breakVolume->setRange(0, 100);
}

void MainWindow::LoadEverything()
{
    m_loaded = true;
}

void MainWindow::SaveSettings(bool) {}

void MainWindow::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    // Hidden or destroyed: either ends the wait.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &MainWindow::Hidden, &loop, &QEventLoop::quit);
    // Runs until one of the two connections above quits it; events keep being handled meanwhile.
    loop.exec();
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit Hidden();
}

void MainWindow::TheTimer_Action()
{
    Globals::TheTimerTick();
}
