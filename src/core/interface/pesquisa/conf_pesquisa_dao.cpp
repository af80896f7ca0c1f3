/*
 * Keeps the rows of CONFPESQUISA, one per search, on top of the generic model DAO. Lookups and
 * writes upper-case the key first, so callers may pass it in any case.
 */
#include "core/interface/pesquisa/conf_pesquisa_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TConfPesquisaDao::TConfPesquisaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONFPESQUISA"), {QStringLiteral("TABELA")})
{
}

std::unique_ptr<TConfPesquisa> TConfPesquisaDao::Busca(const QString& Tabela)
{
    auto linha = Primeiro(TCondicaoSQL(QStringLiteral("TABELA = :TABELA"), {{QStringLiteral("TABELA"), Tabela.toUpper()}}));
    if (linha)
        linha->SetTabela(linha->GetTabela().trimmed());
    return linha;
}

void TConfPesquisaDao::Grava(const TConfPesquisa& Linha)
{
    // The key is upper-cased in a copy, so the caller's row stays as it was.
    try {
        TConfPesquisa copia = Linha;
        copia.SetTabela(Linha.GetTabela().toUpper());
        GravarModelo(&copia);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TConfPesquisaDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}

int TConfPesquisaDao::GravaCampos(const QString& Tabela, const QString& Campos)
{
    // The condition has no text of its own and only carries the two parameter values. A key
    // without a row gives 0, and nothing is inserted.
    auto& q = Consulta(QStringLiteral("UPDATE CONFPESQUISA SET CAMPOS = :CAMPOS WHERE TABELA = :TABELA"),
                       TCondicaoSQL({}, {{QStringLiteral("CAMPOS"), Campos}, {QStringLiteral("TABELA"), Tabela.toUpper()}}));
    q.ExecSQL();
    return q.RowsAffected();
}
