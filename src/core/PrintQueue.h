#pragma once
// The one rule by which recipes, articles and personal entries join the print queue.
#include "core/AppState.h"

#include <string>

namespace snedaria {

enum class QueueAdd { Added, EmptyTitle, Full };

// Counts the entry in; an empty title takes it back silently, an eleventh entry takes it back and
// reports Full (the caller shows kQueueFullMessage). The queue is unchanged unless Added.
QueueAdd AddToPrintQueue(PrintQueueState& queue, const std::string& title, const std::string& sourceFile);

// "Нельзя распечатать сразу более 10 статей", in CP1251.
const std::string& QueueFullMessage();

} // namespace snedaria
