#include "kit/host/host.h"

namespace kit {

// Out of line, so the type information of both interfaces lives in the kit library alone and a
// module's root casts to them from the hub.
Host::~Host() = default;
ModuleRoot::~ModuleRoot() = default;

}  // namespace kit
