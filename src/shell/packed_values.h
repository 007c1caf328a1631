#pragma once

#include <cstdint>
#include <span>

// Numbers wider than one save element, and bit sets. Arithmetic wraps at the packing's width;
// limits belong to whoever owns the element.
namespace cathedrion {

struct gameSystem;

// A 32-bit value in two consecutive elements, low half first.
int32_t sint_get(std::span<const int16_t> sdat, int idx);
void sint_set(std::span<int16_t> sdat, int idx, int32_t dat);
void sint_add(std::span<int16_t> sdat, int idx, int32_t add);
int32_t sint_cmp(std::span<const int16_t> sdat, int idx, int32_t chk);  // value - chk

// A 32-bit value with its low half at `idx` and its high half at `idx2`.
int32_t sint_get2(std::span<const int16_t> sdat, int idx, int idx2);
void sint_set2(std::span<int16_t> sdat, int idx, int idx2, int32_t dat);
void sint_add2(std::span<int16_t> sdat, int idx, int idx2, int32_t add);
int32_t sint_cmp2(std::span<const int16_t> sdat, int idx, int idx2, int32_t chk);

// An unsigned 48-bit value in three elements, lowest part first.
int64_t sint_get2(std::span<const int16_t> sdat, int idx, int idx2, int idx3);
void sint_set2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int64_t dat);
void sint_add2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int32_t add);
int64_t sint_cmp2(std::span<const int16_t> sdat, int idx, int idx2, int idx3, int64_t chk);

// A signed 64-bit value in four elements, lowest part first.
int64_t sint_get2(std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4);
void sint_set2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int64_t dat);
void sint_add2(std::span<int16_t> sdat, int idx, int idx2, int idx3, int idx4, int32_t add);
int64_t sint_cmp2(std::span<const int16_t> sdat, int idx, int idx2, int idx3, int idx4,
                  int64_t chk);

// An unsigned 48-bit value in three consecutive elements.
int64_t slong_get(std::span<const int16_t> sdat, int idx);
void slong_set(std::span<int16_t> sdat, int idx, int64_t dat);
void slong_add(std::span<int16_t> sdat, int idx, int32_t add);

// A set of `len` 16-bit elements whose bits count from 1. A bit outside it is 0 and stays 0.
int sint_bit_get(std::span<const int16_t> sdat, int idx, int len, int bit);
void sint_bit_set(std::span<int16_t> sdat, int idx, int len, int bit, int set);

// A set of `len` bytes whose bits count from 0. A bit outside it is 0 and stays 0.
int byte_bit_get(std::span<const int8_t> sdat, int idx, int len, int bit);
void byte_bit_set(std::span<int8_t> sdat, int idx, int len, int bit, int set);

// Bit `num`, from 0, of the byte set that starts at script flag `idx`.
int bflg_chk(gameSystem& game, int idx, int num);
void bflg_set(gameSystem& game, int idx, int num, int bit);

// A little-endian number of `siz` bytes: unsigned below four, signed with four.
int32_t bdat_get(std::span<const int8_t> bdat, int idx, int siz);
void bdat_set(std::span<int8_t> bdat, int idx, int32_t dat, int siz);

// An unsigned 16-bit number with its low byte at `idx` and its high byte at `idx2`.
int32_t bdat_get2(std::span<const int8_t> bdat, int idx, int idx2);
void bdat_set2(std::span<int8_t> bdat, int idx, int idx2, int32_t dat);
int32_t bdat_cmp2(std::span<const int8_t> sdat, int idx, int idx2, int32_t chk);

// Copies of `size` elements into the first array; 16-bit elements are byte pairs, low byte first.
void data_move_byte2byte(std::span<int8_t> dbuf, std::span<const int8_t> sbuf, int dofs, int sofs,
                         int size);
void data_move_short2byte(std::span<int8_t> bbuf, std::span<const int16_t> sbuf, int bofs, int sofs,
                          int size);
void data_move_byte2short(std::span<int16_t> sbuf, std::span<const int8_t> bbuf, int sofs, int bofs,
                          int size);

// Little-endian numbers of two and four bytes in a file's contents.
int16_t get_s_data_buff(std::span<const uint8_t> buff, int pos);
void set_s_data_buff(int32_t data, std::span<uint8_t> buff, int pos);
int32_t get_i_data_buff(std::span<const uint8_t> buff, int pos);
void set_i_data_buff(int32_t data, std::span<uint8_t> buff, int pos);

}  // namespace cathedrion
