/*
 * Separates the analytics client from the library that does the work: Veltrics owns one bridge per
 * client instance and calls it through this interface. Structured values arrive already serialised
 * as JSON text, so a bridge needs no JSON handling of its own. The default client passes an empty
 * instance name, which a bridge must accept as valid.
 */
#pragma once
// What the Veltrics client hands each call to, with the client instance's name first: the Android
// bridge into the service's native library, or the do-nothing bridge elsewhere.
#include <cstdint>
#include <string>

namespace Tarvix {

class IVeltricsPlatform {
public:
    // Virtual because Veltrics deletes its bridge through a pointer to this interface.
    virtual ~IVeltricsPlatform() = default;
    virtual void Init(const std::string& instance, const std::string& apiKey) = 0;
    virtual void EnableLog(const std::string& instance, bool enabled) = 0;
    virtual void SetTrackingOptions(const std::string& instance, const std::string& optionsJson) = 0;
    virtual void LogEvent(const std::string& instance, const std::string& event) = 0;
    // Veltrics also uses this overload for events without properties, passing "{}" as the text.
    virtual void LogEvent(const std::string& instance, const std::string& event, const std::string& propertiesJson) = 0;
    // Used when the caller states the session flag explicitly; the shorter overloads leave it out
    // altogether, which is not the same call as passing false.
    virtual void LogEvent(const std::string& instance, const std::string& event, const std::string& propertiesJson,
                          bool outOfSession) = 0;
    virtual void SetAbProperties(const std::string& instance, const std::string& event,
                                 const std::string& propertiesJson) = 0;
    virtual void ClearAbProperties(const std::string& instance) = 0;
    virtual void SetServer(const std::string& instance, const std::string& name) = 0;
    virtual void SetMinTimeBetweenSessionsMillis(const std::string& instance, int64_t milliseconds) = 0;
    virtual void SetLibraryName(const std::string& instance, const std::string& name) = 0;
    // The one operation that returns a value. Veltrics::Init asks for it before it calls Init on
    // the bridge, so an implementation has to answer on an instance that is not initialised yet.
    virtual std::string GetLibraryVersion(const std::string& instance) = 0;
    virtual void SetCoppaEnabled(const std::string& instance, bool enabled) = 0;
    virtual void SetAppsFlyerId(const std::string& instance, const std::string& id) = 0;
    virtual void ForceSendEvents(const std::string& instance) = 0;
};

// Every operation does nothing; the library version is the client's own.
class VeltricsDummy final : public IVeltricsPlatform {
public:
    void Init(const std::string&, const std::string&) override {}
    void EnableLog(const std::string&, bool) override {}
    void SetTrackingOptions(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&, bool) override {}
    void SetAbProperties(const std::string&, const std::string&, const std::string&) override {}
    void ClearAbProperties(const std::string&) override {}
    void SetServer(const std::string&, const std::string&) override {}
    void SetMinTimeBetweenSessionsMillis(const std::string&, int64_t) override {}
    void SetLibraryName(const std::string&, const std::string&) override {}
    // Defined in VeltricsAndroid.cpp, since it needs Veltrics::Version and Veltrics.h itself
    // includes this header.
    std::string GetLibraryVersion(const std::string&) override;
    void SetCoppaEnabled(const std::string&, bool) override {}
    void SetAppsFlyerId(const std::string&, const std::string&) override {}
    void ForceSendEvents(const std::string&) override {}
};

}  // namespace Tarvix
