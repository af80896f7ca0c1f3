/*
 * Serves the register of customer statuses from the caller's connection, with a TClascliDao built
 * for each operation. Reads go straight to it, while Inclui, Altera and Exclui run it together
 * with integra in one transaction. The journal entry follows an insert or an alteration but comes
 * before a deletion, because it is built from the row the key selects.
 */
#include "registers/sales/cadastro_status_clientes_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "registers/sales/clascli_dao.h"
#include "registers/sales/consultas_registros.h"

namespace {
constexpr int kLarguraStatus = 3;
}

QStringList TCadastroStatusClientesBO::Codigos()
{
    QStringList r;
    for (const auto& s : Lista(false))
        r << s->GetCodclascli().trimmed();
    return r;
}

std::vector<std::unique_ptr<TClascli>> TCadastroStatusClientesBO::Lista(bool PorDescricao)
{
    return TClascliDao(conexao_).Lista(PorDescricao);
}

std::unique_ptr<TClascli> TCadastroStatusClientesBO::Retorna(const QString& Codigo)
{
    return TClascliDao(conexao_).Retorna(Codigo);
}

TProximoCodigo TCadastroStatusClientesBO::ProximoCodigo()
{
    return TProximoCodigo::DoMaior(TClascliDao(conexao_).MaiorCodigo(), kLarguraStatus);
}

QString TCadastroStatusClientesBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, kLarguraStatus);
}

TCodigoCadastro TCadastroStatusClientesBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const QString codigo = CodigoCompleto(Digitado);
    // The lookup is handed over as a callable, so the database is read only if ConfereDigitos
    // calls it. It captures the padded code by reference, which is sound as long as it is called
    // before this method returns.
    return TCodigoCadastro::ConfereDigitos(Digitado, codigo, Inclusao, [&] { return Retorna(codigo) != nullptr; });
}

bool TCadastroStatusClientesBO::EmUso(const QString& Codigo)
{
    return TConsultasRegistros(conexao_).StatusEmUso(Codigo);
}

void TCadastroStatusClientesBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("CLASCLI"),
        TCondicaoSQL(QStringLiteral("CODCLASCLI = :CODCLASCLI"), {{QStringLiteral("CODCLASCLI"), Codigo}}),
        QStringLiteral("ClasCli"), Codigo, Acao);
}

TProximoCodigo TCadastroStatusClientesBO::Inclui(const TClascli& Status)
{
    // Declared outside the lambda, which fills it by reference; an exception in the transaction
    // leaves the method without returning a proposal.
    TProximoCodigo proximo;
    conexao_->ExecutarEmTransacao([&] {
        TClascliDao(conexao_).Inserir(Status);
        integra(Status.GetCodclascli(), QStringLiteral("I"));
        // Must follow the insert: after "012" goes in as the highest code, this proposes "013" and
        // not "012" again.
        proximo = ProximoCodigo();
    });
    return proximo;
}

void TCadastroStatusClientesBO::Altera(const TClascli& Status)
{
    conexao_->ExecutarEmTransacao([&] {
        TClascliDao(conexao_).Alterar(Status);
        integra(Status.GetCodclascli(), QStringLiteral("A"));
    });
}

void TCadastroStatusClientesBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Once the row is deleted the key would select nothing to journal.
        integra(Codigo, QStringLiteral("E"));
        TClascliDao(conexao_).Excluir(Codigo);
    });
}
