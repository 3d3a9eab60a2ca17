set(DEPS platform_anim_motion platform_anim)
