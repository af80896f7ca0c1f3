/*
 * Starts, ends and joins Firebird transactions. An object holds either its own handle in tra_ or a
 * share of a joint one in conjunta_, and ativa and handle pick whichever applies. It stays
 * registered with its attachment from construction until invalidar, so the attachment can end it
 * before detaching. Commit and rollback release the registered cursors first, while the handle is
 * still valid, and forget the handle only once the server has answered.
 */
#include "core/db/transacao.h"

#include "core/db/anexo.h"
#include "core/db/cliente_fb.h"
#include "core/db/comando.h"
#include "core/db/erro_banco.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace db {

namespace {

Posse<Firebird::IXpbBuilder> blocoTransacao(Anexo& anexo, Isolamento isolamento)
{
    Status st;
    Posse<Firebird::IXpbBuilder> tpb(cliente::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::TPB, nullptr, 0));
    st.verificar();
    tpb->insertTag(st.get(), isolamento == Isolamento::SomenteLeitura ? isc_tpb_read : isc_tpb_write);
    if (isolamento != Isolamento::Snapshot) {
        tpb->insertTag(st.get(), isc_tpb_read_committed);
        tpb->insertTag(st.get(), isc_tpb_rec_version);
    } else {
        tpb->insertTag(st.get(), isc_tpb_concurrency);
    }
    tpb->insertTag(st.get(), isc_tpb_wait);
    // The wait is at least one second: a setting of 0 gives max(1, 0) = 1, while 15 stays 15.
    tpb->insertInt(st.get(), isc_tpb_lock_timeout, std::max(1, anexo.opcoes().esperaBloqueioSegundos));
    st.verificar();
    return tpb;
}

}  // namespace

Transacao::Transacao(Anexo& anexo, Isolamento isolamento) : anexo_(&anexo)
{
    Status st;
    const Posse<Firebird::IXpbBuilder> tpb = blocoTransacao(anexo, isolamento);
    tra_.trocar(anexo.handle()->startTransaction(st.get(), tpb->getBufferLength(st.get()), tpb->getBuffer(st.get())));
    st.verificar();
    // Registered only after the start succeeded. A constructor that throws runs no destructor, so
    // registering earlier would leave the attachment with a dangling pointer.
    anexo_->registrar(this);
}

Transacao::Transacao(Anexo& anexo, std::shared_ptr<Posse<Firebird::ITransaction>> conjunta, bool lider)
    : anexo_(&anexo), conjunta_(std::move(conjunta)), lider_(lider)
{
    anexo_->registrar(this);
}

std::pair<std::unique_ptr<Transacao>, std::unique_ptr<Transacao>> Transacao::conjunta(Anexo& Principal, Anexo& Outro)
{
    Status st;
    const Posse<Firebird::IXpbBuilder> tpb1 = blocoTransacao(Principal, Isolamento::LeituraConfirmada);
    const Posse<Firebird::IXpbBuilder> tpb2 = blocoTransacao(Outro, Isolamento::LeituraConfirmada);
    Firebird::IDtcStart* inicio = cliente::master()->getDtc()->startBuilder(st.get());
    st.verificar();
    inicio->addWithTpb(st.get(), Principal.handle(), tpb1->getBufferLength(st.get()), tpb1->getBuffer(st.get()));
    if (!st.temErro())
        inicio->addWithTpb(st.get(), Outro.handle(), tpb2->getBufferLength(st.get()), tpb2->getBuffer(st.get()));
    // Each step runs only if the previous one succeeded. After a failure tra is null, the builder
    // is disposed of, and verificar then raises the first error.
    Firebird::ITransaction* tra = st.temErro() ? nullptr : inicio->start(st.get());
    // A builder that started its transaction is gone with the start.
    if (!tra)
        inicio->dispose();
    st.verificar();
    // Both halves share the holder, not just the pointer, so when one half empties it the other
    // sees the transaction as ended.
    auto compartilhada = std::make_shared<Posse<Firebird::ITransaction>>(tra);
    std::unique_ptr<Transacao> lider(new Transacao(Principal, compartilhada, true));
    std::unique_ptr<Transacao> seguidora(new Transacao(Outro, compartilhada, false));
    return {std::move(lider), std::move(seguidora)};
}

