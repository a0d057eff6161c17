#pragma once
// The result of one consent form for analytics: its number, the consent framework's strings the
// platform left in the phone's shared preferences, and how long the form took.
#include <string>

namespace Tarvix {

class CmpInfo {
public:
    static constexpr const char* TcStringKey = "IABTCF_TCString";
    static constexpr const char* AdditionalConsentsKey = "IABTCF_AddtlConsent";

    explicit CmpInfo(int num);

    // Reads the strings (when the SDK's AppUtility is bound) and the time since creation.
    void Update();

    int Num() const { return _num; }
    const std::string& TcfString() const { return _tcfString; }
    const std::string& AdditionalConsents() const { return _additionalConsents; }
    float Time() const { return _time; }

private:
    int _num;
    std::string _tcfString;
    std::string _additionalConsents;
    float _time = 0.f;
    double _createdAt;
};

}  // namespace Tarvix
