set(DEPS platform_rooms)
