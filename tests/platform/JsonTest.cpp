#include "platform/Json.h"

#include <gtest/gtest.h>

#include "support/Hazards.h"

namespace Brindlecove::Platform {
namespace {

TEST(JsonTest, ARepeatedKeyIsFoundInTheObjectThatRepeatsIt) {
    const std::pair<std::string, bool> cases[] = {
        {R"({"a":1,"b":2})", false},
        {R"({"a":1,"a":1})", true},
        {R"({"a":1,"\u0061":2})", true},
        {R"({"a":{"b":1,"b":2}})", true},
        {R"({"a":[{"b":1},{"b":1,"b":2}]})", true},
        {R"({"a":{"x":1},"a":2})", true},
        // The same name in two objects, or at two depths, is no repeat.
        {R"({"a":{"b":1},"c":{"b":2}})", false},
        {R"([{"a":1},{"a":2}])", false},
        {R"({"a":{"a":1},"b":{"a":{"a":2}}})", false},
        {R"({"a":1,)", false},
        {Testing::DeeplyNested("a"), false},
    };
    for (const auto& [text, repeated] : cases) EXPECT_EQ(HasRepeatedKey(text), repeated) << text.substr(0, 40);
}

}  // namespace
}  // namespace Brindlecove::Platform
