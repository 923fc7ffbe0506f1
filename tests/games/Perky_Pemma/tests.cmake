# The lane-running game: its rules and screens built in, and its module file for the driver tests.
kisshub_game_tests(Perky_Pemma CORE perky_pemma_core ALONE perky_pemma)
