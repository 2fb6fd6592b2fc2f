/*
 * Defines the value types the platform layer shares: event signatures as std::function, colours as
 * 32-bit integers, a half-open rectangle, window messages and the control enumerations. Most
 * enumerations sit in namespace Vcl so that Q_NAMESPACE and Q_ENUM_NS can register them with Qt's
 * meta-object system, which maps a value name to its number. The using lines then bring the types
 * and their value names into the global namespace, so code writes alClient rather than
 * Vcl::alClient. Flag enumerations get QFlags set types and operators, so combining two flags
 * gives a set rather than a plain int.
 */
#pragma once
// Basic types, enumerations and messages of the platform layer.

#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
// Lets TNotifyEvent be the type of a Q_PROPERTY, such as a button's OnClick, and be held in a
// QVariant.
Q_DECLARE_METATYPE(TNotifyEvent)

// 0x00BBGGRR for a direct colour, 0x80000000 + index for a system colour.
using TColor = std::int32_t;
using HPALETTE = std::uintptr_t;
using TPoint = QPoint;

// The classic rectangle: Right and Bottom lie just outside it, so Width is Right - Left.
// Made with Rect (edges) or Bounds (origin and size); there is no four-number constructor,
// so that the two meanings cannot be mixed up.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // An inverted rectangle gives a negative Width or Height; IsEmpty counts those and zero sizes
    // as empty.
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr TPoint TopLeft() const { return TPoint(Left, Top); }
    // Half-open: for Rect(0, 0, 10, 10) the point (9, 9) is inside and (10, 5) is not.
    constexpr bool Contains(const TPoint& P) const {
        return P.x() >= Left && P.x() < Right && P.y() >= Top && P.y() < Bottom;
    }
    // An empty R lies in any rectangle, even an empty one; a non-empty R is never inside an empty
    // rectangle.
    constexpr bool Contains(const TRect& R) const {
        return R.IsEmpty() ||
               (Left <= R.Left && R.Right <= Right && Top <= R.Top && R.Bottom <= Bottom);
    }
    // Strict comparisons: Rect(0, 0, 10, 10) and Rect(10, 0, 20, 10) only share an edge and do not
    // intersect.
    constexpr bool Intersects(const TRect& R) const {
        return Left < R.Right && R.Left < Right && Top < R.Bottom && R.Top < Bottom;
    }
    constexpr TRect Offset(int DX, int DY) const {
        return TRect{Left + DX, Top + DY, Right + DX, Bottom + DY};
    }
    // Moves each side outward, so Width grows by 2 * DX: Bounds(10, 10, 20, 20).Inflate(2, 3) is
    // Rect(8, 7, 32, 33); negative values shrink it.
    constexpr TRect Inflate(int DX, int DY) const {
        return TRect{Left - DX, Top - DY, Right + DX, Bottom + DY};
    }
    // Empty rectangles are skipped rather than stretched to, so uniting with an empty one far away
    // does not grow the result; two empty ones give this one.
    constexpr TRect United(const TRect& R) const {
        if (R.IsEmpty()) {
            return *this;
        }
        if (IsEmpty()) {
            return R;
        }
        return TRect{std::min(Left, R.Left), std::min(Top, R.Top), std::max(Right, R.Right),
                     std::max(Bottom, R.Bottom)};
    }
    constexpr bool operator==(const TRect&) const = default;
};

