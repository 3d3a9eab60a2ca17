set(DEPS platform_ui)
