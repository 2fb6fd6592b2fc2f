#include "TBoardHighlight.h"

#include "HighlightMenus.h"
#include "ShadeRing.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "controls/TMainMenu.h"
#include "controls/TMenuItem.h"
#include "system/ExceptionBoundary.h"
#include "system/SystemCalls.h"
#include "system/TScreen.h"
#include "system/TextCatalog.h"

#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

// The looks are made for the device pixels of the canvas. A window moved to another monitor may
// paint once with the new ratio on a surface of the old one's pixels; looks made then are made
// again at the next paint.
bool LooksFit(const TBitmap& Looks, const TCanvas& Canvas, int Width, int Height) {
    const QRect device = Canvas.DeviceRect(Bounds(0, 0, Width, Height));
    return Looks.DevicePixelRatio() == Canvas.DevicePixelRatio() &&
           Looks.Width() == device.width() && Looks.Height() == device.height();
}

bool IsClassNamed(const QObject* Object, const char* Name) {
    return Object != nullptr && qstrcmp(Object->metaObject()->className(), Name) == 0;
}

bool IsIdentifierStart(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsIdentifierChar(QChar c) {
    return IsIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

std::unique_ptr<TBitmap> MakeImage() {
    auto image = std::make_unique<TBitmap>();
    image->SetPixelFormat(pf32bit);
    return image;
}

} // namespace

TBoardHighlight::TBoardHighlight(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(ControlStyle() | csReplicatable);
    SetBounds(Left(), Top(), 65, 65);
    FIdleImage = MakeImage();
    FActiveImage = MakeImage();
    FLitImage = MakeImage();
    // The type field starts at its zero value, htOptions, so this sets the yellow look.
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() {
    FIdleImage.reset();
    FActiveImage.reset();
    FLitImage.reset();
    // The popup is owned by this highlight; cut its way back here before it goes, so that
    // nothing it does while being taken down reaches a half-destroyed highlight.
    if (FPopup != nullptr) {
        FPopup->DetachHighlight();
        FPopup->OnClose = nullptr;
        FPopup->OnActivate = nullptr;
        FPopup->OnDeactivate = nullptr;
    }
}

void TBoardHighlight::Notification(TComponent* AComponent, bool Removing) {
    TGraphicControl::Notification(AComponent, Removing);
    if (!Removing) {
        return;
    }
    if (AComponent == FRadioPanel) {
        FRadioPanel = nullptr;
    }
    if (AComponent == FPopup) {
        FPopup = nullptr;
    }
    if (AComponent == FMenu) {
        FMenu = nullptr;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType Value) {
    if (Value == FHighlightType) {
        return;
    }
    FHighlightType = Value;
    const THighlightTypeTraits& look = HighlightTypeTraits(Value);
    FRingColor = look.RingColor;
    FIdleIntensity = look.IdleIntensity;
    FLitIntensity = look.LitIntensity;
    FActiveIntensity = look.ActiveIntensity;
    Invalidate();
}

void TBoardHighlight::SetTitle(const QString& Value) {
    if (Value == FTitle) {
        return;
    }
    FTitle = Value;
    FDisplayTitle = StripAccelerators(Value);
    FIdentTitle = MakeIdentifier(Value);
    AccessibleChanged(TAccessibleChange::Name);
    NamePanel();
}

QString TBoardHighlight::StripAccelerators(const QString& Title) {
    QString result = Title;
    result.remove(u'&');
    return result;
}

QString TBoardHighlight::MakeIdentifier(const QString& Title) {
    const bool valid = !Title.isEmpty() && IsIdentifierStart(Title.front()) &&
                       std::all_of(Title.begin(), Title.end(), IsIdentifierChar);
    if (Title.isEmpty() || valid) {
        return Title;
    }
    QString result = Title;
    while (!result.isEmpty() && !IsIdentifierStart(result.front())) {
        result.remove(0, 1);
    }
    for (qsizetype i = 1; i < result.size();) {
        if (IsIdentifierChar(result.at(i))) {
            ++i;
        } else {
            result.remove(i, 1);
        }
    }
    return result;
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* Value) {
    if (Value == FRadioPanel) {
        return;
    }
    if (Value == nullptr) {
        FRadioPanel = nullptr;
        AccessibleChanged(TAccessibleChange::Description);
        return;
    }
    // Without a parent there is no one to conflict with yet; the link is made, as in a
    // layout, where the parent comes before the properties.
    if (const TWinControl* parent = Parent()) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            const auto* other = qobject_cast<const TBoardHighlight*>(parent->Controls(i));
            if (other == nullptr || other == this || !IsClassNamed(other, "TBoardHighlight")) {
                continue;
            }
            if (other->FRadioPanel == Value &&
                (other->FTitle != FTitle || other->FHighlightType != FHighlightType)) {
                return;
            }
        }
    }
    FRadioPanel = Value;
    NamePanel();
    AccessibleChanged(TAccessibleChange::Description);
}

// Only the members of one group share a panel, so the place's name is the same from each.
void TBoardHighlight::NamePanel() {
    if (FRadioPanel != nullptr) {
        FRadioPanel->SetPlaceName(FDisplayTitle);
    }
}

QString TBoardHighlight::AccessibleDescription() const {
    if (FRadioPanel == nullptr) {
        return {};
    }
    // The lines are the layout's texts, each noted on its own: each is shown in the user's
    // language, then they are joined as the panel joins them.
    QStringList lines;
    for (const QString& line : FRadioPanel->Lines()->Strings()) {
        lines.append(TextCatalog::Shown(line));
    }
    return lines.join(u'\n');
}

bool TBoardHighlight::OnBoardImage() const {
    return IsClassNamed(Parent(), "TBoardImage");
}

std::vector<TBoardHighlight*> TBoardHighlight::Group() const {
    if (!OnBoardImage()) {
        return {const_cast<TBoardHighlight*>(this)};
    }
    std::vector<TBoardHighlight*> members;
    const TWinControl* parent = Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = qobject_cast<TBoardHighlight*>(parent->Controls(i));
        if (IsClassNamed(other, "TBoardHighlight") && other->FTitle == FTitle &&
            other->FHighlightType == FHighlightType) {
            members.push_back(other);
        }
    }
    return members;
}

