#include "core/db/cliente_fb.h"

#include "core/db/erro_banco.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFile>

#include <firebird/Interface.h>
#include <ibase.h>

namespace db {

namespace cliente {

namespace {

// The embedded engine keeps its lock files in one folder per machine, by
// default a folder of the system's temporary folder that belongs to whoever
// ran the engine first; another user's first start would then be refused
// there. Each installation keeps them in its own program folder instead, set
// before the engine reads its configuration. A folder the environment
// already names (a server's client settings, an administrator's choice)
// stays.
void definirPastaDeBloqueios()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString pasta = plataforma::pastaPrograma() + QStringLiteral("firebird");
    QDir().mkpath(pasta);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
}

}  // namespace

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = [] {
        definirPastaDeBloqueios();
        return Firebird::fb_get_master_interface();
    }();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider* provider()
{
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

void lancar(Firebird::IStatus* status, const QString& sql)
{
    char texto[4096];
    const unsigned tamanho = util()->formatStatus(texto, sizeof(texto) - 1, status);
    texto[std::min<unsigned>(tamanho, sizeof(texto) - 1)] = '\0';
    QString mensagem = plataforma::win1252::decodificar(QByteArray(texto)).trimmed();

    QList<qint64> codigos;
    const intptr_t* v = status->getErrors();
    for (int i = 0; v[i] != isc_arg_end && i < ISC_STATUS_LENGTH;) {
        const intptr_t tipo = v[i];
        if (tipo == isc_arg_gds)
            codigos << static_cast<qint64>(v[i + 1]);
        if (tipo == isc_arg_cstring)
            i += 3;
        else
            i += 2;
    }
    const int sqlCode = static_cast<int>(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(v)));
    throw EDatabaseError(mensagem, sqlCode, codigos, sql);
}

QString versaoBiblioteca()
{
    const unsigned v = util()->getClientVersion();
    return QStringLiteral("%1.%2").arg(v >> 8).arg(v & 0xFF);
}

}  // namespace cliente

namespace {

// Ends an object with the call that ends it on the server; that call releases
// it on success, and on failure it is released here.
template <class I, class Fim>
void encerrarNoServidor(I* p, Fim fim) noexcept
{
    Status st;
    fim(p, st.get());
    if (st.temErro())
        p->release();
}

}  // namespace

void encerrar(Firebird::IAttachment* p) noexcept
{
    encerrarNoServidor(p, [](auto* a, auto* st) { a->detach(st); });
}

void encerrar(Firebird::ITransaction* p) noexcept
{
    encerrarNoServidor(p, [](auto* t, auto* st) { t->rollback(st); });
}

void encerrar(Firebird::IStatement* p) noexcept
{
    encerrarNoServidor(p, [](auto* s, auto* st) { s->free(st); });
}

void encerrar(Firebird::IResultSet* p) noexcept
{
    encerrarNoServidor(p, [](auto* r, auto* st) { r->close(st); });
}

void encerrar(Firebird::IBlob* p) noexcept
{
    encerrarNoServidor(p, [](auto* b, auto* st) { b->cancel(st); });
}

void encerrar(Firebird::IMessageMetadata* p) noexcept
{
    p->release();
}

void encerrar(Firebird::IMetadataBuilder* p) noexcept
{
    p->release();
}

void encerrar(Firebird::IXpbBuilder* p) noexcept
{
    p->dispose();
}

void encerrar(Firebird::IStatus* p) noexcept
{
    p->dispose();
}

Status::Status()
    : status_(cliente::master()->getStatus()), wrapper_(std::make_unique<Firebird::CheckStatusWrapper>(status_.get()))
{
}

Status::~Status() = default;

void Status::verificar(const QString& sql)
{
    if (temErro())
        cliente::lancar(wrapper_.get(), sql);
}

bool Status::temErro() const
{
    return (wrapper_->getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::limpar()
{
    wrapper_->init();
}

}  // namespace db
