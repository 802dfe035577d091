#pragma once
// The forms made at start-up: the frame, then the splash above it. Every dialog is made at its
// first showing instead (form<T>() in platform/Forms.h) and belongs to the frame.

#include <QStringList>

namespace vek
{

class TVekForm;
class TSplashForm;

struct Forms {
    TVekForm* VekForm = nullptr;
    TSplashForm* SplashForm = nullptr;
};

// The program's start-up forms.
Forms& forms();

// Fills forms in start-up order and returns the class names in the order they were created.
// The first frame made becomes the owner of the dialogs made later.
QStringList createForms(Forms& forms);
// Ends the splash, the frame and, when the frame owned them, every dialog made so far.
void destroyForms(Forms& forms);

} // namespace vek
