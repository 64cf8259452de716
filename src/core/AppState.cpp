#include "core/AppState.h"

namespace snedaria {

AppState& App() {
    static AppState state;
    return state;
}

} // namespace snedaria
