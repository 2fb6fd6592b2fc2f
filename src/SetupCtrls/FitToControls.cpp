/*
 * Grows one box over the bounds of every visible control, then shifts those controls by the box's
 * top-left corner and sizes the client area to the box. Hidden controls neither count nor move.
 */
#include "FitToControls.h"

#include "controls/TForm.h"

#include <optional>

void FitClientToControls(TForm& Form) {
    std::optional<TRect> box;
    for (int i = 0; i < Form.ControlCount(); ++i) {
        const TControl* control = Form.Controls(i);
        if (control->Visible()) {
            const TRect r = control->BoundsRect();
            box = box ? Rect(std::min(box->Left, r.Left), std::min(box->Top, r.Top),
                             std::max(box->Right, r.Right), std::max(box->Bottom, r.Bottom))
                      : r;
        }
    }
    // With no visible control, the form and its controls stay as they are.
    if (!box) {
        return;
    }
    for (int i = 0; i < Form.ControlCount(); ++i) {
        TControl* control = Form.Controls(i);
        if (control->Visible()) {
            control->SetBounds(control->Left() - box->Left, control->Top() - box->Top,
                               control->Width(), control->Height());
        }
    }
    Form.SetClientWidth(box->Width());
    Form.SetClientHeight(box->Height());
}
