#include "ShadeRing.h"
void ShadeRing(TBitmap&, TColor, float, bool) {}
