/*
 * Ends the program by leaving Qt's event loop with exit code 0.
 */
#include "services/shell/AppTermination.h"

#include <QCoreApplication>

namespace quillet::AppTermination {

void terminate() { QCoreApplication::exit(0); }

}  // namespace quillet::AppTermination
