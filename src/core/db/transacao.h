#pragma once

#include "core/db/posse.h"

#include <memory>
#include <set>
#include <utility>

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

    // One transaction over two attachments (two databases), read committed:
    // a statement of either attachment runs in it, and its commit is the
    // server's two-phase commit, so both databases keep the work or neither
    // does. The first object leads: its confirmar commits both. The second
    // follows: its confirmar only lets go (the leader's commit ends it, and
    // one that comes after that commit finds nothing left to do). A
    // cancelar of either rolls back both.
    static std::pair<std::unique_ptr<Transacao>, std::unique_ptr<Transacao>> conjunta(Anexo& Principal,
                                                                                      Anexo& Outro);
    // Makes this running transaction and Outra (just started, on another
    // attachment) one transaction of the same kind, this one leading: what
    // either already did is committed or undone with the other's.
    void juntarCom(Transacao& Outra);
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirmar();
    void cancelar();
    // Commits and keeps the transaction open (used by bulk loops).
    void confirmarMantendo();
    bool ativa() const { return conjunta_ ? static_cast<bool>(*conjunta_) : static_cast<bool>(tra_); }
    // Part of a transaction over two attachments (see conjunta).
    bool ehConjunta() const { return static_cast<bool>(conjunta_); }

    Anexo& anexo() const { return *anexo_; }
    Firebird::ITransaction* handle() const { return conjunta_ ? conjunta_->get() : tra_.get(); }

    void registrarCursor(Comando* c) { cursores_.insert(c); }
    void desregistrarCursor(Comando* c) { cursores_.erase(c); }
    // Called by the attachment before it detaches: the work is undone.
    void invalidar();

private:
    Transacao(Anexo& anexo, std::shared_ptr<Posse<Firebird::ITransaction>> conjunta, bool lider);
    void soltarCursores();

    Anexo* anexo_;
    Posse<Firebird::ITransaction> tra_;
    // The handle both halves of a joint transaction share; the leader
    // commits it.
    std::shared_ptr<Posse<Firebird::ITransaction>> conjunta_;
    bool lider_ = true;
    std::set<Comando*> cursores_;
};

}  // namespace db
