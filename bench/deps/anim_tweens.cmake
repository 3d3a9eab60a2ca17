set(DEPS platform_anim)
