#pragma once
// The record of how long the SDK's start took: the whole start, each module, and named units of a
// module (such as the time the player spent in the consent window), each marked as depending on
// the player or not. Times are seconds of real time since start-up.
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/ModuleType.h"

namespace Tarvix {

class IInitObserver {
public:
    struct Unit {
        std::string name;
        ModuleType module;
        double seconds;
        bool isUserDependent;
    };

    virtual ~IInitObserver() = default;
    virtual double CurrentTime() const = 0;
    virtual void MarkStart() = 0;
    virtual void MarkComplete() = 0;
    virtual void RecordModule(ModuleType module, double from, double to) = 0;
    // A unit of a module that began at from and ends now.
    virtual void RecordUnit(const std::string& name, ModuleType module, double from, bool isUserDependent) = 0;
};

class InitObserver final : public IInitObserver {
public:
    double CurrentTime() const override;
    void MarkStart() override { _start = CurrentTime(); }
    void MarkComplete() override { _end = CurrentTime(); }
    void RecordModule(ModuleType module, double from, double to) override;
    void RecordUnit(const std::string& name, ModuleType module, double from, bool isUserDependent) override;

    std::optional<double> Start() const { return _start; }
    std::optional<double> End() const { return _end; }
    const std::vector<Unit>& Modules() const { return _modules; }
    const std::vector<Unit>& Units() const { return _units; }

private:
    std::optional<double> _start, _end;
    std::vector<Unit> _modules;
    std::vector<Unit> _units;
};

}  // namespace Tarvix
