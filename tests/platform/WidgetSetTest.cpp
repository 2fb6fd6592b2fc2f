// The core reaches a widget set only through the abstract widget-set classes: a second, minimal
// widget set that records every verb stands in for the Qt one for a test's scope.

#include "ws/WidgetSet.h"
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TForm.h"
#include "controls/TWinControl.h"
#include "graphics/TFont.h"
#include "system/Exception.h"
#include "system/TScreen.h"
#include "ws/WSAccessibility.h"
#include "ws/WSButton.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What the recording objects heard, one line per verb: "<name> <verb> <arguments>".
struct TRecord {
    QStringList Log;
    int Alive = 0;
};

class RecordingWinControl : public virtual WSWinControl {
public:
    RecordingWinControl(TRecord& Record, QString Name) : FRecord(Record), FName(std::move(Name)) {
        ++FRecord.Alive;
    }
    ~RecordingWinControl() override { --FRecord.Alive; }

    const QString& Name() const { return FName; }

    void SetBounds(const TRect& R) override {
        Note(QStringLiteral("SetBounds %1 %2 %3 %4")
                 .arg(R.Left)
                 .arg(R.Top)
                 .arg(R.Right)
                 .arg(R.Bottom));
    }
    void ShowHide(bool Visible) override {
        FShown = Visible;
        Note(QStringLiteral("ShowHide %1").arg(Visible));
    }
    bool IsShowing() const override { return FShown; }
    void SetColor(TColor Color, bool Opaque) override {
        Note(QStringLiteral("SetColor %1 %2").arg(Color).arg(Opaque));
    }
    void SetFont(const TFont& /*Font*/) override { Note(QStringLiteral("SetFont")); }
    void SetEnabled(bool Enabled) override { Note(QStringLiteral("SetEnabled %1").arg(Enabled)); }
    void Invalidate() override { Note(QStringLiteral("Invalidate")); }
    void InvalidateRect(const TRect& R) override {
        Note(QStringLiteral("InvalidateRect %1 %2 %3 %4")
                 .arg(R.Left)
                 .arg(R.Top)
                 .arg(R.Right)
                 .arg(R.Bottom));
    }
    void Repaint() override { Note(QStringLiteral("Repaint")); }
    void SetFocus() override { Note(QStringLiteral("SetFocus")); }
    bool Focused() const override { return false; }
    void SetCursor(TCursor Cursor) override { Note(QStringLiteral("SetCursor %1").arg(Cursor)); }
    void SetTabStop(bool TabStop) override { Note(QStringLiteral("SetTabStop %1").arg(TabStop)); }
    void SetText(const QString& Text) override { Note(QStringLiteral("SetText ") + Text); }
    void SetParent(WSWinControl* Parent) override {
        const auto* parent = dynamic_cast<RecordingWinControl*>(Parent);
        Note(QStringLiteral("SetParent ") +
             (parent != nullptr ? parent->Name() : QStringLiteral("none")));
    }
    void Raise() override { Note(QStringLiteral("Raise")); }
    TPoint ClientToScreen(const TPoint& Point) const override { return Point + TPoint(1000, 0); }

protected:
    void Note(const QString& Line) { FRecord.Log << FName + u' ' + Line; }

private:
    TRecord& FRecord;
    QString FName;
    bool FShown = false;
};

class RecordingButton : public RecordingWinControl, public WSButton {
public:
    using RecordingWinControl::RecordingWinControl;
    void SetDefault(bool Default) override { Note(QStringLiteral("SetDefault %1").arg(Default)); }
    void SetCancel(bool Cancel) override { Note(QStringLiteral("SetCancel %1").arg(Cancel)); }
};

class SilentAccessibility : public WSAccessibility {
public:
    void ControlChanged(TControl*, TControl::TAccessibleChange) override {}
    void ControlDestroying(TControl*) override {}
    void ControlDestroyed(TControl*) override {}
};

// Knows plain windows, which it calls "panel", and buttons, "button"; any other kind is refused.
class RecordingWidgetSet : public WidgetSet {
public:
    explicit RecordingWidgetSet(TRecord& Record) : FRecord(Record) {}

