// The world's domain models, reset together with the world and advanced once
// per frame after the script has run. A new domain adds its two lines here.
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/host_internal.h"
#include "sim/natives/random.h"
#include "sim/screen.h"

namespace sim {

void ResetDomains() {
    random::Reset();
    entities::Reset();
    blips::Reset();
    screen::Reset();
}

void AdvanceDomains() {
    entities::Advance();
    screen::Advance();
}

}  // namespace sim