TPopupForm* TBoardHighlight::GroupPopup() const {
    for (const TBoardHighlight* member : Group()) {
        if (member->FPopup != nullptr) {
            return member->FPopup;
        }
    }
    return nullptr;
}

bool TBoardHighlight::GroupOpensPopups() const {
    const auto members = Group();
    return std::any_of(members.begin(), members.end(),
                       [](const TBoardHighlight* m) { return m->FCreatePopup; });
}

const TBitmap& TBoardHighlight::CurrentImage() const {
    return *ChosenImage();
}

const TBitmap& TBoardHighlight::LitImage() const {
    MakeLitLooks();
    return *FLitImage;
}

const TBitmap& TBoardHighlight::ActiveImage() const {
    MakeLitLooks();
    return *FActiveImage;
}

TBitmap* TBoardHighlight::ChosenImage() const {
    if (!FLit && !FPopupActive) {
        return FIdleImage.get();
    }
    MakeLitLooks();
    return FLit && FPopupActive ? FActiveImage.get() : FLitImage.get();
}

void TBoardHighlight::Paint() {
    if (!FPrepared) {
        PrepareOnFirstPaint();
        FPrepared = true;
    } else if (!LooksFit(*FIdleImage, *Canvas(), Width(), Height())) {
        // The page went to a monitor of another scale: the looks follow its device pixels.
        BuildImages();
    }
    BitBlt(*Canvas(), 0, 0, Width(), Height(), *ChosenImage()->Canvas(), 0, 0);
}

void TBoardHighlight::PrepareOnFirstPaint() {
    BuildImages();
    if (FCreatePopup) {
        // At the next idle moment, so that the first popup comes as fast as later ones.
        QueueCall(nullptr, [] { Guarded(nullptr, [] { TPopupForm::PrepareFirstPopup(); }); });
        if (FRadioPanel != nullptr) {
            // The parked panel's widgets too, hidden where it waits.
            TRadioPanel* panel = FRadioPanel;
            QueueCall(panel, [panel] { Guarded(panel, [panel] { panel->PrepareHandles(); }); });
        }
    }
    if (OnBoardImage()) {
        FMenu = static_cast<TBoardImage*>(Parent())->Menu();
        AddMenuEntry();
    } else {
        FMenu = nullptr;
    }
}

