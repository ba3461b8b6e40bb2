#include "game/shell/register_shell_types.h"

namespace nelva {

// One function a part of the shell, each beside its types.
void RegisterGuideTypes();
void RegisterCareerPopupTypes();
void RegisterEnvironmentsTabTypes();
void RegisterHotspotPopupTypes();

void RegisterShellTypes() {
  RegisterGuideTypes();
  RegisterCareerPopupTypes();
  RegisterEnvironmentsTabTypes();
  RegisterHotspotPopupTypes();
}

}  // namespace nelva
