#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace vek
{

// The configuration fontconfig loads once per process and keeps: a second caller (the toolkit's
// font database) gets the one already read.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (thread_.joinable()) thread_.join();
}

} // namespace vek
