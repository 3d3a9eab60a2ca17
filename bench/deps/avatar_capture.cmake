set(DEPS brisora_avatar platform_render)