void TBoardHighlight::BuildImages() {
    // The looks are made at the screen's device pixels, so that the ring is as fine as the
    // photograph beneath it; at one device pixel per pixel that is the control's own size.
    const double ratio = Canvas()->DevicePixelRatio();
    const QRect device = Canvas()->DeviceRect(Bounds(0, 0, Width(), Height()));
    for (TBitmap* image : {FIdleImage.get(), FLitImage.get()}) {
        image->SetDevicePixelRatio(ratio);
        image->SetSize(device.width(), device.height());
    }
    // Where the circle is partly out of sight, its canvas does not show all that lies beneath.
    TBitmap beneath;
    TCanvas* background = Canvas();
    if (!WhollyPainted()) {
        DrawBeneath(beneath);
        background = beneath.Canvas();
    }
    BitBlt(*FIdleImage->Canvas(), 0, 0, Width(), Height(), *background, 0, 0);
    ShadeRing(*FIdleImage, FRingColor, FIdleIntensity, false);
    // Only the idle look shows now; the lit bitmap keeps the pixels beneath for the others.
    BitBlt(*FLitImage->Canvas(), 0, 0, Width(), Height(), *background, 0, 0);
    FWaitingLitLooks = TWaitingLitLooks{FRingColor, FLitIntensity, FActiveIntensity};
    QueueCall(this, [this] { Guarded(this, [this] { MakeLitLooks(); }); });
}

void TBoardHighlight::MakeLitLooks() const {
    if (!FWaitingLitLooks) {
        return;
    }
    const TWaitingLitLooks ring = *FWaitingLitLooks;
    FWaitingLitLooks.reset();
    FActiveImage->SetImage(FLitImage->Image());
    ShadeRing(*FActiveImage, ring.RingColor, ring.ActiveIntensity, true);
    ShadeRing(*FLitImage, ring.RingColor, ring.LitIntensity, false);
}

void TBoardHighlight::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        MouseEntered(Message);
        break;
    case CM_MOUSELEAVE:
        MouseLeft(Message);
        break;
    default:
        break;
    }
    TGraphicControl::WndProc(Message);
}

void TBoardHighlight::Relay(unsigned Msg) {
    if (!OnBoardImage()) {
        return;
    }
    // A snapshot: relaying can raise members, which reorders the parent's list.
    for (TBoardHighlight* member : Group()) {
        member->Perform(Msg, 1, 0);
    }
}

void TBoardHighlight::MouseEntered(const TMessage& Message) {
    if (FLit) {
        return;
    }
    FLit = true;
    Invalidate();
    if (FCreatePopup) {
        ShowPopup();
    }
    if (Message.WParam == 1) {
        return;
    }
    Relay(CM_MOUSEENTER);
}

void TBoardHighlight::MouseLeft(const TMessage& Message) {
    if (!FLit) {
        return;
    }
    if (FPopup != nullptr && !FPinned) {
        if (FPopup->CursorInside()) {
            FPopup->SetCloseOnLeave(true);
            Pin();
        } else {
            FPopup->Close();
        }
    }
    if (Message.WParam == 1) {
        return;
    }
    Relay(CM_MOUSELEAVE);
    // A group that never opens a popup has nothing whose closing would darken it, so it goes
    // dark as the mouse really leaves, as a user would expect; a menu choice or the help
    // window's Start lights it and leaves it lit.
    if (!FSimulatedVisit && !GroupOpensPopups()) {
        for (TBoardHighlight* member : Group()) {
            member->Unlight();
        }
    }
}

void TBoardHighlight::Click() {
    // The mouse can still be on a circle whose popup was closed from the keyboard: no new
    // entry shows it again, so the click brings it back first and then pins it.
    if (!FLit) {
        Perform(CM_MOUSEENTER, 0, 0);
    }
    TGraphicControl::Click();
    Pin();
}

void TBoardHighlight::Pin() {
    if (FPopup != nullptr) {
        FPinned = true;
        CheckMenuEntry(true);
    }
    if (OnBoardImage()) {
        for (TBoardHighlight* member : Group()) {
            member->PinAndFocus();
        }
    }
    GroupStateChanged();
}

void TBoardHighlight::PinAndFocus() {
    if (FPopup == nullptr) {
        return;
    }
    FPinned = true;
    CheckMenuEntry(true);
    if (FPopup->Visible()) {
        FPopup->SetFocus();
    }
}

void TBoardHighlight::SetPopupActive(bool Active, bool Relay) {
    FPopupActive = Active;
    BringToFront();
    Invalidate();
    if (!Relay || !OnBoardImage()) {
        return;
    }
    for (TBoardHighlight* member : Group()) {
        if (member != this) {
            member->SetPopupActive(Active, false);
        }
    }
}

void TBoardHighlight::Unlight() {
    FLit = false;
    Invalidate();
}

void TBoardHighlight::GroupStateChanged() {
    for (TBoardHighlight* member : Group()) {
        member->AccessibleChanged(TAccessibleChange::State);
    }
}

bool TBoardHighlight::AccessibleChecked() const {
    for (const TBoardHighlight* member : Group()) {
        if (member->FPopup != nullptr) {
            return member->FPinned && member->FPopup->Visible();
        }
    }
    return false;
}

