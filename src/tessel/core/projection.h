// Projection: making a sync mark defined in a further stream, and finding a mark's nearest
// defined neighbours in a stream where it is not defined.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

enum class Side : std::uint8_t { left, right };

// With project set: the nearest mark defined in s on the given side of m (by the spine walk
// when it can be trusted, else by a breadth-first search over all streams). With project clear:
// m's own link in s on that side.
Link sync_neighbour(Side side, bool project, SyncMark* m, Stream s);

// Makes m defined in s where it falls; 1 at once when it already is.
int project_sync(SyncMark* m, Stream s);
// Links m into s between l and r, each a mark or the token next to m's place; a GAP token
// between two marks is split so that both halves keep its value.
int vproject(SyncMark* m, Link l, Link r, Stream s);
// Makes m defined in s directly after (before) mark p, which must be defined in s.
int project_after(SyncMark* m, SyncMark* p, Stream s);
int project_before(SyncMark* m, SyncMark* p, Stream s);
// Links n into every further stream that m is defined in, directly beside m on the given side,
// leaving an empty span between them. 1, or 0 at the first failure.
int project_beside_all(SyncMark* n, SyncMark* m, Side side);

// m becomes defined in s (clearing single_stream, and nonseq_only unless s is a nonseq stream)
// and, unless the two elements are the same, is linked between them.
void link_into_stream(SyncMark* m, Link left, Link right, Stream s);

// Reports (in spine mode) "Nonsequentiality caused by ..." for tag "i1", "d8", "p3" ...; returns 0.
int report_nonsequentiality(const SyncMark* m, Stream s, const char* tag);

// m's left (right) link in s := x.
void set_link(Side side, SyncMark* m, Stream s, Link x);

// Obtains the projection package's context work space. 0 ("CTXT") when memory fails.
int vctxtinit();

}  // namespace korvan
