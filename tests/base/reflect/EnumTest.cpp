/*
 * Checks that an enumeration declared through the macros can list its members, turn values into
 * names and back, and tell known numbers from unknown ones. The first enumeration has uneven
 * numbering and comments inside the list, and the second sits within a class, so both places of
 * declaration are covered.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "base/reflect/Enum.h"

namespace gorath {
namespace {

// Numbers as the wire gives them: gaps, a count from 1, hexadecimal, and notes between members.
GORATH_NAMED_ENUM_OF(Signal, std::uint8_t,
                     /// The first.
                     Hello = 1,
                     Ping,  // follows Hello
                     Bye = 9, Gone, Every = 0x7F);

class Mailbox {
public:
    GORATH_NAMED_MEMBER_ENUM(Flag, Empty, Full);
};

TEST(NamedEnum, EachMemberKeepsItsNameAndTheNumberItWasGiven) {
    // The argument only selects the type. Its value is 0, which is no member of Signal.
    const EnumInfo& signal = DescribeEnum(Signal{});
    EXPECT_EQ(signal.names,
              (std::vector<std::string_view>{"Hello", "Ping", "Bye", "Gone", "Every"}));
    // Members without a number count on from the one before: Ping follows 1 as 2, and Gone follows
    // 9 as 10.
    EXPECT_EQ(signal.values, (std::vector<std::int64_t>{1, 2, 9, 10, 127}));

    EXPECT_EQ(EnumName(Signal::Gone), "Gone");
    // A number without a member is written as digits, so no value is left without a text.
    EXPECT_EQ(EnumName(Signal{3}), "3");
    // Case is ignored when a name is read.
    EXPECT_EQ(ParseEnum<Signal>("ping"), Signal::Ping);
    EXPECT_EQ(ParseEnum<Signal>("Pong"), std::nullopt);
    EXPECT_TRUE(IsDefined<Signal>(127));
    EXPECT_FALSE(IsDefined<Signal>(0));
}

TEST(NamedEnum, AClassNamesItsOwnEnumerations) {
    EXPECT_EQ(EnumName(Mailbox::Flag::Full), "Full");
    EXPECT_EQ(EnumValues<Mailbox::Flag>(),
              (std::vector<Mailbox::Flag>{Mailbox::Flag::Empty, Mailbox::Flag::Full}));
}

}  // namespace
}  // namespace gorath
