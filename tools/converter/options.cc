// Command line of tarvex-convert: argument scan, size completion and help.
#include "options.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <limits>
#include <string>

#include "tarvex/frame.h"

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kIntMin = std::numeric_limits<int>::min();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white space strtol and sscanf skip in the C locale.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Decimal {
  bool has_digits = false;
  bool in_range = true;  // fits a 32-bit signed integer
  int value = 0;         // 0 unless has_digits and in_range
  const char* end = nullptr;
};

// Reads a base-10 integer the way strtol does (leading white space, optional sign, digits up to
// the first non-digit), but reports values that do not fit an int instead of clamping them.
Decimal ReadDecimal(const char* text) {
  Decimal d;
  const char* p = text;
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  const int64_t limit = negative ? -kIntMin : kIntMax;
  int64_t magnitude = 0;
  for (; IsDigit(*p); ++p) {
    d.has_digits = true;
    if (magnitude <= limit) magnitude = magnitude * 10 + (*p - '0');  // stays far below int64 max
  }
  if (!d.has_digits) {
    d.end = text;
    return d;
  }
  d.end = p;
  d.in_range = magnitude <= limit;
  if (d.in_range) d.value = static_cast<int>(negative ? -magnitude : magnitude);
  return d;
}

}  // namespace

// Finds the first "<digits>x<integer>" that follows a '.' or '_'. The second integer may carry
// white space and a sign, as "%dx%d" scanning allows. A match whose numbers do not fit an int is
// still the match; it is reported as out of range rather than passed over.
NameSize ScanNameSize(const char* name, int* width, int* height) {
  for (const char* p = name; *p != '\0'; ++p) {
    if ((*p != '.' && *p != '_') || !IsDigit(p[1])) continue;
    const Decimal first = ReadDecimal(p + 1);
    if (*first.end != 'x') continue;
    const Decimal second = ReadDecimal(first.end + 1);
    if (!second.has_digits) continue;
    if (!first.in_range || !second.in_range) return NameSize::kOutOfRange;
    *width = first.value;
    *height = second.value;
    return NameSize::kFound;
  }
  return NameSize::kNone;
}

