/*
 * Undoes the outgoing invoices of a billing: each one is either deleted with its dependent rows,
 * which frees its number, or kept and marked as cancelled. PerguntarAntes comes before the run and
 * stores the user's answer, which PCancelaNFSaida uses when the installation leaves the choice to
 * the user. PCancelaNFSaida selects the invoices, removes their accounting entries and sends each
 * to excluiNota or mantemNota; both give the waived ICMS back to the order and record the invoices
 * that have an NF-e complement. The reuse decision lives in the shared context and can change from
 * one invoice to the next.
 */
#include "sales/billingcancel/notas_cancela_fatur.h"

#include "sales/billingcancel/consultas_cancelamento_notas.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/auditoria.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost_dao.h"
#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"
#include "model/pagamentos/caixa/lancctb_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// The ICMS a reduced base waived on one item.
double notasCancelamentoIcmsItem(const TItemIcmsNota& Item, double DescontoPerc, bool ComIpi)
{
    // Only a base strictly between 0 and 100 percent is a reduced one; 0 and 100 give nothing
    // back.
    if (!(Item.BaseIcm > 0 && Item.BaseIcm < 100))
        return 0;
    // IPI is taken on the gross price, while the net value has both the unit discount and the
    // percentage removed. Ten units at 100 with IPI 10, ICMS 18, base 60 and no discount: net
    // 1000, reduction 0.4, so 1000 * 0.18 * 0.4 = 72; with IPI in the base, 1100 * 0.18 * 0.4 =
    // 79.20.
    const double ipi = Item.AliqIpi > 0 ? Item.AliqIpi / 100 * Item.Quantidade * Item.PrecoUnit : 0;
    const double liquido = (Item.PrecoUnit - Item.DescontoVlr) * Item.Quantidade * (1 - DescontoPerc / 100);
    const double reducao = (100 - Item.BaseIcm) / 100;
    const double valor = ComIpi ? (liquido + ipi) * Item.AliqIcm / 100 * reducao
                                : liquido * Item.AliqIcm / 100 * reducao;
    // Rounding happens per item, so the total of an invoice is a sum of rounded values and can
    // differ by cents from rounding the sum.
    return FArredondaFormato(2, valor);
}

QString notasCancelamentoChave(const TNfsaidc& Nota)
{
    // Company, number and series without separators. The log entries and the list of keys already
    // audited use this same text, so a change of its form affects both.
    return Nota.GetCodempresa() + Nota.GetNumnf() + Nota.GetSerie();
}

// States in which the electronic complement counts as sent to the authority.
bool notasCancelamentoTransmitida(const QString& Status)
{
    return Status == u"A" || Status == u"G" || Status == u"C" || Status == u"D" || Status == u"S";
}

const QString kNotasPerguntaReaproveita =
    u"Deseja aproveitar o número desta Nota Fiscal para reemití-la futuramente?\r"
    u"Lembre-se, aproveitando este número a Nota Fiscal atual será excluída."_s;

}  // namespace

TNotasCancelaFatur::TNotasCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNotasCancelaFatur::~TNotasCancelaFatur() = default;

void TNotasCancelaFatur::Selecao::Adicionar(std::shared_ptr<TColNfsaidc> Lista)
{
    if (!Lista)
        return;
    // Notas holds plain pointers to the items of the list. The list itself is kept in Listas,
    // because the pointers are valid only as long as their list lives.
    for (int i = 0; i < Lista->Count(); ++i)
        Notas.push_back(Lista->GetItem(i));
    Listas.push_back(std::move(Lista));
}

TNotasCancelaFatur::Selecao TNotasCancelaFatur::abreNotas(bool Contingencia) const
{
    // The filter becomes "S" only for an invoice named by number that has no orders, outside
    // NFS-e; a contingency run puts it back to "N". PerguntarAntes and PCancelaNFSaida both select
    // through here, so the question concerns the invoices the run will treat.
    QString filtro = u"N"_s;
    if (!c_.UsaNFSe && !c_.NumNF.isEmpty()
        && !TConsultasCancelamentoNotas::NotaTemPedidos(c_.Conexao, c_.CodEmpresa, c_.NumNF, c_.Serie))
        filtro = u"S"_s;
    if (Contingencia)
        filtro = u"N"_s;
    Selecao s;
    s.Adicionar(c_.FAbreNfSaidC(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.NumNF, c_.Serie, filtro));
    return s;
}

