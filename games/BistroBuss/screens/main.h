#pragma once
#include "kit/screens/hosted_main.h"

namespace bistrobuss {

/// The module root: the main screen that shows the title first, opens the store, and relays
/// achievement keys to the host while one is set.
class Main : public kit::HostedMain<> {
public:
    explicit Main(rt::Movie& movie);

protected:
    void initMain() override;
};

}  // namespace bistrobuss
