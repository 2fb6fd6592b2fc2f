/*
 * Tests forms against their Qt window. It covers when the first frame is painted relative to what
 * controls change at their first paint, and the frame sizes for each border style. It also covers
 * the menu bar built from a main menu, and how clicks, check marks and exceptions from its items
 * travel, along with closing, the screen's form list, size limits, the first-show position and
 * activation. BackendProbe supplies the Qt window, the client widget and each menu item's QAction.
 * PaintsAfterFirstExpose filters every application event to take over the window's first expose,
 * snapshot state through a callback, and count any paints that follow.
 */
#include "controls/TForm.h"
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TGraphicControl.h"
#include "system/Exception.h"
#include "system/TApplication.h"
#include "system/TScreen.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Reads the captions of the visible actions of the window's menu bar. The bar is used without a
// check, so the window must already have one.
QStringList MenuBarTexts(const TForm& form) {
    QStringList texts;
    const auto* bar = BackendProbe::Window(&form)->findChild<QMenuBar*>();
    for (const QAction* action : bar->actions()) {
        if (action->isVisible()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// An index of -1 appends at the end. The item is owned by owner, which need not be the parent
// item.
TMenuItem* AddItem(TMenuItem* parent, TComponent* owner, const QString& caption, int index = -1) {
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    parent->Insert(index < 0 ? parent->Count() : index, item);
    return item;
}

// A windowed control that changes its window at its first paint, as the board photograph and
// its circles do: it moves itself and adds an entry to the main menu.
class TSettlingPanel : public TCustomPanel {
public:
    // Parent and bounds are set in the constructor, so the panel is on the form as soon as it
    // exists.
    TSettlingPanel(TForm* Form, TMainMenu* Menu) : TCustomPanel(Form), FMenu(Menu) {
        SetParent(Form);
        SetBounds(10, 10, 60, 40);
    }
    std::vector<int> PaintedAt; // Left at each paint

protected:
    // Only the first paint moves the panel 40 pixels right (10 becomes 50) and adds the menu
    // entry. Left is recorded after the move, so the first entry is already 50.
    void Paint() override {
        if (PaintedAt.empty()) {
            SetLeft(Left() + 40);
            // Owner() here is the form, so the form owns the new item.
            AddItem(FMenu->Items(), Owner(), QStringLiteral("&Later"));
        }
        PaintedAt.push_back(Left());
        TCustomPanel::Paint();
    }

private:
    TMainMenu* FMenu;
};

// A graphic control that notes, at each paint, the colour its canvas shows beneath it: what its
// parent has painted there.
class TBeneathReader : public TGraphicControl {
public:
    // Placed at (200, 120), clear of anything else on the client.
    explicit TBeneathReader(TForm* Form) : TGraphicControl(Form) {
        SetParent(Form);
        SetBounds(200, 120, 20, 20);
    }
    std::vector<TColor> Beneath;

protected:
    // Pixel (5, 5) is in the control's own coordinates and is read before the control draws
    // anything.
    void Paint() override { Beneath.push_back(Canvas()->Pixel(5, 5)); }
};

// Counts the paints of a window's widgets that come once its first expose has been handled, and
// the menu bar's paints while it is handled.
class PaintsAfterFirstExpose : public QObject {
public:
    // Installed on the application, so it sees events for every object. The destructor removes it,
    // and copying is deleted so each instance installs and removes itself exactly once.
    PaintsAfterFirstExpose(QWidget* Window, std::function<void()> OnExposed)
        : FWindow(Window), FOnExposed(std::move(OnExposed)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintsAfterFirstExpose() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintsAfterFirstExpose(const PaintsAfterFirstExpose&) = delete;
    PaintsAfterFirstExpose& operator=(const PaintsAfterFirstExpose&) = delete;
    bool Exposed() const { return FExposed; }
    int Count() const { return FCount; }
    int BarPaintsAtExpose() const { return FBarPaintsAtExpose; }

protected:
    // The window's first expose is taken over. It is delivered here with FDelivering set, so the
    // nested delivery passes through without re-entering this branch, and menu-bar paints during
    // it are counted separately. FExposed then records whether the window counts as exposed, and
    // the callback snapshots state. Returning true keeps Qt from delivering the same event again.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Expose && !FExposed && !FDelivering &&
            Watched == FWindow->windowHandle()) {
            FDelivering = true;
            QCoreApplication::sendEvent(Watched, Event);
            FDelivering = false;
            FExposed = FWindow->windowHandle()->isExposed();
            FOnExposed();
            return true;
        }
        // Only paints of widgets inside the watched window count. Every other event passes on
        // untouched.
        if (Event->type() != QEvent::Paint || !Watched->isWidgetType() ||
            static_cast<QWidget*>(Watched)->window() != FWindow) {
            return false;
        }
        // After the first expose, every paint counts. During it, only the menu bar's paints are
        // counted.
        if (FExposed) {
            ++FCount;
        } else if (FDelivering && qobject_cast<QMenuBar*>(Watched) != nullptr) {
            ++FBarPaintsAtExpose;
        }
        return false;
    }

private:
    QWidget* FWindow;
    std::function<void()> FOnExposed;
    bool FDelivering = false;
    bool FExposed = false;
    int FCount = 0;
    int FBarPaintsAtExpose = 0;
};

} // namespace

// What controls change at their first paint is in the main window's first frame: nothing is
// painted again once the window's first expose has been handled. Only the controls are
// painted unseen: the menu bar is painted once, with the entry added. Other windows (the
// popups) are not painted unseen first.
TEST(TForm, TheMainFormsFirstFrameHoldsWhatItsControlsChangedAtTheirFirstPaint) {
    // Runs the same steps for a form set as the main form and for one that is not.
    for (const bool main : {true, false}) {
        SCOPED_TRACE(main ? "main form" : "other form");
        TForm form(nullptr);
        auto* menu = new TMainMenu(&form);
        AddItem(menu->Items(), &form, QStringLiteral("&File"));
        form.SetMenu(menu);
        form.SetBounds(0, 0, 300, 200);
        auto* panel = new TSettlingPanel(&form, menu);
        Application->SetMainFormForTesting(main ? &form : nullptr);
        // Also when an assertion below ends the test early.
        const auto noMainForm = qScopeGuard([] { Application->SetMainFormForTesting(nullptr); });
        std::vector<int> paintedAtExpose;
        PaintsAfterFirstExpose later(BackendProbe::Window(&form),
                                     [&] { paintedAtExpose = panel->PaintedAt; });
        form.Show();
        ASSERT_TRUE(WaitUntil([&] { return later.Exposed(); }));
        // A further 50 ms of events lets any paint after the expose be counted.
        RunEventLoopFor(50);

        EXPECT_EQ(MenuBarTexts(form), QStringList({"&File", "&Later"}));
        EXPECT_EQ(panel->Left(), 50);
        // The bar is painted once during the expose, already holding the entry added at the
        // panel's first paint.
        EXPECT_EQ(later.BarPaintsAtExpose(), 1);
        if (main) {
            // Unseen, then on screen where it had moved to.
            EXPECT_EQ(paintedAtExpose, std::vector<int>({50, 50}));
            EXPECT_EQ(later.Count(), 0);
        } else {
            // The other form gets only its on-screen paint, so one record.
            EXPECT_EQ(paintedAtExpose, std::vector<int>({50}));
        }
    }
}

// A graphic control on the bare client is painted unseen too, and over the form's colour: what
// it reads back beneath it is that colour both times.
TEST(TForm, AGraphicControlOnTheClientIsPaintedUnseenOverTheFormsColour) {
    // The form colour is set to red, so the reader should see red beneath it.
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    form.SetColor(clRed);
    const auto* reader = new TBeneathReader(&form);
    Application->SetMainFormForTesting(&form);
    const auto noMainForm = qScopeGuard([] { Application->SetMainFormForTesting(nullptr); });
    std::vector<TColor> beneathAtExpose;
    PaintsAfterFirstExpose later(BackendProbe::Window(&form),
                                 [&] { beneathAtExpose = reader->Beneath; });
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return later.Exposed(); }));
    EXPECT_EQ(beneathAtExpose, std::vector<TColor>({clRed, clRed}));
}

