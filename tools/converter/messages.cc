// Messages of tarvex-convert's run.
#include "messages.h"

#include <stdarg.h>
#include <stdio.h>

// Formats printf-style messages, either straight to standard error or into a string that is
// measured first and then filled.
bool Refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  return false;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the second pass needs its own copy.
  va_copy(again, args);
  const int n = vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) vsnprintf(&text[0], text.size() + 1, format, again);
  va_end(again);
  return text;
}
