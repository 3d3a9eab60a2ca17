set(DEPS brisora_avatar_rig platform_render)
