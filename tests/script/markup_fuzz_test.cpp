// Message texts with their inline commands damaged, drawn and run. No command may read past its
// text or crash on numbers it does not expect.
#include <random>

#include "script/message_fixture.h"
#include "support/mutation.h"

namespace cathedrion {
namespace {

using MarkupFuzzTest = MessageTest;

TEST_F(MarkupFuzzTest, DamagedCommandsAreReadSafely) {
  const std::array<std::u16string, 8> seeds{
      u"a%C2b%W1%%xc%A(39,1)%",
      u"%O(24)大きな%O(0)文字と%B1太字%B0と%G0%L(2)%p(10,20)続き%n1",
      u"%H(12,3)%F(100,1)%f(101,0)%U(5)%D(6)%P(1)%S(0)%y(2)%K(3)%J(1)%R(4)%Z(0)",
      u"%j(A&B:then:else#C:then)%t(X3,Y10,D,0x0C)%m(w60)%m5(X10,Y4,S8)+(W30)+(L2)",
      u"%E(1,30,2,0xFF00FF,1)%T(10,20,0,3,1,5,60)%i(1,2,3)%q(TA,1)%N001%hP01",
      u"%M101%V05%lP0102030405%I(1,2)%Y3%w2\n二行目%n2\\",
      u"12.5)%A(,)%C%%%",
      u"%c{0}\\ながいながいなまえ%W9%w9%Y9",
  };
  std::mt19937 random(7);
  for (int round = 0; round < FuzzRounds(6'000); ++round) {
    const std::u16string text = Mutate(seeds[round % seeds.size()], random);
    for (const int pass : {markup_pass::kFirstCommands, markup_pass::kCommands, markup_pass::kWhole,
                           static_cast<int>(random() % 40)}) {
      app.scr_keep_msg_idx2 = 1;
      app.now_scr_msg = {};
      const int answer = Walk(text, pass);
      ASSERT_TRUE(answer >= -1 && answer <= 1) << "answer " << answer;
    }
  }
}

}  // namespace
}  // namespace cathedrion
