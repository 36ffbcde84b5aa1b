/*
 * Keeps the one installed backend in a static that owns it; Current lends a raw pointer, which is
 * null while none is installed.
 */
#include "frontend/account/AccountBackend.h"

namespace frontend {

namespace {

std::shared_ptr<AccountBackend>& Installed() {
  static std::shared_ptr<AccountBackend> backend;
  return backend;
}

}  // namespace

AccountBackend* AccountBackend::Current() {
  return Installed().get();
}

void AccountBackend::Install(std::shared_ptr<AccountBackend> backend) {
  Installed() = std::move(backend);
}

}  // namespace frontend
