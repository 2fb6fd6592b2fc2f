#pragma once
// The few system services the kit calls directly, with their classic names and meanings.

#include "Types.h"

class TControl;
class TCanvas;

// Queues a message for the control; it is performed later from the message loop, and
// dropped if the control is gone by then.
void PostMessage(TControl* Target, unsigned Msg, std::intptr_t WParam, std::intptr_t LParam);
// The mouse position in screen coordinates.
bool GetCursorPos(TPoint* Point);
// Whether the point lies in the rectangle (right and bottom edges excluded).
bool PtInRect(const TRect& Rect, const TPoint& Point);
// Copies Width x Height pixels from Source at (SourceX, SourceY) to Dest at (X, Y).
bool BitBlt(TCanvas& Dest, int X, int Y, int Width, int Height, const TCanvas& Source, int SourceX,
            int SourceY);
