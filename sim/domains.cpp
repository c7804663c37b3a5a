// The world's domain models, reset together with the world and advanced once
// per frame after the script has run. A new domain adds its two lines here.
#include "sim/host_internal.h"
#include "sim/natives/random.h"
#include "sim/screen.h"

namespace sim {

void ResetDomains() {
    random::Reset();
    screen::Reset();
}

void AdvanceDomains() { screen::Advance(); }

}  // namespace sim
