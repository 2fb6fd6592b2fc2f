#pragma once
// A status bar: a row of panels, or with SimplePanel one panel across the bar that shows
// SimpleText. It paints itself: the panels start 2 pixels below its top edge and reach its
// bottom; each one takes its Width, of which the last 2 pixels are the gap to the next; the
// last panel reaches the right edge. A panel's bevel is a one-pixel frame (lowered: shadow at
// the top and left, highlight at the bottom and right; raised the other way round), and its
// text sits 3 pixels inside the frame's sides, vertically centred. On a sizeable form the bar
// shows a size grip at its lower right corner, if SizeGrip is set. The window is the widget
// set's (WSStatusBar).
//
// Owns its panels.

#include "controls/TStatusPanels.h"
#include "controls/TWinControl.h"

#include <memory>

class WSStatusBar;

class TStatusBar : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStatusPanels* Panels READ Panels WRITE SetPanels)
    Q_PROPERTY(bool SimplePanel READ SimplePanel WRITE SetSimplePanel)
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
    Q_PROPERTY(bool SizeGrip READ SizeGrip WRITE SetSizeGrip)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)

public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    // Copies the panels; the caller keeps its collection.
    void SetPanels(TStatusPanels* Value);
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    const QString& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const QString& Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);

protected:
    void Paint() override;
    void ParentChanged() override;
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override;
    void PushStateToHandle() override;

private:
    void DrawPanel(const TRect& Frame, TStatusPanelBevel Bevel, TAlignment Alignment,
                   const QString& Text);
    void UpdateSizeGrip();

    std::unique_ptr<TStatusPanels> FPanels;
    WSStatusBar* FBar = nullptr; // the handle, as a status bar's
    bool FSimplePanel = false;
    QString FSimpleText;
    bool FSizeGrip = true;
};
