#pragma once
// The program's instance of a dialog as a pointer, made now when nothing has shown it yet. A
// test that wants its own instance puts it into formSlot<T>() first.

#include "platform/Forms.h"

namespace vek::test
{

template <class T> T* dialog()
{
    return &form<T>();
}

} // namespace vek::test
