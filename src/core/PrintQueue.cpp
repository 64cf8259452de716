#include "core/PrintQueue.h"

#include "core/Cp1251.h"

namespace snedaria {

QueueAdd AddToPrintQueue(PrintQueueState& queue, const std::string& title, const std::string& sourceFile) {
    if (queue.Count + 1 > kPrintQueueCapacity)
        return QueueAdd::Full;
    if (title.empty())
        return QueueAdd::EmptyTitle;
    queue.Title[queue.Count] = title;
    queue.SourceFile[queue.Count] = sourceFile;
    ++queue.Count;
    return QueueAdd::Added;
}

const std::string& QueueFullMessage() {
    return Cp<"Нельзя распечатать сразу более 10 статей">();
}

} // namespace snedaria
