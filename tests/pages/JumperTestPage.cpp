/*
 * Builds the jumper test window from a stored text layout and prints each jumper click on standard
 * output. The constructor reads kPageLayout, which creates the panel and its four jumpers and
 * binds each OnClick to JumperClick by name. JumperClick then prints the clicked jumper's name and
 * the enum key of its state.
 */
#include "JumperTestPage.h"

#include <QMetaEnum>
#include <cstdio>

namespace {

const char* const kPageLayout = R"(object JumperTestPage: TJumperTestPage
  Left = 100
  Top = 100
  ClientWidth = 220
  ClientHeight = 80
  BorderStyle = bsSingle
  Caption = 'Jumper test'
  object JumperPanel: TRadioPanel
    Left = 10
    Top = 10
    Width = 200
    Height = 60
    Color = clWhite
    Visible = True
    object UpJumper: TThreeJumper
      Left = 10
      Top = 10
      Width = 40
      Height = 16
      JumperState = jsRight
      OnClick = JumperClick
    end
    object LeftJumper: TThreeJumper
      Left = 60
      Top = 10
      Width = 16
      Height = 40
      Orientation = otLeft
      OnClick = JumperClick
    end
    object DownJumper: TThreeJumper
      Left = 90
      Top = 10
      Width = 40
      Height = 16
      Orientation = otDown
      OnClick = JumperClick
    end
    object RightJumper: TThreeJumper
      Left = 140
      Top = 10
      Width = 16
      Height = 40
      Orientation = otRight
      OnClick = JumperClick
    end
  end
end
)";

} // namespace

TJumperTestPage::TJumperTestPage(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(QString::fromUtf8(kPageLayout));
}

void TJumperTestPage::JumperClick(TObject* Sender) {
    const auto* jumper = qobject_cast<TThreeJumper*>(Sender);
    // A sender that is not a TThreeJumper prints nothing.
    if (jumper == nullptr) {
        return;
    }
    // QMetaEnum::fromType only works for an enum registered with Qt's meta-object system. The key
    // is the enumerator's name, not its number.
    const char* state = QMetaEnum::fromType<TJumperState>().valueToKey(jumper->JumperState());
    std::printf("%s %s\n", qPrintable(jumper->Name()), state);
    // Standard output is block-buffered when piped, so without this flush a test would not see the
    // line until much later.
    std::fflush(stdout);
}
