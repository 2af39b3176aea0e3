// x86 kernels: row copy and fill, and bit-depth changes of samples. All equal the reference
// within their stated scale ranges.
#include "core/x86_target.h"
#include "tarvex/row_kernels.h"

#if TARVEX_HAS_X86

#include <stddef.h>

namespace tarvex {

extern "C" {

// Aligned moves when both rows allow them; the result is the same either way.
TARVEX_TARGET_SSE2 void CopyRow_SSE2(const uint8_t* src, uint8_t* dst, int width) {
  // The OR has its low four bits clear exactly when both addresses are multiples of 16. One
  // misaligned row is enough to take the other loop: 0x1000 and 0x2008 leave 8. The aligned moves
  // fault on an address that is not a multiple of 16.
  if (((reinterpret_cast<uintptr_t>(src) | reinterpret_cast<uintptr_t>(dst)) & 15) == 0) {
    // Each pass moves 32 bytes, so width 40 copies 64. Both rows need room up to the next multiple
    // of 32.
    for (int x = 0; x < width; x += 32) {
      const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(src + x));
      const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(src + x + 16));
      _mm_store_si128(reinterpret_cast<__m128i*>(dst + x), a);
      _mm_store_si128(reinterpret_cast<__m128i*>(dst + x + 16), b);
    }
    return;
  }
  for (int x = 0; x < width; x += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 16), b);
  }
}

// Plain unaligned moves of 64 bytes a pass, with no alignment test. Width is rounded up to a
// multiple of 64 in both rows.
TARVEX_TARGET_AVX void CopyRow_AVX(const uint8_t* src, uint8_t* dst, int width) {
  for (int x = 0; x < width; x += 64) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x + 32));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x + 32), b);
  }
}

void CopyRow_ERMS(const uint8_t* src, uint8_t* dst, int width) {
  // Copies exactly width bytes, with no rounding. The width must not be negative, since the cast
  // would turn it into a huge count.
  size_t count = static_cast<size_t>(width);
  // The instruction advances both pointers and counts down the third register, hence the
  // read-write constraints. The memory clobber tells the compiler that bytes behind dst change,
  // which it cannot see from the operands.
  __asm__ volatile("rep movsb" : "+S"(src), "+D"(dst), "+c"(count) : : "memory");
}

// Whole 32-bit words of the repeated byte.
void SetRow_X86(uint8_t* dst, uint8_t v8, int width) {
  // Counts whole words, so a width of 10 fills 8 bytes. To have the full row set, the width must
  // be a multiple of four.
  size_t words = static_cast<size_t>(width) >> 2;
  // The multiplication copies the byte into all four positions: 0xAB becomes 0xABABABAB.
  const uint32_t v32 = v8 * 0x01010101u;
  __asm__ volatile("rep stosl" : "+D"(dst), "+c"(words) : "a"(v32) : "memory");
}

// Stores single bytes, so unlike SetRow_X86 it fills any non-negative width exactly.
void SetRow_ERMS(uint8_t* dst, uint8_t v8, int width) {
  size_t count = static_cast<size_t>(width);
  __asm__ volatile("rep stosb" : "+D"(dst), "+c"(count) : "a"(v8) : "memory");
}

void ARGBSetRow_X86(uint8_t* dst_argb, uint32_t v32, int width) {
  // Here width counts pixels, and each one takes a 32-bit store. The low byte of v32 lands at the
  // lowest address.
  size_t count = static_cast<size_t>(width);
  __asm__ volatile("rep stosl" : "+D"(dst_argb), "+c"(count) : "a"(v32) : "memory");
}

// The high half of sample * scale is (sample * scale) >> 16; for scale <= 32768 it stays
// below 32768, so the signed-input pack saturates it to 255 exactly as the reference does.
TARVEX_TARGET_SSSE3 void Convert16To8Row_SSSE3(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                               int width) {
  // The cast to short keeps the bit pattern and the multiply reads it as unsigned, so 32768 still
  // acts as 32768. With scale 16384 the result is sample / 4 rounded down: 1023 gives 255 and 4
  // gives 1.
  const __m128i factor = _mm_set1_epi16(static_cast<short>(scale));
  for (int x = 0; x < width; x += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_y + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_y + x + 8));
    const __m128i packed = _mm_packus_epi16(_mm_mulhi_epu16(a, factor), _mm_mulhi_epu16(b, factor));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + x), packed);
  }
}

