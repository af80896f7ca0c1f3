#pragma once

#include "core/db/posse.h"

#include <QString>
#include <memory>

namespace Firebird {
class IMaster;
class IUtil;
class IProvider;
class CheckStatusWrapper;
}  // namespace Firebird

namespace db {

// The Firebird client library, reached through its object interface. The
// same library serves the embedded engine (a path with no host) and remote
// servers ("host:path", "host/port:path").
namespace cliente {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Raises EDatabaseError from a status that holds an error, naming the
// statement text when there is one.
[[noreturn]] void lancar(Firebird::IStatus* status, const QString& sql = {});

// Version of the client library ("3.0.11"): for the embedded engine, the
// engine the program runs on.
QString versaoBiblioteca();

}  // namespace cliente

// Helper that owns a status object for one call sequence and checks it.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* get() { return wrapper_.get(); }
    // After each call: raises when the status holds an error.
    void verificar(const QString& sql = {});
    bool temErro() const;
    void limpar();

private:
    Posse<Firebird::IStatus> status_;
    std::unique_ptr<Firebird::CheckStatusWrapper> wrapper_;
};

}  // namespace db
