// Messages of tarvex-convert's run: a refusal is one line on standard error.
#ifndef TARVEX_TOOLS_CONVERTER_MESSAGES_H_
#define TARVEX_TOOLS_CONVERTER_MESSAGES_H_

#include <string>

// Prints why the run cannot go on to standard error; false, for the caller to return.
bool Refuse(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text of a printf format, for a message printed later.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif  // TARVEX_TOOLS_CONVERTER_MESSAGES_H_
