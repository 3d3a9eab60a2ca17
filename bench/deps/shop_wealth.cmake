set(DEPS brisora_shop_wealth platform_ui)
