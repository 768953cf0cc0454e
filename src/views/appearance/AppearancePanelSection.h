#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "models/Orbik.h"
#include "services/appearance/AppearancePanelRows.h"
#include "services/l10n/L10nKey.h"
#include "views/design/Binding.h"

class QVBoxLayout;

namespace quillet {

class AppearanceControlRow;
class DSSectionHeader;
class LocalizationStore;
class SteppedSliderRow;

// One titled section of the appearance panel: its header and rows, stacked
// with the panel's gap. Every row edits the menu through the binding and
// writes the whole menu back at once. refresh() re-reads every value and,
// for a new interface language, every text.
class AppearancePanelSection : public QWidget {
    Q_OBJECT
public:
    // What every row edits: the menu, and the hold on saving while one of
    // its sliders is dragged (none: edits save as usual).
    struct Edited {
        Binding<Orbik> menu;
        std::function<void(bool dragging)> holdSaves;
    };

    AppearancePanelSection(L10nKey title, double topInset, Edited edited, LocalizationStore& localizer,
                           QWidget* parent = nullptr);

    virtual void refresh();

    DSSectionHeader* header() const { return header_; }
    // The slider rows in the order shown.
    std::vector<SteppedSliderRow*> sliderRows() const;

protected:
    // A value of the menu: read from it, and written by changing a copy of
    // the whole menu and writing that back at once.
    template <class T>
    Binding<T> menuValue(std::function<T(const Orbik&)> read, std::function<void(Orbik&, const T&)> write) const {
        const Binding<Orbik> menu = menu_;
        return {[menu, read = std::move(read)] { return read(menu.get()); },
                [menu, write = std::move(write)](const T& value) {
                    Orbik edited = menu.get();
                    write(edited, value);
                    menu.set(edited);
                }};
    }

    // A row over `row`'s field of the menu, not yet placed.
    SteppedSliderRow* makeSliderRow(const AppearancePanelSliderRow& row);
    AppearanceControlRow* makeControlRow(L10nKey label, const QString& icon, QWidget* control);
    // Where the section's rows go, after the header.
    QVBoxLayout* column() const { return column_; }

    Binding<Orbik> menu_;
    LocalizationStore& localizer_;

private:
    std::function<void(bool dragging)> holdSaves_;
    L10nKey title_;
    DSSectionHeader* header_;
    QVBoxLayout* column_;
    std::vector<std::pair<SteppedSliderRow*, L10nKey>> sliderRows_;
    std::vector<std::pair<AppearanceControlRow*, L10nKey>> controlRows_;
};

}  // namespace quillet
