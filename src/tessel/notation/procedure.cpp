/*
 * Installs a procedure's boundary streams, which the constructor does only once the frame has been
 * entered.
 */
#include "tessel/notation/procedure.h"

#include "tessel/machine/cursor.h"

namespace korvan {

Procedure::Procedure(std::initializer_list<Stream> boundaries) {
  if (frame_.entered()) boundary(boundaries);
}

void Procedure::boundary(std::initializer_list<Stream> streams) {
  set_boundary_streams(StreamList(streams.begin(), streams.size()));
}

}  // namespace korvan
