/*
 * Shows the Custom page when the map is enabled with the session's return flag set, and clears the
 * flag so that it happens once.
 */
#include "content/editor/CustomPageOpener.h"

#include "content/editor/CustomSession.h"

namespace content {

void CustomPageOpener::OnEnable() {
  if (!session || !session->backToCustomPage) return;
  session->backToCustomPage = false;
  if (engine::GameObject* p = page.get()) p->SetActive(true);
}

}  // namespace content
