#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Brindlecove::Testing {

/// While this lives, the process's clock is in another time zone, written as `$TZ` takes it.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* present = std::getenv("TZ")) before = present;
        setenv("TZ", zone, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

}  // namespace Brindlecove::Testing
