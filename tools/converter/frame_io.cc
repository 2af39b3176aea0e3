// Frame files: raw frames back to back, or YUV4MPEG2 (a header line, then "FRAME" and one
// frame, each time); files or the standard streams.
#include "frame_io.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Moves frames between C streams and the caller's buffers, with the Y4M lines around them where
// the format has them. An input goes from open to header to skip to read, and InputFile carries
// the errno, the FRAME line and the cut-off byte count to a later message. Outputs start as
// descriptors and become streams after old files are emptied, so the check against the input has
// to come before they are opened.
int64_t Product(int64_t a, int64_t b) {
  int64_t ab;
  return __builtin_mul_overflow(a, b, &ab) ? -1 : ab;
}

// A message quotes at most this many bytes of a line.
constexpr size_t kQuotedBytes = 80;

int ErrnoOrEio() { return errno != 0 ? errno : EIO; }

}  // namespace

// The backslash is doubled so that an escape cannot be mistaken for the same characters in the
// text. The limit counts source bytes: 80 newlines become 320 characters before the dots.
std::string QuoteLine(const std::string& text) {
  std::string quoted;
  const size_t n = text.size() < kQuotedBytes ? text.size() : kQuotedBytes;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      quoted.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      snprintf(escaped, sizeof(escaped), c == '\\' ? "\\\\" : "\\x%02x", c);
      quoted += escaped;
    }
  }
  if (n < text.size()) quoted += "...";
  return quoted;
}

bool OpenInput(const char* name, bool y4m, InputFile* in) {
  in->name = name;
  in->y4m = y4m;
  in->file = IsStdioName(name) ? stdin : fopen(name, "rb");
  if (!in->file) return Refuse("Cannot open %s\n", name);
  return true;
}

bool ReadInputHeader(const Options& o, InputFile* in, Y4mHeader* h) {
  std::string line, why;
  // Cleared so that an errno left by an earlier call is not reported as this read's; if the read
  // sets none, EIO stands in.
  errno = 0;
  const LineResult r = ReadY4mLine(in->file, &line);
  if (r == LineResult::kError) {
    in->error = ErrnoOrEio();
    return ReportReadError(*in, ReadResult::kError);
  }
  if (r != LineResult::kLine) why = r == LineResult::kTooLong ? "header too long" : "no header";
  if (!why.empty() || !ParseY4mHeader(line, h, &why)) {
    return Refuse("Bad Y4M header in %s (%s): %s\n", in->name, QuoteLine(why).c_str(),
                  QuoteLine(line).c_str());
  }
  // A negative size on the command line asks for mirroring, so magnitudes are compared: -640
  // matches a header's 640. A zero side counts as no size given.
  if ((o.image_width != 0 && o.image_height != 0) &&
      (abs(o.image_width) != h->width || abs(o.image_height) != h->height)) {
    return Refuse("Size %dx%d does not match the Y4M header of %s: %s\n", o.image_width,
                  o.image_height, in->name, QuoteLine(line).c_str());
  }
  in->header_bytes = static_cast<int64_t>(line.size()) + 1;
  return true;
}

ReadResult ReadFrame(const InputPlan& plan, InputFile* in, uint8_t* frame) {
  errno = 0;
  if (in->y4m) {
    switch (ReadY4mLine(in->file, &in->frame_line)) {
      case LineResult::kLine:
        // Parameters may follow after a space: "FRAME Ip" passes, "FRAMES" does not.
        if (in->frame_line.rfind("FRAME", 0) != 0 ||
            (in->frame_line.size() > 5 && in->frame_line[5] != ' ')) {
          return ReadResult::kBadFrameHeader;
        }
        break;
      case LineResult::kEnd:
        in->partial_bytes = static_cast<int64_t>(in->frame_line.size());
        return ReadResult::kEnd;
      case LineResult::kTooLong: return ReadResult::kBadFrameHeader;
      case LineResult::kError:
        in->error = ErrnoOrEio();
        return ReadResult::kError;
    }
  }
  const size_t n = static_cast<size_t>(plan.frame_bytes);
  // With an element size of 1 the result is in bytes, which the partial count below needs.
  const size_t got = fread(frame, 1, n, in->file);
  if (got == n) return ReadResult::kFrame;
  if (ferror(in->file)) {
    in->error = ErrnoOrEio();
    return ReadResult::kError;
  }
  // What is dropped counts the FRAME line too: a line with nothing after it is a cut frame.
  in->partial_bytes =
      static_cast<int64_t>(got) + (in->y4m ? static_cast<int64_t>(in->frame_line.size()) + 1 : 0);
  return ReadResult::kEnd;
}

