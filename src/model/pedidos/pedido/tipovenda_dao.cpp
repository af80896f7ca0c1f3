/*
 * Finds a sale type by its code; with SomenteAtivos an inactive type gives nullptr, just like an
 * unknown code.
 */
#include "model/pedidos/pedido/tipovenda_dao.h"

TTipovendaDao::TTipovendaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TIPOVENDA"), {QStringLiteral("CODTVENDA")})
{
}

std::unique_ptr<TTipovenda> TTipovendaDao::RetornaTipovenda(const QString& Codtvenda, bool SomenteAtivos)
{
    QString texto = QStringLiteral("CODTVENDA = :CODTVENDA");
    if (SomenteAtivos)
        texto += QStringLiteral(" AND ATIVO = 1");
    return Primeiro(TCondicaoSQL(texto, {{QStringLiteral("CODTVENDA"), Codtvenda}}));
}
