/*
 * Wraps a QComboBox for a combo box control. The control pushes items, index, edit text, row
 * height, colours and font in, and each change that could fire a signal is made under a
 * QSignalBlocker. So only the user's own moves, choices and edits reach the control, through
 * Guarded calls to UserSelectionMoved, UserChose and UserEdited. Every connection made to the
 * widget is kept in FConnections, so the destructor can cut them all before the widget itself
 * goes. A delegate owned by the widget gives each drop-down row the height set by SetItemHeight.
 */
#include "QtComboBox.h"

#include "controls/TComboBox.h"
#include "graphics/Colors.h"
#include "graphics/TFont.h"
#include "system/ExceptionBoundary.h"
#include "system/TextCatalog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <algorithm>

// Gives every row of the drop-down list the control's ItemHeight.
class QtComboItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Emitting sizeHintChanged makes the view ask sizeHint again, so the rows take the new height.
    void SetHeight(int Height) {
        FHeight = Height;
        emit sizeHintChanged(QModelIndex());
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        // Keeps the width the style asks for and replaces only the height.
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), FHeight);
    }

private:
    // Used until the control first calls SetHeight.
    int FHeight = 13;
};

QtComboBox::QtComboBox(TComboBox* Control)
    : QtWinControl(Control, new QComboBox()), FControl(Control),
      FDelegate(new QtComboItemDelegate(Widget())) {
    QComboBox* box = Box();
    box->setItemDelegate(FDelegate);
    // Typing in an editable box never adds to the list; the items are the control's.
    box->setInsertPolicy(QComboBox::NoInsert);
    // currentIndexChanged also fires for changes made from code, but every such change here is
    // made under a QSignalBlocker. So this only forwards moves made by the user, including arrow
    // keys in the list before a choice.
    FConnections.push_back(
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [this](int Index) {
            Guarded(FControl, [&] { FControl->UserSelectionMoved(WSComboBox::Key(), Index); });
        }));
    FConnections.push_back(QObject::connect(box, &QComboBox::activated, box, [this](int Index) {
        Guarded(FControl, [&] { FControl->UserChose(WSComboBox::Key(), Index); });
    }));
}

// The control is gone by now; nothing the widget does while it goes may reach it.
QtComboBox::~QtComboBox() {
    for (const QMetaObject::Connection& connection : FConnections) {
        QObject::disconnect(connection);
    }
    FConnections.clear();
}

QComboBox* QtComboBox::Box() const {
    return static_cast<QComboBox*>(Widget());
}

// The early return means ConnectEditor runs only when the box really becomes editable. This keeps
// a second textEdited connection from being added to the same editor.
void QtComboBox::SetEditable(bool Editable) {
    if (Editable == Box()->isEditable()) {
        return;
    }
    // Blocks any signal the switch itself emits, so the control is not told of a change it made.
    const QSignalBlocker blocker(Box());
    Box()->setEditable(Editable);
    if (Editable) {
        ConnectEditor();
    }
}

// The edit field is made anew each time the box becomes editable.
void QtComboBox::ConnectEditor() {
    FConnections.push_back(
        QObject::connect(Box()->lineEdit(), &QLineEdit::textEdited, Box(), [this] {
            Guarded(FControl, [&] { FControl->UserEdited(WSComboBox::Key()); });
        }));
}

void QtComboBox::SetItems(const QStringList& Items, int Index) {
    // Clearing and refilling would otherwise report index moves, such as to -1 and then to the new
    // index.
    const QSignalBlocker blocker(Box());
    Box()->clear();
    FTranslated = false;
    for (const QString& item : Items) {
        const QString shown = TextCatalog::Shown(item);
        // Becomes true if any one item's shown text differs from what the control gave. For
        // example, {"Yes", "&Cancel"} where only "Yes" is translated still gives true.
        FTranslated = FTranslated || shown != item;
        Box()->addItem(shown);
    }
    Box()->setCurrentIndex(Index);
}

// Returns 0 when no item was translated. Otherwise it returns the width that fits the widest item.
// For example, a widest item of 80 px in a 120 px box whose edit field is 90 px wide gives 80 +
// 120 - 90 = 110.
int QtComboBox::WidthForTranslatedText() const {
    if (!FTranslated) {
        return 0;
    }
    const QComboBox* box = Box();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    }
    // The box's width minus its edit field's width is what the frame and drop-down arrow take.
    return widest + box->width() - field.width();
}

void QtComboBox::SetItemIndex(int Index) {
    const QSignalBlocker blocker(Box());
    Box()->setCurrentIndex(Index);
}

void QtComboBox::SetItemHeight(int Height) {
    FDelegate->SetHeight(Height);
}

void QtComboBox::SetDropDownCount(int Count) {
    Box()->setMaxVisibleItems(Count);
}

void QtComboBox::SetText(const QString& Text) {
    const QSignalBlocker blocker(Box());
    Box()->setEditText(Text);
}

QString QtComboBox::EditText() const {
    // In an editable box this is the typed text; otherwise it is the selected item's text, or
    // empty with no selection.
    return Box()->currentText();
}

void QtComboBox::SetColor(TColor Color, bool Opaque) {
    QtWinControl::SetColor(Color, Opaque);
    QPalette palette = Box()->palette();
    const QColor color = ColorToQColor(Color);
    // Base colours the edit field and the list, and Button colours the face of a box that is not
    // editable.
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    Box()->setPalette(palette);
}

void QtComboBox::SetFont(const TFont& Font) {
    QtWinControl::SetFont(Font);
    QPalette palette = Box()->palette();
    const QColor color = ColorToQColor(Font.Color());
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::WindowText, color);
    Box()->setPalette(palette);
}

void QtComboBox::SetTabStop(bool TabStop) {
    Box()->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}
