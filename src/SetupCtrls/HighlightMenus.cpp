#include "HighlightMenus.h"

#include "base/TComponent.h"
#include "controls/TMenuItem.h"

namespace HighlightMenus {

QString TypeMenuCaption(THighlightType Type) {
    switch (Type) {
    case htOptions:
        return QStringLiteral("&Options");
    case htCalibration:
        return QStringLiteral("&Calibration");
    case htSettings:
        break;
    }
    return QStringLiteral("&Settings");
}

QString TypeMenuName(THighlightType Type) {
    switch (Type) {
    case htOptions:
        return QStringLiteral("Options");
    case htCalibration:
        return QStringLiteral("Calibration");
    case htSettings:
        break;
    }
    return QStringLiteral("Settings");
}

QStringList InsertBefore(THighlightType Type) {
    switch (Type) {
    case htOptions:
        return {QStringLiteral("&Help")};
    case htCalibration:
        return {QStringLiteral("&Options"), QStringLiteral("&Help")};
    case htSettings:
        break;
    }
    return {QStringLiteral("&Calibration"), QStringLiteral("&Options"), QStringLiteral("&Help")};
}

int InsertPosition(const TMenuItem& Bar, THighlightType Type) {
    const QStringList before = InsertBefore(Type);
    for (int i = 0; i < Bar.Count(); ++i) {
        if (before.contains(Bar.Items(i)->Caption())) {
            return i;
        }
    }
    return Bar.Count();
}

QString SmallestFreeName(const TComponent& Owner, const QString& Base) {
    for (int n = 1;; ++n) {
        const QString name = Base + QString::number(n);
        if (Owner.FindComponent(name) == nullptr) {
            return name;
        }
    }
}

} // namespace HighlightMenus
