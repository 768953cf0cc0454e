#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QWidget>

#include "views/design/Binding.h"
#include "views/editors/IconPickerContext.h"

class QStackedWidget;

namespace quillet {

class DSLabel;
class IconView;
class LocalizationStore;
class PickerTabButton;

class IconPickerAppTab;
class IconPickerEmojiTab;
class IconPickerFileTab;
class IconPickerSymbolTab;
class IconPickerTextTab;

// Chooses the icon string of a pie item or of a command-set entry: a header
// that previews and describes the current icon, a bar of five tabs (symbols,
// emoji, an application's icon, an image file, a short text) and the chosen
// tab's content. There is no confirm step: every choice is written into
// `selectedIcon` at once, and whatever it holds when the owner closes the
// picker is the result. A new picker always opens on the application tab.
// As in any tab bar, Left and Right show the neighbouring tab and keep the
// focus in the bar. Each grid of tiles and each column of categories is one
// Tab stop, walked inside with the arrows, Home and End.
//
// `launchAppId` names the application the edited item launches, if
// any: the application tab then offers its icon, and the preview shows that
// icon unless the icon string is itself an "app:" icon.
//
// Its texts are those of `localizer`; a change of language builds the
// picker's content again, in the new language, keeping its state.
class IconPickerView final : public QWidget {
    Q_OBJECT
public:
    enum class Tab { symbols = 0, emoji = 1, app = 2, file = 3, text = 4 };
    static constexpr std::array<Tab, 5> allTabs{Tab::symbols, Tab::emoji, Tab::app, Tab::file, Tab::text};
    static std::optional<Tab> tabFromRaw(int raw);

    IconPickerView(Binding<QString> selectedIcon, std::optional<QString> launchAppId,
                   LocalizationStore& localizer, IconPickerPanels panels = IconPickerPanels::standard(),
                   QWidget* parent = nullptr);

    const IconPickerState& state() const { return state_; }
    // What a tab button does: shows the tab with that raw value (any value
    // but 1 to 4 shows the symbols).
    void setMode(int raw);
    // The tab shown for the current mode.
    Tab shownTab() const;

    // The header's one-line description of the current icon.
    QString iconDescription() const;
    // Reads the bound icon again, after the owner changed it.
    void refresh();

    PickerTabButton* tabButton(Tab tab) const { return tabButtons_[size_t(tab)]; }
    IconView* preview() const { return preview_; }
    IconPickerSymbolTab* symbolTab() const { return symbolTab_; }
    IconPickerEmojiTab* emojiTab() const { return emojiTab_; }
    IconPickerAppTab* appTab() const { return appTab_; }
    IconPickerFileTab* fileTab() const { return fileTab_; }
    IconPickerTextTab* textTab() const { return textTab_; }

signals:
    // After a tab wrote a new icon string into the binding.
    void selectedIconChanged(const QString& icon);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* makeHeader();
    QWidget* makeTabBar();

    Binding<QString> owner_;
    IconPickerState state_;
    IconPickerContext context_;
    IconView* preview_ = nullptr;
    DSLabel* description_ = nullptr;
    std::array<PickerTabButton*, 5> tabButtons_{};
    QStackedWidget* stack_ = nullptr;
    IconPickerSymbolTab* symbolTab_ = nullptr;
    IconPickerEmojiTab* emojiTab_ = nullptr;
    IconPickerAppTab* appTab_ = nullptr;
    IconPickerFileTab* fileTab_ = nullptr;
    IconPickerTextTab* textTab_ = nullptr;
};

}  // namespace quillet
