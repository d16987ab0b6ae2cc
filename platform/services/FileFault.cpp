/*
 * Words a fault's kind for messages, working in the detail only for Unreadable and TooLarge.
 */
#include "platform/services/FileFault.h"

namespace platform {

std::string FileFault::Reason() const {
    switch (kind) {
        case Kind::NotFound:
            return "file not found";
        case Kind::Folder:
            return "is a folder, not a file";
        case Kind::NotPlainFile:
            return "is not a plain file";
        case Kind::Unreadable:
            return "cannot be read (" + detail + ")";
        case Kind::TooLarge:
            return "is larger than " + detail;
    }
    // Reached only by a kind outside the enumerators, as every case returns.
    return "cannot be read";
}

}  // namespace platform