// Raw frames have one size, so 3 frames of 3456 bytes are a seek to 10368. Y4M is read through
// instead, as its FRAME lines can differ in length; so is raw input that cannot seek or whose
// offset overflows. The buffer is scratch space then, and input that ends early returns kEnd.
ReadResult SkipFrames(const InputPlan& plan, InputFile* in, uint8_t* frame) {
  if (plan.skip == 0) return ReadResult::kFrame;
  if (!in->y4m) {
    const int64_t offset = Product(plan.skip, plan.frame_bytes);
    if (offset >= 0 && fseeko(in->file, static_cast<off_t>(offset), SEEK_SET) == 0) {
      // A position past the end simply yields no frames.
      return ReadResult::kFrame;
    }
    // Drops flags the failed seek may have left, since ReadFrame takes ferror as a sign that its
    // own read failed.
    clearerr(in->file);
  }
  for (int i = 0; i < plan.skip; ++i) {
    const ReadResult r = ReadFrame(plan, in, frame);
    if (r != ReadResult::kFrame) return r;
  }
  return ReadResult::kFrame;
}

bool ReportReadError(const InputFile& in, ReadResult r) {
  if (r == ReadResult::kBadFrameHeader) {
    return Refuse("Bad Y4M frame header in %s: %s\n", in.name, QuoteLine(in.frame_line).c_str());
  }
  return Refuse("Cannot read %s: %s\n", in.name, strerror(in.error));
}

