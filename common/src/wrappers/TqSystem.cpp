#include "TqSystem.h"

namespace tq {

System *System::instance() {
  static System system;
  return &system;
}

void System::terminate(bool removeSessionFile) {
  Q_UNUSED(removeSessionFile);
}

} // namespace tq
