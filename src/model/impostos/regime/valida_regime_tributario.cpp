/*
 * Derives a branch's regime code and applies the cash-basis rules to payments and operation types.
 * The static entry points that need the database build a short-lived object on the caller's
 * connection and run a private method on it. The checks trust the regime stored in TDadosEmpresa
 * and never look it up, so it must be filled beforehand, for instance by PCarregaRegimeEmpresa;
 * left at 0, no check refuses. A refusal shows its message and returns true.
 */
#include "model/impostos/regime/valida_regime_tributario.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/faturamento/paramsped.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <cmath>

namespace {

// The trailing space matters: the instruction to the user is appended directly.
const QString kLucroPresumidoCaixaSped =
    QStringLiteral("A filial utilizada possui configuração de lucro presumido em regime de caixa no SPED. ");

// Money totals summed as floating values differ from each other only by
// noise far below a cent.
bool mesmoValor(double A, double B)
{
    // 0.1 + 0.2 and 0.3 count as equal, while 10.00 and 10.01, a cent apart, do not.
    return std::fabs(A - B) < 0.000001;
}

bool todoEmDinheiro(const TFormaPagamentoMovanta& Forma)
{
    // A composite with total 0 and cash 0 also counts as all in cash.
    return mesmoValor(Forma.GetValorTotal(), Forma.GetValorDinheiro());
}

}  // namespace

void TValidaRegimeTributario::PCarregaRegimeEmpresa(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                    TDadosEmpresa& Empresa)
{
    Empresa.CodEmpresa = CodEmpresa;
    Empresa.Regime = FRetornaRegimeEmpresa(Conexao, CodEmpresa);
}

qint16 TValidaRegimeTributario::FRetornaRegimeEmpresa(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    return TValidaRegimeTributario(Conexao).FRetornaRegime(CodEmpresa);
}

qint16 TValidaRegimeTributario::FRetornaRegime(const QString& CodEmpresa)
{
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao_).Busca(CodEmpresa);
    // A branch that is not found is treated like one with a blank regime, so the SPED settings
    // decide for it too.
    const QString regime = filial ? filial->GetRegimetributario().trimmed() : QString();
    const int formaApuracao = filial ? filial->GetFormaapuracaolpresumido() : 0;

    const std::unique_ptr<TParametrosBO> parametros = TParametrosBO::NovaInstancia(conexao_);
    if (!regime.isEmpty()) {
        // For "P", an apuration form of 0 gives code 3 and any other value gives 4.
        if (regime == QLatin1String("P"))
            return formaApuracao == 0 ? RegimeLucroPresumidoCaixa : RegimeLucroPresumidoCompetencia;
        if (regime == QLatin1String("R"))
            return RegimeLucroReal;
        // Any other non-blank regime is taken as Simples Nacional. The invoice settings only
        // choose between codes 5 and 1: "2" gives 5, and anything else gives 1, including settings
        // that are missing or have no branch code.
        const std::unique_ptr<TParanfe> paranfe = parametros->BuscaParanfe(CodEmpresa);
        const bool temParanfe = paranfe && !paranfe->GetCodempresa().isEmpty();
        return temParanfe && paranfe->GetCodregtribut().trimmed() == QLatin1String("2")
                   ? RegimeSimplesExcessoSublimite
                   : RegimeSimplesNacional;
    }

    // Without SPED settings regimeContabil stays empty, so the branch below never dereferences a
    // null sped. "P" with "C" gives code 3, "P" with anything else gives 4, "R" gives 2, and the
    // rest stay undetermined.
    const std::unique_ptr<TParamsped> sped = parametros->BuscaParamsped(CodEmpresa);
    const QString regimeContabil = sped ? sped->GetRegimecontabil() : QString();
    if (regimeContabil == QLatin1String("P"))
        return sped->GetApuracaolucropres() == QLatin1String("C") ? RegimeLucroPresumidoCaixa
                                                                    : RegimeLucroPresumidoCompetencia;
    if (regimeContabil == QLatin1String("R"))
        return RegimeLucroReal;
    return RegimeNaoDeterminado;
}

bool TValidaRegimeTributario::FPagamentoNaoPermitido(TSQLConnection* Conexao, const TDadosEmpresa& Empresa,
                                                     const TDadosPrazoPagamento& Prazo)
{
    return TValidaRegimeTributario(Conexao).FValidaPagamento(Empresa, Prazo);
}