namespace {

// The first option value the run cannot use, kept so the scan can finish (a later "-h" still
// wins) before the run is refused.
struct BadValue {
  const char* option = nullptr;
  const char* text = nullptr;
  bool out_of_range = false;
  bool filter_name = false;  // a word that names no filter
};

// Reads an option value: a whole base-10 number, an optional sign and digits and nothing else
// ("2x" or "abc" would otherwise run with a value nobody typed).
int ReadOptionValue(const char* option, const char* text, BadValue* bad) {
  const Decimal d = ReadDecimal(text);
  const bool whole = d.has_digits && *d.end == '\0' && !IsSpace(text[0]);
  if ((!whole || !d.in_range) && bad->text == nullptr) {
    bad->option = option;
    bad->text = text;
    bad->out_of_range = whole;
  }
  return d.value;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads -f's value: a filter's name, else a number as every option value is read. A word that
// names no filter is kept to be refused (after the scan) with the names.
void ReadFilter(const char* text, Options* o, BadValue* bad) {
  for (int i = 0; i < kFilterNameCount; ++i) {
    if (strcmp(text, kFilterNames[i].name) == 0) {
      o->filter = kFilterNames[i].filter;
      o->lobes = kFilterNames[i].lobes;
      o->filter_named = true;
      return;
    }
  }
  o->filter_named = false;
  if (IsLetter(text[0]) && bad->text == nullptr) {
    bad->option = "-f";
    bad->text = text;
    bad->filter_name = true;
    return;
  }
  o->filter = ReadOptionValue("-f", text, bad);
}

[[noreturn]] void Refuse(const char* format, const char* text) {
  fprintf(stderr, format, text);
  exit(1);
}

[[noreturn]] void RefuseSize(const char* format, int width, int height) {
  fprintf(stderr, format, width, height);
  exit(1);
}

constexpr const char* kMatrixNames[kMatrixCount] = {"bt601",      "bt601-full", "bt709",
                                                    "bt709-full", "bt2020",     "bt2020-full"};

// "jpeg" is the other name of BT.601 full range.
bool ReadMatrix(const char* name, Matrix* matrix) {
  if (strcmp(name, "jpeg") == 0) name = "bt601-full";
  for (int i = 0; i < kMatrixCount; ++i) {
    if (strcmp(name, kMatrixNames[i]) == 0) {
      *matrix = static_cast<Matrix>(i);
      return true;
    }
  }
  return false;
}

// A line that cannot run: the message, the help, and status 1.
[[noreturn]] void FailWithHelp(const char* message, const char* program) {
  fputs(message, stderr);
  PrintHelp(program, 1);
}

}  // namespace

const FilterName kFilterNames[] = {
    {"point", tarvex::kScaleFilterPoint, 3},
    {"linear", tarvex::kScaleFilterLinear, 3},
    {"bilinear", tarvex::kScaleFilterBilinear, 3},
    {"box", tarvex::kScaleFilterBox, 3},
    {"bicubic", tarvex::kFrameFilterBicubic, 3},  // Catmull-Rom, the default B and C
    {"catmull-rom", tarvex::kFrameFilterCatmullRom, 3},
    {"mitchell", tarvex::kFrameFilterMitchell, 3},
    {"lanczos", tarvex::kFrameFilterLanczos, 3},
    {"lanczos2", tarvex::kFrameFilterLanczos, 2},
    {"lanczos3", tarvex::kFrameFilterLanczos, 3},
    {"lanczos4", tarvex::kFrameFilterLanczos, 4},
    {"spline16", tarvex::kFrameFilterSpline16, 3},
    {"spline36", tarvex::kFrameFilterSpline36, 3},
    {"area", tarvex::kFrameFilterArea, 3},
};
const int kFilterNameCount = static_cast<int>(sizeof(kFilterNames) / sizeof(kFilterNames[0]));

const char* MatrixName(Matrix matrix) { return kMatrixNames[static_cast<int>(matrix)]; }

bool IsStdioName(const char* name) { return strcmp(name, "-") == 0; }

bool IsY4mName(const char* name) {
  const size_t n = strlen(name);
  return n >= 4 && strcmp(name + n - 4, ".y4m") == 0 && strstr(name, "_P420.") == nullptr &&
         strstr(name, "_ARGB.") == nullptr;
}

void PrintHelp(const char* program, int status) {
  static const char* const kLines[] = {
      " -s <width> <height> .... specify source resolution.  Optional if name contains\n"
      "                          resolution (ie. name.1920x800_24Hz_P420.yuv)\n"
      "                          Negative value mirrors.",
      " -d <width> <height> .... specify destination resolution.",
      " -f <filter> ............ 0 = point, 1 = bilinear (default).",
      " -skip <src_argb> ....... Number of frame to skip of src_argb",
      " -frames <num> .......... Number of frames to convert",
      " -attenuate ............. Attenuate the ARGB image",
      " -unattenuate ........... Unattenuate the ARGB image",
      " -v ..................... verbose",
      " -h ..................... this help",
  };
  // An exec with an empty argument vector leaves no program name.
  printf("%s [-options] src_argb.raw dst_yuv.raw\n", program != nullptr ? program : "tarvex-convert");
  for (const char* line : kLines) printf("%s\n", line);
  exit(status);
}

bool ExtractResolutionFromFilename(const char* name, int* width, int* height) {
  return ScanNameSize(name, width, height) == NameSize::kFound;
}

Options ParseOptions(int argc, const char** argv) {
  Options o;
  const char* program = argc > 0 ? argv[0] : nullptr;
  if (argc < 2) PrintHelp(program);

  BadValue bad;
  for (int c = 1; c < argc; ++c) {
    const char* arg = argv[c];
    const bool two_follow = c + 2 < argc;
    const bool one_follows = c + 1 < argc;
    if (strcmp(arg, "-v") == 0) {
      o.verbose = true;
    } else if (strcmp(arg, "-attenuate") == 0) {
      o.attenuate = true;
    } else if (strcmp(arg, "-unattenuate") == 0) {
      o.unattenuate = true;
    } else if (strcmp(arg, "-h") == 0 || strcmp(arg, "-help") == 0) {
      PrintHelp(program);
    } else if (strcmp(arg, "-s") == 0 && two_follow) {
      o.image_width = ReadOptionValue(arg, argv[++c], &bad);
      o.image_height = ReadOptionValue(arg, argv[++c], &bad);
    } else if (strcmp(arg, "-d") == 0 && two_follow) {
      o.dst_width = ReadOptionValue(arg, argv[++c], &bad);
      o.dst_height = ReadOptionValue(arg, argv[++c], &bad);
    } else if (strcmp(arg, "-skip") == 0 && one_follows) {
      o.num_skip_org = ReadOptionValue(arg, argv[++c], &bad);
    } else if (strcmp(arg, "-frames") == 0 && one_follows) {
      o.num_frames = ReadOptionValue(arg, argv[++c], &bad);
    } else if (strcmp(arg, "-f") == 0 && one_follows) {
      ReadFilter(argv[++c], &o, &bad);
    } else if (strcmp(arg, "-formats") == 0) {
      PrintFormats();
    } else if (strcmp(arg, "-matrix") == 0 && one_follows) {
      if (!ReadMatrix(argv[++c], &o.matrix)) {
        Refuse("Unknown matrix %s (bt601, bt601-full or jpeg, bt709, bt709-full, bt2020, "
               "bt2020-full)\n", argv[c]);
      }
      o.matrix_given = true;
    } else if (strcmp(arg, "-j") == 0 && one_follows) {
      const char* before = bad.text;
      o.threads = ReadOptionValue(arg, argv[++c], &bad);
      // A value that is no number is refused with the others, naming the option.
      if (bad.text == before && (o.threads < 1 || o.threads > kMaxThreads)) {
        fprintf(stderr, "Threads must be 1 to %d: %s\n", kMaxThreads, argv[c]);
        exit(1);
      }
    } else if (strcmp(arg, "-plan") == 0) {
      o.show_plan = true;
    } else if (strcmp(arg, "-if") == 0 && one_follows) {
      o.input_layout = argv[++c];
    } else if (strcmp(arg, "-of") == 0 && one_follows) {
      o.output_layout = argv[++c];
    } else if (arg[0] == '-' && !IsStdioName(arg)) {
      fprintf(stderr, "Unknown option. %s\n", arg);
    } else if (o.fileindex_org == 0) {
      o.fileindex_org = c;
    } else if (o.fileindex_rec == 0) {
      o.fileindex_rec = c;
      o.num_rec = 1;
    } else {
      ++o.num_rec;
    }
  }

  // A value that does not fit would otherwise be silently truncated.
  if (bad.text != nullptr && bad.out_of_range) Refuse("Value out of range: %s\n", bad.text);
  if (bad.text != nullptr && bad.filter_name) {
    // Written piece by piece: nothing may be left on the heap when exit ends the run.
    fprintf(stderr, "Unknown filter %s (0 to 3", bad.text);
    for (int i = 0; i < kFilterNameCount; ++i) fprintf(stderr, ", %s", kFilterNames[i].name);
    fprintf(stderr, ")\n");
    exit(1);
  }
  if (bad.text != nullptr) {
    fprintf(stderr, "Option %s needs a whole number: %s\n", bad.option, bad.text);
    exit(1);
  }

  if (o.fileindex_org == 0 || o.fileindex_rec == 0) FailWithHelp("Missing filenames\n", program);
  if (o.num_skip_org < 0) FailWithHelp("Skipped frames incorrect\n", program);
  if (o.num_frames < 0) FailWithHelp("Number of frames incorrect\n", program);

  // "-d 320 0" counts as no destination size.
  o.dst_given = o.dst_width != 0 && o.dst_height != 0;
  const char* org_name = argv[o.fileindex_org];
  const char* rec_name = argv[o.fileindex_rec];
  int org_width = 0, org_height = 0, rec_width = 0, rec_height = 0;
  const NameSize org_size = ScanNameSize(org_name, &org_width, &org_height);
  const NameSize rec_size = ScanNameSize(rec_name, &rec_width, &rec_height);

  // A YUV4MPEG2 input's header gives its size (and a size in a name does not count); the
  // destination then comes from the first output's name or the header.
  if (IsY4mName(org_name) || (IsStdioName(org_name) && o.input_layout == nullptr)) {
    o.y4m_input = true;
    if (o.image_width == kIntMin || o.image_height == kIntMin) {
      RefuseSize("Source size out of range: %dx%d\n", o.image_width, o.image_height);
    }
    if (o.dst_width == 0 || o.dst_height == 0) {
      if (rec_size == NameSize::kOutOfRange) Refuse("Size out of range in file name: %s\n", rec_name);
      o.dst_width = rec_size == NameSize::kFound ? rec_width : 0;
      o.dst_height = rec_size == NameSize::kFound ? rec_height : 0;
      if (rec_size == NameSize::kFound && (o.dst_width <= 0 || o.dst_height <= 0)) {
        RefuseSize("Destination size must be positive: %dx%d\n", o.dst_width, o.dst_height);
      }
    } else if (o.dst_width < 0 || o.dst_height < 0) {
      RefuseSize("Destination size must be positive: %dx%d\n", o.dst_width, o.dst_height);
    }
    return o;
  }

  // A size in a name counts only where it is used; one that does not fit refuses the run then.
  if (o.image_width == 0 || o.image_height == 0) {
    if (org_size == NameSize::kOutOfRange) Refuse("Size out of range in file name: %s\n", org_name);
    if (org_size == NameSize::kFound) {
      o.image_width = org_width;
      o.image_height = org_height;
    } else {
      if (rec_size == NameSize::kOutOfRange) Refuse("Size out of range in file name: %s\n", rec_name);
      if (rec_size != NameSize::kFound) FailWithHelp("Missing dimensions.\n", program);
      o.image_width = rec_width;
      o.image_height = rec_height;
    }
  }
  // Frames are sized by the absolute source size: a zero side would make every read succeed
  // with nothing, and the magnitude of INT_MIN does not fit an int.
  if (o.image_width == 0 || o.image_height == 0) {
    RefuseSize("Source size must not be zero: %dx%d\n", o.image_width, o.image_height);
  }
  if (o.image_width == kIntMin || o.image_height == kIntMin) {
    RefuseSize("Source size out of range: %dx%d\n", o.image_width, o.image_height);
  }

  if (o.dst_width == 0 || o.dst_height == 0) {
    if (rec_size == NameSize::kOutOfRange) Refuse("Size out of range in file name: %s\n", rec_name);
    if (rec_size == NameSize::kFound) {
      o.dst_width = rec_width;
      o.dst_height = rec_height;
    } else {
      o.dst_width = abs(o.image_width);
      o.dst_height = abs(o.image_height);
    }
  }
  // The frame loop sizes its buffers from the destination size.
  if (o.dst_width <= 0 || o.dst_height <= 0) {
    RefuseSize("Destination size must be positive: %dx%d\n", o.dst_width, o.dst_height);
  }
  return o;
}
