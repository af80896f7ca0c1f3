/*
 * Keeps the supplier types of TIPOFOR over one connection, writing each inclusion, alteration and
 * exclusion together with its journal entry in a single transaction. Typed codes are completed to
 * a fixed width before they are looked up, and the next code is derived from the highest one with
 * that same width. Exclui does not consult EmUso itself, so the caller asks it first.
 */
#include "registers/partners/cadastro_tipos_fornecedor_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "registers/partners/tipofor_dao.h"

namespace {

constexpr int kLarguraTipoFornecedor = 3;

// Serves both FORNECE and TIPOFOR, as the column has the same name in the two tables; the code
// travels as a bound parameter.
TCondicaoSQL tiposFornecedorCondicao(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODTIPO = :CODTIPO"), {{QStringLiteral("CODTIPO"), Codigo}});
}

}  // namespace

QStringList TCadastroTiposFornecedorBO::Codigos()
{
    QStringList r;
    for (const auto& t : Lista(false))
        r << t->GetCodtipo().trimmed();
    return r;
}

std::vector<std::unique_ptr<TTipofor>> TCadastroTiposFornecedorBO::Lista(bool PorDescricao)
{
    return TTipoforDao(conexao_).Lista(PorDescricao);
}

std::unique_ptr<TTipofor> TCadastroTiposFornecedorBO::Retorna(const QString& Codigo)
{
    return TTipoforDao(conexao_).Retorna(Codigo);
}

TProximoCodigo TCadastroTiposFornecedorBO::ProximoCodigo()
{
    return TProximoCodigo::DoMaior(TTipoforDao(conexao_).MaiorCodigo(), kLarguraTipoFornecedor);
}

QString TCadastroTiposFornecedorBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, kLarguraTipoFornecedor);
}

TCodigoCadastro TCadastroTiposFornecedorBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const QString codigo = CodigoCompleto(Digitado);
    // The existence test is handed over as a function and looks for the completed code, not the
    // text as typed.
    return TCodigoCadastro::ConfereDigitos(Digitado, codigo, Inclusao, [&] { return Retorna(codigo) != nullptr; });
}

bool TCadastroTiposFornecedorBO::EmUso(const QString& Codigo)
{
    return cadastroTabela::Existe(conexao_, QStringLiteral("FORNECE"), tiposFornecedorCondicao(Codigo));
}

void TCadastroTiposFornecedorBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(conexao_, QStringLiteral("TIPOFOR"), tiposFornecedorCondicao(Codigo),
                                     QStringLiteral("TipoFor"), Codigo, Acao);
}

TProximoCodigo TCadastroTiposFornecedorBO::Inclui(const TTipofor& Tipo)
{
    TProximoCodigo proximo;
    conexao_->ExecutarEmTransacao([&] {
        TTipoforDao(conexao_).Inserir(Tipo);
        integra(Tipo.GetCodtipo(), QStringLiteral("I"));
        // Worked out after the insertion and in the same transaction, so the record just included
        // counts towards the highest code.
        proximo = ProximoCodigo();
    });
    return proximo;
}

void TCadastroTiposFornecedorBO::Altera(const TTipofor& Tipo)
{
    conexao_->ExecutarEmTransacao([&] {
        TTipoforDao(conexao_).Alterar(Tipo);
        integra(Tipo.GetCodtipo(), QStringLiteral("A"));
    });
}

void TCadastroTiposFornecedorBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal entry is made from a condition on the TIPOFOR row, so it has to come while
        // that row still exists.
        integra(Codigo, QStringLiteral("E"));
        TTipoforDao(conexao_).Excluir(Codigo);
    });
}
