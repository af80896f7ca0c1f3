/*
 * Turns the group and subgroup tables into description and code pairs, hands the ISS rate change
 * to the product DAO and saves the product settings. The instance methods build a short-lived DAO
 * on conexao_ for each call, so that connection must outlive the object. GravaConfiguracao is
 * static and leaves conexao_ aside: it takes both the connection and the writes from the
 * TParametrosBO instance.
 */
#include "model/produto/cadastro/configuracao_produto_bo.h"

#include "core/db/sql_connection.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/tabelas/gruprod.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "model/produto/tabelas/subgrup.h"
#include "model/produto/tabelas/subgrup_dao.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/auditoria/log_bo.h"

TConfiguracaoProdutoBO::TConfiguracaoProdutoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QList<QPair<QString, QString>> TConfiguracaoProdutoBO::Grupos()
{
    QList<QPair<QString, QString>> r;
    for (const auto& grupo : TGruprodDao(conexao_).Lista(true))
        r.append({grupo->GetDescricao().trimmed(), grupo->GetCodgrupo().trimmed()});
    return r;
}

QList<QPair<QString, QString>> TConfiguracaoProdutoBO::Subgrupos(const QString& CodGrupo)
{
    QList<QPair<QString, QString>> r;
    TSubgrupDao subgrupos(conexao_);
    for (const QString& s : subgrupos.CodigosDoGrupo(CodGrupo)) {
        // One lookup for each code: when it finds no row, the code itself stands as the
        // description, so the subgroup is still listed.
        const auto sg = subgrupos.RetornaSubgrup(CodGrupo, s);
        r.append({sg ? sg->GetDescricao().trimmed() : s, s});
    }
    return r;
}

int TConfiguracaoProdutoBO::AlteraAliquotaIss(double Aliquota, const QString& CodGrupo, const QString& CodSubGrupo)
{
    return TProdutoDaoImpl(conexao_).AlteraAliquotaIssServicos(Aliquota, CodGrupo, CodSubGrupo);
}

void TConfiguracaoProdutoBO::GravaConfiguracao(const TParafat& Parafat, const TParacad& Paracad,
                                               bool PrecoPorFilialMudou, bool PrecoPorFilialHabilitado)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    // The transaction must be opened on the connection the parameters write through. The audit row
    // is given the same one, since on another connection it would stay outside this transaction.
    TSQLConnection* conexao = parametros->Conexao();
    conexao->ExecutarEmTransacao([&] {
        parametros->GravaParafatCadastroProduto(Parafat);
        if (PrecoPorFilialMudou)
            TLogBO::get()->RegistraLog(
                TParametrosBO::TabelaParafat(), QStringLiteral("PRECO_POR_FILIAL"),
                (PrecoPorFilialHabilitado ? QStringLiteral("Habilitou") : QStringLiteral("Desabilitou"))
                    + QStringLiteral(" o parâmetro \"Preço diferenciado por Filial\"."),
                0, conexao);
        parametros->GravaParacadCadastroProduto(Paracad);
    });
}