// A raw file of 34560 bytes with 3456-byte frames holds 10; skipping 3 leaves 7, and a limit of 5
// frames gives 5. The count uses the file's size, not the read position, so it stays the same
// after frames have been read.
int64_t FramesAhead(const InputPlan& plan, const InputFile& in) {
  struct stat st;
  if (fstat(fileno(in.file), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  const int64_t frame = plan.frame_bytes + (in.y4m ? 6 : 0);  // "FRAME\n"
  const int64_t body = st.st_size - in.header_bytes;
  // FRAME lines with parameters make the count a guess: give none then.
  if (frame <= 0 || (in.y4m && body % frame != 0)) return -1;
  int64_t frames = body / frame - plan.skip;
  if (frames < 0) frames = 0;
  if (plan.frames > 0 && frames > plan.frames) frames = plan.frames;
  return frames;
}

void CloseInput(InputFile* in) {
  if (in->file) fclose(in->file);
  in->file = nullptr;
}

// Device and inode are compared, not names, so a link or another path to the input is found. An
// output that does not exist yet fails stat and passes.
bool CheckOutputsAreNotInput(const RunPlan& plan, const InputFile& input) {
  struct stat in;
  if (plan.input.is_stdin || fstat(fileno(input.file), &in) != 0) return true;
  for (const OutputPlan& o : plan.outputs) {
    struct stat out;
    if (!o.is_stdout && stat(o.name, &out) == 0 && out.st_dev == in.st_dev &&
        out.st_ino == in.st_ino) {
      return Refuse("Output %s is the input file %s\n", o.name, plan.input.name);
    }
  }
  return true;
}

// fclose flushes, so a full disk may show only here. An output marked write_failed has had its
// message already, and null entries are skipped, which lets OpenOutputs call this on a half-filled
// list.
bool CloseOutputs(const RunPlan& plan, std::vector<OutputFile>* outputs) {
  bool ok = true;
  for (size_t i = 0; i < outputs->size(); ++i) {
    OutputFile& out = (*outputs)[i];
    if (!out.file) continue;
    if (fclose(out.file) != 0 && !out.write_failed) {
      fprintf(stderr, "Cannot write %s\n", plan.outputs[i].name);
      ok = false;
    }
    out.file = nullptr;
  }
  return ok;
}

bool OpenOutputs(const RunPlan& plan, std::vector<OutputFile>* outputs) {
  const size_t n = plan.outputs.size();
  std::vector<int> fds(n, -1);
  std::vector<bool> created(n, false);
  // Only names this run created are unlinked; files that were there before are just closed.
  auto give_up = [&](size_t failed) {
    fprintf(stderr, "Cannot open %s\n", plan.outputs[failed].name);
    for (size_t i = 0; i < n; ++i) {
      if (fds[i] < 0) continue;
      close(fds[i]);
      if (created[i]) unlink(plan.outputs[i].name);
    }
    return false;
  };
  for (size_t i = 0; i < n; ++i) {
    const OutputPlan& o = plan.outputs[i];
    if (o.is_stdout) {
      // A duplicate is used so that closing the stream later leaves descriptor 1 itself open.
      fds[i] = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
      if (fds[i] < 0) return give_up(i);
      continue;
    }
    // O_EXCL fails on a name that exists, so success proves this run made the file, which is what
    // give_up relies on.
    fds[i] = open(o.name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created[i] = fds[i] >= 0;
    // An existing name (a file, a device, a link even to nothing yet).
    if (fds[i] < 0 && errno == EEXIST) fds[i] = open(o.name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fds[i] < 0) return give_up(i);
  }
  for (size_t i = 0; i < n; ++i) {
    // Devices, pipes and standard output are not truncated ("wb" leaves them as they are).
    struct stat st;
    const bool regular = fstat(fds[i], &st) == 0 && S_ISREG(st.st_mode);
    if (!created[i] && !plan.outputs[i].is_stdout && regular && ftruncate(fds[i], 0) != 0) {
      return give_up(i);
    }
  }
  outputs->resize(n);
  for (size_t i = 0; i < n; ++i) {
    (*outputs)[i].file = fdopen(fds[i], "wb");
    if (!(*outputs)[i].file) {
      // This descriptor and the later ones have no stream yet and are closed by hand; CloseOutputs
      // handles the earlier ones.
      close(fds[i]);
      for (size_t j = i + 1; j < n; ++j) close(fds[j]);
      fprintf(stderr, "Cannot open %s\n", plan.outputs[i].name);
      CloseOutputs(plan, outputs);
      return false;
    }
  }
  return true;
}

bool WriteHeaders(const RunPlan& plan, std::vector<OutputFile>* outputs) {
  for (size_t i = 0; i < plan.outputs.size(); ++i) {
    const OutputPlan& p = plan.outputs[i];
    if (p.y4m && fputs(p.y4m_header.c_str(), (*outputs)[i].file) == EOF) {
      (*outputs)[i].write_failed = true;
      return Refuse("Cannot write %s\n", p.name);
    }
  }
  return true;
}

bool WriteFrame(const OutputPlan& p, const uint8_t* frame, OutputFile* out) {
  const size_t bytes = static_cast<size_t>(p.frame_bytes);
  // A short write means a full disk or an I/O error: the output would be silently
  // truncated, so the run stops and says so.
  if ((p.y4m && fputs("FRAME\n", out->file) == EOF) || fwrite(frame, 1, bytes, out->file) != bytes) {
    // Keeps CloseOutputs from printing a second message for the same output.
    out->write_failed = true;
    return Refuse("Cannot write %s\n", p.name);
  }
  return true;
}