bool TNotasCancelaFatur::decideOUsuario(bool PorNota) const
{
    // True when the user may choose between reusing the number and keeping the invoice.
    // PCancelaNFSaida spells out the same conditions twice, for the decision and for the closing
    // message, so all three places have to change together.
    if ((c_.UsaNFe && (c_.TipoPedido == u"51" || PorNota)) || c_.UsaREDF)
        return false;
    return !c_.UsaNFSe;
}

void TNotasCancelaFatur::PerguntarAntes(bool PorNota, bool Contingencia)
{
    // Both flags are cleared first, so that an answer given for an earlier cancellation cannot
    // decide this one when no question is put.
    perguntou_ = false;
    reaproveitaResposta_ = false;
    if (!decideOUsuario(PorNota))
        return;
    const Selecao s = abreNotas(Contingencia);
    if (s.Notas.empty())
        return;
    const QString prefixo =
        s.Notas.front()->GetCancelado() == u"S" ? u"Esta nota fiscal já está cancelada.\r"_s : QString();
    reaproveitaResposta_ = TMessageUtil::Perguntar(prefixo + kNotasPerguntaReaproveita);
    // Set only once an answer exists. PCancelaNFSaida needs both flags to be true before it reuses
    // the number.
    perguntou_ = true;
}

void TNotasCancelaFatur::PCancelaNFSaida(bool& Resultado, bool PreVenda, bool ReaproveitaInicial, bool PorNota,
                                         bool OpcaoNota2, bool Contingencia)
{
    // The selection is opened again instead of being carried over from PerguntarAntes. Without
    // invoices the method returns and leaves Resultado as the caller set it.
    Selecao s = abreNotas(Contingencia);
    temNotas_ = !s.Notas.empty();
    if (!temNotas_)
        return;
    // The two lists are filled again by registraNumeroNFe, so they hold just the invoices of this
    // run.
    numerosNFe_.clear();
    seriesNFe_.clear();
    c_.ReaproveitaNumero = ReaproveitaInicial;

    const TNfsaidc& primeira = *s.Notas.front();
    // The link to an entry invoice is tested before the first write. Only the first selected
    // invoice is looked at.
    const QString entrada = TConsultasCancelamentoNotas::NotaEntradaVinculada(
        c_.ConexaoNF, primeira.GetCodempresa(), primeira.GetNumnf(), primeira.GetCodcliente());
    if (!entrada.isEmpty())
        c_.Recusa(u"A nota fiscal não pode ser cancelada, pois está vinculada a nota fiscal de entrada "_s + entrada
                  + u"."_s);
    // Here the user has no say and ReaproveitaInicial stands as passed. An invoice already
    // cancelled is refused only when PreVenda is set.
    if ((c_.UsaNFe && (c_.TipoPedido == u"51" || PorNota)) || c_.UsaREDF) {
        if (PreVenda && primeira.GetCancelado() == u"S")
            c_.Recusa(u"A nota fiscal já foi cancelada."_s);
    } else if (!c_.UsaNFSe) {
        // The question was put before the run; unasked, the invoice is kept
        // as cancelled, which a later cancellation by its number can undo.
        c_.ReaproveitaNumero = perguntou_ && reaproveitaResposta_;
    }
    Resultado = false;

    if (PorNota) {
        if (!c_.NumNF.isEmpty()
            && TConsultasCancelamentoNotas::NotaTemPedidos(c_.Conexao, primeira.GetCodempresa(),
                                                           primeira.GetNumnf(), primeira.GetSerie())) {
            const QString empresa = primeira.GetCodempresa();
            Selecao ampla;
            // Cancelling by invoice reaches further than the invoice named: the selection is
            // rebuilt from all invoices that share its orders, each opened by its own number and
            // series.
            for (const auto& [numero, serie] : TConsultasCancelamentoNotas::NotasDosMesmosPedidos(
                     c_.Conexao, empresa, primeira.GetNumnf(), primeira.GetSerie()))
                ampla.Adicionar(c_.FAbreNfSaidC(empresa, {}, {}, numero, serie, u"N"_s));
            // The assignment releases the lists of the first selection, and primeira refers into
            // one of them. It must not be used from here on; what is still needed has to be copied
            // before, as empresa is.
            s = std::move(ampla);
        }
        if (!s.Notas.empty()) {
            const TNfsaidc& atual = *s.Notas.front();
            TTranspnfDao(c_.Conexao).ExcluiDaNota(atual.GetCodempresa(), atual.GetNumnf(), atual.GetSerie());
        }
    } else if (!c_.UsaNFSe && c_.NFServFormCont && c_.UsaNFe) {
        // The order's invoices are opened once per series, without a number, so that goods and
        // service invoices are cancelled together. The contains test avoids opening a series
        // twice: series "1" with service series "A" gives two selections, series "A" only one.
        QStringList series;
        if (!c_.Serie.isEmpty())
            series << c_.Serie;
        if (!series.contains(FSerieServico()))
            series << FSerieServico();
        Selecao ampla;
        for (const QString& serie : series)
            ampla.Adicionar(c_.FAbreNfSaidC(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, {}, serie, u"N"_s));
        s = std::move(ampla);
    }

    const QString serieServico = FSerieServico();
    bool linhaServico = false;
    bool nfseNaoEnviada = false;
    // A separate pass, because the decision on one invoice depends on the others: the number of a
    // goods invoice may be reused when a service invoice in the same selection was not issued. All
    // of this has to be known before the second loop deletes rows.
    for (const TNfsaidc* nota : s.Notas) {
        if (nota->GetSerie().trimmed() == serieServico)
            linhaServico = true;
        if (!nfseNaoEnviada)
            nfseNaoEnviada = FNFSeNaoEmitida(nota->GetNumnf(), nota->GetSerie(), nota->GetCodempresa());
    }

    for (const TNfsaidc* nota : s.Notas) {
        PExcluiLancamentosContabeis(*nota);
        PExcluiContabilizacaoFutura(*nota);
        // The series is passed with two places, zero-filled: "1" becomes "01".
        TComplnfeDao(c_.Conexao).LimpaVinculoComplemento(
            nota->GetCodempresa(), nota->GetNumnf(), TFuncoes::PreencherZerosEsquerda(nota->GetSerie().trimmed(), 2));
        // Asked again for this invoice, since nfseNaoEnviada only tells that some invoice of the
        // selection is unissued. It has to come before excluiNota, which removes the batch row.
        const bool estaNFSeNaoEnviada = FNFSeNaoEmitida(nota->GetNumnf(), nota->GetSerie(), nota->GetCodempresa());
        const bool nfeNaoTransmitida =
            FNFeNaoTransmitida(c_.Conexao, nota->GetCodempresa(), nota->GetSerie(), nota->GetNumnf());
        // The service series never has its number reused, while another series does when the
        // service part is unissued and its own NF-e was not transmitted. The value stays in the
        // context: an invoice that meets neither test is judged by what the previous one left, and
        // the closing message by the last value.
        if (nota->GetSerie().trimmed() == serieServico)
            c_.ReaproveitaNumero = false;
        else if (linhaServico && nfseNaoEnviada && nfeNaoTransmitida)
            c_.ReaproveitaNumero = true;
        // Besides reuse, two cases delete the invoice: series "A" with NFServFormCont outside
        // NFS-e, and an NFS-e not yet issued. The second is how an invoice of the service series
        // can go although its reuse flag was just cleared.
        const bool exclui = c_.ReaproveitaNumero
                            || (!c_.UsaNFSe && c_.NFServFormCont && nota->GetSerie().trimmed() == u"A")
                            || estaNFSeNaoEnviada;
        if (exclui)
            excluiNota(*nota, estaNFSeNaoEnviada);
        else
            mantemNota(*nota, OpcaoNota2);
    }

    // The same condition as decideOUsuario, written out: the hint about the number appears only
    // where the choice is the user's.
    if (!c_.UsaNFSe && !c_.UsaREDF && !(c_.UsaNFe && (c_.TipoPedido == u"51" || PorNota))) {
        if (c_.ReaproveitaNumero)
            TMessageUtil::MostrarInformacao(u"Para reaproveitar esse número de Nota Fiscal basta voltar o mesmo \r"
                                            u"nas configurações de Gerenciamento de séries NF-e."_s);
        else
            TMessageUtil::MostrarInformacao(
                u"O número dessa Nota Fiscal não poderá ser reaproveitado a menos que seja \r"
                u"cancelada novamente e confirme a mensagem de reaproveitamento.\r"
                u"Obs: Ao cancelá-la novamente informe apenas o número da NF."_s);
    }
}

