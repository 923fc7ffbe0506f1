#pragma once

namespace rt {
class DisplayObject;
class Library;
}  // namespace rt

namespace perky_pemma {

class Controller;

/// The controller of the game clip that holds `clip`, found through the game clip's classObject().
[[nodiscard]] Controller* controllerOf(const rt::DisplayObject& clip);

/// Binds the clips that report back to the controller at fixed frames: the energy and god-mode
/// bars, the heart clip and meter, the character animations, the tug bar and the bonus heart.
/// Runs after the HUD and character clips are in the library, whose bar and heart classes it replaces.
void bindCallbackClips(rt::Library& library);

}  // namespace perky_pemma
