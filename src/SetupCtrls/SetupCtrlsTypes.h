#pragma once
// Types shared by the setup control kit.

#include "Types.h"

// Makes a board image open its First highlight's popup.
inline constexpr unsigned WM_SHOWFIRST = WM_USER + 162;
