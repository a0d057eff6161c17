#pragma once
// Collects the engine log lines written while it lives.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

class LogCapture {
public:
    LogCapture() {
        _subscription = Engine::Log::Subscribe([this](const Engine::LogEntry& entry) { _lines.push_back(entry); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Engine::LogEntry>& Lines() const { return _lines; }
    // True when a line at this level or above contains every given piece of text.
    bool Has(Engine::LogLevel minimum, std::initializer_list<std::string> pieces) const {
        return std::any_of(_lines.begin(), _lines.end(), [&](const Engine::LogEntry& e) {
            if (e.level < minimum) return false;
            for (const auto& piece : pieces) {
                if (e.text.find(piece) == std::string::npos) return false;
            }
            return true;
        });
    }

private:
    std::vector<Engine::LogEntry> _lines;
    Engine::Subscription _subscription;  // ends first, before the lines it fills
};