    std::unique_ptr<WSWinControl> CreateWinControl(TWinControl*) override {
        return std::make_unique<RecordingWinControl>(FRecord, QStringLiteral("panel"));
    }
    std::unique_ptr<WSButton> CreateButton(TButton*) override {
        return std::make_unique<RecordingButton>(FRecord, QStringLiteral("button"));
    }
    std::unique_ptr<WSForm> CreateForm(TForm*) override { throw Refused(); }
    std::unique_ptr<WSMemo> CreateMemo(TMemo*) override { throw Refused(); }
    std::unique_ptr<WSRichEdit> CreateRichEdit(TRichEdit*) override { throw Refused(); }
    std::unique_ptr<WSComboBox> CreateComboBox(TComboBox*) override { throw Refused(); }
    std::unique_ptr<WSStatusBar> CreateStatusBar(TStatusBar*) override { throw Refused(); }
    std::unique_ptr<WSMenuItem> CreateMenuItem(TMenuItem*) override { throw Refused(); }
    std::unique_ptr<WSApplication> CreateApplication(TApplication*, const QString&) override {
        throw Refused();
    }
    WSAccessibility& Accessibility() override { return FAccessibility; }
    void SetTabChain(const std::vector<WSWinControl*>& Chain) override {
        QStringList names;
        for (WSWinControl* window : Chain) {
            names << dynamic_cast<RecordingWinControl*>(window)->Name();
        }
        FRecord.Log << QStringLiteral("TabChain ") + names.join(u' ');
    }

private:
    static EInvalidOperation Refused() {
        return EInvalidOperation(QStringLiteral("not a kind of the recording widget set"));
    }

    TRecord& FRecord;
    SilentAccessibility FAccessibility;
};

// Registers Set for the scope and puts the widget set registered before back at its end, also
// when a test fails half way.
class WidgetSetSwap {
public:
    explicit WidgetSetSwap(std::unique_ptr<WidgetSet> Set)
        : FPrevious(RegisterWidgetSet(std::move(Set))) {}
    ~WidgetSetSwap() { RegisterWidgetSet(std::move(FPrevious)); }
    WidgetSetSwap(const WidgetSetSwap&) = delete;
    WidgetSetSwap& operator=(const WidgetSetSwap&) = delete;

private:
    std::unique_ptr<WidgetSet> FPrevious;
};

// A button inside a panel, both made by the recording widget set.
struct TRecordedPair {
    std::unique_ptr<TWinControl> Panel;
    TButton* Button = nullptr; // a child of the panel, which destroys it
};

TRecordedPair MakePair() {
    TRecordedPair pair;
    pair.Panel = std::make_unique<TWinControl>(nullptr);
    pair.Button = new TButton(nullptr);
    pair.Button->SetParent(pair.Panel.get());
    return pair;
}

QStringList WithoutRepeats(const QStringList& Log) {
    QStringList heard;
    for (const QString& line : Log) {
        if (heard.isEmpty() || heard.last() != line) {
            heard << line;
        }
    }
    return heard;
}

struct TVerbCase {
    const char* Name;
    std::function<void(TButton&)> Action;
    QStringList Expected;
};

} // namespace

TEST(WidgetSet, AskedForBeforeOneIsRegisteredRaises) {
    const WidgetSetSwap none(nullptr);
    EXPECT_EQ(WidgetSet::Registered(), nullptr);
    EXPECT_THROW(WidgetSet::Current(), EWidgetSetError);
    EXPECT_THROW(TButton button(nullptr), EWidgetSetError);
}

