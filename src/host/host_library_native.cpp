// Native build: the simulated game links in the host functions themselves.
#include "host/host_library.h"

bool BindHostLibrary() { return true; }
