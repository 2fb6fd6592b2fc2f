#pragma once
// A top-level window. Left, Top, Width and Height are its outer frame; ClientWidth and
// ClientHeight its inside. The two differ by fixed frame metrics per border style (and the
// menu bar), so layouts give the same numbers whatever window manager runs. Closing a form
// hides it; closing the application's main form ends the program. The window itself is the
// widget set's (WSForm).

#include "controls/TMainMenu.h"
#include "controls/TWinControl.h"
#include "system/TMonitor.h"

#include <QPointer>

class WSForm;

class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Vcl::TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(Vcl::TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(Vcl::TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool OldCreateOrder READ OldCreateOrder WRITE SetOldCreateOrder)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(bool Scaled READ Scaled WRITE SetScaled)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(TNotifyEvent OnCreate READ GetOnCreate WRITE SetOnCreate)
    Q_PROPERTY(TNotifyEvent OnActivate READ GetOnActivate WRITE SetOnActivate)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ GetOnDeactivate WRITE SetOnDeactivate)
    Q_PROPERTY(TNotifyEvent OnShow READ GetOnShow WRITE SetOnShow)
    Q_PROPERTY(TNotifyEvent OnHide READ GetOnHide WRITE SetOnHide)

public:
    static constexpr int kMenuBarHeight = 20;
    struct TFrameMetrics {
        int Border;  // each side
        int Caption; // title bar, above the client area (and menu bar)
    };
    static TFrameMetrics FrameMetrics(TFormBorderStyle Style);

    explicit TForm(TComponent* AOwner);
    // Readies the toolkit for the first form's buttons, text boxes and status strips in Font,
    // so that it appears as fast as later ones; makes no window and shows nothing.
    static void PrepareFirstControls(const TFont& Font);
    ~TForm() override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value);
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    void SetCaption(const QString& Value) override;

    bool Showing() const override;
    TAccessibleRole AccessibleRole() const override { return arWindow; }
    bool Active() const { return FActive; }
    // The monitor that holds the most of the window, or the nearest one.
    TMonitor Monitor() const;
    void Close();
    void Release();
    // Raises a shown form above the others and activates it.
    void BringToFront();
    // The control inside the form that has the focus, or had it last; nullptr until one has.
    TWinControl* ActiveControl() const;
    // Activates the window and gives the focus to its active control, else to the first
    // control of its Tab order that can take it, else to the form itself.
    void SetFocus() override;

    // Reads the form's components from a stored layout, then runs OnCreate.
    void LoadLayout(const QString& LayoutText);
    void WndProc(TMessage& Message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent GetOnCreate() const { return OnCreate; }
    void SetOnCreate(TNotifyEvent Value) { OnCreate = std::move(Value); }
    TNotifyEvent GetOnActivate() const { return OnActivate; }
    void SetOnActivate(TNotifyEvent Value) { OnActivate = std::move(Value); }
    TNotifyEvent GetOnDeactivate() const { return OnDeactivate; }
    void SetOnDeactivate(TNotifyEvent Value) { OnDeactivate = std::move(Value); }
    TNotifyEvent GetOnShow() const { return OnShow; }
    void SetOnShow(TNotifyEvent Value) { OnShow = std::move(Value); }
    TNotifyEvent GetOnHide() const { return OnHide; }
    void SetOnHide(TNotifyEvent Value) { OnHide = std::move(Value); }

    // Entry points of the back end: what the window reports.
    void WindowResized(Badge<WSForm>, int ClientW, int ClientH);
    void WindowMoved(Badge<WSForm>, int X, int Y);
    void WindowActivationChanged(Badge<WSForm>, bool IsActive);
    void WindowStateChanged(Badge<WSForm>, TWindowState State);
    void WindowCloseRequested(Badge<WSForm>);
    int MenuHeight() const;

protected:
    void DoCreate();
    virtual void Activate();
    virtual void Deactivate();
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override;
    void PushStateToHandle() override;
    void UpdateHandleBounds() override;
    void VisibleChanged() override;
    // A form shows its controls while it is shown itself.
    bool TopLevelShown() const override { return Visible(); }
    void ConstraintsChanged() override;
    void Notification(TComponent* AComponent, bool Removing) override;
    void ControlFocused(TWinControl* Control) override;

private:
    void UpdateWindowFlags();
    void UpdateSizeLimits();
    void PlaceByPosition();
    void PlaceOnMainFormsMonitor(const std::function<void(const TRect&)>& CentreOn);
    void SetActive(bool IsActive);
    // Where the form's focus goes: its active control while that can take it, else the first
    // tab stop that can; nullptr when neither can.
    TWinControl* FocusTarget() const;

    TFormBorderStyle FBorderStyle = bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TMainMenu* FMenu = nullptr;
    WSForm* FWindow = nullptr; // the handle, as a form's
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FScaled = true;
    bool FKeyPreview = false;
    bool FActive = false;
    // Position modes place a form at its first show only; shown again, it comes back where
    // it was.
    bool FShownBefore = false;
    // Goes with the control, wherever that is destroyed.
    QPointer<TWinControl> FActiveControl;
};

// The nearest form that Control is shown in (itself if it is one), or nullptr.
TForm* GetParentForm(const TControl* Control);
