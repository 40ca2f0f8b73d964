/*
 * Writes the trace to a stream the caller keeps open; names and values share one index order, so
 * the n-th number in a line belongs to the n-th name.
 */
#include "synth/frame_trace.h"

#include "synth/fixed_point.h"
#include "synth/frame_params.h"

namespace korvan {

void trace_settings(std::FILE* f, const KlattConfig& c) {
  std::fprintf(f, "/*\n\tst=%f\n\tsr=%f\n\tnf=%d\n\trs=%d\n\tsb=%d\n", c.st, c.sr, c.nf, c.rs,
               c.sb);
  std::fprintf(f, "\tgv=%f\n\tgh=%f\n\tgf=%f\n\tgo=%f\n*/\n", c.gv, c.gh, c.gf, c.go);
}

void trace_format(std::FILE* f) {
  std::fputs("format {\n", f);
  for (std::size_t p = 0; p < kFrameValues; ++p) std::fprintf(f, "\t%s\n", kParamNames[p]);
  std::fputs("}\n", f);
}

void trace_frame(std::FILE* f, const KlattFrame& frame) {
  // trunc16 also bounds the number: 40000 prints as 32767.
  for (const float v : frame.values) std::fprintf(f, "%d ", trunc16(v));
  std::fputs("\n", f);
}

}  // namespace korvan
