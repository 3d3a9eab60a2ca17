set(DEPS brisora_avatar_rig)
