/*
 * Stores numbers wider than an array element across several elements, and reads and writes single
 * bits in ranges of elements. Much of it rests on Unpack and Pack, which take a list of places,
 * lowest part first, so the parts need not be adjacent. The final cast of a get function settles
 * whether the top bit is a sign. Adding is a read, a sum and a write, so a sum too wide for its
 * elements loses the upper bits. Apart from the range tests of the bit functions nothing here
 * checks an index, so callers must keep it inside the span.
 */
#include "shell/packed_values.h"

#include <initializer_list>
#include <type_traits>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The number whose parts, lowest first, lie at `places`.
template <typename Part>
uint64_t Unpack(std::span<const Part> parts, std::initializer_list<int> places) {
  uint64_t value = 0;
  int shift = 0;
  for (const int place : places) {
    // The cast to unsigned comes first because a negative part would otherwise fill the higher
    // bits with ones: {-1, 0} must read as 65535.
    value |= uint64_t{static_cast<std::make_unsigned_t<Part>>(parts[place])} << shift;
    shift += 8 * sizeof(Part);
  }
  return value;
}

template <typename Part>
void Pack(std::span<Part> parts, std::initializer_list<int> places, uint64_t value) {
  for (const int place : places) {
    // The cast keeps the low bits of what is left. A negative number arrives sign-extended to 64
    // bits, so -2 is stored in two 16-bit parts as -2 and -1.
    parts[place] = static_cast<Part>(value);
    value >>= 8 * sizeof(Part);
  }
}

template <typename Part>
void SetBit(Part& part, int position, bool on) {
  const int mask = 1 << position;
  part = static_cast<Part>(on ? part | mask : part & ~mask);
}

}  // namespace

int32_t sint_get(std::span<const int16_t> sdat, int idx) { return sint_get2(sdat, idx, idx + 1); }
void sint_set(std::span<int16_t> sdat, int idx, int32_t dat) { sint_set2(sdat, idx, idx + 1, dat); }
void sint_add(std::span<int16_t> sdat, int idx, int32_t add) { sint_add2(sdat, idx, idx + 1, add); }

int32_t sint_cmp(std::span<const int16_t> sdat, int idx, int32_t chk) {
  return sint_get(sdat, idx) - chk;
}

int32_t sint_get2(std::span<const int16_t> sdat, int idx, int idx2) {
  // The two parts fill all 32 bits, so the top bit of the high part becomes the sign.
  return static_cast<int32_t>(Unpack(sdat, {idx, idx2}));
}

void sint_set2(std::span<int16_t> sdat, int idx, int idx2, int32_t dat) {
  Pack(sdat, {idx, idx2}, dat);
}

void sint_add2(std::span<int16_t> sdat, int idx, int idx2, int32_t add) {
  sint_set2(sdat, idx, idx2, sint_get2(sdat, idx, idx2) + add);
}

int32_t sint_cmp2(std::span<const int16_t> sdat, int idx, int idx2, int32_t chk) {
  return sint_get2(sdat, idx, idx2) - chk;
}

int64_t sint_get2(std::span<const int16_t> sdat, int idx, int idx2, int idx3) {
  // Only 48 of the 64 bits are filled, so the result is never negative.
  return static_cast<int64_t>(Unpack(sdat, {idx, idx2, idx3}));
}

void sint_set2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int64_t dat) {
  Pack(sdat, {idx, idx2, idx3}, dat);
}

void sint_add2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int32_t add) {
  // Adding -1 to 0 stores -1 in all three elements, which read back as 281474976710655.
  sint_set2(sdat, idx, idx2, idx3, sint_get2(sdat, idx, idx2, idx3) + add);
}

int64_t sint_cmp2(std::span<const int16_t> sdat, int idx, int idx2, int idx3, int64_t chk) {
  return sint_get2(sdat, idx, idx2, idx3) - chk;
}

int64_t sint_get2(std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4) {
  // Four parts fill all 64 bits, so a negative number comes back unchanged.
  return static_cast<int64_t>(Unpack(sdat, {idx, idx2, idx3, idx4}));
}

void sint_set2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int64_t dat) {
  Pack(sdat, {idx, idx2, idx3, idx4}, dat);
}

void sint_add2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int32_t add) {
  sint_set2(sdat, idx, idx2, idx3, idx4, sint_get2(sdat, idx, idx2, idx3, idx4) + add);
}

int64_t sint_cmp2(std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4,
                  int64_t chk) {
  return sint_get2(sdat, idx, idx2, idx3, idx4) - chk;
}

int64_t slong_get(std::span<const int16_t> sdat, int idx) {
  return sint_get2(sdat, idx, idx + 1, idx + 2);
}

void slong_set(std::span<int16_t> sdat, int idx, int64_t dat) {
  sint_set2(sdat, idx, idx + 1, idx + 2, dat);
}

