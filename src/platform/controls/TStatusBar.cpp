/*
 * Draws a status bar itself and leaves only the size grip to the widget set's object. Changes to
 * the panels only repaint, through the collection's OnChange. Paint fills the bar and hands each
 * panel's rectangle to DrawPanel, which draws the bevel and the text. UpdateSizeGrip runs from the
 * constructor, on a parent change and when the handle gets its state, and shows the grip only when
 * SizeGrip is on and the parent is a sizeable form.
 */
#include "controls/TStatusBar.h"

#include "controls/TForm.h"
#include "system/TextCatalog.h"
#include "ws/WSStatusBar.h"
#include "ws/WidgetSet.h"

namespace {
constexpr int kPanelTop = 2;
constexpr int kPanelGap = 2;
constexpr int kTextInset = 3; // the bevel and 2 pixels of space
} // namespace

TStatusBar::TStatusBar(TComponent* AOwner)
    : TWinControl(AOwner, THandleCreation::ByDerivedKind),
      FPanels(std::make_unique<TStatusPanels>()) {
    // No caption, so a name never shows.
    SetControlStyle(ControlStyle() & ~TControlStyle(csSetCaption));
    SetOpaque(true);
    SetColor(clBtnFace);
    // The bar keeps its own font instead of following its parent's.
    SetParentFont(false);
    SetBounds(Left(), Top(), Width(), 19);
    SetAlign(alBottom);
    // Cleared in the destructor, since the collection outlives that body.
    FPanels->OnChange = [this](TObject*) { Invalidate(); };
    UpdateSizeGrip();
}

TStatusBar::~TStatusBar() {
    FPanels->OnChange = nullptr;
}

std::unique_ptr<WSWinControl> TStatusBar::CreateWidgetSetObject() {
    std::unique_ptr<WSStatusBar> bar = WidgetSet::Current().CreateStatusBar(this);
    FBar = bar.get();
    return bar;
}

void TStatusBar::PushStateToHandle() {
    TWinControl::PushStateToHandle();
    // The handle has just been created, so the grip state is sent now.
    UpdateSizeGrip();
}

void TStatusBar::SetPanels(TStatusPanels* Value) {
    if (Value == FPanels.get()) {
        return;
    }
    if (Value == nullptr) {
        FPanels->Clear();
        return;
    }
    FPanels->Assign(*Value);
}

void TStatusBar::SetSimplePanel(bool Value) {
    if (Value != FSimplePanel) {
        FSimplePanel = Value;
        Invalidate();
    }
}

void TStatusBar::SetSimpleText(const QString& Value) {
    if (Value != FSimpleText) {
        FSimpleText = Value;
        // SimpleText is drawn only in simple mode, so only then does a change need a repaint.
        if (FSimplePanel) {
            Invalidate();
        }
    }
}

void TStatusBar::SetSizeGrip(bool Value) {
    if (Value != FSizeGrip) {
        FSizeGrip = Value;
        UpdateSizeGrip();
    }
}

void TStatusBar::ParentChanged() {
    TWinControl::ParentChanged();
    UpdateSizeGrip();
}

// The grip resizes the window, so it shows only where the window can be resized. It follows
// the parent form's border style as it is when the bar is placed or SizeGrip is set.
void TStatusBar::UpdateSizeGrip() {
    const auto* form = qobject_cast<const TForm*>(Parent());
    const bool sizeable = form != nullptr && (form->BorderStyle() == bsSizeable ||
                                              form->BorderStyle() == bsSizeToolWin);
    // Before the handle exists there is nothing to set; PushStateToHandle sends the state later.
    if (FBar != nullptr) {
        FBar->SetSizeGripShown(FSizeGrip && sizeable);
    }
}

void TStatusBar::Paint() {
    TCanvas& c = *Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(ClientRect());
    c.Font.Assign(*Font());
    if (FSimplePanel) {
        // One lowered, left-justified panel across the full width.
        DrawPanel(Rect(0, kPanelTop, ClientWidth(), ClientHeight()), pbLowered, taLeftJustify,
                  FSimpleText);
        return;
    }
    int left = 0;
    for (int i = 0; i < FPanels->Count(); ++i) {
        const TStatusPanel* panel = FPanels->Items(i);
        const bool last = i + 1 == FPanels->Count();
        // Example: with widths 100, 80 and a third panel, the first spans 0 to 98, the second 100
        // to 178, and the last runs from 180 to ClientWidth.
        const int right = last ? ClientWidth() : left + panel->Width() - kPanelGap;
        DrawPanel(Rect(left, kPanelTop, right, ClientHeight()), panel->Bevel(), panel->Alignment(),
                  panel->Text());
        // Moving on by the full width leaves the gap inside each panel's own share.
        left += panel->Width();
    }
}

void TStatusBar::DrawPanel(const TRect& Frame, TStatusPanelBevel Bevel, TAlignment Alignment,
                           const QString& Text) {
    // An empty frame gets neither bevel nor text.
    if (Frame.IsEmpty()) {
        return;
    }
    TCanvas& c = *Canvas();
    if (Bevel != pbNone) {
        // The fills use the solid brush style that Paint set; lowered puts the shadow at the top
        // and left.
        c.Brush.Color = Bevel == pbLowered ? clBtnShadow : clBtnHighlight;
        c.FillRect(Bounds(Frame.Left, Frame.Top, Frame.Width(), 1));
        c.FillRect(Bounds(Frame.Left, Frame.Top, 1, Frame.Height()));
        c.Brush.Color = Bevel == pbLowered ? clBtnHighlight : clBtnShadow;
        // Bottom and Right lie just past the frame, so the lower and right lines sit one pixel
        // inside.
        c.FillRect(Bounds(Frame.Left, Frame.Bottom - 1, Frame.Width(), 1));
        c.FillRect(Bounds(Frame.Right - 1, Frame.Top, 1, Frame.Height()));
    }
    if (Text.isEmpty()) {
        return;
    }
    const int horizontal = Alignment == taRightJustify ? Qt::AlignRight
                           : Alignment == taCenter     ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    // Moves the text 3 pixels in from the sides and 1 from the top and bottom, clear of the bevel;
    // it is always a single line.
    c.TextRect(Frame.Inflate(-kTextInset, -1), TextCatalog::Shown(Text),
               horizontal | Qt::AlignVCenter | Qt::TextSingleLine);
}