TARVEX_TARGET_AVX2 void Convert16To8Row_AVX2(const uint16_t* src_y, uint8_t* dst_y, int scale,
                                             int width) {
  // Same product as the SSSE3 row, 32 samples a pass. The scale bound is the same too, as this
  // pack also reads signed words.
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(scale));
  for (int x = 0; x < width; x += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x + 16));
    const __m256i packed =
        _mm256_packus_epi16(_mm256_mulhi_epu16(a, factor), _mm256_mulhi_epu16(b, factor));
    // The pack works per 128-bit lane; restore the sample order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x),
                        _mm256_permute4x64_epi64(packed, 0xD8));
  }
}

// A byte unpacked with itself is sample * 257; the high half of its product with the 16-bit
// scale is the reference result.
TARVEX_TARGET_SSE2 void Convert8To16Row_SSE2(const uint8_t* src_y, uint16_t* dst_y, int scale,
                                             int width) {
  // The scale must fit 16 bits, because the cast drops anything above. With scale 1024, sample 255
  // widens to 65535 and gives 1023, and sample 128 widens to 32896 and gives 514.
  const __m128i factor = _mm_set1_epi16(static_cast<short>(scale));
  for (int x = 0; x < width; x += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src_y + x));
    const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(v, v), factor);
    const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(v, v), factor);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + x), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst_y + x + 8), hi);
  }
}

TARVEX_TARGET_AVX2 void Convert8To16Row_AVX2(const uint8_t* src_y, uint16_t* dst_y, int scale,
                                             int width) {
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(scale));
  for (int x = 0; x < width; x += 32) {
    // Lane-wise unpacks: pre-order the 64-bit quarters so the words come out in sequence.
    const __m256i v = _mm256_permute4x64_epi64(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x)), 0xD8);
    // The permute ordered the quarters 0, 2, 1, 3. The low unpack takes the first quarter of each
    // lane, which is now samples 0-7 and 8-15, and the high unpack gets samples 16-31.
    const __m256i lo = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(v, v), factor);
    const __m256i hi = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(v, v), factor);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), lo);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x + 16), hi);
  }
}

TARVEX_TARGET_AVX2 void MultiplyRow_16_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale,
                                            int width) {
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(scale));
  for (int x = 0; x < width; x += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x + 16));
    // Keeps the low 16 bits of the product and does not saturate. With scale 64 the sample 1023
    // gives 65472, but 1024 would wrap to 0, so sample times scale has to stay below 65536.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), _mm256_mullo_epi16(a, factor));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x + 16),
                        _mm256_mullo_epi16(b, factor));
  }
}

// Scale 65536 (depth 16) does not fit the 16-bit multiplier; it means "unchanged".
TARVEX_TARGET_AVX2 void DivideRow_16_AVX2(const uint16_t* src_y, uint16_t* dst_y, int scale,
                                          int width) {
  // Cast to 16 bits, 65536 would become 0 and clear the row. Since (v * 65536) >> 16 is v, a copy
  // gives the right result.
  if (scale >= 65536) {
    for (int x = 0; x < width; x += 32) {
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x));
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x + 16));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), a);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x + 16), b);
    }
    return;
  }
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(scale));
  for (int x = 0; x < width; x += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_y + x + 16));
    // The high half is (v * scale) >> 16, rounded down. With scale 1024, 65472 comes back as 1023,
    // which undoes MultiplyRow_16_AVX2 with scale 64.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x), _mm256_mulhi_epu16(a, factor));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst_y + x + 16),
                        _mm256_mulhi_epu16(b, factor));
  }
}

}  // extern "C"
}  // namespace tarvex

#endif  // TARVEX_HAS_X86
