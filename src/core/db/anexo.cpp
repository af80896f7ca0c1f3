/*
 * Opens, creates and closes Firebird attachments. The constructor and criarBanco both go through
 * conectar, which has montarDpb build the parameter block and passes it to the provider. A living
 * Anexo keeps lists of the Comando and Transacao objects registered on it, and its destructor
 * invalidates them before it lets the attachment go. Errors collect in a Status, which is checked
 * before a result is relied on.
 */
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

Posse<Firebird::IXpbBuilder> montarDpb(Status& st, const OpcoesAnexo& o, bool criar, int tamanhoPagina)
{
    Posse<Firebird::IXpbBuilder> dpb(
        cliente::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0));
    st.verificar();
    const QByteArray usuario = plataforma::win1252::codificarComPerda(o.usuario);
    const QByteArray senha = plataforma::win1252::codificarComPerda(o.senha);
    // An empty user or password is left out of the block instead of being sent as an empty entry.
    if (!usuario.isEmpty())
        dpb->insertString(st.get(), isc_dpb_user_name, usuario.constData());
    if (!senha.isEmpty())
        dpb->insertString(st.get(), isc_dpb_password, senha.constData());
    dpb->insertString(st.get(), isc_dpb_lc_ctype, "WIN1252");
    dpb->insertInt(st.get(), isc_dpb_sql_dialect, 1);
    // Engine12 is the embedded engine and opens the file itself, so a path that names a host must
    // not be tied to it.
    if (!Anexo::ehRemoto(o.banco))
        dpb->insertString(st.get(), isc_dpb_config, "Providers=Engine12");
    // These entries describe the new file; an existing database already has its own page size,
    // character set and dialect.
    if (criar) {
        dpb->insertInt(st.get(), isc_dpb_page_size, tamanhoPagina);
        dpb->insertString(st.get(), isc_dpb_set_db_charset, "WIN1252");
        dpb->insertInt(st.get(), isc_dpb_set_db_sql_dialect, 1);
    }
    st.verificar();
    return dpb;
}

// Attaches to the database, or creates it, with the options' parameter block.
Posse<Firebird::IAttachment> conectar(const OpcoesAnexo& o, bool criar, int tamanhoPagina)
{
    Status st;
    const Posse<Firebird::IXpbBuilder> dpb = montarDpb(st, o, criar, tamanhoPagina);
    const QByteArray caminho = plataforma::win1252::codificarComPerda(o.banco);
    // The pointer leads into a buffer that dpb owns, so dpb must live until the attach or create
    // call has returned.
    const unsigned tamanho = dpb->getBufferLength(st.get());
    const unsigned char* bloco = dpb->getBuffer(st.get());
    st.verificar();
    Firebird::IProvider* p = cliente::provider();
    Posse<Firebird::IAttachment> att(criar ? p->createDatabase(st.get(), caminho.constData(), tamanho, bloco)
                                           : p->attachDatabase(st.get(), caminho.constData(), tamanho, bloco));
    st.verificar();
    return att;
}

}  // namespace

bool Anexo::ehRemoto(const QString& banco)
{
    const QString b = banco.trimmed();
    if (b.startsWith(QStringLiteral("inet"), Qt::CaseInsensitive) && b.contains(QStringLiteral("://")))
        return true;
    // "srv:/dados/x.gdb" gives 3 and is remote; a path without a colon gives -1 and is local. A
    // host name of one letter would be read as a drive.
    const qsizetype doisPontos = b.indexOf(QLatin1Char(':'));
    // "C:\dados\x.gdb" is a drive letter, not a host.
    return doisPontos > 1;
}

// conectar reads opcoes_, not the moved-from parameter. This relies on opcoes_ being declared
// before att_ in the class, because members are initialised in declaration order.
Anexo::Anexo(OpcoesAnexo opcoes) : opcoes_(std::move(opcoes)), att_(conectar(opcoes_, false, 0))
{
}

Anexo::~Anexo()
{
    // The loop walks a copy, so an invalidar that calls desregistrar cannot upset the iteration.
    // Statements go first, then transactions, and the attachment they depend on last.
    const std::set<Comando*> comandos = comandos_;
    for (Comando* c : comandos)
        c->invalidar();
    const std::set<Transacao*> transacoes = transacoes_;
    for (Transacao* t : transacoes)
        t->invalidar();
    att_.trocar();
}

void Anexo::criarBanco(const OpcoesAnexo& opcoes, int tamanhoPagina)
{
    Posse<Firebird::IAttachment> att = conectar(opcoes, true, tamanhoPagina);
    Status st;
    att->detach(st.get());
    st.verificar();
    // In Firebird's API a successful detach already releases the interface, so the owner gives up
    // its pointer here rather than releasing it a second time.
    att.largar();
}

QString Anexo::versaoMotor()
{
    Status st;
    Posse<Firebird::ITransaction> tra(att_->startTransaction(st.get(), 0, nullptr));
    st.verificar();
    QString versao;
    const char* sql = "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE";
    Posse<Firebird::IResultSet> rs(
        att_->openCursor(st.get(), tra.get(), 0, sql, 1, nullptr, nullptr, nullptr, nullptr, 0));
    // From here on an error is not raised: the answer is then an empty text. Only a failure to
    // start the transaction goes through verificar.
    if (!st.temErro()) {
        const Posse<Firebird::IMessageMetadata> meta(rs->getMetadata(st.get()));
        if (!st.temErro()) {
            std::vector<unsigned char> buffer(meta->getMessageLength(st.get()));
            if (rs->fetchNext(st.get(), buffer.data()) == Firebird::IStatus::RESULT_OK) {
                // A VARCHAR arrives as a two-byte length followed by its characters: for "3.0.11"
                // len is 6 and the text starts at off + 2.
                const unsigned off = meta->getOffset(st.get(), 0);
                const auto len = *reinterpret_cast<const quint16*>(buffer.data() + off);
                versao = QString::fromLatin1(reinterpret_cast<const char*>(buffer.data() + off + 2), len);
            }
        }
    }
    // The version is only read: the cursor and the transaction end with
    // their owners.
    return versao;
}

}  // namespace db
