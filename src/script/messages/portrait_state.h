#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

// The places of portraits.
namespace portrait_slot {
constexpr int kNone = -1;
constexpr int kCentre = 0;
constexpr int kLeft = 1;  // drawn mirrored
constexpr int kRight = 2;
constexpr int kCount = 3;
constexpr int kAll = 3;
}  // namespace portrait_slot

constexpr int kNoPortrait = 0;
constexpr int kFirstWholePicture = 12;  // portraits from this number on have no face parts
constexpr int kPortraitNumbers = 118;
constexpr int kRegisteredSpeakers = 50;

template <class T>
using PerPortrait = std::array<T, portrait_slot::kCount>;

// The portraits above the message window.
struct PortraitState {
  PerPortrait<int16_t> bupNum{};    // the first pattern of the set shown; 0 none
  PerPortrait<int16_t> bupChr{};    // its row of `face_pos_tbl`
  PerPortrait<int8_t> bupImg{};     // the portrait shown
  PerPortrait<int8_t> bupOldNum{};  // the portrait last asked for
  PerPortrait<int16_t> bupCnt{};    // handed to the drawing, which ignores it
  PerPortrait<int16_t> bupPosX{};   // its top left corner
  PerPortrait<int16_t> bupPosY{};
  PerPortrait<int8_t> face_type{};                // the eyes; 0 those of the base picture
  PerPortrait<int8_t> mouth_type{};               // likewise the mouth
  PerPortrait<int8_t> tere_type{};                // the face blushes
  PerPortrait<int8_t> face_sub_type{};            // a second variant of the eyes
  PerPortrait<int8_t> mouth_sub_type{};           // and of the mouth
  int16_t bup_active_pos = portrait_slot::kNone;  // the speaker's slot
  int16_t bup_active_num = 0;                     // the speaker, as the name plate has them
  bool bup_not_clr = false;                       // the portraits stay for the next page
};

// What portraits remember beyond a page.
struct PortraitSystemState {
  template <class T>
  using PerSpeaker = std::array<T, kRegisteredSpeakers>;

  bool m_IsBupKeep = false;    // a portrait was set since the last page ended
  bool bustup_skip = false;    // one was asked for while messages were skipped
  int32_t skil_butup_num = 0;  // which
  int32_t skil_butup_pos = 0;  // and where

  std::array<int32_t, kPortraitNumbers> charBusupPosion{};  // each portrait's side; -1 none
  int32_t defBustupPosion = portrait_slot::kRight;          // the side for who has none
  int32_t updateBustupPosion = portrait_slot::kNone;        // opposite the side remembered last
  int32_t firstBustupPosion = portrait_slot::kNone;         // opposite the side remembered first

  PerSpeaker<int32_t> def_face_name{};  // speakers who have had a portrait; -1 free
  PerSpeaker<int32_t> def_face_chr{};   // that portrait
  PerSpeaker<int32_t> def_face_posi{};  // its slot
  PerSpeaker<int32_t> def_face_type{};  // and its look
  PerSpeaker<int32_t> def_face_mouth{};
  PerSpeaker<int32_t> def_face_tere{};
  PerSpeaker<int32_t> def_face_sub_type{};
  PerSpeaker<int32_t> def_face_mouth_sub_type{};
};

}  // namespace cathedrion
