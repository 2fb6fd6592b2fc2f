// What assistive technology learns of the controls through Qt's accessibility interfaces.

#include "BackendProbe.h"
#include "QtWinControl.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TComboBox.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TGraphicControl.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TRichEdit.h"
#include "controls/TStatusBar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class TTestText : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    TAccessibleRole AccessibleRole() const override { return arStaticText; }
};

// Says its hint, as a picture does.
class TTestPicture : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    QString AccessibleName() const override { return Hint(); }
};

// A button-like control that turns on and off with each click.
class TTestSwitch : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Clicks = 0;
    TAccessibleRole AccessibleRole() const override { return arCheckBox; }
    bool AccessibleCheckable() const override { return true; }
    bool AccessibleChecked() const override { return FOn; }
    void SetOn(bool Value) {
        FOn = Value;
        AccessibleChanged(TAccessibleChange::State);
    }
    void Click() override {
        ++Clicks;
        SetOn(!FOn);
        TGraphicControl::Click();
    }

private:
    bool FOn = false;
};

// A windowed control over a native widget, as a button or a text box is.
class QtTestNative : public QtWinControl {
public:
    QtTestNative(TWinControl* Control, QWidget* Widget) : QtWinControl(Control, Widget) {}
};

class TTestNative : public TWinControl {
public:
    TTestNative(TComponent* AOwner, QWidget* Widget)
        : TWinControl(AOwner, THandleCreation::ByDerivedKind), FWidget(Widget) {
        CreateHandle();
    }

protected:
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override {
        return std::make_unique<QtTestNative>(this, FWidget);
    }

private:
    QWidget* FWidget;
};

// Another component of the same owner: it hears of each component that goes, while that one's
// destruction is under way.
class TWatcher : public TComponent {
public:
    using TComponent::TComponent;
    QAccessible::Id Watched = 0;
    int Notified = 0;
    bool InterfaceStillThere = false;

protected:
    void Notification(TComponent* AComponent, bool Removing) override {
        if (Removing && Watched != 0) {
            ++Notified;
            InterfaceStillThere = QAccessible::accessibleInterface(Watched) != nullptr;
        }
        TComponent::Notification(AComponent, Removing);
    }
};

// A back end whose widget is asked about while its control is still being made, as Qt does
// when it reports a new widget's parent or visibility to assistive technology.
class QtAskedEarly : public QtWinControl {
public:
    explicit QtAskedEarly(TWinControl* Control) : QtWinControl(Control) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Widget());
        EarlyRole = iface->role();
        EarlyName = iface->text(QAccessible::Name);
        EarlyChildren = iface->childCount();
        EarlyActions = iface->actionInterface()->actionNames();
    }
    QAccessible::Role EarlyRole = QAccessible::NoRole;
    QString EarlyName;
    int EarlyChildren = -1;
    QStringList EarlyActions;
};

class TAskedEarly : public TWinControl {
public:
    explicit TAskedEarly(TComponent* AOwner) : TWinControl(AOwner, THandleCreation::ByDerivedKind) {
        CreateHandle();
    }
    const QtAskedEarly* Back() const { return dynamic_cast<const QtAskedEarly*>(Handle()); }

protected:
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override {
        return std::make_unique<QtAskedEarly>(this);
    }
};

QAccessibleInterface* Iface(QWidget* Widget) {
    return QAccessible::queryAccessibleInterface(Widget);
}
QAccessibleInterface* Iface(TControl* Control) {
    return BackendProbe::Accessible(Control);
}

struct Event {
    QAccessible::Event Type;
    QAccessibleInterface* Target;
    bool Checked = false;
    bool Disabled = false;
    bool operator==(const Event&) const = default;
};

void PrintTo(const Event& E, std::ostream* Out) {
    *Out << "{type 0x" << std::hex << int(E.Type) << std::dec << ", target " << E.Target
         << ", checked " << E.Checked << ", disabled " << E.Disabled << "}";
}

