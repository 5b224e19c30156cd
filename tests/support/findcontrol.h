#pragma once

#include <QObject>
#include <gtest/gtest.h>

// A window's control by its object name; a missing one fails the test and
// gives nullptr.
template <class T> T* Find(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
