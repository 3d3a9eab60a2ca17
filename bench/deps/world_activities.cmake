set(DEPS brisora_world_activities)