void Transacao::juntarCom(Transacao& Outra)
{
    // Both sides need a running handle of their own. A transaction that has ended or is already
    // joint is refused before either object changes.
    if (!tra_ || !Outra.tra_ || conjunta_ || Outra.conjunta_)
        throw EDatabaseError(QStringLiteral("A transação não pode ser juntada a outra."), 0, {});
    Status st;
    Firebird::ITransaction* dt = cliente::master()->getDtc()->join(st.get(), tra_.get(), Outra.tra_.get());
    if (!dt) {
        st.verificar();
        throw EDatabaseError(QStringLiteral("A transação não pode ser juntada a outra."), 0, {});
    }
    // Both now live only inside the joint transaction.
    tra_.largar();
    Outra.tra_.largar();
    auto compartilhada = std::make_shared<Posse<Firebird::ITransaction>>(dt);
    conjunta_ = compartilhada;
    lider_ = true;
    Outra.conjunta_ = std::move(compartilhada);
    Outra.lider_ = false;
}

Transacao::~Transacao()
{
    invalidar();
}

void Transacao::invalidar()
{
    if (ativa()) {
        try {
            cancelar();
        } catch (...) {
            // A rollback refused at this point leaves nothing more to undo.
        }
    }
    // Clearing anexo_ makes a second call harmless: after the attachment has invalidated this
    // object, the destructor no longer reaches for it.
    if (anexo_) {
        anexo_->desregistrar(this);
        anexo_ = nullptr;
    }
}

void Transacao::soltarCursores()
{
    // Loops over a copy, so a cursor may call desregistrarCursor while being released without
    // invalidating the iteration.
    const std::set<Comando*> cursores = cursores_;
    for (Comando* c : cursores)
        c->soltarCursor();
    cursores_.clear();
}

void Transacao::confirmar()
{
    if (conjunta_) {
        soltarCursores();
        // The follower skips this and only drops its share. If the leader's commit is refused,
        // verificar throws before the handle is forgotten, so the joint transaction can still be
        // cancelled.
        if (lider_ && *conjunta_) {
            Status st;
            (*conjunta_)->commit(st.get());
            st.verificar();
            conjunta_->largar();
        }
        conjunta_.reset();
        return;
    }
    if (!tra_)
        return;
    soltarCursores();
    Status st;
    tra_->commit(st.get());
    // Refused, the transaction goes on running.
    st.verificar();
    tra_.largar();
}

void Transacao::cancelar()
{
    if (conjunta_) {
        soltarCursores();
        // Moving the share out detaches this half even if the rollback throws. An empty holder
        // means the other half already ended the transaction.
        const std::shared_ptr<Posse<Firebird::ITransaction>> c = std::move(conjunta_);
        if (*c) {
            Status st;
            (*c)->rollback(st.get());
            // A successful rollback frees the interface itself, so the pointer is merely
            // forgotten; a refused one leaves a reference that must be released here, before the
            // error is raised.
            if (st.temErro()) {
                c->largar()->release();
                st.verificar();
            }
            c->largar();
        }
        return;
    }
    if (!tra_)
        return;
    soltarCursores();
    Status st;
    tra_->rollback(st.get());
    if (st.temErro()) {
        // A rollback the server refuses still ends the transaction here.
        tra_.largar()->release();
        st.verificar();
    }
    tra_.largar();
}

void Transacao::confirmarMantendo()
{
    if (!ativa())
        return;
    Status st;
    // The handle stays valid and cursors are left registered, unlike in confirmar.
    handle()->commitRetaining(st.get());
    st.verificar();
}

}  // namespace db