// Gives the extra width and height that the frame, and a menu bar when there is a menu, add to the
// client size.
struct FrameCase {
    const char* Name;
    TFormBorderStyle Style;
    bool WithMenu;
    int ExtraWidth, ExtraHeight;
};

class FormFrame : public ::testing::TestWithParam<FrameCase> {};

// The client size is the outer size less fixed extras, in both directions. For example, sizeable
// with a menu: a height of 300 gives a client height of 300 - 47 = 253, and a client height of 100
// gives an outer height of 147.
TEST_P(FormFrame, OuterAndClientSizesDifferByFixedMetrics) {
    const FrameCase& c = GetParam();
    TForm form(nullptr);
    TMainMenu menu(nullptr);
    form.SetBorderStyle(c.Style);
    if (c.WithMenu) {
        form.SetMenu(&menu);
    }
    form.SetBounds(10, 20, 400, 300);
    EXPECT_EQ(form.ClientWidth(), 400 - c.ExtraWidth);
    EXPECT_EQ(form.ClientHeight(), 300 - c.ExtraHeight);
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    EXPECT_EQ(form.Width(), 200 + c.ExtraWidth);
    EXPECT_EQ(form.Height(), 100 + c.ExtraHeight);
    // menu is declared after form, so it is destroyed first. The form lets go of it before the
    // locals go out of scope.
    form.SetMenu(nullptr);
}

