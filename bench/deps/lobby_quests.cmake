set(DEPS brisora_lobby_quests)
