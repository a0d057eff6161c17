#pragma once
// Sets an environment variable for one scope and puts the old value back.
#include <stdlib.h>

#include <optional>
#include <string>

class EnvVar {
public:
    // value null: the variable is unset for the scope.
    EnvVar(const char* name, const char* value) : _name(name) {
        if (const char* old = getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};
