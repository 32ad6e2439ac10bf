#include "workspace/form1.h"

namespace trelvane {

// The recent-file lists are not built yet: start-up calls this at its place.
void Form1::caricarecent() {}

} // namespace trelvane
