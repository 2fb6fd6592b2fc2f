#pragma once
// The fit rule of the supporter's windows: the client area takes exactly the size of what its
// visible controls cover, and the controls move together so that this box starts at the
// client area's origin. It runs once, while a window is built; later changes do not refit.

class TForm;

void FitClientToControls(TForm& Form);
