#pragma once

#include <QWidget>

namespace quillet {

class DSFieldButton;
class DSLabel;
class GlyphLabel;
class LocalizationStore;
class TrayIconStatus;
class NarrowStacking;

// The warning shown while the status icon cannot be seen: what is wrong, how
// to fix it and, where the desktop has a page for it, a button that opens
// it. With no problem published it is hidden and takes no space, nor the
// gap a layout leaves between its neighbours. It follows
// the published problem and the interface language at once.
class TrayIconHiddenBanner final : public QWidget {
    Q_OBJECT
public:
    TrayIconHiddenBanner(LocalizationStore& localizer, TrayIconStatus& status, QWidget* parent = nullptr);

    // The outer margins left and right, 16 unless set; the onboarding
    // window, padded already, sets them to 0.
    void setSideMargins(int margin);

    GlyphLabel* symbol() const { return symbol_; }
    DSLabel* title() const { return title_; }
    DSLabel* explanation() const { return explanation_; }
    DSFieldButton* button() const { return button_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showProblem();
    void applyMargins();

    LocalizationStore& localizer_;
    TrayIconStatus& status_;
    QWidget* box_;
    GlyphLabel* symbol_;
    DSLabel* title_;
    DSLabel* explanation_;
    DSFieldButton* button_;
    NarrowStacking* stacking_ = nullptr;
    int sideMargin_ = 0;
};

}  // namespace quillet
