# The match-three game: its rules and screens built in, and its module file for the driver tests.
kisshub_game_tests(sweetpair_2 CORE sweetpair_2_core ALONE sweetpair_2 HUB sweetpair_2_hub)
