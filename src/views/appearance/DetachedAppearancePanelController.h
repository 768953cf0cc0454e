#pragma once

#include <cstddef>
#include <vector>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "views/design/DS.h"

namespace quillet {

// A host for the appearance panel outside the settings window's drawer: a
// floating panel attached to a parent window. The drawer is how the panel
// is shown; this controller only holds such a panel and takes it down,
// whether asked to, because the panel itself closes, or because the
// controller goes away. Main thread only.
class DetachedAppearancePanelController : public QObject {
    Q_OBJECT
public:
    static constexpr double panelWidth = DS::Metrics::detachedAppearancePanelWidth;
    static constexpr double panelGap = DS::Metrics::detachedAppearancePanelGap;
    static constexpr double showAnimationOffset = DS::Metrics::detachedAppearancePanelShowOffset;

    explicit DetachedAppearancePanelController(QObject* parent = nullptr);
    ~DetachedAppearancePanelController() override;

    bool isVisible() const { return visible_; }
    QWidget* panel() const { return panel_; }
    QWidget* parentWindow() const { return parentWindow_; }
    std::size_t parentObserverCount() const { return parentObservers_.size(); }

    // Stops watching the parent, detaches the panel from it, hides and
    // releases the panel, and reports itself hidden. Safe to repeat, and
    // with no panel at all.
    void close();

    // A window is about to close: the controller's own panel is taken down as
    // by close(); any other window is none of its business.
    void windowWillClose(QObject* window);

signals:
    void isVisibleChanged(bool visible);

protected:
    // Notices its panel closing, once watched by whoever shows it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The shown state, set up by whoever shows the panel.
    QPointer<QWidget> panel_;
    QPointer<QWidget> parentWindow_;
    std::vector<QMetaObject::Connection> parentObservers_;
    void setVisible(bool visible);

private:
    void removeParentObservers();

    bool visible_ = false;
};

}  // namespace quillet
