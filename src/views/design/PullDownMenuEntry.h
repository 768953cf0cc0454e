#pragma once

#include <functional>

#include <QIcon>
#include <QString>

namespace quillet {

// One entry of a pull-down menu; an entry without an action is a separator.
struct PullDownMenuEntry {
    QString title;
    QIcon image;
    std::function<void()> action;
};

}  // namespace quillet
