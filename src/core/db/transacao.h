#pragma once

#include "core/db/posse.h"

#include <set>

namespace db {

class Anexo;
class Comando;

// SomenteLeitura: read committed and read-only. Such a transaction costs the
// server almost nothing to start and end, and holds back no garbage
// collection; a write in it is refused.
enum class Isolamento { LeituraConfirmada, Snapshot, SomenteLeitura };

// One transaction on an attachment. Read committed unless asked otherwise;
// it waits on a locked row for the attachment's lock wait, after which the
// wait fails with a lock time-out. Destroyed while running, it rolls back.
// Cursors still open when it ends keep their remaining rows in memory, so a
// caller that commits in the middle of a loop over a result goes on reading.
class Transacao {
public:
    explicit Transacao(Anexo& anexo, Isolamento isolamento = Isolamento::LeituraConfirmada);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirmar();
    void cancelar();
    // Commits and keeps the transaction open (used by bulk loops).
    void confirmarMantendo();
    bool ativa() const { return static_cast<bool>(tra_); }

    Anexo& anexo() const { return *anexo_; }
    Firebird::ITransaction* handle() const { return tra_.get(); }

    void registrarCursor(Comando* c) { cursores_.insert(c); }
    void desregistrarCursor(Comando* c) { cursores_.erase(c); }
    // Called by the attachment before it detaches: the work is undone.
    void invalidar();

private:
    void soltarCursores();

    Anexo* anexo_;
    Posse<Firebird::ITransaction> tra_;
    std::set<Comando*> cursores_;
};

}  // namespace db
