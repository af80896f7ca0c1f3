/*
 * Checks whether a location is in use by looking for one matching row in the stock module's
 * mapping or product relation table. Both checks build a DAO on the current connection, and pass
 * their work as a lambda to a wrapper that puts the Portuguese text before a failure.
 */
#include "model/produto/locais/localizacao_produtos_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "model/estoque/localizacao/localizacaoestoquefilial_dao.h"
#include "model/estoque/localizacao/relacao_localizacao_produto_dao.h"
#include "model/produto/comum/falha_produto.h"

TLocalizacaoProdutosBO* TLocalizacaoProdutosBO::getInstancia()
{
    // Created on the first call; the language makes this initialisation happen once even with
    // concurrent callers.
    static TLocalizacaoProdutosBO instancia;
    return &instancia;
}

TSQLConnection* TLocalizacaoProdutosBO::conexao() const
{
    // Asked for at each use instead of being kept in the shared instance.
    return TConexao::getInstancia()->GetConexao();
}

bool TLocalizacaoProdutosBO::LocalizacaoEmMapeamento(const QString& CodLocal)
{
    return produto::ComFalha(
        QStringLiteral("Houve um problema ao verificar se a localização está incluída em algum mapeamento\r"), [&] {
            // Built inside the lambda, so that a failure to get the connection also carries the
            // message.
            TLocalizacaoestoquefilialDao dao(conexao());
            return dao.Retornar(TCondicaoSQL(QStringLiteral("CODLOCALIZACAO = :CODLOCALIZACAO"),
                                             {{QStringLiteral("CODLOCALIZACAO"), CodLocal}}))
                   != nullptr;
        });
}

bool TLocalizacaoProdutosBO::ExisteProdutoNaLocalizacao(const QString& CodEmpresa, int IdLocalizacao)
{
    return produto::ComFalha(
        QStringLiteral("Houve um problema ao verificar se existe algum produto com essa localização.\r"), [&] {
            TRelacaoLocalizacaoProdutoDao dao(conexao());
            return dao.Retornar(TCondicaoSQL(
                       QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_LOCALIZACAO = :ID_LOCALIZACAO"),
                       {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("ID_LOCALIZACAO"), IdLocalizacao}}))
                   != nullptr;
        });
}
