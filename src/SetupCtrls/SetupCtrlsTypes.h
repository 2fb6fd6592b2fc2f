#pragma once
// Types shared by the setup control kit.

#include "base/Types.h"

#include <QString>
#include <QStringView>

#include <array>

// Makes a board image open its First highlight's popup.
inline constexpr unsigned WM_SHOWFIRST = WM_USER + 162;

// The kit's enumerations; the layout reader knows them by their value names.
namespace Kit {
Q_NAMESPACE

// Where a three-pin jumper's shunt sits: none, over the left and middle pin, or over the
// middle and right pin of the upright picture.
enum TJumperState { jsOpen, jsLeft, jsRight };
Q_ENUM_NS(TJumperState)

// The direction in which the top of a jumper's upright picture faces.
enum TOrientationType { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

// The kind of place a highlight circle marks; it chooses the ring's colour and the menu the
// place is listed in. Stored in one byte.
enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

} // namespace Kit

using Kit::THighlightType;
using Kit::TJumperState;
using Kit::TOrientationType;
using enum Kit::TJumperState;
using enum Kit::TOrientationType;
using enum Kit::THighlightType;

// What a highlight type looks like and where its places are listed.
struct THighlightTypeTraits {
    THighlightType Type;
    // The ring's colour and its strength, from 0 to 1, in the idle, lit and active looks.
    TColor RingColor;
    float IdleIntensity;
    float LitIntensity;
    float ActiveIntensity;
    // The caption of the type's menu in the main menu bar (English, as the menus are found by
    // it; translated where it is shown), and the base of its component name.
    const char* MenuCaption;
    QStringView MenuName;
};

// One row per type, in the order in which their menus stand in the bar, before "&Help".
inline constexpr std::array<THighlightTypeTraits, 3> kHighlightTypes{{
    //: Menu of the places where the user sets jumpers and switches (yellow circles).
    {htSettings, clYellow, 0.5F, 0.75F, 1.0F, QT_TRANSLATE_NOOP("HighlightMenus", "&Settings"),
     u"Settings"},
    //: Menu of the places that need calibration (red circles).
    {htCalibration, clRed, 0.5F, 0.75F, 1.0F, QT_TRANSLATE_NOOP("HighlightMenus", "&Calibration"),
     u"Calibration"},
    //: Menu of the places that explain standard and optional features (blue circles).
    {htOptions, clBlue, 0.25F, 0.5F, 1.0F, QT_TRANSLATE_NOOP("HighlightMenus", "&Options"),
     u"Options"},
}};

// The row of Type; a value outside the enumeration reads as htSettings, a new circle's type.
constexpr const THighlightTypeTraits& HighlightTypeTraits(THighlightType Type) {
    for (const THighlightTypeTraits& row : kHighlightTypes) {
        if (row.Type == Type) {
            return row;
        }
    }
    return HighlightTypeTraits(htSettings);
}
static_assert(HighlightTypeTraits(htOptions).Type == htOptions &&
              HighlightTypeTraits(htSettings).Type == htSettings &&
              HighlightTypeTraits(htCalibration).Type == htCalibration);

// Called with the radio panel as Sender.
using TRadioPanelChangeEvent = TNotifyEvent;

// Supplies the text line of one installed card; CardIndex counts from 0. Called with the setup
// supporter as Sender.
using TPCIEvent = std::function<QString(TObject* Sender, std::int32_t CardIndex)>;
Q_DECLARE_METATYPE(TPCIEvent)

// Supplies the text of one calibration channel (from 0) and may mark the whole calibration as
// failed through ItsAllBad.
using TCalibEvent = std::function<QString(TObject* Sender, quint8 Channel, bool& ItsAllBad)>;
Q_DECLARE_METATYPE(TCalibEvent)
