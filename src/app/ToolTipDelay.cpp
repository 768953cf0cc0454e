#include "app/ToolTipDelay.h"

#include <QApplication>
#include <QProxyStyle>

namespace quillet::ToolTipDelay {

namespace {

// The application's style as it was, but for the tool tips' delay.
class ToolTipDelayStyle final : public QProxyStyle {
public:
    ToolTipDelayStyle(const QString& base, int milliseconds) : QProxyStyle(base), milliseconds_(milliseconds) {}

    void setDelay(int milliseconds) { milliseconds_ = milliseconds; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return milliseconds_;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    int milliseconds_;
};

}  // namespace

void apply(int milliseconds) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (auto* ours = dynamic_cast<ToolTipDelayStyle*>(QApplication::style())) {
        ours->setDelay(milliseconds);
        return;
    }
    // A style made anew by name: the application owns the one it has and
    // deletes it when it is replaced.
    QApplication::setStyle(new ToolTipDelayStyle(QApplication::style()->name(), milliseconds));
}

}  // namespace quillet::ToolTipDelay
