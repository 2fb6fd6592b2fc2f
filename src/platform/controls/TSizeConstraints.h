/*
 * Holds four size limits, each kept at zero or above, and clamps a proposed width or height to
 * them. Every setter goes through Set, which fires OnChange only when a value actually changes.
 */
#pragma once
// The smallest and largest size a control may take; 0 means no limit.

#include "base/Types.h"

#include <QObject>

// A QObject, so the limits can be read and set as properties.
class TSizeConstraints : public QObject {
    Q_OBJECT
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(int MinHeight READ MinHeight WRITE SetMinHeight)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE SetMaxHeight)

public:
    TSizeConstraints() = default;

    int MinWidth() const { return FMinWidth; }
    // A negative value is stored as 0, which means no limit.
    void SetMinWidth(int Value) { Set(FMinWidth, Value); }
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value) { Set(FMinHeight, Value); }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value) { Set(FMaxWidth, Value); }
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value) { Set(FMaxHeight, Value); }

    // The size nearest to the one proposed that the limits allow.
    int ConstrainWidth(int Width) const { return Constrain(Width, FMinWidth, FMaxWidth); }
    // Example: with MinHeight 20 and MaxHeight 100, 150 gives 100 and 10 gives 20; with both at 0,
    // only a negative value changes, to 0.
    int ConstrainHeight(int Height) const { return Constrain(Height, FMinHeight, FMaxHeight); }

    // Called with this as the sender after a limit changes.
    TNotifyEvent OnChange;

private:
    static int Constrain(int Value, int Min, int Max);
    void Set(int& Field, int Value);

    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};
