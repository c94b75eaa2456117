/*
 * Defines the constructor and destructor where EditorDocument is complete, since the session's
 * unique_ptr must be able to delete it.
 */
#include "content/editor/CustomSession.h"

#include "content/editor/EditorDocument.h"

namespace content {

CustomSession::CustomSession() = default;
CustomSession::~CustomSession() = default;

}  // namespace content
