#include "model/produto/tabelas/cadastro_tabela_codigo.h"

#include "model/produto/locais/localprod.h"
#include "model/produto/locais/locprod.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/tbfrete.h"

namespace cadastrosCodigo {

TCadastroTabelaCodigo<TTbfrete> Fretes(TCustomConnection* Conexao)
{
    return {Conexao, QStringLiteral("TBFRETE"), QStringLiteral("TbFrete")};
}

TCadastroTabelaCodigo<TLocprod> LocalizacoesProduto(TCustomConnection* Conexao)
{
    return {Conexao, QStringLiteral("LOCPROD"), QStringLiteral("LocProd")};
}

TCadastroTabelaCodigo<TLocalprod> LocaisProduto(TCustomConnection* Conexao)
{
    return {Conexao, QStringLiteral("LOCALPROD"), QStringLiteral("LocalProd")};
}

void Jornal(TCustomConnection* Conexao, const QString& Tabela, const QString& NomeInteg, const QString& Codigo,
            const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        Conexao, Tabela, TCondicaoSQL(QStringLiteral("CODLOCAL = :CODLOCAL"), {{QStringLiteral("CODLOCAL"), Codigo}}),
        NomeInteg, Codigo, Acao, true);
}

}  // namespace cadastrosCodigo