void TNotasCancelaFatur::excluiNota(const TNfsaidc& Nota, bool NFSeNaoEnviada)
{
    const QString empresa = Nota.GetCodempresa(), numero = Nota.GetNumnf(), serie = Nota.GetSerie();
    const QString chave = notasCancelamentoChave(Nota);
    c_.Log(u"Validando nota autorizada"_s);
    // This test has to stay ahead of every delete below: an authorised NF-e must keep its rows,
    // whatever the reuse decision was. The attempt is logged before the refusal.
    if (FNFeAutorizada(c_.Conexao, empresa, numero, serie)) {
        c_.Log(u"Nota autorizada, nao excluir"_s);
        PGravaMovLog(c_.Conexao, u"CANCFAT"_s, chave, u"E"_s, u"Tentativa de exclusao de NF-e autorizada."_s);
        c_.Recusa(u"Tentativa de exclusão de NF-e autorizada. Este procedimento não será permitido. \r\n\r\n"
                  u"Entre em contato com o suporte da QVD Informática."_s);
    }
    TComplnfDao(c_.Conexao).ExcluiComplementosDaNota(empresa, numero, serie);
    TTranspnfDao(c_.Conexao).ExcluiDaNota(empresa, numero, serie);
    // Has to run before the items are deleted, because the waived ICMS is calculated from the
    // invoice's items as read from the database.
    devolveIcmsDispensado(Nota);
    TNfsaidiDao(c_.ConexaoNF).ExcluiItensDaNota(empresa, numero, serie);
    PGravaMovLog(c_.Conexao, u"NFSAIDI"_s, chave, u"E"_s, {});
    c_.Log(u"Deletando NFSAIDI"_s);
    // The CANCFAT entry is written once per key, even if the same invoice comes up again.
    if (!chavesAuditadas_.contains(chave)) {
        gravaLogConexao(u"CANCFAT"_s, chave, u"E"_s);
        chavesAuditadas_ << chave;
    }
    if (NFSeNaoEnviada)
        excluiLoteRps(Nota);
    excluiDeducoesERessarcimentos(Nota);
    // Has to come before the COMPLNFE delete: the invoice is recorded only if its complement row
    // is still found, and would otherwise be missing from the recorded NF-e numbers.
    registraNumeroNFe(Nota);
    TComplnfeDao(c_.ConexaoNF).ExcluiNaoFinalizado(empresa, numero, serie);
    c_.Log(u"Deletando COMPLNFE"_s);
    // The header goes last, after the rows that hang on it.
    TNfsaidcDao(c_.ConexaoNF).ExcluiNota(empresa, numero, serie);
    PGravaMovLog(c_.Conexao, u"NFSAIDC"_s, chave, u"E"_s, {});
    c_.Log(u"Deletando NFSAIDC"_s);
}

