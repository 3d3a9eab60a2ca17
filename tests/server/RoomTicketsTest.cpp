// Room tickets stand in for a session token once: a second use, or a made-up ticket, names nobody.

#include <gtest/gtest.h>

#include "server/RoomTickets.h"

namespace servertest {
namespace {

TEST(RoomTickets, ATicketNamesItsTokenOnceAndOnlyIfIssued) {
  platform::server::RoomTickets tickets;
  const std::string a = tickets.Issue("uidA.secret"), b = tickets.Issue("uidB.secret");
  EXPECT_NE(a, b);
  EXPECT_TRUE(platform::server::RoomTickets::IsTicket(a));
  EXPECT_EQ(a.find("secret"), std::string::npos);
  EXPECT_EQ(tickets.Redeem(b), "uidB.secret");
  EXPECT_EQ(tickets.Redeem(a), "uidA.secret");
  for (const std::string& used : {a, b, std::string("rt-0000"), std::string()}) EXPECT_EQ(tickets.Redeem(used), "") << used;
}

}  // namespace
}  // namespace servertest
