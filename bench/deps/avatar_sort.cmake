set(DEPS brisora_avatar)