void TNotasCancelaFatur::mantemNota(const TNfsaidc& Nota, bool OpcaoNota2)
{
    // With OpcaoNota2 the header is not marked, but the steps below still run. The cancellation
    // date is the movement date of the login at midnight, not the clock of the machine.
    if (!OpcaoNota2)
        TNfsaidcDao(c_.ConexaoNF)
            .MarcaCancelada(Nota.GetCodempresa(), Nota.GetNumnf(), Nota.GetSerie(),
                            QDateTime(formatoBR::lerData(ValoresLogin().DataMovimento), QTime(0, 0)));
    devolveIcmsDispensado(Nota);
    excluiDeducoesERessarcimentos(Nota);
    registraNumeroNFe(Nota);
}

void TNotasCancelaFatur::excluiDeducoesERessarcimentos(const TNfsaidc& Nota)
{
    const QString empresa = Nota.GetCodempresa(), numero = Nota.GetNumnf(), serie = Nota.GetSerie();
    // Called for deleted and kept invoices alike, so a kept invoice also loses its ISS deductions
    // and ST reimbursements.
    TNfsaidcdeducaobaseissDAO(c_.ConexaoNF).ExcluiDaNota(empresa, numero, serie);
    TNfsaidcressarcimentostDao(c_.ConexaoNF).ExcluiDaNota(empresa, numero, serie);
    TNfsaidiressarcimentostDao(c_.ConexaoNF).ExcluiDaNota(empresa, numero, serie);
}

