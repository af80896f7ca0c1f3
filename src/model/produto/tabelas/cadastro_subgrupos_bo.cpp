/*
 * Runs the subgroups register, where a row is known by group and subgroup code together, so nearly
 * every call takes both. Each call builds its own TSubgrupDao on the caller's connection. Saves
 * and deletes write the integration journal in the same transaction as the row. ConfereCodigo and
 * TemProdutos are not called by the writes, so they have to be asked beforehand.
 */
#include "model/produto/tabelas/cadastro_subgrupos_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/subgrup_dao.h"

TCadastroSubgruposBO::TCadastroSubgruposBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QList<QStringList> TCadastroSubgruposBO::Chaves()
{
    return TSubgrupDao(conexao_).Chaves();
}

std::unique_ptr<TSubgrup> TCadastroSubgruposBO::Retorna(const QString& CodGrupo, const QString& CodSubGrupo)
{
    return TSubgrupDao(conexao_).RetornaSubgrup(CodGrupo, CodSubGrupo);
}

QStringList TCadastroSubgruposBO::CodigosDoGrupo(const QString& CodGrupo)
{
    return TSubgrupDao(conexao_).CodigosDoGrupo(CodGrupo);
}

QString TCadastroSubgruposBO::ProximoCodigo(const QString& CodGrupo)
{
    // Only this group's codes count, so each group numbers its own subgroups: with 001 and 002 in
    // it the proposal is 003, whatever other groups hold.
    return cadastroTabela::ProximoCodigo(CodigosDoGrupo(CodGrupo), 3);
}

// Letters are allowed here, unlike in group codes: 7 becomes 007, while A1 with spaces around it
// becomes A1.
QString TCadastroSubgruposBO::CodigoCompleto(const QString& Digitado)
{
    const QString typed = Digitado.trimmed();
    bool numero = false;
    typed.toInt(&numero);
    return numero ? FStrZero(typed, 3) : typed;
}

TCodigoCadastro TCadastroSubgruposBO::ConfereCodigo(const QString& CodGrupo, const QString& Digitado, bool Inclusao)
{
    if (Digitado.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("Código de sub-grupo não pode ficar em branco!"), true);
    // The whole pair is compared, so the same subgroup code under another group does not count as
    // existing. CodGrupo is only trimmed, not zero-filled, and must arrive in its full form.
    const bool existe = Chaves().contains(QStringList{CodGrupo.trimmed(), CodigoCompleto(Digitado)});
    return TCodigoCadastro::Confere(Inclusao, existe, QStringLiteral("Código de sub-grupo já cadastrado!"),
                                    QStringLiteral("Código de sub-grupo não cadastrado!"));
}

void TCadastroSubgruposBO::gravaIntegracao(const QString& CodGrupo, const QString& CodSubGrupo, const QString& Acao)
{
    // The journal key joins both codes, each closed by a semicolon: group 001 and subgroup 002
    // give 001;002; with the last one included. The final true lets the journal set today's
    // movement date when none is set.
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("SUBGRUP"),
        TCondicaoSQL(QStringLiteral("CODGRUPO = :CODGRUPO AND CODSUBGRUPO = :CODSUBGRUPO"),
                     {{QStringLiteral("CODGRUPO"), CodGrupo}, {QStringLiteral("CODSUBGRUPO"), CodSubGrupo}}),
        QStringLiteral("SubGrup"), CodGrupo + QStringLiteral(";") + CodSubGrupo + QStringLiteral(";"), Acao, true);
}

void TCadastroSubgruposBO::Grava(const TSubgrup& Subgrupo, bool Inclusao)
{
    conexao_->ExecutarEmTransacao([&] {
        TSubgrupDao dao(conexao_);
        if (Inclusao)
            dao.Inserir(Subgrupo);
        else
            dao.Alterar(Subgrupo);
        // Written after the row, since the journal reads it back from SUBGRUP.
        gravaIntegracao(Subgrupo.GetCodgrupo(), Subgrupo.GetCodsubgrupo(),
                        Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    });
}

bool TCadastroSubgruposBO::TemProdutos(const QString& CodGrupo, const QString& CodSubGrupo)
{
    return TSubgrupDao(conexao_).TemProdutos(CodGrupo, CodSubGrupo);
}

void TCadastroSubgruposBO::Exclui(const QString& CodGrupo, const QString& CodSubGrupo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Journal first: its source row is gone once Excluir has run.
        gravaIntegracao(CodGrupo, CodSubGrupo, QStringLiteral("E"));
        TSubgrupDao(conexao_).Excluir(CodGrupo, CodSubGrupo);
    });
}
