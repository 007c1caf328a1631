/*
 * Gives the event pattern calls empty bodies, so they change nothing.
 */
#include "script/field/event_patterns.h"

namespace cathedrion {

void InitEvePtnCtrl(gameSystem&) {}

void StepEventPatterns(gameSystem&) {}

}  // namespace cathedrion
