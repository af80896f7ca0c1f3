// The substitution tax paid in advance on cost: its legal text, base and
// value in the observation of the several-orders invoice.

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/documento_bo.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"
#include "rotinas/configuracoes_fiscais.h"

namespace nfvarped_stcusto {

// The goods of the marked orders that take part: products with ST, items
// not cancelled, orders not voided. Condicao is "(C.CODEMPRESA = :E0 AND
// C.TIPOPEDIDO = :T0 AND C.CODPEDIDO = :C0) OR ..." for the marked rows;
// false when none is marked.
bool filtroSTCusto(const std::vector<TLinhaPedidoNfVarPed>& Pedidos, QString& Condicao)
{
    // The placeholder number is the size of the list so far, so it counts marked rows only. With
    // Selecionado 1, 0, 1 the first row gets :E0 and the third :E1, without a gap.
    QStringList partes;
    for (const TLinhaPedidoNfVarPed& l : Pedidos)
        if (l.Selecionado == 1)
            partes << QStringLiteral("(C.CODEMPRESA = :E%1 AND C.TIPOPEDIDO = :T%1 AND C.CODPEDIDO = :C%1)")
                          .arg(partes.size());
    // The text opens with AND, so the statement it joins must already have its WHERE; both queries
    // end in "WHERE 1 = 1" for that. With no marked row it would hold an empty pair of brackets,
    // which is not valid SQL, so a caller must stop on false before using it.
    Condicao = QStringLiteral(" AND (") + partes.join(QStringLiteral(" OR ")) +
               QStringLiteral(") AND P.SUBSTRIB = 'S' AND COALESCE(I.CANCELADO, 'N') = 'N' "
                              "AND COALESCE(C.FATURADO, 'N') <> 'X'");
    return !partes.isEmpty();
}

// Fills the parameters that filtroSTCusto named. It must get the same list with the same marks,
// and walk it with the same test and the same count, or values would land on the wrong order. The
// condition has to be in the SQL text before this runs.
void vinculaSTCusto(const std::vector<TLinhaPedidoNfVarPed>& Pedidos, TSQLQuery& Q)
{
    int n = 0;
    for (const TLinhaPedidoNfVarPed& l : Pedidos) {
        if (l.Selecionado != 1)
            continue;
        Q.ParamByName(QStringLiteral("E%1").arg(n)).SetAsString(l.Codempresa);
        Q.ParamByName(QStringLiteral("T%1").arg(n)).SetAsString(l.Tipopedido);
        Q.ParamByName(QStringLiteral("C%1").arg(n)).SetAsString(l.Codpedido);
        ++n;
    }
}

const QString kItensSTCusto = QStringLiteral(
    " FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO "
    "AND I.CODPEDIDO = C.CODPEDIDO JOIN PRODUTO P ON P.CODPROD = I.CODPROD ");

// The ICMS rate of the state where the session's branch stands, as a percentage that the callers
// divide by 100. When the branch is not found, the lookup is made with an empty state.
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

// Mode S works from the cost price and mode T from the last purchase. With any other mode, with no
// parameter record or with the field disabled, the method leaves before touching the observation.
void TMotorNfVarPed::PObservacaoSTCusto()
{
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const QString modo = paratlm ? paratlm->GetCalcsubstcusto().trimmed() : QString();
    if ((modo != QLatin1String("S") && modo != QLatin1String("T")) || !v_.Habilitado(QStringLiteral("Observacao")))
        return;
    double base = 0, debito = 0, credito = 0;
    if (modo == QLatin1String("S"))
        PSTCustoPreco(base, debito, credito);
    else
        PSTCustoUltimaEntrada(base, debito, credito);

    // The field is set back to the standard text before the tax is tested, so it is rewritten even
    // when there is no tax to state, and a second call does not pile up the lines of the first.
    v_.DefinirTexto(QStringLiteral("Observacao"), PRetornaObservacaoPadrao());
    PPedidosObs();
    // The test is made on the rounded difference, so a remainder of 0.004 counts as zero and no
    // legal text is added. A credit larger than the debit ends here too.
    if (!(FArredondaFormato(2, debito - credito) > 0))
        return;
    QStringList linhas;
    if (instalacao::TextoICMSAntecipado() == 1) {
        linhas << QStringLiteral("IMPOSTO RECOLHIDO POR SUBSTITUICAO TRIBUTARIA NOS")
               << QStringLiteral("TERMOS DO ITEM 14 PARTE 2 DO ANEXO XV DO RCMS/02.");
    } else {
        linhas << QStringLiteral("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS.");
    }
    // The value shown is the debit less the credit, not the tax on the whole base. With a base of
    // 1400.00, a branch rate of 18 and a credit of 180.00, the debit is 252.00 and the line shows
    // 72.00.
    linhas << QStringLiteral("BASE S.T.: R$ ") + formatoBR::numero(base, 2) + QStringLiteral("   VALOR S.T.: R$ ") +
                  formatoBR::numero(debito - credito, 2);
    if (const auto paranf = TParametrosBO::getInstancia()->RetornaParanf(); paranf && !paranf->GetMensagemnfst().isEmpty())
        linhas << paranf->GetMensagemnfst();
    // The field is read back only now, after PPedidosObs, so that the lines are added behind
    // whatever it holds at this point. An empty field takes the first line without a leading line
    // break.
    QString memo = v_.Texto(QStringLiteral("Observacao"));
    for (const QString& l : linhas)
        memo = memo.isEmpty() ? l : memo + QLatin1Char('\n') + l;
    v_.DefinirTexto(QStringLiteral("Observacao"), memo);
}

// One query sums everything. For 10 units at a cost of 50.00, IPI 10 and margin 40, the base is
// 500 * 1.10 * 1.40 = 770.00; the credit is taken on the bare 500.00. At 18 on both sides that
// gives a debit of 138.60 and a credit of 90.00.
void TMotorNfVarPed::PSTCustoPreco(double& Base, double& Debito, double& Credito)
{
    Base = Debito = Credito = 0;
    QString condicao;
    if (!filtroSTCusto(pedidos_, condicao))
        return;
    TSQLQuery q(TConexao::getInstancia()->GetConexao());
    // The credit rate is that of the main supplier's state. The left joins keep products without a
    // supplier or state, and NULLIF with COALESCE turns a missing or zero rate into 18. The join
    // to COMPPROD is an inner one, so an item without a cost row there adds nothing.
    q.SQL() << QStringLiteral(
                   "SELECT SUM(I.QUANTIDADE * CP.PRECOCUSTO * (1 + COALESCE(I.ALIQIPI, 0) / 100) * "
                   "(1 + COALESCE(P.LUCROSUBSTRIB, 0) / 100)) AS BASE, "
                   "SUM(I.QUANTIDADE * CP.PRECOCUSTO * COALESCE(NULLIF(E.ALIQICM, 0), 18) / 100) AS CREDITO")
            << kItensSTCusto
            << QStringLiteral(
                   "JOIN FILIAIS FI ON FI.CODEMPRESA = C.CODEMPRESA "
                   "JOIN COMPPROD CP ON CP.CODPROD = I.CODPROD AND CP.CODEMPRESA = I.CODEMPRESA "
                   "AND CP.CODGRADE = I.CODGRADE "
                   "LEFT JOIN FORNECE F ON F.CODFORNEC = P.PRINCIPALFORNEC "
                   "LEFT JOIN ESTADOS E ON E.ESTADO = F.ESTADO WHERE 1 = 1")
            << condicao;
    vinculaSTCusto(pedidos_, q);
    q.Open();
    // A SUM without GROUP BY returns a row even when no item matches, so the end-of-data test
    // alone would not reveal an empty selection. On a zero base all three results stay at zero.
    const double base = q.Eof() ? 0 : q.FieldByName(QStringLiteral("BASE")).AsFloat();
    if (base == 0)
        return;
    Base = base;
    Debito = base * aliquotaFilialSTCusto() / 100;
    Credito = q.FieldByName(QStringLiteral("CREDITO")).AsFloat();
}

// Here the products are worked out one by one, each from its latest purchase, and the three totals
// build up over the loop.
void TMotorNfVarPed::PSTCustoUltimaEntrada(double& Base, double& Debito, double& Credito)
{
    Base = Debito = Credito = 0;
    QString condicao;
    if (!filtroSTCusto(pedidos_, condicao))
        return;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    TSQLQuery q(conexao);
    q.SQL() << QStringLiteral(
                   "SELECT I.CODPROD, SUM(I.QUANTIDADE) AS QUANTIDADE, P.PR_ULT_ENT1, P.CAMPOLIVRE3, "
                   "P.CAMPOLIVRE2, P.LUCROSUBSTRIB")
            << kItensSTCusto
            << QStringLiteral("JOIN COMPPROD CP ON CP.CODPROD = I.CODPROD AND CP.CODEMPRESA = I.CODEMPRESA "
                              "AND CP.CODGRADE = I.CODGRADE WHERE 1 = 1")
            << condicao
            << QStringLiteral(" GROUP BY I.CODPROD, P.PR_ULT_ENT1, P.CAMPOLIVRE3, P.CAMPOLIVRE2, P.LUCROSUBSTRIB");
    vinculaSTCusto(pedidos_, q);
    q.Open();
    // An operation that is not found counts as one without IPI, and the IPI then stays out of both
    // base and debit.
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const bool comIpi = operacao && operacao->GetIpi() == QLatin1String("S");
    const double aliquota = aliquotaFilialSTCusto();
    // One statement serves all products: only its parameter changes, and it is closed at the end
    // of each pass before being opened again. The newest entry date wins, and on equal dates the
    // lowest NUMERONF, so the choice does not vary between runs.
    TSQLQuery entrada(conexao);
    entrada.SQL() << QStringLiteral(
        "SELECT FIRST 1 NI.PRECONF, NI.ALIQIPI, NI.ALIQICM FROM NFENTRI NI JOIN NFENTRC NC ON "
        "NC.CODEMPRESA = NI.CODEMPRESA AND NC.NUMERONF = NI.NUMERONF AND NC.CODFORNEC = NI.CODFORNEC "
        "WHERE NI.CODPROD = :PCODPROD ORDER BY NC.DT_ENTRADA DESC, NC.NUMERONF");
    for (; !q.Eof(); q.Next()) {
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        const double lucro = q.FieldByName(QStringLiteral("LUCROSUBSTRIB")).AsFloat();
        entrada.ParamByName(QStringLiteral("PCODPROD")).SetAsString(q.FieldByName(QStringLiteral("CODPROD")).AsString());
        entrada.Open();
        double valor, aliqIpi, aliqIcm;
        if (!entrada.Eof()) {
            valor = quantidade * entrada.FieldByName(QStringLiteral("PRECONF")).AsFloat();
            aliqIpi = entrada.FieldByName(QStringLiteral("ALIQIPI")).AsFloat();
            aliqIcm = entrada.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
        } else {
            // A product never bought through an entry note falls back on its own record: the last
            // entry price, with the IPI rate read from CAMPOLIVRE3 and the ICMS rate from
            // CAMPOLIVRE2.
            valor = quantidade * q.FieldByName(QStringLiteral("PR_ULT_ENT1")).AsFloat();
            aliqIpi = taxaLivreSTCusto(q.FieldByName(QStringLiteral("CAMPOLIVRE3")).AsString());
            aliqIcm = taxaLivreSTCusto(q.FieldByName(QStringLiteral("CAMPOLIVRE2")).AsString());
        }
        entrada.Close();
        const double ipi = comIpi ? valor * aliqIpi / 100 : 0;
        // Worked case: 10 units at 20.00, IPI 10, margin 40, purchase ICMS 12, branch rate 18. The
        // value is 200.00 and the IPI 20.00, so the base grows by 1.40 * 220 = 308.00, the debit
        // by 55.44 and the credit, which leaves out IPI and margin, by 24.00.
        Base += (1 + lucro / 100) * (valor + ipi);
        Debito += (valor + ipi) * (1 + lucro / 100) * aliquota / 100;
        Credito += valor * aliqIcm / 100;
    }
}
