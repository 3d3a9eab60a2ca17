set(DEPS brisora_tower_core_rankings)
