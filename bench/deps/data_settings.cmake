set(DEPS platform_data)
