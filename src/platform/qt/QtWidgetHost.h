#pragma once
// The Qt widget behind a plain windowed control: it turns Qt's paint, mouse and enter/leave
// events into calls on its control. Every call into the system is guarded.

#include <QWidget>

class TWinControl;

class QtWidgetHost : public QWidget {
public:
    explicit QtWidgetHost(TWinControl* Control);
    TWinControl* Control() const { return FControl; }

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
};
