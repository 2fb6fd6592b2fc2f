/*
 * The entry point; returns whatever exit status RunSettings gives back.
 */
#include "SettingsProgram.h"

int main() {
    return RunSettings();
}
