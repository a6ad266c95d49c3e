// SPDX-License-Identifier: MIT
// Decoding a JPEG photo with libjpeg-turbo, scaled down as it decodes, row by row into the board's
// scaler.
#include "jpeg_photo.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace picswap::convert {

namespace {

// A progressive file of thousands of tiny scans takes minutes to decode; real ones have about ten.
constexpr int kMaxScans = 500;

// libjpeg reports an error by calling OnError, which must not return: it jumps back to DecodeJpeg
// with the message kept here.
struct JpegErrors {
  jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int code;
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  errors->code = info->err->msg_code;
  std::longjmp(errors->jump, 1);
}

// Warnings (corrupt data the decoder stepped over, with grey in its place) leave a picture.
void OnMessage(j_common_ptr, int) {}

[[noreturn]] void FailWith(j_common_ptr info, const char* message) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "%s", message);
  errors->code = -1;
  std::longjmp(errors->jump, 1);
}

void OnProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) FailWith(info, "more than 500 scans");
}

struct JpegSession {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;
  JpegSession() = default;
  ~JpegSession() { jpeg_destroy_decompress(&info); }
};

// The bytes of the coefficients a file of several scans keeps for its whole picture.
long long CoefficientBytes(const jpeg_decompress_struct& info) {
  long long bytes = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    bytes += static_cast<long long>(component.width_in_blocks) * component.height_in_blocks *
             DCTSIZE2 * sizeof(JCOEF);
  }
  return bytes;
}

// Every call into libjpeg. On an error libjpeg jumps from inside one of them straight back to
// DecodeJpeg, past this function, which therefore holds nothing that needs destroying.
void ReadRows(JpegSession& session, std::FILE* file, BoardSink& sink) {
  jpeg_decompress_struct& info = session.info;
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  if (!sink.TakesPhotoOf(info.image_width, info.image_height)) return;
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    sink.Refuse("a CMYK JPEG (colours for printing), which this tool cannot show; save it as RGB");
    return;
  }
  if (jpeg_has_multiple_scans(&info) &&
      !sink.AllowsBuffer(CoefficientBytes(info), "a progressive JPEG of this size")) {
    return;
  }
  info.mem->max_memory_to_use = kMaxDecoderBufferBytes + (16 << 20);
  info.out_color_space = JCS_RGB;
  info.scale_num =
      sink.EighthsNeeded(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  sink.Start(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = sink.Row();
    jpeg_read_scanlines(&info, &row, 1);
    sink.TakeRow(y);
  }
}

}  // namespace

std::string DecodeJpeg(std::FILE* file, BoardSink& sink) {
  JpegSession session;
  session.info.err = jpeg_std_error(&session.errors.manager);
  session.errors.manager.error_exit = OnError;
  session.errors.manager.emit_message = OnMessage;
  if (setjmp(session.errors.jump) != 0) {
    if (session.errors.code == JERR_NO_BACKING_STORE || session.errors.code == JERR_OUT_OF_MEMORY) {
      return "the JPEG file needs more memory to decode than the " +
             std::to_string((kMaxDecoderBufferBytes >> 20) + 16) + " MB taken";
    }
    return std::string("a broken JPEG file (") + session.errors.message + ")";
  }
  jpeg_create_decompress(&session.info);
  session.progress.progress_monitor = OnProgress;
  session.info.progress = &session.progress;
  ReadRows(session, file, sink);
  if (!sink.Refusal().empty()) return sink.Refusal();
  return "";
}

}  // namespace picswap::convert
