set(DEPS brisora_app_startup platform_cloud)
