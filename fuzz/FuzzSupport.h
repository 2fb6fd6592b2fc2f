#pragma once
// Shared by the fuzz targets: the application they run in and how they report a finding.

#include <QString>
#include <cstddef>
#include <cstdint>

// Starts the platform's application on Qt's offscreen platform with the platform's classes
// registered; the layout target registers the kit's on top.
void StartApplication();

// Reports a broken promise of a reader and stops: libFuzzer keeps the input as a crash.
[[noreturn]] void Finding(const QString& What);

// The number N of a message that ends with Marker N (for example "(line 3)" or "at byte 7:"),
// or -1 when the message has no such number. Pattern is a regular expression with one group.
long long NumberIn(const QString& Message, const QString& Pattern);