bool TValidaRegimeTributario::FValidaPagamento(const TDadosEmpresa& Empresa, const TDadosPrazoPagamento& Prazo)
{
    const TFormaPagamentoMovanta* forma = Prazo.FormaPagamento;
    // This test comes first so that an all-cash payment passes for every regime, before its term
    // is looked at.
    if (forma && todoEmDinheiro(*forma))
        return false;
    if (forma && Empresa.Regime == RegimeLucroPresumidoCaixa && FFormaPagamentoNaoPermitida(*forma)) {
        TMessageUtil::MostrarInformacao(kLucroPresumidoCaixaSped +
                                        QStringLiteral("Para a emissão de nota fiscal a forma de pagamento deverá "
                                                       "ser Convênio, Dinheiro, Financiamento ou Receber."));
        return true;
    }
    // The composite takes precedence over the installments, and the term code alone is used when
    // both are absent. The lookup runs before the regime is tested, so a failure in it reaches the
    // caller for any branch.
    bool aVista = false;
    if (forma)
        aVista = TCondicaoPagamentoDAO::PagamentoAVista(conexao_, Prazo.CodPrazo, Prazo.DataEmissao, *forma);
    else if (Prazo.Parcelas)
        aVista = TCondicaoPagamentoDAO::CondicaoAVista(conexao_, Prazo.CodPrazo, Prazo.DataEmissao, Prazo.Parcelas);
    else
        aVista = TCondicaoPagamentoDAO::PrazoAVista(conexao_, Prazo.CodPrazo);
    return FPrazoAVistaNaoPermitido(Empresa, aVista);
}

// Compares the total with the sum of the four accepted forms; a difference means that another form
// took part. A total of 100 with 60 receivable and 40 cash is accepted, but with 60 receivable, 10
// cash and 30 in another form the sum is 70 and it is refused. A zero total is not refused.
bool TValidaRegimeTributario::FFormaPagamentoNaoPermitida(const TFormaPagamentoMovanta& Forma)
{
    const double total = Forma.GetValorTotal();
    if (mesmoValor(total, 0))
        return false;
    const double permitidas = Forma.GetValorConvenio() + Forma.GetValorDinheiro() + Forma.GetValorReceber() +
                              Forma.GetValorFinanciamento();
    return !mesmoValor(total, permitidas);
}

bool TValidaRegimeTributario::FPrazoAVistaNaoPermitido(const TDadosEmpresa& Empresa, bool AVista)
{
    // The regime and term are tested first, so other sales do not read the general parameters.
    if (Empresa.Regime != RegimeLucroPresumidoCaixa || !AVista)
        return false;
    const std::unique_ptr<TParacad> paracad = TParametrosBO::NovaInstancia(conexao_)->BuscaParacad();
    // "2": cash sales are not integrated with receivables.
    if (!paracad || paracad->GetLiquidardocavistarec() != QLatin1String("2"))
        return false;
    TMessageUtil::MostrarInformacao(
        kLucroPresumidoCaixaSped +
        QStringLiteral("Para a emissão de nota fiscal com prazo de pagamento à vista, o parâmetro \"Vendas "
                       "a vista integração com receber\" (cadastros => parâmetros => locais => aba gerais) "
                       "deverá ser configurado com opção diferente de \"não gerar\"."));
    return true;
}

bool TValidaRegimeTributario::FPagamentoExigeReceber(TSQLConnection* Conexao, const TDadosEmpresa& Empresa,
                                                     bool GeraReceber, const TDadosPrazoPagamento& Prazo)
{
    // A payment made only partly in cash still goes on to the operation check.
    if (Prazo.FormaPagamento && todoEmDinheiro(*Prazo.FormaPagamento))
        return false;
    return FOperacaoNaoPermitida(Conexao, Empresa, GeraReceber);
}

bool TValidaRegimeTributario::FOperacaoNaoPermitida(TSQLConnection* /*Conexao*/, const TDadosEmpresa& Empresa,
                                                    bool GeraReceber)
{
    // No operation is passed, so the warning uses the general wording.
    return FExigeGerarReceber(Empresa, GeraReceber);
}

bool TValidaRegimeTributario::FExigeGerarReceber(const TDadosEmpresa& Empresa, bool GeraReceber,
                                                 const QString& Operacao)
{
    // Both conditions must hold to refuse: regime 3 and an operation that generates no receivable.
    // Operacao affects only the text of the warning, not the result.
    if (Empresa.Regime != RegimeLucroPresumidoCaixa || GeraReceber)
        return false;
    const QString tipo = Operacao.isEmpty()
                             ? QStringLiteral("Para a emissão de nota fiscal o tipo de operação deverá ser "
                                              "configurado para gerar receber.")
                             : QStringLiteral("Para a emissão de nota fiscal o tipo de operação vinculado ao pedido ") +
                                   Operacao + QStringLiteral(" deverá ser configurado para gerar receber.");
    TMessageUtil::MostrarAlerta(
        QStringLiteral("A filial utilizada possui configuração de lucro presumido em regime de caixa.\r") + tipo);
    return true;
}
