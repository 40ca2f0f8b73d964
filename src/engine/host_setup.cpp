/*
 * Ties the rule program's logical files to the host: wordsin and sprout become the two ends of a
 * HostLink stored in ApiState, and the diagnostic files go to message boxes or nowhere. The
 * binding is tried once, while the stream settings follow on each setup that has not failed before
 * them.
 */
#include "engine/host_setup.h"

#include <cstdio>

#include "engine/api_state.h"
#include "engine/host_link.h"
#include "tessel/core/tessel.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"

namespace korvan {
namespace {

constexpr const char* kTag = "TOKBI";

const PhysicalFileKind& diagnostic_kind() {
  // A file named debug in the working directory turns diagnostics on; it is looked for at each
  // assignment, so creating it later changes nothing.
  return debug_file_exists() ? msgbox_file_kind : null_file_kind;
}

bool assign_diagnostic(const char* lfile, const char* physical_name) {
  const int index = lfile_find(lfile);
  if (index == kNoLfile) return false;
  return lfile_assign(index, physical_name, diagnostic_kind(), nullptr, FileMode::write) != 0;
}

bool assign_channel(const char* lfile, const char* physical_name, HostLink* link, FileMode mode) {
  const int index = lfile_find(lfile);
  if (index == kNoLfile) {
    report_error(kTag, "Can't find logical file %s", lfile);
    return false;
  }
  return lfile_assign(index, physical_name, link_file_kind, link, mode) != 0;
}

// The part made once per engine life: the diagnostic files, the link and the channel files.
bool bind_once() {
  if (!assign_diagnostic("cmdout", "Marivelle output")) return false;
  if (!assign_diagnostic("pgmout", "Marivelle program output")) return false;
  ApiState& api = api_state();
  api.link = link_create();
  if (api.link == nullptr) {
    report_error(kTag, "Can't make link to KBI");
    return false;
  }
  if (!assign_channel("wordsin", "KBIinput", api.link, FileMode::read)) return false;
  if (!assign_channel("sprout", "KBIoutput", api.link, FileMode::write)) return false;
  // Opened last, since lfile_open goes by name and needs the assignments above.
  return lfile_open("wordsin", FileMode::read) && lfile_open("sprout", FileMode::write);
}

bool mark_streams() {
  set_nonseq_stream(Stream::inp, true);
  set_nonseq_stream(Stream::inton_phr, true);
  set_order_checking(false);
  // The spine can be turned on only while the tessel is empty, so this has to run before anything
  // is put in.
  if (!tessel_state().empty) {
    report_error(kTag, "Can't turn spine on unless tessel is empty");
    return false;
  }
  return set_spine_mode() != 0;
}

}  // namespace

int setup_host_link() {
  ApiState& api = api_state();
  bool ok = api.link_made || bind_once();
  ok = ok && mark_streams();
  api.link_made = true;
  // 0 means success here, the reverse of the bool helpers above.
  return ok ? 0 : 1;
}

int free_host_link() {
  ApiState& api = api_state();
  if (api.link != nullptr) {
    link_free(api.link);
    // A null link makes later processing calls end with no_link and a second free do nothing.
    api.link = nullptr;
  }
  return 0;
}

int debug_file_exists() {
  std::FILE* f = std::fopen("debug", "r");
  if (f == nullptr) return 0;
  std::fclose(f);
  return 1;
}

int yield_messages() {
  pump_messages();
  return 0;
}

}  // namespace korvan
