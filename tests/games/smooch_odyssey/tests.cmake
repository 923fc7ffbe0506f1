# The bubble-pop module: its rules directly, its screens through the driver, alone and from the hub.
kisshub_game_tests(smooch_odyssey LIBS smooch_odyssey_rules ALONE smooch_odyssey HUB smooch_odyssey_hub)