// With bsNone there is no frame, so the client size equals the outer size.
INSTANTIATE_TEST_SUITE_P(Table, FormFrame,
                         ::testing::Values(FrameCase{"Sizeable", bsSizeable, false, 8, 27},
                                           FrameCase{"SizeableWithMenu", bsSizeable, true, 8, 47},
                                           FrameCase{"Single", bsSingle, false, 6, 25},
                                           FrameCase{"ToolWindow", bsToolWindow, false, 6, 22},
                                           FrameCase{"SizeToolWin", bsSizeToolWin, false, 8, 24},
                                           FrameCase{"None", bsNone, false, 0, 0}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             return info.param.Name;
                         });

// A window gets a menu bar only with a menu: most never have one, and a bar costs a style
// icon and widgets. Given a menu, it shows the bar above the client area; without one again,
// the client area has the whole window.
TEST(TForm, AMenuBarIsMadeOnlyForAMenu) {
    TForm form(nullptr);
    form.SetBounds(10, 20, 400, 300);
    form.Show();
    // Events are processed so the window's layout has been applied before the geometry is read.
    ProcessEvents();
    const QWidget* window = BackendProbe::Window(&form);
    const QWidget* client = BackendProbe::Widget(&form);
    EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(client->geometry().top(), 0);

    TMainMenu menu(nullptr);
    AddItem(menu.Items(), &menu, QStringLiteral("&File"));
    form.SetMenu(&menu);
    ProcessEvents();
    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(MenuBarTexts(form), QStringList({"&File"}));
    EXPECT_GE(bar->height(), 20);
    // The client widget starts right below the bar.
    EXPECT_EQ(client->geometry().top(), bar->height());

    form.SetMenu(nullptr);
    ProcessEvents();
    // Removing the menu hides the bar, and the client moves back to the top.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(client->geometry().top(), 0);
    form.Hide();
}

TEST(TForm, ClientWidgetHasTheClientSize) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 500, 400);
    form.Show();
    ProcessEvents();
    EXPECT_EQ(BackendProbe::Widget(&form)->size(), QSize(form.ClientWidth(), form.ClientHeight()));
    form.Hide();
}

TEST(TForm, ClientAlignedFormFillsTheWorkAreaWhenShown) {
    TForm form(nullptr);
    form.SetBounds(304, 76, 928, 818);
    form.SetAlign(alClient);
    form.Show();
    EXPECT_EQ(form.BoundsRect(), Screen->WorkAreaRect());
    form.Hide();
}

