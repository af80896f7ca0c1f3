#include "model/pedidos/falha_dao.h"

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
