/*
 * Declares the clipboard backend over Qt's clipboard; it keeps no state, and a read of an absent
 * form gives no value.
 */
#pragma once

#include "platform/Clipboard.h"

namespace quillet {

class QtClipboard final : public Clipboard {
public:
    void setData(const QString& mimeType, const QByteArray& data) override;
    std::optional<QByteArray> data(const QString& mimeType) const override;
    void setText(const QString& text) override;
    std::optional<QString> text() const override;
};

}  // namespace quillet
