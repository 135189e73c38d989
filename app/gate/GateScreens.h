#pragma once
// Registers the start-up gate's screens with the template loader.
void RegisterGateScreens();
