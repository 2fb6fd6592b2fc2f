#pragma once

#include <functional>

// The program: registers the picture and component classes, creates the main window from
// its stored layout and runs until it closes. OnFirstPaint is for benchmark builds only.
int RunSettings(std::function<void()> OnFirstPaint = {});
