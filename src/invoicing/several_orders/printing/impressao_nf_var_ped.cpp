// The printing of the several-orders invoices on pre-printed forms and the
// reprint of an invoice issued earlier.

#include "invoicing/several_orders/printing/impressao_nf_var_ped.h"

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

// The two lists run in parallel: entry i of the series belongs to invoice i. DefineNotasImpressao
// or BtReimpressaoClick fills them before this runs; with an empty list no destination is asked.
void TImpressaoNfVarPed::PImprimeNota(IDialogosNfVarPed& Dialogos)
{
    if (NotasImpressao_.isEmpty())
        return;
    const QString destino = Dialogos.DestinoImpressao(QString());
    // Inside a run the billing is already kept: a cancelled destination
    // only leaves the forms unprinted.
    if (destino == QLatin1String("C"))
        return;
    QStringList notas = NotasImpressao_;
    QStringList series = SeriesImpressao_;
    // Narrows local copies, so the lists kept by the object stay whole. With invoices 101 and 102
    // in series U and S, and S as the service series, 102 alone goes on. value(i) gives an empty
    // text past the end, which cannot equal the service series here.
    if (!SerieServicoImpressao_.isEmpty() && FSomenteServicosImpressao()) {
        notas.clear();
        series.clear();
        for (qsizetype i = 0; i < NotasImpressao_.size(); ++i)
            if (SeriesImpressao_.value(i) == SerieServicoImpressao_) {
                notas << NotasImpressao_[i];
                series << SerieServicoImpressao_;
            }
        if (notas.isEmpty())
            return;
    }
    PImprimeNotasFormulario(TConexao::getInstancia()->GetConexao(), sessaoAtual::codigoFilial(), notas, series,
                            destino == QLatin1String("V"), SerieServicoImpressao_.isEmpty());
}

void TImpressaoNfVarPed::DefineNotasImpressao(const QStringList& Notas, const QStringList& Series,
                                              const QString& SerieServico, bool GerouServico)
{
    NotasImpressao_ = Notas;
    SeriesImpressao_ = Series;
    SerieServicoImpressao_ = SerieServico;
    GerouServicoImpressao_ = GerouServico;
}

bool TImpressaoNfVarPed::FSomenteServicosImpressao()
{
    if (m_.Selecao().FAmbienteProducao())
        return true;
    if (m_.UsaNFSe() || !GerouServicoImpressao_)
        return false;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (!paranfe || paranfe->GetNfservformcont() != QLatin1String("S"))
        return false;
    // The layout is read last, through the connection, once production, NFS-e use, the service
    // flag and the branch parameter have left the answer open. It is the layout of the first
    // invoice's series.
    return TLeiauteTabulacao::LerNotaFiscal(TConexao::getInstancia()->GetConexao(), sessaoAtual::codigoFilial(),
                                            SeriesImpressao_.value(0))
        .LigadoFixo(QStringLiteral("Serviços"));
}

void TImpressaoNfVarPed::BtReimpressaoClick(IDialogosNfVarPed& Dialogos)
{
    const TNotaLocalizadaNfVarPed nota = Dialogos.FLocalizaNF();
    if (nota.NumNF.isEmpty())
        return;
    // Runs on each way out from here, exceptions and an invoice not found included, so the screen
    // does not keep the reprinted invoice's data. It is built after the test for an empty number,
    // hence giving up the search leaves the screen as it was.
    struct TFimReimpressao {
        TMotorNfVarPed& m;
        ~TFimReimpressao()
        {
            m.Visao().DefinirTexto(QStringLiteral("Serie"), QStringLiteral("U"));
            m.PCamposLimpa();
        }
    } fim{m_};

    m_.Visao().DefinirTexto(QStringLiteral("CodCliente"), nota.CodCliente);
    if (const auto cliente = TClienteBO::getInstancia()->RetornaCliente(nota.CodCliente))
        m_.Visao().DefinirTexto(QStringLiteral("MostraCliente"), cliente->GetNome());
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    const auto q = TNfsaidcDao(conexao).NotaReimpressao(sessaoAtual::codigoFilial(), nota.NumNF, nota.Serie);
    if (!q)
        return;
    // The invoice's order: its own, else the first one the invoice links.
    QString tipoPedido = q->TipoPedido;
    QString codPedido = q->CodPedido;
    // An invoice with a blank order code takes the first linked order; without a link the pair
    // keeps what the invoice held, and PedidoReimpressao() may then return a blank code.
    if (codPedido.trimmed().isEmpty()) {
        if (const auto n = TNfepediDao(conexao).PrimeiroPedidoLigado(sessaoAtual::codigoFilial(), nota.NumNF,
                                                                   nota.Serie)) {
            tipoPedido = n->first;
            codPedido = n->second;
        }
    }
    PedidoReimpressao_ = {tipoPedido, codPedido};
    m_.Visao().DefinirTexto(QStringLiteral("CodOper"), q->CodOper);
    m_.Visao().DefinirTexto(QStringLiteral("Observacao"), q->Observacao);
    m_.Visao().DefinirTexto(QStringLiteral("DadosAdic"), q->DadosAdic);
    m_.Visao().DefinirTexto(QStringLiteral("NumerNf"), nota.NumNF);
    m_.Visao().DefinirTexto(QStringLiteral("Serie"), nota.Serie);
    m_.Visao().DefinirTexto(QStringLiteral("Dt_Emissao"), nota.DataEmissao);
    NotasImpressao_ = {nota.NumNF};
    SeriesImpressao_ = {nota.Serie};
    // An empty service series makes PImprimeNota skip its filter, so the chosen invoice prints
    // whichever series it has. A value left from the last billing could drop it from the list.
    SerieServicoImpressao_.clear();
    GerouServicoImpressao_ = false;
    // Comes while the fields are still filled: the guard clears them once the printing returns.
    PImprimeNota(Dialogos);
}
