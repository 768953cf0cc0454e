#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>

namespace quillet::testing {

// An input device recording in evemu-record's text format: "A:" lines give
// an absolute axis (code, minimum, maximum, fuzz, flat, resolution), "E:"
// lines one event (seconds, type, code in hex, value); "#" starts a comment.
struct EvemuRecording {
    struct Axis {
        int minimum = 0;
        int maximum = 0;
        int resolution = 0;
    };
    struct Event {
        double time = 0;
        std::uint16_t type = 0;
        std::uint16_t code = 0;
        std::int32_t value = 0;
    };

    std::map<std::uint16_t, Axis> axes;
    std::vector<Event> events;

    // Reads a file of tests/data; empty (and a failed expectation for the
    // caller to notice) when it cannot be read.
    static EvemuRecording load(const QString& relativePath) {
        QFile file(qEnvironmentVariable("QUILLET_TEST_DATA") + "/" + relativePath);
        EvemuRecording recording;
        if (!file.open(QIODevice::ReadOnly)) return recording;
        for (const auto& rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
            const auto line = rawLine.section('#', 0, 0).trimmed();
            const auto fields = line.split(' ', Qt::SkipEmptyParts);
            if (fields.size() >= 7 && fields[0] == "A:")
                recording.axes[static_cast<std::uint16_t>(fields[1].toUInt(nullptr, 16))] = {
                    fields[2].toInt(), fields[3].toInt(), fields[6].toInt()};
            else if (fields.size() == 5 && fields[0] == "E:")
                recording.events.push_back({fields[1].toDouble(), static_cast<std::uint16_t>(fields[2].toUInt(nullptr, 16)),
                                            static_cast<std::uint16_t>(fields[3].toUInt(nullptr, 16)),
                                            fields[4].toInt()});
        }
        return recording;
    }
};

}  // namespace quillet::testing