// For a form that is not the main form, Close passes caHide to OnClose, hides the form and does
// not terminate the application. When OnCloseQuery sets canClose to false, the form stays shown.
TEST(TForm, ClosingAFormThatIsNotTheMainFormHidesIt) {
    TForm form(nullptr);
    QStringList events;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        // arg() formats the enum as its number, and the expected string below is built the same
        // way.
        events.append(QStringLiteral("close %1").arg(action));
    };
    form.Show();
    ASSERT_TRUE(form.Showing());
    form.Close();
    EXPECT_FALSE(form.Showing());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(events, QStringList({QStringLiteral("close %1").arg(caHide)}));

    form.Show();
    form.OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    form.Close();
    EXPECT_TRUE(form.Showing());
    form.Hide();
}

// Forms are listed in creation order, and destroying the first moves the second down to its index.
// The test screen is 1280 wide. SetSizeForTesting overrides the size, and nullopt restores it.
TEST(TForm, TheScreenListsFormsInCreationOrder) {
    const int before = Screen->FormCount();
    auto first = std::make_unique<TForm>(nullptr);
    auto second = std::make_unique<TForm>(nullptr);
    ASSERT_EQ(Screen->FormCount(), before + 2);
    EXPECT_EQ(Screen->Forms(before), first.get());
    EXPECT_EQ(Screen->Forms(before + 1), second.get());
    first.reset();
    EXPECT_EQ(Screen->Forms(before), second.get());
    EXPECT_EQ(Screen->Width(), 1280);
    Screen->SetSizeForTesting(QSize(800, 600));
    EXPECT_EQ(Screen->Width(), 800);
    EXPECT_EQ(Screen->Height(), 600);
    Screen->SetSizeForTesting(std::nullopt);
}

TEST(TForm, MainMenuIsMirroredIntoTheMenuBar) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    auto* file = AddItem(menu->Items(), &form, QStringLiteral("&File"));
    AddItem(menu->Items(), &form, QStringLiteral("&Help"));
    auto* exit = AddItem(file, &form, QStringLiteral("&Exit"));
    form.SetMenu(menu);
    EXPECT_EQ(MenuBarTexts(form), QStringList({"&File", "&Help"}));

    // Inserted at a position, shown there; removed, gone.
    auto* settings = AddItem(menu->Items(), &form, QStringLiteral("&Settings"), 1);
    EXPECT_EQ(MenuBarTexts(form), QStringList({"&File", "&Settings", "&Help"}));
    // Deleting an item removes it from its parent and from the bar.
    delete settings;
    EXPECT_EQ(MenuBarTexts(form), QStringList({"&File", "&Help"}));

    int clicks = 0;
    exit->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, exit);
        ++clicks;
    };
    // An item with children gets a submenu. Its first action belongs to Exit, and triggering it
    // calls OnClick once with the item as sender.
    ASSERT_NE(BackendProbe::Action(file)->menu(), nullptr);
    BackendProbe::Action(file)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(clicks, 1);

    exit->SetChecked(true);
    EXPECT_TRUE(BackendProbe::Action(exit)->isChecked());
}

// An OnClick that throws inside a Qt trigger reaches Application->OnException with the item as
// sender. The previous handler is restored before the checks.
TEST(TForm, ExceptionsFromQtEventsGoToTheApplication) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    auto* item = AddItem(menu->Items(), &form, QStringLiteral("&Fail"));
    item->OnClick = [](TObject*) { throw EInvalidOperation(QStringLiteral("boom")); };
    form.SetMenu(menu);
    QString reported;
    TObject* reportedSender = nullptr;
    const TExceptionEvent previous = Application->OnException;
    Application->OnException = [&](TObject* sender, const std::exception& e) {
        reportedSender = sender;
        reported = QString::fromUtf8(e.what());
    };
    BackendProbe::Action(item)->trigger();
    Application->OnException = previous;
    EXPECT_EQ(reported, "boom");
    EXPECT_EQ(reportedSender, item);
}

