#include "core/db/anexo.h"

#include "core/db/cliente_fb.h"
#include "core/db/comando.h"
#include "core/db/erro_banco.h"
#include "core/db/transacao.h"
#include "platform/win1252.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace db {

namespace {

Firebird::IXpbBuilder* montarDpb(Status& st, const OpcoesAnexo& o, bool criar, int tamanhoPagina)
{
    Firebird::IXpbBuilder* dpb = cliente::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    st.verificar();
    const QByteArray usuario = plataforma::win1252::codificarComPerda(o.usuario);
    const QByteArray senha = plataforma::win1252::codificarComPerda(o.senha);
    if (!usuario.isEmpty())
        dpb->insertString(st.get(), isc_dpb_user_name, usuario.constData());
    if (!senha.isEmpty())
        dpb->insertString(st.get(), isc_dpb_password, senha.constData());
    dpb->insertString(st.get(), isc_dpb_lc_ctype, "WIN1252");
    dpb->insertInt(st.get(), isc_dpb_sql_dialect, 1);
    if (!Anexo::ehRemoto(o.banco))
        dpb->insertString(st.get(), isc_dpb_config, "Providers=Engine12");
    if (criar) {
        dpb->insertInt(st.get(), isc_dpb_page_size, tamanhoPagina);
        dpb->insertString(st.get(), isc_dpb_set_db_charset, "WIN1252");
        dpb->insertInt(st.get(), isc_dpb_set_db_sql_dialect, 1);
    }
    st.verificar();
    return dpb;
}

}  // namespace

bool Anexo::ehRemoto(const QString& banco)
{
    const QString b = banco.trimmed();
    if (b.startsWith(QStringLiteral("inet"), Qt::CaseInsensitive) && b.contains(QStringLiteral("://")))
        return true;
    const qsizetype doisPontos = b.indexOf(QLatin1Char(':'));
    // "C:\dados\x.gdb" is a drive letter, not a host.
    return doisPontos > 1;
}

Anexo::Anexo(OpcoesAnexo opcoes) : opcoes_(std::move(opcoes))
{
    Status st;
    Firebird::IXpbBuilder* dpb = montarDpb(st, opcoes_, false, 0);
    const QByteArray caminho = plataforma::win1252::codificarComPerda(opcoes_.banco);
    att_ = cliente::provider()->attachDatabase(st.get(), caminho.constData(), dpb->getBufferLength(st.get()),
                                               dpb->getBuffer(st.get()));
    dpb->dispose();
    if (st.temErro()) {
        att_ = nullptr;
        st.verificar();
    }
}

Anexo::~Anexo()
{
    const std::set<Comando*> comandos = comandos_;
    for (Comando* c : comandos)
        c->invalidar();
    const std::set<Transacao*> transacoes = transacoes_;
    for (Transacao* t : transacoes)
        t->invalidar();
    if (att_) {
        Status st;
        att_->detach(st.get());
        if (st.temErro())
            att_->release();
    }
}

void Anexo::criarBanco(const OpcoesAnexo& opcoes, int tamanhoPagina)
{
    Status st;
    Firebird::IXpbBuilder* dpb = montarDpb(st, opcoes, true, tamanhoPagina);
    const QByteArray caminho = plataforma::win1252::codificarComPerda(opcoes.banco);
    Firebird::IAttachment* att = cliente::provider()->createDatabase(
        st.get(), caminho.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
    dpb->dispose();
    st.verificar();
    att->detach(st.get());
    st.verificar();
}

QString Anexo::versaoMotor()
{
    Status st;
    Firebird::ITransaction* tra = att_->startTransaction(st.get(), 0, nullptr);
    st.verificar();
    QString versao;
    const char* sql = "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE";
    Firebird::IResultSet* rs = att_->openCursor(st.get(), tra, 0, sql, 1, nullptr, nullptr, nullptr, nullptr, 0);
    if (!st.temErro()) {
        Firebird::IMessageMetadata* meta = rs->getMetadata(st.get());
        std::vector<unsigned char> buffer(meta->getMessageLength(st.get()));
        if (rs->fetchNext(st.get(), buffer.data()) == Firebird::IStatus::RESULT_OK) {
            const unsigned off = meta->getOffset(st.get(), 0);
            const auto len = *reinterpret_cast<const quint16*>(buffer.data() + off);
            versao = QString::fromLatin1(reinterpret_cast<const char*>(buffer.data() + off + 2), len);
        }
        meta->release();
        rs->close(st.get());
    }
    st.limpar();
    tra->commit(st.get());
    return versao;
}

}  // namespace db
