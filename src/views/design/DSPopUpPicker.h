#pragma once

#include <utility>
#include <vector>

#include "views/design/Binding.h"
#include "views/design/PopUpPickerBase.h"

namespace quillet {

// The settings window's single-choice control over values of any comparable
// type: shows the title of the first option equal to the selection (nothing
// when none is) and writes the chosen option's value through the binding,
// also when it is the one already selected.
template <class Value>
class DSPopUpPicker final : public PopUpPickerBase {
public:
    struct Option {
        Value value;
        QString title;
    };

    DSPopUpPicker(Binding<Value> selection, std::vector<Option> options, std::optional<double> width,
                  const QString& accessibilityLabel, QWidget* parent = nullptr)
        : PopUpPickerBase(parent), selection_(std::move(selection)), options_(std::move(options)) {
        setFixedPickerWidth(width);
        setAccessibilityLabel(accessibilityLabel);
    }

    QStringList titles() const override {
        QStringList result;
        for (const auto& option : options_) result << option.title;
        return result;
    }

    std::optional<int> selectedIndex() const override {
        const Value current = selection_.get();
        for (size_t i = 0; i < options_.size(); ++i) {
            if (options_[i].value == current) return int(i);
        }
        return std::nullopt;
    }

    // For choices whose titles change with the state around them.
    void setOptions(std::vector<Option> options) {
        options_ = std::move(options);
        updateGeometry();
        update();
    }

    void onSelect(int index) override {
        if (index < 0 || size_t(index) >= options_.size()) return;
        selection_.set(options_[size_t(index)].value);
        announceChoice();
    }

private:
    Binding<Value> selection_;
    std::vector<Option> options_;
};

}  // namespace quillet
