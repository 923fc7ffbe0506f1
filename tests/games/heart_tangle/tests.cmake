# The park-couples game: its rules and screens built in, and its module file for the driver tests.
kisshub_game_tests(heart_tangle CORE heart_tangle_core ALONE heart_tangle HUB heart_tangle_hub)
