#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

namespace quillet::testing {

// Records every log line while alive ("category: message"), so tests can
// check that a failure was reported in the right category with the right text.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& line) const { return lines_.contains(line); }
    void clear() { lines_.clear(); }
    // The lines so far that hold any of `words`, in order; every line so far
    // is then forgotten.
    std::vector<std::string> takeLinesWith(const QStringList& words);

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

}  // namespace quillet::testing
