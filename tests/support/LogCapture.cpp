/*
 * Diverts Qt's process-wide log messages into a list while an object lives, then puts the former
 * handler back.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include <QLoggingCategory>

namespace quillet::testing {

namespace {
// Qt's message handler is a plain function with no argument for an object, so it finds the capture
// through this.
LogCapture* active = nullptr;
}

LogCapture::LogCapture() {
    active = this;
    // Debug and info lines of our categories are off by default; tests see all.
    QLoggingCategory::setFilterRules(QStringLiteral("quillet.*=true"));
    previous_ = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
    active = nullptr;
}

std::vector<std::string> LogCapture::takeLinesWith(const QStringList& words) {
    std::vector<std::string> taken;
    // A line matching several words is still taken once.
    for (const QString& line : lines_)
        if (std::ranges::any_of(words, [&](const QString& word) { return line.contains(word); }))
            taken.push_back(line.toStdString());
    lines_.clear();
    return taken;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Nothing is forwarded to previous_; a null category yields, for example, "default: text".
    if (active) active->lines_.append(QString::fromUtf8(context.category ? context.category : "default") + ": " + message);
}

}  // namespace quillet::testing
