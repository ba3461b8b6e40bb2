#include "game/shell/register_shell_types.h"

namespace nelva {

void RegisterShellTypes() {
  RegisterEntryTypes();
  RegisterHudTypes();
  RegisterScreenTypes();
  RegisterGuideTypes();
  RegisterCareerPopupTypes();
  RegisterEnvironmentsTabTypes();
  RegisterHotspotPopupTypes();
  RegisterPhotosTypes();
  RegisterGateTypes();
}

}  // namespace nelva
