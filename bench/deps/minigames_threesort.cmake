set(DEPS brisora_minigames_threesort)
