#pragma once
#include "kit/host/host_relay.h"
#include "kit/screens/main_screen.h"

namespace smooch_odyssey {

/// The module root: the main screen that opens the store "gameId", shows the start screen first and
/// relays achievement keys to the host while one is set.
class Main : public kit::MainScreen, public kit::HostRelay {
public:
    explicit Main(rt::Movie& movie);

protected:
    void initMain() override;

private:
    void openStore();
};

}  // namespace smooch_odyssey
