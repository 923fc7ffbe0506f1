#pragma once
#include "kit/host/host_relay.h"
#include "kit/screens/overlay_main_screen.h"

namespace glass_smooch {

/// The module root: the main screen (with the overlay slot, leaving the scale mode alone) that opens
/// the store, shows the title, and relays achievement keys to the host while one is set.
class Main : public kit::OverlayMainScreen, public kit::HostRelay {
public:
    explicit Main(rt::Movie& movie);

protected:
    void initMain() override;
};

}  // namespace glass_smooch
