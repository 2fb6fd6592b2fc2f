#pragma once
// Types shared by the setup control kit.

#include "base/Types.h"

#include <QString>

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
