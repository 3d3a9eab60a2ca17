set(DEPS platform_core brisora_shop_randombox)