// A form at (100, 50) holding a panel with, in this order: a text, a windowed panel and a
// picture.
class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest() {
        QAccessible::setActive(true);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(100, 50, 400, 300);
        Form->SetCaption(QStringLiteral("Board settings"));
        Panel = Add<TCustomPanel>(Form.get(), Bounds(10, 20, 300, 200));
        Panel->SetCaption(QStringLiteral("Outer"));
        First = Add<TTestText>(Panel, Bounds(5, 6, 40, 12));
        First->SetName(QStringLiteral("Label1"));
        First->SetCaption(QStringLiteral("&First"));
        Inner = Add<TCustomPanel>(Panel, Bounds(50, 30, 100, 80));
        Inner->SetCaption(QStringLiteral("Inner"));
        Second = Add<TTestPicture>(Panel, Bounds(160, 40, 60, 50));
        Second->SetHint(QStringLiteral("Board photograph"));
        Form->Show();
    }
    ~AccessibilityTest() override {
        BackendProbe::TapAccessibility(nullptr);
        Form.reset();
        QAccessible::setActive(false);
    }
    template <class T> T* Add(TWinControl* Parent, const TRect& Where) {
        auto* control = new T(Form.get());
        control->SetParent(Parent);
        control->SetBounds(Where.Left, Where.Top, Where.Width(), Where.Height());
        return control;
    }
    TTestNative* AddNative(QWidget* Widget, const QString& Caption) {
        auto* control = new TTestNative(Form.get(), Widget);
        control->SetCaption(Caption);
        control->SetParent(Panel);
        control->SetBounds(0, 150, 80, 25);
        return control;
    }
    // Records what the bridge tells assistive technology.
    void Listen() {
        BackendProbe::TapAccessibility([this](QAccessibleEvent& E) {
            Event event{E.type(), E.accessibleInterface()};
            if (E.type() == QAccessible::StateChanged) {
                const auto changed = static_cast<QAccessibleStateChangeEvent&>(E).changedStates();
                event.Checked = changed.checked;
                event.Disabled = changed.disabled;
            }
            Events.push_back(event);
        });
    }

    std::unique_ptr<TForm> Form;
    // Owned by Form.
    TCustomPanel* Panel;
    TTestText* First;
    TCustomPanel* Inner;
    TTestPicture* Second;
    std::vector<Event> Events;
};

struct ChildCase {
    QAccessible::Role Role;
    QString Name;
};

void ExpectChildren(QAccessibleInterface* Parent, const std::vector<ChildCase>& Expected) {
    ASSERT_NE(Parent, nullptr);
    ASSERT_EQ(Parent->childCount(), static_cast<int>(Expected.size()));
    for (int i = 0; i < Parent->childCount(); ++i) {
        QAccessibleInterface* child = Parent->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->role(), Expected[i].Role) << i;
        EXPECT_EQ(child->text(QAccessible::Name), Expected[i].Name) << i;
        EXPECT_EQ(Parent->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), Parent) << i;
    }
}

} // namespace

TEST_F(AccessibilityTest, PanelListsGraphicAndWindowedChildrenInTheirZOrder) {
    ExpectChildren(Iface(Panel), {{QAccessible::StaticText, "First"},
                                  {QAccessible::Pane, "Inner"},
                                  {QAccessible::Graphic, "Board photograph"}});
    First->BringToFront();
    ExpectChildren(Iface(Panel), {{QAccessible::Pane, "Inner"},
                                  {QAccessible::Graphic, "Board photograph"},
                                  {QAccessible::StaticText, "First"}});
}

