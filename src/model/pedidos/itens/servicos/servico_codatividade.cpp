/*
 * Ties the DAO to SERVICO_CODATIVIDADE and reads one row by product and city together. The product
 * alone is not enough, since the same service can carry a different activity code in each city.
 */
#include "model/pedidos/itens/servicos/servico_codatividade.h"

TServico_codatividadeDao::TServico_codatividadeDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SERVICO_CODATIVIDADE"))
{
}

std::unique_ptr<TServico_codatividade> TServico_codatividadeDao::RetornaCodigoAtividade(const QString& Codprod,
                                                                                        const QString& Codmunicipio)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODMUNICIPIO = :CODMUNICIPIO"),
                                 {{QStringLiteral("CODPROD"), Codprod},
                                  {QStringLiteral("CODMUNICIPIO"), Codmunicipio}}));
}
