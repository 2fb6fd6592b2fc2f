#pragma once
// The setup control kit.

// Makes the kit's classes known to the layout reader.
void RegisterSetupCtrls();
