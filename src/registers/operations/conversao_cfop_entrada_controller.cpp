#include "registers/operations/conversao_cfop_entrada_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "registers/operations/cfop_tipooper_tipoproduto_dao.h"

namespace {

std::unique_ptr<TConversaoCFOPEntradaController>& instanciaConversaoCfop()
{
    static std::unique_ptr<TConversaoCFOPEntradaController> instancia;
    return instancia;
}

TSQLConnection* conexaoConversaoCfop(TSQLConnection* Conexao)
{
    return Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
}

TCondicaoSQL condicaoConversoesDaOperacao(const QString& CodOper, const QString& Complemento = {})
{
    return TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER") + Complemento, {{QStringLiteral("CODOPER"), CodOper}});
}

// Runs Operacao with the controller's rule for failures.
template <class F>
auto comTratamentoConversao(F&& Operacao) -> decltype(Operacao())
{
    try {
        return Operacao();
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + QStringLiteral("Exception"));
    }
}

}  // namespace

TConversaoCFOPEntradaController* TConversaoCFOPEntradaController::getInstancia()
{
    auto& instancia = instanciaConversaoCfop();
    if (!instancia)
        instancia.reset(new TConversaoCFOPEntradaController());
    return instancia.get();
}

void TConversaoCFOPEntradaController::destruirInstancia() { instanciaConversaoCfop().reset(); }

std::unique_ptr<TColCFOPTpOperacaoTpProduto>
TConversaoCFOPEntradaController::RetornarConversoes(const QString& CodOper, TSQLConnection* Conexao)
{
    if (CodOper.trimmed().isEmpty())
        return nullptr;
    return comTratamentoConversao([&] {
        return TCFOPTpOperacaoTpProdutoDao(conexaoConversaoCfop(Conexao))
            .RetornarLista(condicaoConversoesDaOperacao(CodOper, QStringLiteral(" ORDER BY CODTIPOPRODUTO")));
    });
}

bool TConversaoCFOPEntradaController::ExcluirConversoes(const QString& CodOper, TSQLConnection* Conexao)
{
    if (CodOper.trimmed().isEmpty())
        return false;
    return comTratamentoConversao(
        [&] { return TCFOPTpOperacaoTpProdutoDao(conexaoConversaoCfop(Conexao)).Excluir(condicaoConversoesDaOperacao(CodOper)); });
}

bool TConversaoCFOPEntradaController::GravarConversoes(const TColCFOPTpOperacaoTpProduto& Lista,
                                                       TSQLConnection* Conexao)
{
    return comTratamentoConversao(
        [&] { return TCFOPTpOperacaoTpProdutoDao(conexaoConversaoCfop(Conexao)).GravarLista(Lista); });
}
