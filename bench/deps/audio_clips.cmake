set(DEPS platform_audio)
