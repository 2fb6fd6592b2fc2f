#pragma once
// The screen: the list of forms in creation order and the desktop's monitors. Width, Height
// and WorkAreaRect are the primary monitor's.

#include "base/Types.h"
#include "system/TMonitor.h"

#include <QSize>
#include <optional>
#include <vector>

class TForm;

class TScreen {
public:
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TForm* Forms(int Index) const { return FForms.at(Index); }
    TForm* ActiveForm() const { return FActiveForm; }

    int Width() const;
    int Height() const;
    // The desktop area not taken by panels of the desktop.
    TRect WorkAreaRect() const;

    // The monitors, the primary first; at least one.
    int MonitorCount() const;
    TMonitor Monitors(int Index) const;
    TMonitor PrimaryMonitor() const { return Monitors(0); }
    // The monitor that holds the point, or the nearest one.
    TMonitor MonitorFromPoint(const TPoint& Point) const;
    // The monitor that holds the most of the rectangle, or the nearest one.
    TMonitor MonitorFromRect(const TRect& Rect) const;

    // Test seams: pretend the desktop has one monitor of this size at the origin, or these
    // monitors (the primary first); std::nullopt gives back the real ones.
    void SetSizeForTesting(std::optional<QSize> Size);
    void SetMonitorsForTesting(std::optional<std::vector<TMonitor>> Monitors) {
        FTestMonitors = std::move(Monitors);
    }

    // Platform back end.
    void AddForm(TForm* Form) { FForms.push_back(Form); }
    void RemoveForm(TForm* Form);
    void SetActiveForm(TForm* Form) { FActiveForm = Form; }

private:
    std::vector<TForm*> FForms;
    TForm* FActiveForm = nullptr;
    std::vector<TMonitor> AllMonitors() const;

    std::optional<std::vector<TMonitor>> FTestMonitors;
};

extern TScreen* const Screen;
