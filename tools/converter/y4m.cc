// YUV4MPEG2 headers: parsing, checking and writing.
#include "y4m.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>

namespace {

// Turns the text line that opens a YUV4MPEG2 stream into a Y4mHeader and builds such a line for an
// output. Reading goes through ReadY4mLine, which also fetches the line ahead of each frame, then
// ParseY4mHeader, which checks every parameter and maps the chroma name to a Layout. Writing takes
// the parsed input header, if there is one, and carries over what still holds after scaling or a
// change of layout. Nothing is shared between calls except the caller's FILE position.
constexpr const char kMagic[] = "YUV4MPEG2";

// A whole positive decimal integer that fits an int.
bool ReadPositive(const std::string& text, int* value) {
  // Ten digits are enough for INT32_MAX and keep the sum well inside 64 bits, so the range test
  // below sees the true value: 2147483648 is refused, not wrapped.
  if (text.empty() || text.size() > 10) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v <= 0 || v > INT32_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

// "n:d" with both nonnegative; 0:0 is allowed (unknown) where `allow_unknown`.
bool ReadRatio(const std::string& text, int* num, int* den, bool allow_unknown) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  const std::string n = text.substr(0, colon), d = text.substr(colon + 1);
  if (allow_unknown && n == "0" && d == "0") {
    *num = *den = 0;
    return true;
  }
  // A lone zero fails here, so 0:1 and 25:0 are refused; a second colon ends up in `d` and fails
  // as a non-digit.
  return ReadPositive(n, num) && ReadPositive(d, den);
}

int64_t Gcd(int64_t a, int64_t b) {
  while (b != 0) {
    const int64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

}  // namespace

Layout LayoutOfY4mChroma(const std::string& c) {
  if (c == "420jpeg" || c == "420mpeg2" || c == "420paldv" || c == "420") return Layout::kI420;
  if (c == "422") return Layout::kI422;
  if (c == "444") return Layout::kI444;
  if (c == "mono") return Layout::kI400;
  if (c == "420p10") return Layout::kI010;
  return Layout::kUnknown;
}

// Null means Y4M has no name for the layout. PlanOutput refuses such outputs, and FormatY4mHeader
// relies on that because it appends the name unchecked.
const char* Y4mChromaOf(Layout layout) {
  switch (layout) {
    case Layout::kI420: return "420jpeg";
    case Layout::kI422: return "422";
    case Layout::kI444: return "444";
    case Layout::kI400: return "mono";
    case Layout::kI010: return "420p10";
    default: return nullptr;
  }
}

// On false, `why` holds the reason and `h` may be partly filled.
bool ParseY4mHeader(const std::string& line, Y4mHeader* h, std::string* why) {
  *h = Y4mHeader();
  if (line.compare(0, sizeof(kMagic) - 1, kMagic) != 0 ||
      (line.size() > sizeof(kMagic) - 1 && line[sizeof(kMagic) - 1] != ' ')) {
    *why = "not a YUV4MPEG2 header";
    return false;
  }
  bool have_width = false, have_height = false;
  size_t at = sizeof(kMagic) - 1;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    // The last parameter has no space after it, so npos is cut to the line's length. In "YUV4MPEG2
    // W640 H480", `at` is 10 and `end` 14, giving tag W and value "640".
    const size_t end = std::min(line.find(' ', at), line.size());
    const char tag = line[at];
    const std::string value = line.substr(at + 1, end - at - 1);
    at = end;
    bool ok = true;
    switch (tag) {
      case 'W': ok = have_width = ReadPositive(value, &h->width); break;
      case 'H': ok = have_height = ReadPositive(value, &h->height); break;
      case 'F': ok = ReadRatio(value, &h->rate_num, &h->rate_den, false); break;
      case 'A': ok = ReadRatio(value, &h->aspect_num, &h->aspect_den, true); break;
      case 'I':
        ok = value.size() == 1 && strchr("ptbm", value[0]) != nullptr;
        h->interlace = ok ? value[0] : 0;
        break;
      case 'C': h->chroma = value; break;
      case 'X': h->extras.push_back(value); break;
      default: ok = false;
    }
    if (!ok) {
      *why = std::string("bad parameter ") + tag + value;
      return false;
    }
  }
  if (!have_width || !have_height) {
    *why = "no size";
    return false;
  }
  // Judged after the loop, so a header without a C parameter is tested by the chroma that a new
  // Y4mHeader starts with.
  h->layout = LayoutOfY4mChroma(h->chroma);
  if (h->layout == Layout::kUnknown) {
    *why = "unsupported chroma " + h->chroma;
    return false;
  }
  return true;
}

std::string FormatY4mHeader(const Y4mHeader* in, int in_width, int in_height, Layout layout,
                            int width, int height) {
  std::string s = std::string(kMagic) + " W" + std::to_string(width) + " H" +
                  std::to_string(height);
  if (in != nullptr && in->rate_num > 0) {
    s += " F" + std::to_string(in->rate_num) + ":" + std::to_string(in->rate_den);
  } else {
    s += " F25:1";
  }
  // Fields survive only an unscaled height.
  if (in != nullptr && in->interlace != 0 && (in->interlace == 'p' || height == in_height)) {
    s += std::string(" I") + in->interlace;
  }
  // The picture keeps its shape: each pixel's aspect changes by the scale ratios.
  if (in != nullptr && in->aspect_num > 0) {
    // Square pixels scaled from 640x480 to 320x480 give 307200:153600, reduced to A2:1.
    int64_t n = int64_t{in->aspect_num} * in_width * height;
    int64_t d = int64_t{in->aspect_den} * width * in_height;
    const int64_t g = Gcd(n, d);
    n /= g;
    d /= g;
    // ReadPositive would refuse a larger term, so the aspect is left out instead.
    if (n <= INT32_MAX && d <= INT32_MAX) s += " A" + std::to_string(n) + ":" + std::to_string(d);
  }
  // A 4:2:0 output keeps the input's chroma siting.
  const char* chroma = Y4mChromaOf(layout);
  if (in != nullptr && layout == Layout::kI420 && in->layout == Layout::kI420) {
    chroma = in->chroma.c_str();
  }
  s += std::string(" C") + chroma;
  // XYSCSS repeats the chroma for some readers; it is written only where it cannot disagree.
  if (in != nullptr) {
    for (const std::string& x : in->extras) {
      // Extras are stored without their leading X, hence the shortened prefix.
      if (x.rfind("YSCSS=", 0) != 0 || layout == in->layout) s += " X" + x;
    }
  }
  return s + "\n";
}

// Stops right after the newline, which is consumed but not stored, so the next fread starts at the
// frame's bytes.
LineResult ReadY4mLine(FILE* file, std::string* line) {
  line->clear();
  for (;;) {
    const int c = fgetc(file);
    if (c == EOF) return ferror(file) ? LineResult::kError : LineResult::kEnd;
    if (c == '\n') return LineResult::kLine;
    // Tested after the newline, so a line of exactly kMaxY4mLine characters still passes.
    if (line->size() >= kMaxY4mLine) return LineResult::kTooLong;
    line->push_back(static_cast<char>(c));
  }
}
