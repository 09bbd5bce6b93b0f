// The real game under the driver, with this build's baked assets unless the options name others.
#pragma once

#include "tools/playtest/Driver.h"

namespace playtest {

class Playtest : public Driver {
public:
    // Every launch starts from the game's initial globals, as a new process would.
    explicit Playtest(Options options = {});
};

}  // namespace playtest