// Rect(10, 20, 30, 50) and Bounds(10, 20, 20, 30) make the same rectangle.
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) {
    return TRect{Left, Top, Right, Bottom};
}
constexpr TRect Bounds(int Left, int Top, int Width, int Height) {
    return TRect{Left, Top, Left + Width, Top + Height};
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// TColor is signed, so this value and every system colour made from it by OR are negative, while
// every direct colour is zero or positive.
inline constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor clInfoBk = clSystemColor | 24;

inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int ANSI_CHARSET = 0;

// Platform enumerations; the layout reader knows them by their value names.
namespace Vcl {
// Gives the namespace a meta-object, which Q_ENUM_NS and Q_FLAG_NS below need; enumerations must
// be declared inside it to be registered.
Q_NAMESPACE

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
// The values are separate bits, so akLeft | akTop is 3 and each kind tests alone; Q_FLAG_NS
// registers the set so that its value names can be combined.
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

// Controls use bsNone and bsSingle; forms use all six.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)
using TBorderStyle = TFormBorderStyle;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
Q_ENUM_NS(TPosition)

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
Q_ENUM_NS(TFormStyle)

enum TCloseAction { caNone, caHide, caFree, caMinimize };
Q_ENUM_NS(TCloseAction)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
Q_ENUM_NS(TStatusPanelBevel)

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TPixelFormat { pfDevice, pf8bit, pf24bit, pf32bit };
Q_ENUM_NS(TPixelFormat)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

// The mouse pointer's shape over a control; crDefault leaves it to the control's parent.
enum TCursor : int {
    // The fixed int type lets the negative values fit and lets a cursor convert to and from int.
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crMultiDrag = -16,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
    crSizeAll = -22
};
Q_ENUM_NS(TCursor)

// Whether a control's help is found by HelpKeyword or by HelpContext.
enum THelpType { htKeyword, htContext };
Q_ENUM_NS(THelpType)

enum TControlStyleFlag {
    // Bits that combine into a TControlStyle set; unlike the sets above, this one and the two
    // below have no Q_FLAG_NS.
    csAcceptsControls = 1 << 0,
    csCaptureMouse = 1 << 1,
    csClickEvents = 1 << 2,
    csDoubleClicks = 1 << 3,
    csSetCaption = 1 << 4,
    csOpaque = 1 << 5,
    csReplicatable = 1 << 6,
};
Q_DECLARE_FLAGS(TControlStyle, TControlStyleFlag)

enum TComponentStateFlag { csLoading = 1, csReading = 2, csDestroying = 4 };
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)

enum TShiftStateFlag {
    // Keyboard modifiers, mouse buttons and the double-click mark share one set, as one bit each.
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)

// What a control is to assistive technology; the back end turns it into the toolkit's role.
enum TAccessibleRole {
    arGraphic,
    arStaticText,
    arPushButton,
    arCheckBox,
    arRadioButton,
    arPane,
    arGrouping,
    arClient,
    arWindow
};
Q_ENUM_NS(TAccessibleRole)

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

} // namespace Vcl

// These must stand at global scope; they make flag | flag give the QFlags set, while without them
// ssShift | ssCtrl would be an int, which does not convert to TShiftState.
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TControlStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TComponentState)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TShiftState)

using Vcl::TAccessibleRole;
using Vcl::TAlign;
using Vcl::TAlignment;
using Vcl::TAnchorKind;
using Vcl::TAnchors;
using Vcl::TBevelCut;
using Vcl::TBorderStyle;
using Vcl::TBrushStyle;
using Vcl::TCloseAction;
using Vcl::TComboBoxStyle;
using Vcl::TComponentState;
using Vcl::TControlStyle;
using Vcl::TFontStyles;
using Vcl::TFormBorderStyle;
using Vcl::TFormStyle;
using Vcl::TMouseButton;
using Vcl::TPenStyle;
using Vcl::TPixelFormat;
using Vcl::TPosition;
using Vcl::TScrollStyle;
using Vcl::TShiftState;
using Vcl::TStatusPanelBevel;
using Vcl::TTextLayout;
using Vcl::TWindowState;
using enum Vcl::TPenStyle;
using enum Vcl::TAccessibleRole;
using enum Vcl::TBrushStyle;
using enum Vcl::TAlign;
using enum Vcl::TAlignment;
using enum Vcl::TAnchorKind;
using enum Vcl::TBevelCut;
using enum Vcl::TCloseAction;
using enum Vcl::TComboBoxStyle;
using enum Vcl::TComponentStateFlag;
using enum Vcl::TControlStyleFlag;
using enum Vcl::TFontStyle;
using enum Vcl::TFormBorderStyle;
using enum Vcl::TFormStyle;
using enum Vcl::TMouseButton;
using Vcl::TCursor;
using enum Vcl::TCursor;
using Vcl::THelpType;
using enum Vcl::THelpType;
using enum Vcl::TPixelFormat;
using enum Vcl::TPosition;
using enum Vcl::TScrollStyle;
using enum Vcl::TShiftStateFlag;
using enum Vcl::TStatusPanelBevel;
using enum Vcl::TTextLayout;
using enum Vcl::TWindowState;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Registered, like TNotifyEvent, so that mouse handlers can be property types too.
Q_DECLARE_METATYPE(TMouseEvent)
Q_DECLARE_METATYPE(TMouseMoveEvent)
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

// A window message as the controls dispatch it.
struct TMessage {
    // Msg is one of the message codes below; WParam, LParam and Result are pointer-sized, so a
    // pointer or handle fits in each.
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_QUERYNEWPALETTE = 0x030F;
inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned CM_BASE = 0xB000;
inline constexpr unsigned CM_ACTIVATE = CM_BASE + 0;
inline constexpr unsigned CM_DEACTIVATE = CM_BASE + 1;
inline constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
inline constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;

inline constexpr std::intptr_t WA_INACTIVE = 0;
inline constexpr std::intptr_t WA_ACTIVE = 1;
inline constexpr std::intptr_t WA_CLICKACTIVE = 2;

// Integer division truncating toward zero, and rounding with halves to the even neighbour.
inline constexpr int Div(int a, int b) {
    // The built-in int division already truncates toward zero: Div(-7, 2) is -3, not -4. b must
    // not be 0.
    return a / b;
}
int Round(double value);