// Every change of a windowed control reaches its widget-set object as the verbs that say it, and
// nothing else.
TEST(WidgetSet, TheCoreDrivesARegisteredWidgetSetThroughItsVerbs) {
    // A control repaints when its caption or state changes; a hidden child hears it once as a
    // control and once as a child, which the log shows once.
    const std::vector<TVerbCase> cases = {
        {"caption",
         [](TButton& B) { B.SetCaption(QStringLiteral("&OK")); },
         {"button Invalidate", "button SetText &OK"}},
        {"default", [](TButton& B) { B.SetDefault(true); }, {"button SetDefault 1"}},
        {"cancel", [](TButton& B) { B.SetCancel(true); }, {"button SetCancel 1"}},
        {"disabled",
         [](TButton& B) { B.SetEnabled(false); },
         {"button SetEnabled 0", "button Invalidate"}},
        {"hidden", [](TButton& B) { B.Hide(); }, {"button ShowHide 0"}},
        {"moved",
         [](TButton& B) { B.SetBounds(10, 20, 75, 25); },
         {"button SetBounds 10 20 85 45"}},
        {"focused", [](TButton& B) { B.SetFocus(); }, {"button SetFocus"}},
        {"invalidated", [](TButton& B) { B.Invalidate(); }, {"button Invalidate"}},
        {"no tab stop",
         [](TButton& B) { B.SetTabStop(false); },
         {"button SetTabStop 0", "TabChain button"}},
    };
    TRecord record;
    {
        const WidgetSetSwap recording(std::make_unique<RecordingWidgetSet>(record));
        for (const TVerbCase& c : cases) {
            SCOPED_TRACE(c.Name);
            TRecordedPair pair = MakePair();
            record.Log.clear();
            c.Action(*pair.Button);
            EXPECT_EQ(WithoutRepeats(record.Log), c.Expected);
        }
        EXPECT_EQ(record.Alive, 0);
    }
    // The Qt widget set is back: a new button has a Qt button again.
    TButton button(nullptr);
    EXPECT_NE(qobject_cast<QPushButton*>(BackendProbe::Widget(&button)), nullptr);
}

// A child's window goes into its parent's, at the child's place, shown as the child is, and the
// parent's windows are chained for the Tab key once the child's may take the focus; the screen
// position comes from the window.
TEST(WidgetSet, PlacingAControlPlacesItsWindow) {
    TRecord record;
    {
        const WidgetSetSwap recording(std::make_unique<RecordingWidgetSet>(record));
        auto panel = std::make_unique<TWinControl>(nullptr);
        auto* button = new TButton(nullptr);
        button->SetBounds(5, 6, 75, 25);
        record.Log.clear();
        button->SetParent(panel.get());
        // The chain is linked once, when the window may take the focus.
        ASSERT_GE(record.Log.size(), 6);
        EXPECT_EQ(record.Log.mid(0, 6),
                  QStringList({"button SetParent panel", "button SetBounds 5 6 80 31",
                               "button ShowHide 1", "button SetColor -2147483633 0",
                               "button SetTabStop 1", "TabChain button"}));
        EXPECT_EQ(record.Log.count(QStringLiteral("TabChain button")), 1);
        EXPECT_TRUE(button->Showing());
        EXPECT_EQ(button->ClientToScreen(TPoint(1, 2)), TPoint(1001, 2));
        panel.reset();
        EXPECT_EQ(record.Alive, 0);
    }
}

namespace {

// Counts the windows that are shown or given a native window while it looks.
class WindowWatch : public QObject {
public:
    int Windows = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched->isWidgetType() &&
            (Event->type() == QEvent::Show || Event->type() == QEvent::WinIdChange)) {
            ++Windows;
        }
        return false;
    }
};

} // namespace

// Readying the toolkit for the first controls leaves nothing behind and shows nothing: no
// widget, no form, no window, no word to assistive technology.
TEST(WidgetSet, ReadyingTheFirstControlsMakesNoWindow) {
    const QWidgetList before = QApplication::allWidgets();
    const int forms = Screen->FormCount();
    int heard = 0;
    BackendProbe::TapAccessibility([&](QAccessibleEvent&) { ++heard; });
    WindowWatch watch;
    QApplication::instance()->installEventFilter(&watch);
    TFont font;
    font.SetName(QStringLiteral("DejaVu Serif"));
    TForm::PrepareFirstControls(font);
    ProcessEvents();
    QApplication::instance()->removeEventFilter(&watch);
    BackendProbe::TapAccessibility(nullptr);
    EXPECT_EQ(watch.Windows, 0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Screen->FormCount(), forms);
    const QWidgetList after = QApplication::allWidgets();
    EXPECT_EQ(QSet<QWidget*>(after.begin(), after.end()),
              QSet<QWidget*>(before.begin(), before.end()));
}
