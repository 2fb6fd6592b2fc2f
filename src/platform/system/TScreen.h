#pragma once
// The screen: the list of forms in creation order and the primary screen's size.

#include "base/Types.h"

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
    // Test seam: pretends the primary screen has this size.
    void SetSizeForTesting(std::optional<QSize> Size) { FTestSize = Size; }

    // Platform back end.
    void AddForm(TForm* Form) { FForms.push_back(Form); }
    void RemoveForm(TForm* Form);
    void SetActiveForm(TForm* Form) { FActiveForm = Form; }

private:
    std::vector<TForm*> FForms;
    TForm* FActiveForm = nullptr;
    std::optional<QSize> FTestSize;
};

extern TScreen* const Screen;
