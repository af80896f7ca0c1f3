// The printing of the several-orders invoices on pre-printed forms and the
// reprint of an invoice issued earlier.

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "printing/layouts/dm_imprime_nf.h"
#include "printing/layouts/leiaute_tabulacao.h"

void TMotorNfVarPed::PImprimeNota(IDialogosNfVarPed& Dialogos)
{
    if (NotasImpressao.isEmpty())
        return;
    const QString destino = Dialogos.DestinoImpressao(QString());
    // Inside a run the billing is already kept: a cancelled destination
    // only leaves the forms unprinted.
    if (destino == QLatin1String("C"))
        return;
    QStringList notas = NotasImpressao;
    QStringList series = SeriesImpressao;
    if (!SerieServicoImpressao.isEmpty() && FSomenteServicosImpressao()) {
        notas.clear();
        series.clear();
        for (qsizetype i = 0; i < NotasImpressao.size(); ++i)
            if (SeriesImpressao.value(i) == SerieServicoImpressao) {
                notas << NotasImpressao[i];
                series << SerieServicoImpressao;
            }
        if (notas.isEmpty())
            return;
    }
    PImprimeNotasFormulario(TConexao::getInstancia()->GetConexao(), sessaoAtual::codigoFilial(), notas, series,
                            destino == QLatin1String("V"), SerieServicoImpressao.isEmpty());
}

bool TMotorNfVarPed::FSomenteServicosImpressao()
{
    if (Selecao().FAmbienteProducao())
        return true;
    if (UsaNFSe_ || !GerouServicoImpressao)
        return false;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (!paranfe || paranfe->GetNfservformcont() != QLatin1String("S"))
        return false;
    return TLeiauteTabulacao::LerNotaFiscal(TConexao::getInstancia()->GetConexao(), sessaoAtual::codigoFilial(),
                                            SeriesImpressao.value(0))
        .LigadoFixo(QStringLiteral("Serviços"));
}

void TMotorNfVarPed::BtReimpressaoClick(IDialogosNfVarPed& Dialogos)
{
    const TNotaLocalizadaNfVarPed nota = Dialogos.FLocalizaNF();
    if (nota.NumNF.isEmpty())
        return;
    struct TFimReimpressao {
        TMotorNfVarPed& m;
        ~TFimReimpressao()
        {
            m.v_.DefinirTexto(QStringLiteral("Serie"), QStringLiteral("U"));
            m.PCamposLimpa();
        }
    } fim{*this};

    v_.DefinirTexto(QStringLiteral("CodCliente"), nota.CodCliente);
    if (const auto cliente = TClienteBO::getInstancia()->RetornaCliente(nota.CodCliente))
        v_.DefinirTexto(QStringLiteral("MostraCliente"), cliente->GetNome());
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    const auto q = TNfsaidcDao(conexao).NotaReimpressao(sessaoAtual::codigoFilial(), nota.NumNF, nota.Serie);
    if (!q)
        return;
    // The invoice's order: its own, else the first one the invoice links.
    QString tipoPedido = q->TipoPedido;
    QString codPedido = q->CodPedido;
    if (codPedido.trimmed().isEmpty()) {
        if (const auto n = TNfepediDao(conexao).PrimeiroPedidoLigado(sessaoAtual::codigoFilial(), nota.NumNF,
                                                                   nota.Serie)) {
            tipoPedido = n->first;
            codPedido = n->second;
        }
    }
    PedidoReimpressao = {tipoPedido, codPedido};
    v_.DefinirTexto(QStringLiteral("CodOper"), q->CodOper);
    v_.DefinirTexto(QStringLiteral("Observacao"), q->Observacao);
    v_.DefinirTexto(QStringLiteral("DadosAdic"), q->DadosAdic);
    v_.DefinirTexto(QStringLiteral("NumerNf"), nota.NumNF);
    v_.DefinirTexto(QStringLiteral("Serie"), nota.Serie);
    v_.DefinirTexto(QStringLiteral("Dt_Emissao"), nota.DataEmissao);
    NotasImpressao = {nota.NumNF};
    SeriesImpressao = {nota.Serie};
    SerieServicoImpressao.clear();
    GerouServicoImpressao = false;
    PImprimeNota(Dialogos);
}
