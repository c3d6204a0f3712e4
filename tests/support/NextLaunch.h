#pragma once

#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"

/// Has the key store read its key from the writable folder again, as the next launch would: it keeps the key only
/// for as long as the folder stays.
inline void readTheKeyAsTheNextLaunchWould() {
    const std::string folder = engine::files::writableFolder();
    engine::files::setWritableFolder(folder + "elsewhere");
    engine::keystore::seal("");
    engine::files::setWritableFolder(folder);
}
