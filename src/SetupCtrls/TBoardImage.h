#pragma once
// The board photograph. A windowed container, so that the highlight circles can sit on it,
// that paints like a picture: it draws its Picture and nothing of the panel. It can centre
// itself on its parent at every paint, remembers where the layout put it before the first
// centring (popups follow the board by that difference), holds the main menu that the
// highlights extend, and answers WM_SHOWFIRST by opening its First highlight's popup.
//
// Owns its Picture. First and Menu are plain references to components of the same owner.

#include "TBoardHighlight.h"
#include "controls/TCustomPanel.h"
#include "controls/TMainMenu.h"
#include "graphics/TPicture.h"

#include <memory>

class TBoardImage : public TCustomPanel {
    Q_OBJECT
    Q_PROPERTY(TBoardHighlight* First READ First WRITE SetFirst)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(TPicture* Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick READ GetOnDblClick WRITE SetOnDblClick)

public:
    explicit TBoardImage(TComponent* AOwner);
    ~TBoardImage() override;

    TBoardHighlight* First() const { return FFirst; }
    void SetFirst(TBoardHighlight* Value) { FFirst = Value; }
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value) { FMenu = Value; }
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool Value) { FCenterOnForm = Value; }
    bool Scale() const { return FScale; }
    void SetScale(bool Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    TPicture* Picture() const { return FPicture.get(); }
    // Copies Value into the owned picture; the caller keeps its own.
    void SetPicture(TPicture* Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // The control's Left and Top at its first paint, before any centring.
    int LayoutLeft() const { return FLayoutLeft; }
    int LayoutTop() const { return FLayoutTop; }

    TRect PictureRect() const;
    HPALETTE GetPalette() const;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    double AspectRatio() const { return FAspectRatio; }
    bool LayoutSaved() const { return FLayoutSaved; }

    void WndProc(TMessage& Message) override;

    // What assistive technology calls the picture: the setup supporter names it after the
    // card when it builds its windows.
    const QString& PictureName() const { return FPictureName; }
    void SetPictureName(const QString& Value);
    QString AccessibleName() const override { return FPictureName; }
    TAccessibleRole AccessibleRole() const override { return arGraphic; }

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, bool Removing) override;

private:
    void HandlePictureChange();
    bool RequestPaletteRealize();
    void ShowFirst(TMessage& Message);

    int FLayoutLeft = 0;
    int FLayoutTop = 0;
    TBoardHighlight* FFirst = nullptr;
    TMainMenu* FMenu = nullptr;
    QString FPictureName;
    bool FCenterOnForm = true;
    bool FScale = true;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    bool FInPaint = false;
    double FAspectRatio = 1.0;
    bool FLayoutSaved = false;
    std::unique_ptr<TPicture> FPicture;
};
