#include "host/window_sets.hpp"

namespace orven::host {

// Static objects, constructed empty when the library is mapped, before the interpreter calls its
// initialiser, and destroyed when it is unmapped. No other static object uses them while being built or
// torn down, so their order beside the other files' process-wide containers does not matter.
WindowSet hidden_dialogs;
WindowSet hidden_toolbars;
WindowSet ignored_dialogs;
WindowSet ignored_toolbars;
WindowSet hidden_trays;
WindowSet hidden_sliders;

}  // namespace orven::host
