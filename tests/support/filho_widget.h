#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

// The child of Pai with that object name; a missing child fails the test
// and gives null.
template <class T>
T* filhoWidget(const QObject* Pai, const char* Nome)
{
    auto* r = Pai->findChild<T*>(QLatin1String(Nome));
    EXPECT_NE(r, nullptr) << Nome;
    return r;
}
