#pragma once
// Returns when `ms` milliseconds have passed on the monotonic clock, handing every pending window
// message to Qt meanwhile (windows repaint, timers and animations run). A monotonic clock cannot wrap
// or step back, so the wait can neither hang nor end early.
void WaitWithMessages(int ms);
