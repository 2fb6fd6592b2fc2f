#pragma once

// Makes the platform's own component classes known to the layout reader.
void RegisterPlatformClasses();