void TNotasCancelaFatur::excluiLoteRps(const TNfsaidc& Nota)
{
    TLoteNfseDao lotes(c_.Conexao);
    const std::unique_ptr<TLoteNfse> lote =
        lotes.RetornarDaNota(Nota.GetCodempresa(), Nota.GetNumnf(), Nota.GetSerie());
    // An invoice without a batch has nothing to remove here.
    if (!lote)
        return;
    const QString numeroLote = QString::number(lote->GetLote());
    // The key is company, batch, RPS number, RPS series and RPS type run together: "01", 15, "7",
    // "A" and "1" give "01157A1". The COMPLNFSE key stops after the batch number.
    gravaLogConexao(u"LOTENFSE"_s,
                    lote->GetCodEmpresa() + numeroLote + lote->GetNumeroRPS() + lote->GetSerieRPS()
                        + lote->GetTipoRPS(),
                    u"E"_s);
    gravaLogConexao(u"COMPLNFSE"_s, lote->GetCodEmpresa() + numeroLote, u"E"_s);
    TComplnfseDao(c_.Conexao).Exclui(lote->GetCodEmpresa(), lote->GetLote());
    lotes.ExcluiDaNotaNoLote(Nota.GetCodempresa(), Nota.GetNumnf(), Nota.GetSerie(), lote->GetLote());
}

void TNotasCancelaFatur::registraNumeroNFe(const TNfsaidc& Nota)
{
    if (!FExisteComplNFe(c_.Conexao, Nota.GetCodempresa(), Nota.GetSerie(), Nota.GetNumnf()))
        return;
    // Only the last entry is compared, which is enough for repeats in a row: 10, 10, 11 is
    // recorded as 10, 11. Number and series are appended together, so the same position in both
    // lists means the same invoice.
    if (!numerosNFe_.isEmpty() && numerosNFe_.last() == Nota.GetNumnf() && seriesNFe_.last() == Nota.GetSerie())
        return;
    numerosNFe_ << Nota.GetNumnf();
    seriesNFe_ << Nota.GetSerie();
}

