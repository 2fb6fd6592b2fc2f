#pragma once

// Makes the platform's own component classes known to the layout reader, and its graphic
// classes (bitmap, JPEG) to pictures.
void RegisterPlatformClasses();
