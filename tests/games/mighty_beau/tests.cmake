# The geek-dodge module: its rules directly, its screens in this process, and the module file
# through the driver, alone and from the hub.
kisshub_game_tests(mighty_beau CORE mighty_beau_core ALONE mighty_beau HUB mighty_beau_hub)
