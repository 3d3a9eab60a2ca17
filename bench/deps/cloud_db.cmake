set(DEPS platform_cloud)
