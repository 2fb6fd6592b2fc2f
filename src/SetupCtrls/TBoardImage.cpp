/*
 * Paints the owned picture into the rectangle that Stretch and Center pick, and re-derives aspect
 * ratio, size, opacity and palette whenever the picture or one of those flags changes. Paint
 * records the layout position once, then recentres on the parent before drawing. FInPaint marks
 * the draw, so a change made during it skips Invalidate and repaints only when a palette realize
 * was requested. WM_SHOWFIRST is taken before the panel sees it and handed to the First highlight.
 * First and Menu are cleared when those components are removed.
 */
#include "TBoardImage.h"

#include "SetupCtrlsTypes.h"
#include "controls/TForm.h"
#include "system/SystemCalls.h"

#include <QScopedValueRollback>

TBoardImage::TBoardImage(TComponent* AOwner)
    : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetBounds(Left(), Top(), 105, 105);
    StoreAutoSize(true);
    SetOpaque(true);
    FPicture->OnChange = [this](TObject*) { HandlePictureChange(); };
}

TBoardImage::~TBoardImage() {
    // Cleared first, so the picture reaches no handler of this control while it is destroyed.
    FPicture->OnChange = nullptr;
    FPicture.reset();
}

void TBoardImage::Notification(TComponent* AComponent, bool Removing) {
    TCustomPanel::Notification(AComponent, Removing);
    // First and Menu are not owned; clearing them keeps ShowFirst from using a freed highlight.
    if (Removing && AComponent == FFirst) {
        FFirst = nullptr;
    }
    if (Removing && AComponent == FMenu) {
        FMenu = nullptr;
    }
}

void TBoardImage::SetScale(bool Value) {
    if (Value != FScale) {
        FScale = Value;
        HandlePictureChange();
    }
}

void TBoardImage::SetCenter(bool Value) {
    if (Value != FCenter) {
        FCenter = Value;
        HandlePictureChange();
    }
}

void TBoardImage::SetStretch(bool Value) {
    if (Value != FStretch) {
        FStretch = Value;
        HandlePictureChange();
    }
}

void TBoardImage::SetTransparent(bool Value) {
    if (Value != FTransparent) {
        FTransparent = Value;
        HandlePictureChange();
    }
}

void TBoardImage::SetPicture(TPicture* Value) {
    FPicture->Assign(Value);
}

TRect TBoardImage::PictureRect() const {
    if (FStretch) {
        return ClientRect();
    }
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (FCenter) {
        // Halves the spare room on each axis: a 200x100 control with a 120x60 picture gives
        // Bounds(40, 20, 120, 60).
        return Bounds(Div(Width() - pw, 2), Div(Height() - ph, 2), pw, ph);
    }
    return Bounds(0, 0, pw, ph);
}

HPALETTE TBoardImage::GetPalette() const {
    const TGraphic* graphic = FPicture->Graphic();
    return graphic != nullptr ? graphic->Palette() : 0;
}

bool TBoardImage::CanAutoSize(int& NewWidth, int& NewHeight) {
    // The picture sets only the sizes that the alignment leaves free: alLeft and alRight fix the
    // height, so only the width follows the picture.
    if (Align() == alNone || Align() == alLeft || Align() == alRight) {
        NewWidth = FPicture->Width();
    }
    if (Align() == alNone || Align() == alTop || Align() == alBottom) {
        NewHeight = FPicture->Height();
    }
    return true;
}

void TBoardImage::Paint() {
    // Saved once, so later centring never overwrites the position that LayoutLeft and LayoutTop
    // report.
    if (!FLayoutSaved) {
        FLayoutLeft = Left();
        FLayoutTop = Top();
        FLayoutSaved = true;
    }
    if (FCenterOnForm && Parent() != nullptr) {
        // The parent's outer size, as a window's Width and Height are.
        SetLeft(Div(Parent()->Width() - Width(), 2));
        SetTop(Div(Parent()->Height() - Height(), 2));
    }
    const QScopedValueRollback inPaint(FInPaint, true);
    Canvas()->StretchDraw(PictureRect(), FPicture->Graphic());
}

void TBoardImage::HandlePictureChange() {
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    // Height over width, so 300x150 gives 0.5; an empty picture keeps the previous ratio and
    // avoids dividing by zero.
    if (pw > 0 && ph > 0) {
        FAspectRatio = static_cast<double>(ph) / pw;
    }
    if (AutoSize() && pw > 0 && ph > 0) {
        SetBounds(Left(), Top(), pw, ph);
    }
    if (TGraphic* graphic = FPicture->Graphic()) {
        const QString kind = graphic->ClassName();
        // Metafiles and icons keep their own transparency; other graphics take the Transparent
        // property.
        if (kind != QLatin1String("TMetafile") && kind != QLatin1String("TIcon")) {
            graphic->SetTransparent(FTransparent);
        }
        // Opaque only when the graphic has no transparency and covers the whole control, either
        // stretched or at least as large.
        SetOpaque(!graphic->Transparent() &&
                  (FStretch || (graphic->Width() >= Width() && graphic->Height() >= Height())));
        if (RequestPaletteRealize() && FInPaint) {
            Repaint();
        }
    } else {
        SetOpaque(false);
    }
    if (!FInPaint) {
        Invalidate();
    }
}

bool TBoardImage::RequestPaletteRealize() {
    TGraphic* graphic = FPicture->Graphic();
    if (!Visible() || IsLoading() || graphic == nullptr || !graphic->PaletteModified()) {
        return false;
    }
    // With no palette there is nothing to realize, so the flag is simply cleared.
    if (graphic->Palette() == 0) {
        graphic->SetPaletteModified(false);
        return false;
    }
    TForm* form = GetParentForm(this);
    if (form == nullptr || !form->Active() || !form->Showing()) {
        return false;
    }
    // During a paint the form handles the query at once; otherwise it is posted and runs later.
    if (FInPaint) {
        form->Perform(WM_QUERYNEWPALETTE, 0, 0);
    } else {
        PostMessage(form, WM_QUERYNEWPALETTE, 0, 0);
    }
    graphic->SetPaletteModified(false);
    return true;
}

void TBoardImage::WndProc(TMessage& Message) {
    if (Message.Msg == WM_SHOWFIRST) {
        ShowFirst(Message);
        return;
    }
    TCustomPanel::WndProc(Message);
}

void TBoardImage::ShowFirst(TMessage& Message) {
    if (FFirst == nullptr) {
        return;
    }
    TBoardHighlight* first = FFirst;
    // The visit enters, clicks (firing OnClick and pinning the popup), then leaves, with the
    // message's parameters passed on unchanged.
    first->SimulateVisit(Message.WParam, Message.LParam, [first] { first->Click(); });
}

void TBoardImage::SetPictureName(const QString& Value) {
    if (Value != FPictureName) {
        FPictureName = Value;
        AccessibleChanged(TAccessibleChange::Name);
    }
}
