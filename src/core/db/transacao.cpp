#include "core/db/transacao.h"

#include "core/db/anexo.h"
#include "core/db/cliente_fb.h"
#include "core/db/comando.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace db {

Transacao::Transacao(Anexo& anexo, Isolamento isolamento) : anexo_(&anexo)
{
    Status st;
    const Posse<Firebird::IXpbBuilder> tpb(
        cliente::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::TPB, nullptr, 0));
    st.verificar();
    tpb->insertTag(st.get(), isolamento == Isolamento::SomenteLeitura ? isc_tpb_read : isc_tpb_write);
    if (isolamento != Isolamento::Snapshot) {
        tpb->insertTag(st.get(), isc_tpb_read_committed);
        tpb->insertTag(st.get(), isc_tpb_rec_version);
    } else {
        tpb->insertTag(st.get(), isc_tpb_concurrency);
    }
    tpb->insertTag(st.get(), isc_tpb_wait);
    tpb->insertInt(st.get(), isc_tpb_lock_timeout, std::max(1, anexo.opcoes().esperaBloqueioSegundos));
    tra_.trocar(anexo.handle()->startTransaction(st.get(), tpb->getBufferLength(st.get()), tpb->getBuffer(st.get())));
    st.verificar();
    anexo_->registrar(this);
}

Transacao::~Transacao()
{
    invalidar();
}

void Transacao::invalidar()
{
    if (tra_) {
        try {
            cancelar();
        } catch (...) {
            // A rollback refused at this point leaves nothing more to undo.
        }
    }
    if (anexo_) {
        anexo_->desregistrar(this);
        anexo_ = nullptr;
    }
}

void Transacao::soltarCursores()
{
    const std::set<Comando*> cursores = cursores_;
    for (Comando* c : cursores)
        c->soltarCursor();
    cursores_.clear();
}

void Transacao::confirmar()
{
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
    if (!tra_)
        return;
    Status st;
    tra_->commitRetaining(st.get());
    st.verificar();
}

}  // namespace db
