set(DEPS brisora_server_core platform_net)