// Triggering the action does not toggle the check mark. Only SetChecked changes it, in both
// directions.
TEST(TForm, CheckMarkChangesOnlyWhenTheProgramSetsIt) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    auto* item = AddItem(menu->Items(), &form, QStringLiteral("&Pinned"));
    auto* neverChecked = AddItem(menu->Items(), &form, QStringLiteral("&Other"));
    form.SetMenu(menu);
    item->SetChecked(true);
    BackendProbe::Action(item)->trigger();
    EXPECT_TRUE(BackendProbe::Action(item)->isChecked());
    item->SetChecked(false);
    BackendProbe::Action(item)->trigger();
    EXPECT_FALSE(BackendProbe::Action(item)->isChecked());
    EXPECT_FALSE(item->Checked());
    // Unchecked again, it is drawn as an item that was never checked: no empty check box.
    EXPECT_EQ(BackendProbe::Action(item)->isCheckable(),
              BackendProbe::Action(neverChecked)->isCheckable());
}

// FindExact needs the caption exactly, including the ampersand and the case. Find here matches
// "file" to "&File".
TEST(TForm, TopLevelItemsAreFoundByExactCaption) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    auto* file = AddItem(menu->Items(), &form, QStringLiteral("&File"));
    EXPECT_EQ(menu->Items()->FindExact(QStringLiteral("&File")), file);
    EXPECT_EQ(menu->Items()->FindExact(QStringLiteral("File")), nullptr);
    EXPECT_EQ(menu->Items()->FindExact(QStringLiteral("&file")), nullptr);
    EXPECT_EQ(menu->Items()->Find(QStringLiteral("file")), file);
}

// The minimums raise both sides, and the maximum width lowers the width. The height has no upper
// limit until a maximum is set, and a new maximum clamps the current height at once.
TEST(TForm, ConstraintsLimitTheSize) {
    TForm form(nullptr);
    form.Constraints()->SetMinWidth(200);
    form.Constraints()->SetMinHeight(150);
    form.Constraints()->SetMaxWidth(600);
    form.SetBounds(0, 0, 100, 100);
    EXPECT_EQ(form.Width(), 200);
    EXPECT_EQ(form.Height(), 150);
    form.SetBounds(0, 0, 900, 900);
    EXPECT_EQ(form.Width(), 600);
    EXPECT_EQ(form.Height(), 900);         // no largest height
    form.Constraints()->SetMaxHeight(400); // a new limit applies at once
    EXPECT_EQ(form.Height(), 400);
}

struct PositionCase {
    const char* Name;
    TPosition Position;
    TPoint FirstShow; // where a 400 x 300 form, designed at (7, 9), appears first
};

class FormPosition : public ::testing::TestWithParam<PositionCase> {};

// Position decides only where the form first appears. A later show keeps the bounds set in
// between.
TEST_P(FormPosition, AppliesAtTheFirstShowOnly) {
    const PositionCase& c = GetParam();
    TForm form(nullptr);
    form.SetBounds(7, 9, 400, 300);
    form.SetPosition(c.Position);
    form.Show();
    EXPECT_EQ(form.BoundsRect().TopLeft(), c.FirstShow);
    form.Hide();
    form.SetBounds(50, 60, 400, 300); // where the user left it
    form.Show();
    EXPECT_EQ(form.BoundsRect().TopLeft(), TPoint(50, 60));
    form.Hide();
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormPosition,
    ::testing::Values(PositionCase{"Designed", poDesigned, TPoint(7, 9)},
                      // (1280 - 400) / 2, (1024 - 300) / 2 on the test screen
                      PositionCase{"ScreenCenter", poScreenCenter, TPoint(440, 362)}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.Name; });

// Activation happens asynchronously, so both checks poll with WaitUntil.
TEST(TForm, BringToFrontActivatesAShownForm) {
    TForm first(nullptr);
    TForm second(nullptr);
    first.Show();
    second.Show();
    ASSERT_TRUE(WaitUntil([&] { return second.Active(); }));
    first.BringToFront();
    EXPECT_TRUE(WaitUntil([&] { return first.Active(); }));
    first.Hide();
    second.Hide();
}
