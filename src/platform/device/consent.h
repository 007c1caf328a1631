#pragma once

#include <string>

#include "engine/scene/object.h"

// The terms of use and the consent screens, which are the publisher's.
namespace cathedrion {

struct gameSystem;

// Opens the consent choice, and the message that resets it.
void eulaView();
void eulaReset();
// The version of the terms; empty without the terms object.
std::u16string eulaVer(gameSystem& game);
// Tells the terms object that the player has agreed.
void eulaCheckOK(gameSystem& game);
// Whether the terms must be agreed again: never on this platform, which needs no set-up either.
constexpr bool eulaCheck() { return false; }
constexpr void initEula() {}
constexpr void eulaInit() {}

// The sign-in option as the stored system save has it; 0 if there is none.
int auto_sign_in_chk(gameSystem& game);

// The bridge to the publisher's terms library.
class vornaEulaOvrum : public engine::Component {
 public:
  // Makes the library's object, once.
  void eulaInit();
  // The version of the terms; empty before `eulaInit`.
  std::u16string eulaVer() const;
  // Whether they must be agreed again.
  bool eulaCheck() const;
  // Records that the player has agreed.
  void eulaCheckOK() const;
  // Opens the terms.
  void eulaView() const;

 private:
  bool eulaAndroid = false;  // the object has been made
};

}  // namespace cathedrion
