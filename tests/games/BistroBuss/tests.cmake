# The sneak-kiss module: its rules directly, its screens through the driver, alone and from the hub.
kisshub_game_tests(BistroBuss LIBS bistrobuss_rules ALONE bistrobuss)
