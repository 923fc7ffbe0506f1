#include "app/front/audio_output.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace app::front {
namespace {

// The callback thread mixes while the UI thread hands over snapshots, and the device closes mid-tone.
TEST(AudioOutput, MixesHandedOverVoicesOnTheDummyDeviceAndClosesWhileSounding) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    {
        AudioOutput out;
        if (!out.open()) GTEST_SKIP() << "no dummy audio: " << SDL_GetError();
        out.submit({{"hub/Music#0", 440, 1.0}});
        SDL_Delay(60);
        for (int i = 0; i < 50; ++i) out.submit({{"hub/Music#0", 440, i / 50.0}, {"hub/Click#0", 660, 0.5}});
        SDL_Delay(60);
        out.submit({});
        out.submit({{"hub/Win#0", 523.25, 0.7}});
        SDL_Delay(30);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // the device's subsystem is released with it
}

}  // namespace
}  // namespace app::front
