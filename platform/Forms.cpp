#include "Forms.h"

namespace vek
{

Forms& forms()
{
    static Forms instance;
    return instance;
}

} // namespace vek
