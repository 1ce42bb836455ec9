#pragma once
// The dice board, which no control opens: built in the panels' layer and shown with its cells
// filled from the board's records, the piece a few cells along.

namespace content::screens {

void OpenDiceBoardSample();

}  // namespace content::screens