TEST_F(AccessibilityTest, FormIsAWindowNamedByItsCaptionAroundItsClientArea) {
    QAccessibleInterface* window = Iface(BackendProbe::Window(Form.get()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Board settings");
    QAccessibleInterface* client = Iface(Form.get());
    EXPECT_EQ(client->parent(), window);
    EXPECT_EQ(client->role(), QAccessible::Client);
    EXPECT_EQ(client->text(QAccessible::Name), "");
    ExpectChildren(client, {{QAccessible::Pane, "Outer"}});
}

TEST_F(AccessibilityTest, ChildrenAreWhereTheControlsAreOnTheScreen) {
    const QWidget* panel = BackendProbe::Widget(Panel);
    // The panel sits at (10, 20) in a form whose inside begins at (100, 50).
    ASSERT_EQ(panel->mapToGlobal(QPoint(0, 0)), QPoint(110, 70));
    EXPECT_EQ(Iface(First)->rect(), QRect(115, 76, 40, 12));
    EXPECT_EQ(Iface(Inner)->rect(), QRect(160, 100, 100, 80));
    EXPECT_EQ(Iface(Second)->rect(), QRect(270, 110, 60, 50));
    Second->SetBounds(0, 1, 7, 8);
    EXPECT_EQ(Iface(Second)->rect(), QRect(110, 71, 7, 8));
    // The topmost child at a point: windowed children lie above the graphic ones.
    Second->SetBounds(120, 40, 60, 50);
    EXPECT_EQ(Iface(Panel)->childAt(240, 115), Iface(Inner));
    EXPECT_EQ(Iface(Panel)->childAt(270, 115), Iface(Second));
    Second->Hide();
    EXPECT_EQ(Iface(Panel)->childAt(270, 115), nullptr);
}

TEST_F(AccessibilityTest, AWidgetAskedAboutBeforeItsControlIsPlacedAnswersAsAPlainWidget) {
    auto* early = new TAskedEarly(Form.get());
    early->SetCaption(QStringLiteral("Late"));
    early->OnClick = [](TObject*) {};
    EXPECT_EQ(early->Back()->EarlyRole, QAccessible::Pane);
    EXPECT_EQ(early->Back()->EarlyName, "");
    EXPECT_EQ(early->Back()->EarlyChildren, 0);
    EXPECT_FALSE(early->Back()->EarlyActions.contains(QAccessibleActionInterface::pressAction()));
    Add<TTestText>(early, Bounds(0, 0, 5, 5));
    QAccessibleInterface* iface = Iface(early);
    EXPECT_EQ(iface->text(QAccessible::Name), "");
    EXPECT_EQ(iface->childCount(), 0);
    // In the tree, the same interface speaks for the control.
    early->SetParent(Panel);
    EXPECT_EQ(Iface(early), iface);
    EXPECT_EQ(iface->text(QAccessible::Name), "Late");
    EXPECT_EQ(iface->childCount(), 1);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

TEST_F(AccessibilityTest, StateFollowsVisibilityAndEnabling) {
    struct Case {
        const char* Name;
        std::function<void()> Change;
        bool Invisible;
        bool Disabled;
    };
    const std::vector<Case> cases = {
        {"as made", [] {}, false, false},
        {"hidden", [&] { First->Hide(); }, true, false},
        {"parent hidden", [&] { Panel->Hide(); }, true, false},
        {"disabled", [&] { First->SetEnabled(false); }, false, true},
        {"parent disabled", [&] { Panel->SetEnabled(false); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        First->Show();
        Panel->Show();
        First->SetEnabled(true);
        Panel->SetEnabled(true);
        c.Change();
        const QAccessible::State state = Iface(First)->state();
        EXPECT_EQ(bool(state.invisible), c.Invisible);
        EXPECT_EQ(bool(state.disabled), c.Disabled);
        EXPECT_FALSE(state.focusable);
        EXPECT_FALSE(state.checkable);
    }
}

TEST_F(AccessibilityTest, PressRunsTheClickOnceAndShowsTheNewState) {
    auto* toggle = Add<TTestSwitch>(Panel, Bounds(0, 0, 10, 10));
    QAccessibleInterface* iface = Iface(toggle);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(toggle->Clicks, 1);
    EXPECT_TRUE(iface->state().checked);
}

TEST_F(AccessibilityTest, OnlyControlsThatCanBeClickedOfferAPress) {
    QAccessibleInterface* text = Iface(First);
    EXPECT_TRUE(text->actionInterface()->actionNames().isEmpty());
    int clicks = 0;
    Second->OnClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Second);
        ++clicks;
    };
    QAccessibleInterface* picture = Iface(Second);
    ASSERT_EQ(picture->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    text->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    picture->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 0);
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // A windowed control with a click handler offers the press beside Qt's own actions.
    int panelClicks = 0;
    Inner->OnClick = [&](TObject*) { ++panelClicks; };
    Iface(Inner)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(AccessibilityTest, ADestroyedControlLeavesNoInterfaceBehind) {
    QAccessibleInterface* panel = Iface(Panel);
    ASSERT_EQ(panel->childCount(), 3);
    const QAccessible::Id first = QAccessible::uniqueId(panel->child(0));
    auto* innerText = Add<TTestText>(Inner, Bounds(1, 1, 5, 5));
    const QAccessible::Id innerTextId = QAccessible::uniqueId(Iface(innerText));
    const QAccessible::Id innerId = QAccessible::uniqueId(Iface(Inner));

    delete First;
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    ExpectChildren(Iface(Panel),
                   {{QAccessible::Pane, "Inner"}, {QAccessible::Graphic, "Board photograph"}});

    // A windowed control takes its interface and those of its children along.
    delete Inner;
    EXPECT_EQ(QAccessible::accessibleInterface(innerId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(innerTextId), nullptr);
    ExpectChildren(Iface(Panel), {{QAccessible::Graphic, "Board photograph"}});
}

TEST_F(AccessibilityTest, TheInterfaceGoesBeforeTheControlIsHalfDestroyed) {
    auto* watcher = new TWatcher(Form.get());
    watcher->Watched = QAccessible::uniqueId(Iface(Second));
    delete Second;
    EXPECT_EQ(watcher->Notified, 1);
    EXPECT_FALSE(watcher->InterfaceStillThere);
}

TEST_F(AccessibilityTest, AControlThatFreesItselfWhenPressedLeavesNothingBehind) {
    Second->OnClick = [](TObject* Sender) { delete Sender; };
    QAccessibleInterface* picture = Iface(Second);
    const QAccessible::Id id = QAccessible::uniqueId(picture);
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(Iface(Panel)->childCount(), 2);
}

TEST_F(AccessibilityTest, ChangesOfAGraphicControlAreToldWhileAssistiveTechnologyListens) {
    auto* toggle = Add<TTestSwitch>(Panel, Bounds(0, 0, 10, 10));
    using QA = QAccessible;
    const Event nameChanged{QA::NameChanged, Iface(First)};
    const Event stateChanged{QA::StateChanged, Iface(First), true, true};
    struct Case {
        const char* Name;
        std::function<void()> Change;
        std::vector<Event> Expected;
    };
    const std::vector<Case> cases = {
        {"caption", [&] { First->SetCaption("Other"); }, {nameChanged}},
        {"hint",
         [&] { First->SetHint("Help"); },
         {{QA::DescriptionChanged, Iface(First)}, nameChanged}},
        {"hide", [&] { First->Hide(); }, {{QA::ObjectHide, Iface(First)}}},
        {"show", [&] { First->Show(); }, {{QA::ObjectShow, Iface(First)}}},
        {"move", [&] { First->SetLeft(9); }, {{QA::LocationChanged, Iface(First)}}},
        {"disable", [&] { First->SetEnabled(false); }, {stateChanged}},
        {"to front", [&] { First->BringToFront(); }, {{QA::ObjectReorder, Iface(Panel)}}},
        {"check", [&] { toggle->SetOn(true); }, {{QA::StateChanged, Iface(toggle), true, true}}},
        {"unchanged caption", [&] { First->SetCaption("Other"); }, {}},
    };
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Events.clear();
        c.Change();
        EXPECT_EQ(Events, c.Expected);
    }
    QAccessible::setActive(false);
    Events.clear();
    First->SetCaption("Unheard");
    First->SetLeft(3);
    toggle->SetOn(false);
    EXPECT_TRUE(Events.empty());
}

TEST_F(AccessibilityTest, AGraphicControlIsToldToGoWhileItStillSitsInItsParent) {
    QAccessibleInterface* picture = Iface(Second);
    std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> told;
    BackendProbe::TapAccessibility([&](QAccessibleEvent& E) {
        QAccessibleInterface* iface = E.accessibleInterface();
        told.emplace_back(E.type(), iface != nullptr ? iface->parent() : nullptr);
        EXPECT_EQ(iface, picture);
    });
    delete Second;
    using Told = std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>>;
    EXPECT_EQ(told, (Told{{QAccessible::ObjectDestroyed, Iface(Panel)}}));
}

TEST_F(AccessibilityTest, NativeWidgetsKeepTheNameQtFindsAndOthersTakeTheControls) {
    QAccessible::setActive(false);
    auto* button = new QPushButton(QStringLiteral("&Start"));
    AddNative(button, QStringLiteral("Begin"));
    auto* edit = AddNative(new QPlainTextEdit, QStringLiteral("&Notes"));
    QWidget* editWidget = BackendProbe::Widget(edit);
    // Named when assistive technology starts listening, and kept up to date after.
    QAccessible::setActive(true);
    EXPECT_EQ(Iface(button)->text(QAccessible::Name), "Start");
    EXPECT_EQ(Iface(editWidget)->text(QAccessible::Name), "Notes");
    edit->SetCaption(QStringLiteral("Remarks"));
    EXPECT_EQ(Iface(editWidget)->text(QAccessible::Name), "Remarks");
    ExpectChildren(Iface(Panel), {{QAccessible::StaticText, "First"},
                                  {QAccessible::Pane, "Inner"},
                                  {QAccessible::Graphic, "Board photograph"},
                                  {QAccessible::Button, "Start"},
                                  {QAccessible::EditableText, "Remarks"}});
}

TEST_F(AccessibilityTest, LabelsSayTheirCaptionAndImagesWhatTheyShow) {
    auto* label = Add<TLabel>(Inner, Bounds(0, 0, 60, 17));
    label->SetCaption(QStringLiteral("&Power source"));
    auto* image = Add<TImage>(Inner, Bounds(0, 20, 32, 32));
    image->SetName(QStringLiteral("TerminalImage"));
    auto* hinted = Add<TImage>(Inner, Bounds(40, 20, 32, 32));
    hinted->SetHint(QStringLiteral("Power jack"));
    ExpectChildren(Iface(Inner), {{QAccessible::StaticText, "Power source"},
                                  {QAccessible::Graphic, "TerminalImage"},
                                  {QAccessible::Graphic, "Power jack"}});
}

// Each kind sets its size before its window exists; assistive technology listening all along
// must not be told about a window that is not there yet, and sees the control once placed.
TEST_F(AccessibilityTest, NativeControlsMadeWhileAssistiveTechnologyListensAreShownOncePlaced) {
    Listen();
    const std::vector<std::pair<const char*, std::function<TWinControl*()>>> kinds{
        {"memo", [this] { return new TMemo(Form.get()); }},
        {"rich edit", [this] { return new TRichEdit(Form.get()); }},
        {"button", [this] { return new TButton(Form.get()); }},
        {"combo box", [this] { return new TComboBox(Form.get()); }},
        {"status bar", [this] { return new TStatusBar(Form.get()); }},
    };
    for (const auto& [name, make] : kinds) {
        TWinControl* control = make();
        control->SetParent(Inner);
        QAccessibleInterface* iface = Iface(BackendProbe::Widget(control));
        ASSERT_NE(iface, nullptr) << name;
        EXPECT_EQ(iface->parent(), Iface(Inner)) << name;
    }
}
