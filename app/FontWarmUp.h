#pragma once
// The system's font configuration read while the application starts.

#include <thread>

namespace vek
{

// Reading the font configuration (its files and caches) takes several milliseconds, and the
// first text the frame measures would wait for it. Made before the application object, this
// reads it on a thread of its own while the application connects to the display; wait() (or
// the destructor) then joins it, and the toolkit finds the configuration read.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    void wait();

private:
    std::thread thread_;
};

} // namespace vek
