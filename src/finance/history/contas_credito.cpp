/*
 * Reads, checks and stores the pair of cash accounts that credits move. The two checks take the
 * caller's text by reference, because a refused account is blanked in the caller's own variable.
 * Gravar chains them, then demands that the accounts be both given or both blank, and only then
 * opens the transaction. Refusals and write errors both end in a message and false.
 */
#include "finance/history/contas_credito.h"

#include "core/db/sql_connection.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "params/financeiro/paracxa.h"
#include "params/parametros_bo.h"

using namespace Qt::Literals::StringLiterals;

QPair<QString, QString> TContasCredito::ContasGravadas() const
{
    const auto paracxa = TParametrosBO::getInstancia(conexao_)->BuscaParacxa();
    if (!paracxa)
        return {};
    return {paracxa->GetContaincluibaixacredito().trimmed(), paracxa->GetContaexcluibaixacredito().trimmed()};
}

bool TContasCredito::FContaDebitoValida(const QString& Conta) const
{
    return consultas_.ContaCaixaValida(Conta, u"D"_s);
}

bool TContasCredito::FContaCreditoValida(const QString& Conta) const
{
    return consultas_.ContaCaixaValida(Conta, u"C"_s);
}

bool TContasCredito::FValidaContaInclusao(QString& Conta) const
{
    // The check runs on a trimmed copy, and an accepted text goes back with its spaces; Gravar
    // trims again when it saves.
    if (Conta.trimmed().isEmpty() || FContaDebitoValida(Conta.trimmed()))
        return true;
    TMessageUtil::MostrarInformacao(
        u"A conta de Inclusão de baixa de credito é inválida! \rConta Caixa deve ser Analítica de Débito."_s);
    Conta.clear();
    return false;
}

bool TContasCredito::FValidaContaExclusao(QString& Conta) const
{
    if (Conta.trimmed().isEmpty() || FContaCreditoValida(Conta.trimmed()))
        return true;
    TMessageUtil::MostrarInformacao(
        u"A Conta Caixa para exclusão é inválida! \rConta Caixa deve ser Analítica de Crédito."_s);
    Conta.clear();
    return false;
}

bool TContasCredito::Gravar(QString& ContaInclui, QString& ContaExclui) const
{
    if (!FValidaContaInclusao(ContaInclui) || !FValidaContaExclusao(ContaExclui))
        return false;
    // Two blank accounts are equal here and go on, so saving them empties the stored pair.
    if (ContaInclui.trimmed().isEmpty() != ContaExclui.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não é possivel informar apenas uma Conta Caixa"_s);
        return false;
    }
    // Joins the transaction a caller already runs.
    PIniciaTransacao(conexao_, 1);
    try {
        TParametrosBO::getInstancia(conexao_)->GravaContasCreditoParacxa(ContaInclui.trimmed(), ContaExclui.trimmed(),
                                                                        conexao_);
        PConfirmaTransacao(conexao_, 1);
        return true;
    } catch (const std::exception& e) {
        // The error goes no further than this block: a caller that runs its own transaction learns
        // of the failure only from the false result.
        PCancelaTransacao(conexao_, 1);
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação das configurações:\r"_s + MensagemDe(e));
        return false;
    }
}
