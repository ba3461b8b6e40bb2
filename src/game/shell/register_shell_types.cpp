#include "game/shell/register_shell_types.h"

namespace nelva {

void RegisterShellTypes() {
  RegisterEntryTypes();
  RegisterHudTypes();
  RegisterScreenTypes();
}

}  // namespace nelva
