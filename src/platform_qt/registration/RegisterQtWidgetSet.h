#pragma once
// Registers the Qt widget set, before the application object is made: the one call of the Qt
// back end that a program makes.

void RegisterQtWidgetSet();
