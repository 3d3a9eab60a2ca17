set(DEPS brisora_game_startup platform_cloud)
