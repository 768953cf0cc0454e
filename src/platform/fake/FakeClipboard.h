/*
 * Keeps clipboard contents in memory and counts the writes; text takes the same path as raw bytes,
 * stored as UTF-8 under its own MIME type.
 */
#pragma once

#include <map>

#include "platform/Clipboard.h"

namespace quillet {

class FakeClipboard final : public Clipboard {
public:
    static inline const QString textType = QStringLiteral("text/plain");

    void setData(const QString& mimeType, const QByteArray& data) override {
        // Replaces the whole map, so only the latest type is readable: after setData("image/png",
        // bytes), text() returns nullopt.
        contents_ = {{mimeType, data}};
        ++changeCount_;
    }
    std::optional<QByteArray> data(const QString& mimeType) const override {
        auto it = contents_.find(mimeType);
        if (it == contents_.end()) return std::nullopt;
        return it->second;
    }
    void setText(const QString& text) override { setData(textType, text.toUtf8()); }
    std::optional<QString> text() const override {
        if (auto bytes = data(textType)) return QString::fromUtf8(*bytes);
        return std::nullopt;
    }

    int changeCount() const { return changeCount_; }

private:
    std::map<QString, QByteArray> contents_;
    int changeCount_ = 0;
};

}  // namespace quillet