void slong_add(std::span<int16_t> sdat, int idx, int32_t add) {
  sint_add2(sdat, idx, idx + 1, idx + 2, add);
}

int sint_bit_get(std::span<const int16_t> sdat, int idx, int len, int bit) {
  if (bit < 1 || bit > 16 * len) return 0;
  // Bit 16 is the top bit of the first element and bit 17 the lowest of the next, hence the bit -
  // 1.
  return (sdat[idx + (bit - 1) / 16] >> ((bit - 1) % 16)) & 1;
}

void sint_bit_set(std::span<int16_t> sdat, int idx, int len, int bit, int set) {
  if (bit < 1 || bit > 16 * len) return;
  SetBit(sdat[idx + (bit - 1) / 16], (bit - 1) % 16, set != 0);
}

int byte_bit_get(std::span<const int8_t> sdat, int idx, int len, int bit) {
  if (bit < 0 || bit >= 8 * len) return 0;
  // Counting from 0, bit 9 is position 1 of the second byte.
  return (sdat[idx + bit / 8] >> (bit % 8)) & 1;
}

void byte_bit_set(std::span<int8_t> sdat, int idx, int len, int bit, int set) {
  if (bit < 0 || bit >= 8 * len) return;
  SetBit(sdat[idx + bit / 8], bit % 8, set != 0);
}

int bflg_chk(gameSystem& game, int idx, int num) {
  // The set reaches from idx to the end of the flags, so a num beyond the array reads as 0.
  return byte_bit_get(game.gameLibWork.scr_flg, idx, kFlagCount - idx, num);
}

void bflg_set(gameSystem& game, int idx, int num, int bit) {
  byte_bit_set(game.gameLibWork.scr_flg, idx, kFlagCount - idx, num, bit);
}

int32_t bdat_get(std::span<const int8_t> bdat, int idx, int siz) {
  int32_t value = 0;
  // Bytes 0x34 and 0x12 give 0x12 * 256 + 0x34 = 4660. The cast keeps a byte of 0x80 or more from
  // counting as negative.
  for (int i = siz - 1; i >= 0; --i) value = value * 256 + static_cast<uint8_t>(bdat[idx + i]);
  return value;
}

void bdat_set(std::span<int8_t> bdat, int idx, int32_t dat, int siz) {
  for (int i = 0; i < siz; ++i, dat >>= 8) bdat[idx + i] = static_cast<int8_t>(dat);
}

int32_t bdat_get2(std::span<const int8_t> bdat, int idx, int idx2) {
  return static_cast<int32_t>(Unpack(bdat, {idx, idx2}));
}

void bdat_set2(std::span<int8_t> bdat, int idx, int idx2, int32_t dat) {
  Pack(bdat, {idx, idx2}, dat);
}

int32_t bdat_cmp2(std::span<const int8_t> sdat, int idx, int idx2, int32_t chk) {
  return bdat_get2(sdat, idx, idx2) - chk;
}

void data_move_byte2byte(std::span<int8_t> dbuf, std::span<const int8_t> sbuf, int dofs, int sofs,
                         int size) {
  // Copies from the front, so ranges that overlap in one array come out right only if the
  // destination does not lie above the source.
  for (int i = 0; i < size; ++i) dbuf[dofs + i] = sbuf[sofs + i];
}

void data_move_short2byte(std::span<int8_t> bbuf, std::span<const int16_t> sbuf, int bofs, int sofs,
                          int size) {
  // bofs counts bytes, but sofs and size count 16-bit elements: a size of 3 writes 6 bytes.
  for (int i = 0; i < size; ++i) bdat_set(bbuf, bofs + 2 * i, sbuf[sofs + i], 2);
}

void data_move_byte2short(std::span<int16_t> sbuf, std::span<const int8_t> bbuf, int sofs, int bofs,
                          int size) {
  // For two bytes bdat_get answers 0 to 65535, and the cast turns 65535 back into -1.
  for (int i = 0; i < size; ++i)
    sbuf[sofs + i] = static_cast<int16_t>(bdat_get(bbuf, bofs + 2 * i, 2));
}

int16_t get_s_data_buff(std::span<const uint8_t> buff, int pos) {
  // The cast makes the top bit a sign, unlike in bdat_get2.
  return static_cast<int16_t>(Unpack(buff, {pos, pos + 1}));
}

void set_s_data_buff(int32_t data, std::span<uint8_t> buff, int pos) {
  Pack(buff, {pos, pos + 1}, data);
}

int32_t get_i_data_buff(std::span<const uint8_t> buff, int pos) {
  return static_cast<int32_t>(Unpack(buff, {pos, pos + 1, pos + 2, pos + 3}));
}

void set_i_data_buff(int32_t data, std::span<uint8_t> buff, int pos) {
  Pack(buff, {pos, pos + 1, pos + 2, pos + 3}, data);
}

}  // namespace cathedrion