double TNotasCancelaFatur::icmsDispensadoNota(const TNfsaidc& Nota) const
{
    const TDadosIcmsNota dados =
        TConsultasCancelamentoNotas::DadosIcmsNota(c_.Conexao, Nota.GetCodempresa(), Nota.GetNumnf(), Nota.GetSerie());
    const std::unique_ptr<TCdoperc> operacao = TParametrosBO::get(c_.Conexao)->BuscaCdoperc(dados.CodOper);
    // IPI enters the ICMS base when the customer's PessoaFJ is "F", or for anyone when the
    // operation demands it. An operation that is not found counts as not demanding it.
    const bool comIpi = dados.PessoaFJ == u"F" || (operacao && operacao->GetIpisemprebaseicm() == u"S");
    double total = 0;
    for (const TItemIcmsNota& item : dados.Itens)
        total += notasCancelamentoIcmsItem(item, dados.DescontoPerc, comIpi);
    return total;
}

void TNotasCancelaFatur::devolveIcmsDispensado(const TNfsaidc& Nota)
{
    // Two separate ways lead to a refund. With freight type "3" the products must pass the
    // reduction test and the states of branch and customer must differ; with any other type the
    // operation must have ICMSBASEREDUZIDA "S", and a missing operation means no refund.
    if (Nota.GetTipofrete() == u"3") {
        if (TConsultasCancelamentoNotas::TemProdutoSemReducaoFrete(c_.Conexao, Nota.GetCodempresa(),
                                                                   Nota.GetNumnf(), Nota.GetSerie()))
            return;
        const QString estadoFilial = c_.PRetornaCampoFilial(u"FILIAIS"_s, u"ESTADO"_s, Nota.GetCodempresa());
        const QString estadoCliente = TConsultasCancelamentoNotas::DadosIcmsNota(c_.Conexao, Nota.GetCodempresa(),
                                                                                 Nota.GetNumnf(), Nota.GetSerie())
                                          .EstadoCliente;
        if (estadoFilial == estadoCliente)
            return;
    } else {
        const std::unique_ptr<TCdoperc> operacao = TParametrosBO::get(c_.Conexao)->BuscaCdoperc(Nota.GetCodoper());
        if (!operacao || operacao->GetIcmsbasereduzida() != u"S")
            return;
    }
    const double valor = icmsDispensadoNota(Nota);
    // The order is written only for a positive amount. The value goes to the discount of the order
    // named in the invoice header, not to the one in the context.
    if (valor > 0)
        TPedidocDaoImpl(c_.Conexao).AbateDescontoVlr(Nota.GetCodempresa(), Nota.GetTipopedido(),
                                                     Nota.GetCodpedido(), valor);
}

void TNotasCancelaFatur::PExcluiLancamentosContabeis(const TPedidoc&)
{
    // Order headers carry no accounting order number in this database: what
    // billing posted hangs on its invoices, removed row by row.
}

void TNotasCancelaFatur::PExcluiContabilizacaoFutura(const TPedidoc&)
{
    // As above: nothing of the order header itself was posted.
}

void TNotasCancelaFatur::PExcluiLancamentosContabeis(const TNfsaidc& Nota)
{
    excluiLancamentos(Nota.GetNumordctb());
}

void TNotasCancelaFatur::PExcluiContabilizacaoFutura(const TNfsaidc& Nota)
{
    // The key has the form company, order type, order, customer, with the separator after each
    // part and so also at the end: "01$%$51$%$123$%$9$%$".
    const QString separador = u"$%$"_s;
    excluiContabilizacao(Nota.GetCodempresa(), Nota.GetNumordctb(),
                         Nota.GetCodempresa() + separador + Nota.GetTipopedido() + separador + Nota.GetCodpedido()
                             + separador + Nota.GetCodcliente() + separador);
}

void TNotasCancelaFatur::excluiLancamentos(const QString& NumOrdCtb)
{
    // An invoice that was never posted has a blank order number; the guard keeps the delete from
    // running with a blank key.
    if (NumOrdCtb.trimmed().isEmpty())
        return;
    TLancctbDao(c_.Conexao).ExcluiDaOrdem(NumOrdCtb);
    const auto paracad = TParametrosBO::get(c_.Conexao)->RetornaParacad();
    // The log entry depends on USARLOG being "S" in the general parameters; without a parameter
    // row the entries are deleted unlogged.
    if (paracad && paracad->GetUsarlog() == u"S")
        gravaLogConexao(u"LANCCTB"_s, NumOrdCtb, u"E"_s);
}

