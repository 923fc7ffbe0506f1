#pragma once
#include "kit/host/host_relay.h"
#include "kit/screens/main_screen.h"

namespace bistrobuss {

/// The module root: the main screen that shows the title first, opens the store, and relays
/// achievement keys to the host while one is set.
class Main : public kit::MainScreen, public kit::HostRelay {
public:
    explicit Main(rt::Movie& movie);

protected:
    void initMain() override;
};

}  // namespace bistrobuss
