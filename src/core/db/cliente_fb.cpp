#include "core/db/cliente_fb.h"

#include "core/db/erro_banco.h"
#include "platform/win1252.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace db {

namespace cliente {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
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

Status::Status()
    : status_(cliente::master()->getStatus()), wrapper_(std::make_unique<Firebird::CheckStatusWrapper>(status_))
{
}

Status::~Status()
{
    wrapper_.reset();
    status_->dispose();
}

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
