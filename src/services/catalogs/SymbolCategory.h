#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

// One group of symbols of the icon picker's symbol tab.
struct SymbolCategory {
    QString key;          // "whatsnew"
    QString name;         // shown to the user
    QString icon;         // the symbol that stands for the category
    QStringList symbols;  // symbol names, in the order shown

    bool operator==(const SymbolCategory&) const = default;
};

}  // namespace quillet
