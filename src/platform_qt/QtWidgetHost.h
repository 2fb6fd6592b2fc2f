#pragma once
// The Qt widget behind a plain windowed control: it turns Qt's paint, mouse and enter/leave
// events into calls on its control. Every call into the system is guarded.

#include <QWidget>

class QAccessibleInterface;
class TWinControl;

class QtWidgetHost : public QWidget {
public:
    explicit QtWidgetHost(TWinControl* Control);
    ~QtWidgetHost() override;
    QtWidgetHost(const QtWidgetHost&) = delete;
    QtWidgetHost& operator=(const QtWidgetHost&) = delete;
    TWinControl* Control() const { return FControl; }
    // The accessible interface made for this widget; it goes before the widget does.
    void SetAccessible(QAccessibleInterface* Interface) { FAccessible = Interface; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void ForwardMouse(QMouseEvent* Event, unsigned Msg);

    TWinControl* FControl;
    QAccessibleInterface* FAccessible = nullptr;
};
