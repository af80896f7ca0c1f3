#include "model/pedidos/falha_dao.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

namespace pedidos {

QString ClasseDe(const std::exception& Causa)
{
    const EMovanta* nossa = dynamic_cast<const EMovanta*>(&Causa);
    return QLatin1String(nossa ? nossa->ClassName() : "Exception");
}

void FalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa)
{
    throw Exception(QStringLiteral("Ocorreu um erro ao tentar %1 os dados da %2.\rMotivo: ")
                        .arg(QLatin1String(Acao), QLatin1String(Dao))
                    + MensagemDe(Causa));
}

}  // namespace pedidos

namespace pedidos {

void FalhaComClasse(const QString& Texto, const std::exception& Causa)
{
    const QString mensagem = Texto + QLatin1Char('\r') + MensagemDe(Causa) + QLatin1Char('\r') + ClasseDe(Causa);
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&Causa))
        throw db::EDatabaseError(mensagem, d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(mensagem);
}

}  // namespace pedidos
