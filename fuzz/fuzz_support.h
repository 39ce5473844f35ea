// Shared by the libFuzzer targets: a check that stops the run, and heap
// buffers of exactly their size, so that AddressSanitizer sees any read or
// write beyond them.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#define CHECK(condition)                                                            \
  do                                                                                \
  {                                                                                 \
    if (!(condition))                                                               \
    {                                                                               \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      abort();                                                                      \
    }                                                                               \
  } while (0)

typedef std::unique_ptr<uint8_t[]> Buffer;

inline Buffer NewBuffer(size_t size)
{
  return Buffer(new uint8_t[size]);
}

inline Buffer NewBufferOf(const std::vector<uint8_t> &bytes)
{
  Buffer buffer = NewBuffer(bytes.size());
  if (!bytes.empty())
    memcpy(buffer.get(), bytes.data(), bytes.size());
  return buffer;
}

// A PString buffer of 256 bytes whose start comes from the input: any length
// byte, any characters; a marker byte fills the rest.
inline Buffer NewPString(FuzzedDataProvider &input)
{
  Buffer text = NewBuffer(256);
  memset(text.get(), 0xA5, 256);
  std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 256));
  if (!bytes.empty())
    memcpy(text.get(), bytes.data(), bytes.size());
  return text;
}

inline std::string Chars(const uint8_t *text)
{
  return std::string(reinterpret_cast<const char *>(text + 1), text[0]);
}

// At most 254 characters and a zero byte right behind them.
inline void CheckKept(const uint8_t *text)
{
  CHECK(text[0] <= 254);
  CHECK(text[text[0] + 1] == 0);
}
