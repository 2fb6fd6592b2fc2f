#include "template.h"

#include "THelpForm.h"
#include "TTechForm.h"
#include "graphics/TJPEGImage.h"
#include "system/Exception.h"
#include "system/TApplication.h"

#include <QPointer>
#include <QStringList>
#include <utility>

TMainForm* MainForm = nullptr;

namespace {

// Items of the power selection box.
constexpr int kBusPoweredItem = 0;
constexpr int kScrewTerminalItem = 1;
constexpr int kPowerJackItem = 2;

enum class TConnectorPicture { None, Terminal, Jack };

// Where the three shunts sit and which connector is shown for one item of the box.
struct TDCPowerSetting {
    TJumperState Jumpers;
    TConnectorPicture Picture;
};

TDCPowerSetting DCPowerSettingFor(int ItemIndex) {
    switch (ItemIndex) {
    case kScrewTerminalItem:
        return {jsLeft, TConnectorPicture::Terminal};
    case kPowerJackItem:
        return {jsLeft, TConnectorPicture::Jack};
    default:
        // "Bus Powered", and also nothing selected.
        return {jsRight, TConnectorPicture::None};
    }
}

} // namespace

// Converted straight from the compiled-in bytes (-1: up to their end), with no copy of them first.
TMainForm::TMainForm(TComponent* AOwner)
    : TMainForm(AOwner, QString::fromUtf8(kTemplateLayout, -1)) {
    // The compiled-in layout's photograph has a finer rendering compiled in beside it; it is
    // left undecoded (no copy either) until a screen of more device pixels draws the board.
    auto* photo = BoardImage1 != nullptr
                      ? qobject_cast<TJPEGImage*>(BoardImage1->Picture()->Graphic())
                      : nullptr;
    if (photo != nullptr) {
        photo->SetFinerRendering(
            QByteArray::fromRawData(reinterpret_cast<const char*>(kBoardPhoto2x),
                                    static_cast<qsizetype>(kBoardPhoto2xSize)));
    }
}

TMainForm::TMainForm(TComponent* AOwner, const QString& LayoutText) : TForm(AOwner) {
    LoadLayout(LayoutText);
}

void TMainForm::Loaded() {
    const std::pair<const char*, const TComponent*> used[] = {
        {"DCInCombo", DCInCombo},         {"DCInJumper0", DCInJumper0},
        {"DCInJumper1", DCInJumper1},     {"DCInJumper2", DCInJumper2},
        {"TerminalImage", TerminalImage}, {"JackImage", JackImage}};
    QStringList missing;
    for (const auto& [name, component] : used) {
        if (component == nullptr) {
            missing.append(QString::fromLatin1(name));
        }
    }
    if (!missing.isEmpty()) {
        throw EReadError(QStringLiteral("the layout has no %1, which the DC power handlers use")
                             .arg(missing.join(QStringLiteral(", "))));
    }
    TForm::Loaded();
}

// The supporter builds on the application's main window, which this window becomes only
// once its creation has returned; the first idle moment is the earliest it can build.
void TMainForm::FormCreate(TObject* /*Sender*/) {
    if (SetSup != nullptr) {
        // The event lives as long as the supporter: once it is gone the event clears itself.
        Application->OnIdle = [sup = QPointer<TSetupSupporter>(SetSup)](TObject* Sender,
                                                                        bool& Done) {
            if (sup) {
                sup->AppIdle(Sender, Done);
            } else if (auto* application = qobject_cast<TApplication*>(Sender)) {
                application->OnIdle = nullptr;
            }
        };
    }
    // The stored jumpers and pictures already show this item, and a selection from code
    // raises no change, so DCInComboChange need not run.
    if (DCInCombo != nullptr) {
        DCInCombo->SetItemIndex(kBusPoweredItem);
    }
}

void TMainForm::DCInComboChange(TObject* /*Sender*/) {
    const TDCPowerSetting setting = DCPowerSettingFor(DCInCombo->ItemIndex());
    for (TThreeJumper* jumper : {DCInJumper0, DCInJumper1, DCInJumper2}) {
        jumper->SetJumperState(setting.Jumpers);
    }
    TerminalImage->SetVisible(setting.Picture == TConnectorPicture::Terminal);
    JackImage->SetVisible(setting.Picture == TConnectorPicture::Jack);
}

void TMainForm::DCInJumperClick(TObject* Sender) {
    const auto* jumper = qobject_cast<const TThreeJumper*>(Sender);
    if (jumper == nullptr) {
        throw EInvalidOperation(QStringLiteral("DCInJumperClick needs a TThreeJumper as sender"));
    }
    // The jumper has already moved: off the VBUS side (open or left) means the jack.
    DCInCombo->SetItemIndex(jumper->JumperState() == jsRight ? kBusPoweredItem : kPowerJackItem);
    // Needed since a selection from code raises no change.
    DCInComboChange(DCInCombo);
}

void TMainForm::Exit2Click(TObject* /*Sender*/) {
    Close();
}

// Before the supporter has built its windows the commands have nothing to show.
void TMainForm::Howtousethisprogram1Click(TObject* /*Sender*/) {
    if (SetSup != nullptr && SetSup->HelpForm != nullptr) {
        SetSup->HelpForm->SetVisible(true);
    }
}

void TMainForm::TechnicalSupport1Click(TObject* /*Sender*/) {
    if (SetSup != nullptr && SetSup->TechForm != nullptr) {
        SetSup->TechForm->SetVisible(true);
    }
}
