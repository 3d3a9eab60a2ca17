set(DEPS platform_nav)
