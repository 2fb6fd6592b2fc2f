#pragma once

#include <functional>

// The program: registers the picture and component classes, creates the main window from
// its stored layout and runs until it closes. BeforeRun, when given, runs once the main
// window exists and before the message loop starts (the start-up benchmark watches from there).
int RunSettings(const std::function<void()>& BeforeRun = {});
