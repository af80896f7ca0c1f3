/*
 * Keeps one period per branch, keyed by CODEMPRESA. Both writes pass through gravaPericxa, which
 * gives their errors a common message; Busca lets errors through as they are.
 */
#include "refdata/pericxa_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"

namespace {

// Runs Gravar and rethrows its failure as Exception. Operacao is the verb in the text: "inserir"
// gives "Ocorreu um erro ao tentar inserir os dados da TPericxaDao."
template <class F>
void gravaPericxa(const char* Operacao, F&& Gravar)
{
    try {
        Gravar();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar ") + QLatin1String(Operacao)
                        + QStringLiteral(" os dados da TPericxaDao.\rMotivo: ") + MensagemDe(e));
    }
}

}  // namespace

TPericxaDao::TPericxaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERICXA"), {QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TPericxa> TPericxaDao::Busca(const QString& CodEmpresa)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

bool TPericxaDao::Insere(const TPericxa& Periodo)
{
    gravaPericxa("inserir", [&] {
        // InserirModelo gets a modifiable copy, so Periodo stays as given.
        TPericxa linha = Periodo;
        InserirModelo(&linha);
    });
    return true;
}

bool TPericxaDao::Altera(const TPericxa& Periodo)
{
    gravaPericxa("atualizar", [&] { AtualizarModelo(&Periodo); });
    return true;
}