void TBoardHighlight::AccessibleDefaultAction() {
    // As the mouse would: enter, click, leave, so that the popup opens pinned.
    SimulateVisit(0, 0, [this] { Click(); });
}

void TBoardHighlight::SimulateVisit(std::intptr_t WParam, std::intptr_t LParam,
                                    const std::function<void()>& Inside) {
    // Any step may destroy this highlight; the flag is put back only on one that lives.
    const QPointer<TBoardHighlight> self(this);
    const auto restore = qScopeGuard([self, was = FSimulatedVisit] {
        if (self) {
            self->FSimulatedVisit = was;
        }
    });
    FSimulatedVisit = true;
    TMessage enter{CM_MOUSEENTER, WParam, LParam, 0};
    WndProc(enter);
    if (self) {
        Inside();
    }
    if (self) {
        TMessage leave{CM_MOUSELEAVE, WParam, LParam, 0};
        WndProc(leave);
    }
}

void TBoardHighlight::ShowPopup() {
    if (FPopup != nullptr) {
        if (FPopup->Visible()) {
            FPopup->BringToFront();
        } else {
            FPinned = false;
            // Showing a form brings it to the front and activates it; doing so once more asks
            // the window manager to restack a window it is still mapping.
            FPopup->Show();
        }
        return;
    }
    for (int i = 0; i < Screen->FormCount(); ++i) {
        const TForm* form = Screen->Forms(i);
        if (form->Caption() == FDisplayTitle && form->Tag() == static_cast<int>(FHighlightType)) {
            return;
        }
    }

    auto* popup = new TPopupForm(this);
    FPopup = popup;
    FPinned = false;
    popup->Open();
}

void TBoardHighlight::DoneClick(TObject* /*Sender*/) {
    if (FPopup != nullptr) {
        FPopup->Close();
    }
}

void TBoardHighlight::PopupClosed(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    CheckMenuEntry(false);
    if (FPopup != nullptr) {
        FPopup->SetCloseOnLeave(false);
    }
    Unlight();
    if (OnBoardImage()) {
        for (TBoardHighlight* member : Group()) {
            member->Unlight();
        }
    }
    GroupStateChanged();
}

// The per-type menu.

TMenuItem* TBoardHighlight::FindMenuEntry() const {
    return FMenu != nullptr ? HighlightMenus::FindEntry(*FMenu->Items(), FHighlightType, FTitle)
                            : nullptr;
}

void TBoardHighlight::AddMenuEntry() {
    if (FMenu == nullptr) {
        return;
    }
    // The entry belongs to the menu's owner and may outlive this highlight; once the
    // highlight is gone, choosing the entry does nothing.
    HighlightMenus::AddEntry(*FMenu, FHighlightType, FTitle, FIdentTitle,
                             [self = QPointer<TBoardHighlight>(this)](TObject* Sender) {
                                 if (self) {
                                     self->MenuEntryClick(Sender);
                                 }
                             });
}

void TBoardHighlight::CheckMenuEntry(bool Checked) {
    if (TMenuItem* entry = FindMenuEntry()) {
        entry->SetChecked(Checked);
    }
}

void TBoardHighlight::MenuEntryClick(TObject* Sender) {
    const auto* item = qobject_cast<const TMenuItem*>(Sender);
    if (IsClassNamed(item, "TMenuItem") && item->Checked()) {
        if (FPopup != nullptr) {
            FPopup->Close();
        } else if (OnBoardImage()) {
            for (TBoardHighlight* member : Group()) {
                if (member->FPopup != nullptr) {
                    member->MenuEntryClick(Sender);
                }
            }
        }
        return;
    }
    SimulateVisit(0, 0, [this] { Pin(); });
}

void TBoardHighlight::PreviousClick(TObject* /*Sender*/) {
    StepMenu(-1);
}

void TBoardHighlight::NextClick(TObject* /*Sender*/) {
    StepMenu(1);
}

void TBoardHighlight::StepMenu(int Direction) {
    const TMenuItem* entry = FindMenuEntry();
    if (entry == nullptr) {
        return;
    }
    const TMenuItem* typeMenu = entry->Parent();
    const int n = typeMenu->Count();
    const int j = typeMenu->IndexOf(entry);
    // Items that a stored layout put into the type menu may have no handler; the walk passes
    // over them to the next one that has, which in the end is this group's own entry.
    TNotifyEvent target;
    for (int step = 1; step <= n && !target; ++step) {
        target = typeMenu->Items(((j + Direction * step) % n + n) % n)->OnClick;
    }
    if (FPopup != nullptr) {
        FPopup->Close();
    }
    if (target) {
        target(this);
    }
}
