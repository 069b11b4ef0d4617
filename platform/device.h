#pragma once

#include <string>

/// What the machine says about itself, for reports that a user sends.
namespace platform::device {

/// The maker's name for the machine, or "Unknown".
std::string model();

/// The operating system's name, release and processor, such as "Linux 6.1.0 x86_64".
std::string system();

/// The English name of the user's language, such as "Japanese", from the locale; "Unknown" when there is none.
std::string language();

}  // namespace platform::device
