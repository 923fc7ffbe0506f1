# The shuffle-pick module: its rules directly, its screens through the driver, alone and from the hub.
kisshub_game_tests(glass_smooch LIBS glass_smooch_rules ALONE glass_smooch HUB glass_smooch_hub)
