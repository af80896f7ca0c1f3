#include "model/pagamentos/falha_escrita.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace pagamentos {

void FalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa)
{
    try {
        pedidos::FalhaDeEscrita(Acao, Dao, Causa);
    } catch (const EMovanta& e) {
        if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&Causa))
            throw db::EDatabaseError(e.Message(), d->SqlCode(), d->GdsCodes(), d->Sql());
        throw;
    }
}

void FalhaComMotivo(const QString& Formato, const std::exception& Causa)
{
    QString mensagem = Formato;
    mensagem.replace(QLatin1String("%s"), MensagemDe(Causa));
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&Causa))
        throw db::EDatabaseError(mensagem, d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(mensagem);
}

}  // namespace pagamentos