void TNotasCancelaFatur::excluiContabilizacao(const QString& CodEmpresa, const QString& NumOrdCtb,
                                              const QString& Chave)
{
    // Same guard as in excluiLancamentos, but this delete is not logged.
    if (NumOrdCtb.trimmed().isEmpty())
        return;
    TContabilizacaofuturaDao(c_.Conexao).ExcluiDaOrdem(CodEmpresa, NumOrdCtb, Chave);
}

void TNotasCancelaFatur::gravaLogConexao(const QString& Tabela, const QString& Chave, const QString& Acao)
{
    TSQLQuery log(c_.Conexao);
    PGravaMovLogDbx(Tabela, Chave, Acao, log, {});
}

bool TNotasCancelaFatur::FNotaMultiSeries(const QString& NumNF, const QString& Serie)
{
    // Asks for the logged branch, not for the company in the context.
    return TConsultasCancelamentoNotas::NotaMultiSeries(c_.Conexao, sessaoAtual::codigoFilial(), NumNF, Serie);
}

bool TNotasCancelaFatur::FNFeAutorizada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                        const QString& Serie)
{
    // The series is matched as stored or zero-filled, so that no authorised
    // NF-e escapes the test by how its series was written.
    const TComplementoNFeNota c = TConsultasCancelamentoNotas::ComplementoNFe(Conexao, CodEmpresa, NumNF, Serie);
    // A missing complement counts as not authorised, so an invoice without an NF-e can be deleted
    // by excluiNota.
    return c.Existe && c.Status == u"A";
}

bool TNotasCancelaFatur::FExisteComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                         const QString& NumNF)
{
    const TComplementoNFeNota c =
        TConsultasCancelamentoNotas::ComplementoNFe(Conexao, CodEmpresa.trimmed(), NumNF.trimmed(), Serie.trimmed());
    // A row whose number is blank does not count as a complement, and so is not recorded for the
    // NF-e cancellation.
    return c.Existe && !c.NumNF.trimmed().isEmpty();
}

bool TNotasCancelaFatur::FNFeNaoTransmitida(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                            const QString& NumNF)
{
    const TComplementoNFeNota c =
        TConsultasCancelamentoNotas::ComplementoNFe(Conexao, CodEmpresa.trimmed(), NumNF.trimmed(), Serie.trimmed());
    // Not the plain opposite of transmitted: without a row, with a null status or with a
    // cancellation reason the answer is false as well. A status "X" without a reason gives true,
    // "A" gives false.
    return c.Existe && !c.StatusNulo && !notasCancelamentoTransmitida(c.Status) && c.MotivoCanc.isEmpty();
}

bool TNotasCancelaFatur::FNFSeNaoEmitida(const QString& NumNF, const QString& Serie, const QString& CodEmpresa)
{
    // Without NFS-e in use no invoice counts as unissued, so the batch removal in excluiNota never
    // runs then.
    if (!c_.UsaNFSe)
        return false;
    QStringList series = TConsultasCancelamentoNotas::SeriesServico(c_.Conexao, CodEmpresa);
    // A company without service series falls back to "A", the same default as in FSerieServico;
    // the two should stay alike.
    if (series.isEmpty())
        series << u"A"_s;
    if (!series.join(u'\n').contains(Serie.trimmed()))
        return false;
    return TConsultasCancelamentoNotas::RpsNaoEmitido(c_.Conexao, CodEmpresa, NumNF, Serie,
                                                      nfseNaoEmitidaPorStatusLote_);
}

QString TNotasCancelaFatur::FSerieServico()
{
    const QString serie = c_.PRetornaCampoFilial(u"FILIAIS"_s, u"SERIEFILIAISSERVICO"_s, c_.CodEmpresa).trimmed();
    // Returned trimmed and never blank, so the callers can compare it directly with the trimmed
    // series of an invoice.
    return serie.isEmpty() ? u"A"_s : serie;
}
