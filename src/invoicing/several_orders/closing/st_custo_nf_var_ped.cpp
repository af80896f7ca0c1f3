// The substitution tax paid in advance on cost: its legal text, base and
// value in the observation of the several-orders invoice.

#include "core/conexao/conexao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace nfvarped_stcusto {

// The marked orders that take part; none when none is marked.
std::vector<TPedidoConsultaNfVarPed> pedidosSTCusto(const std::vector<TLinhaPedidoNfVarPed>& Pedidos)
{
    std::vector<TPedidoConsultaNfVarPed> marcados;
    for (const TLinhaPedidoNfVarPed& l : Pedidos)
        if (l.Selecionado == 1)
            marcados.push_back({l.Codempresa, l.Tipopedido, l.Codpedido});
    return marcados;
}

// Takes the ICMS rate from the state of the logged-in branch. When the branch is not found, the
// lookup gets an empty state.
double aliquotaFilialSTCusto()
{
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    const auto filial = TFiliaisDao(conexao).Busca(sessaoAtual::codigoFilial());
    return configuracoesFiscais::FAliqIcmsEstado(filial ? filial->GetEstado() : QString(), conexao);
}

// A rate kept in a free text column; 0 when it holds no number.
double taxaLivreSTCusto(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0);
}

}  // namespace nfvarped_stcusto

using namespace nfvarped_stcusto;

// Rebuilds the observation in a fixed order: default text, order list, tax lines. PPedidosObs
// rewrites the whole memo when its box is set, so tax lines added before it would be lost, and a
// later click on that box drops them too. A mode other than S or T, or a disabled memo, leaves the
// text untouched.
void TTextosNfVarPed::PObservacaoSTCusto()
{
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const QString modo = paratlm ? paratlm->GetCalcsubstcusto().trimmed() : QString();
    if ((modo != QLatin1String("S") && modo != QLatin1String("T")) || !v_.Habilitado(QStringLiteral("Observacao")))
        return;
    double base = 0, debito = 0, credito = 0;
    // S gets base and credit ready from one query; T works them out item by item.
    if (modo == QLatin1String("S"))
        PSTCustoPreco(base, debito, credito);
    else
        PSTCustoUltimaEntrada(base, debito, credito);

    v_.DefinirTexto(QStringLiteral("Observacao"), PRetornaObservacaoPadrao());
    PPedidosObs();
    // The difference is rounded before the test, so a remainder of 0.004 adds no tax lines, and
    // neither does a credit above the debit. The default text and the order list are already in
    // place by then.
    if (!(FArredondaFormato(2, debito - credito) > 0))
        return;
    QStringList linhas;
    if (instalacao::TextoICMSAntecipado() == 1) {
        linhas << QStringLiteral("IMPOSTO RECOLHIDO POR SUBSTITUICAO TRIBUTARIA NOS")
               << QStringLiteral("TERMOS DO ITEM 14 PARTE 2 DO ANEXO XV DO RCMS/02.");
    } else {
        linhas << QStringLiteral("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS.");
    }
    linhas << QStringLiteral("BASE S.T.: R$ ") + formatoBR::numero(base, 2) + QStringLiteral("   VALOR S.T.: R$ ") +
                  formatoBR::numero(debito - credito, 2);
    if (const auto paranf = TParametrosBO::getInstancia()->RetornaParanf(); paranf && !paranf->GetMensagemnfst().isEmpty())
        linhas << paranf->GetMensagemnfst();
    QString memo = v_.Texto(QStringLiteral("Observacao"));
    for (const QString& l : linhas)
        memo = memo.isEmpty() ? l : memo + QLatin1Char('\n') + l;
    v_.DefinirTexto(QStringLiteral("Observacao"), memo);
}

// The outputs start at zero and stay there without marked orders or a base, which keeps the caller
// from adding tax lines. A base of 1000 at a rate of 18 gives a debit of 180; with a credit of
// 120, the value printed is 60.00.
void TTextosNfVarPed::PSTCustoPreco(double& Base, double& Debito, double& Credito)
{
    Base = Debito = Credito = 0;
    const std::vector<TPedidoConsultaNfVarPed> pedidos = pedidosSTCusto(m_.Pedidos());
    if (pedidos.empty())
        return;
    const auto custo = TConsultasNfVarPed(TConexao::getInstancia()->GetConexao()).STCustoPreco(pedidos);
    const double base = custo ? custo->first : 0;
    if (base == 0)
        return;
    Base = base;
    Debito = base * aliquotaFilialSTCusto() / 100;
    // custo holds a value here: an empty result made the base 0 and returned above.
    Credito = custo->second;
}

// Sums over the items of the marked orders. A value of 100 with IPI 10, profit rate 40, branch
// rate 18 and entry rate 12 gives base 154, debit 27.72 and credit 12, so 15.72 is due. IPI and
// profit raise the base but not the credit, which is taken on the goods value alone.
void TTextosNfVarPed::PSTCustoUltimaEntrada(double& Base, double& Debito, double& Credito)
{
    Base = Debito = Credito = 0;
    const std::vector<TPedidoConsultaNfVarPed> pedidos = pedidosSTCusto(m_.Pedidos());
    if (pedidos.empty())
        return;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // An operation that is not found counts as one without IPI.
    const bool comIpi = operacao && operacao->GetIpi() == QLatin1String("S");
    const double aliquota = aliquotaFilialSTCusto();
    for (const TConsultasNfVarPed::TItemSTCusto& i :
         TConsultasNfVarPed(TConexao::getInstancia()->GetConexao()).STCustoUltimaEntrada(pedidos)) {
        const double quantidade = i.Quantidade;
        const double lucro = i.LucroSubstTrib;
        double valor, aliqIpi, aliqIcm;
        if (i.TemEntrada) {
            valor = quantidade * i.PrecoEntrada;
            aliqIpi = i.AliqIpiEntrada;
            aliqIcm = i.AliqIcmEntrada;
        } else {
            // Without an entry the rates come from free text columns, where a blank or unreadable
            // one counts as 0.
            valor = quantidade * i.PrecoUltimaEntrada;
            aliqIpi = taxaLivreSTCusto(i.CampoLivre3);
            aliqIcm = taxaLivreSTCusto(i.CampoLivre2);
        }
        const double ipi = comIpi ? valor * aliqIpi / 100 : 0;
        Base += (1 + lucro / 100) * (valor + ipi);
        Debito += (valor + ipi) * (1 + lucro / 100) * aliquota / 100;
        Credito += valor * aliqIcm / 100;
    }
}
