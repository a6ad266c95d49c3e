// SPDX-License-Identifier: MIT
// The browser edition's entry: the page calls picswap_web_run once its files are ready, and again
// for every "Play again".
#include <emscripten.h>

#include "app/program.h"
#include "hosts/web/web_host.h"

extern "C" EMSCRIPTEN_KEEPALIVE int picswap_web_run() {
  // The page fills this directory with the shipped pictures and the stored score file.
  picswap::WebHost host;
  return picswap::RunPicswap(host, "/picswap");
}
