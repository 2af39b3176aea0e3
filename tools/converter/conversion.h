// One output's conversion in tarvex-convert: from frames of the input's layout and size to
// frames of the output's, made once at start-up and run on every frame.
#ifndef TARVEX_TOOLS_CONVERTER_CONVERSION_H_
#define TARVEX_TOOLS_CONVERTER_CONVERSION_H_

#include <stdint.h>

#include <memory>
#include <string>

#include "layouts.h"
#include "options.h"

// A frame's layout and size. A source's sides may be negative (mirrored, flipped).
struct FrameShape {
  Layout layout = Layout::kUnknown;
  int width = 0;
  int height = 0;
};

struct ConversionOptions {
  int filter = 1;            // a FilterMode or a FrameFilter
  int lobes = 3;             // of kFrameFilterLanczos
  Matrix matrix = Matrix::kBt601;
  bool attenuate = false;    // premultiply an RGB source by its alpha before scaling
  bool unattenuate = false;  // undo it (after -attenuate when both are given)
  int threads = 1;           // bands of rows converted side by side
};

class Conversion {
 public:
  virtual ~Conversion() = default;
  // The conversion, or nullptr with the reason (one line, with its newline) in *why; `name`
  // is the output's, for the messages.
  static std::unique_ptr<Conversion> Create(const FrameShape& src, const FrameShape& dst,
                                            const ConversionOptions& options, const char* name,
                                            std::string* why);
  // Converts one frame (planes one after the other, rows packed, as FrameBytes lays them
  // out). False when a step refused.
  virtual bool Run(const uint8_t* src, uint8_t* dst) = 0;
  // The chain, one step a line.
  virtual std::string Describe() const = 0;
};

// True when a conversion splits a frame into bands for its threads.
bool ConversionSplitsFrames();

#endif  // TARVEX_TOOLS_CONVERTER_CONVERSION_H_
