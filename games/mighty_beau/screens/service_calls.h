#pragma once
#include <string>
#include <string_view>

#include "runtime/display/display_object.h"
#include "runtime/platform/analytics.h"

namespace mighty_beau {

/// A service event for the hub: a plain event on the stage itself (nobody hears it off the stage).
void sendServiceEvent(const rt::DisplayObject& from, std::string_view type);
void logEvent(const rt::DisplayObject& from, std::string_view name, const rt::Analytics::Params& params = {});
/// "MBU - Start (2)" and the like.
std::string levelEvent(std::string_view what, int level);

}  // namespace mighty_beau
