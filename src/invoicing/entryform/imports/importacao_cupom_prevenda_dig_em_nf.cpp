// The imports of a fiscal coupon and of a billed pre-sale: the entry form
// chooses the origin, the invoice business object copies it into a new
// order, and the form shows that order ready for billing.

#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/pagamentos/formas/condpag.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"

using digEmNf::CodCliente;
using digEmNf::CodPedido;

namespace importacaoCupomDigEmNf {

// Shows the new order of a copy: header, sale with its taxes, items, value
// and the item section in consultation.
void mostraPedidoCopiado(TMotorDigEmNf& m, const TPedidoc& Novo)
{
    // Both the coupon import and the pre-sale import end here, so a field added to the form for
    // copied orders belongs in this function. It relies on Novo already carrying its branch, type,
    // number and customer, since the loads below look the document up by those codes. The payment
    // term is not filled here; the two callers set CodPrazo themselves before calling.
    IVisaoDigEmNf& v = m.Visao();
    v.DefinirTexto(QStringLiteral("CodPedido"), Novo.GetCodpedido());
    v.DefinirTexto(QStringLiteral("CodCliente"), Novo.GetCodcliente());
    // The header's customer is the copy's.
    m.Cabecalho().DefinirCliente(TClienteDao(m.Conexao()).RetornaCliente(Novo.GetCodcliente()));
    // A customer code that yields no record leaves the name blank instead of dereferencing a null
    // customer.
    v.DefinirTexto(QStringLiteral("MostraCliente"),
                   m.Cabecalho().Cliente() ? m.Cabecalho().Cliente()->GetNome() : QString());
    v.DefinirTexto(QStringLiteral("CodVendedor"), Novo.GetCodvendedor());
    v.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(Novo.GetDescontoperc(), 2));
    v.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(Novo.GetDescontovlr(), 2));
    // The sale in hand is dropped before the load, so the sale of an earlier document is not the
    // current one while the copy is read by its number.
    m.VendaNF().DefinirVendaAtual(nullptr);
    m.VendaNF().PCarregaVendaNF(Novo.GetCodpedido(), true);
    // The header and item queries are built from the same branch, type and number as the sale
    // loaded above, so the grids and the sale in memory describe one document.
    m.GravacaoCab().FMontaSqlPedidoC(Novo.GetCodempresa(), Novo.GetTipopedido(), CodPedido(Novo.GetCodpedido()));
    m.GravacaoCab().FMontaSqlPedidoI(Novo.GetCodempresa(), Novo.GetTipopedido(), CodPedido(Novo.GetCodpedido()),
                                     CodCliente(Novo.GetCodcliente()), {}, {});
    // The total is calculated from the order just loaded with the copy's own discounts, then
    // rounded to two decimals for display, so a result of 150.456 appears with two decimal places.
    const double valor = m.ValorDocumento().PII_CalculaValorPedidoQ(
        Novo.GetCodempresa(), Novo.GetTipopedido(), Novo.GetCodpedido(), true, Novo.GetDescontoperc(),
        Novo.GetDescontovlr(), 0, 0, 0, 0, QString(), 2, true);
    v.DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, valor), 2));
    m.Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    m.Itens().PCamposNaoEnabledItem();
    m.Itens().PMostraDadosItem();
    v.AtualizarGrades();
}

}  // namespace importacaoCupomDigEmNf

namespace cupom = importacaoCupomDigEmNf;

// The prefix of the coupon key decides both the type, returned through Tipo, and where the order
// number sits. N51e551Click uses the number to look up the coupon's order and hands the type to
// the import.
QString TImportacaoDigEmNf::FPedidoDoCupom(const QString& Chave, int& Tipo)
{
    if (Chave.startsWith(QLatin1String("NFCE"))) {
        // A key such as NFCE00001234 gives type 2 and the number 00001234, which is what follows
        // the four-letter prefix.
        Tipo = 2;
        return Chave.mid(4);
    }
    if (Chave.startsWith(QLatin1String("SAT"))) {
        // Here the prefix has three letters, so SAT00001234 gives type 3 and 00001234.
        Tipo = 3;
        return Chave.mid(3);
    }
    Tipo = 1;
    // A key without either prefix holds the number in two pieces: two characters from index 2 and
    // six from index 5, skipping index 4. AB01X000123 therefore becomes 01 plus 000123, that is
    // 01000123. A shorter key gives a shorter number, because mid stops at the end of the text.
    return Chave.mid(2, 2) + Chave.mid(5, 6);
}

// Imports a fiscal coupon in three stages: the form is checked, the clerk chooses a coupon, and
// the dialog layer copies its order into a new one. The chosen key lives in chaveCupomImportacao_
// because FDocumentoDeCupom answers from it while there is no order in hand.
void TImportacaoDigEmNf::N51e551Click()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!m_.Cabecalho().CodOperExit2())
        return;
    // Shared by the refusals below: it warns, empties the named field and puts the cursor there.
    // It returns nothing, which is what lets each check end the method with a single return.
    const auto recusa = [&](const QString& Texto, const char* Campo) {
        TMessageUtil::MostrarAlerta(Texto);
        v.DefinirTexto(QLatin1String(Campo), QString());
        v.Focar(QLatin1String(Campo));
    };
    if (v.Texto(QStringLiteral("CodOper")).trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o cupom, informe o código da operação."), "CodOper");
    const QString data = v.Texto(QStringLiteral("DataPedido"));
    // A masked date left blank still holds its two slashes, so trimming does not make it empty and
    // the blank mask has to be compared as well.
    if (data.trimmed().isEmpty() || data == QLatin1String("  /  /    "))
        return recusa(QStringLiteral("Antes de importar o cupom, informe a data do pedido."), "DataPedido");
    // The number is demanded just when the clerk is able to type it; with the field disabled, a
    // blank number is accepted and the import goes on.
    if (v.Habilitado(QStringLiteral("CodPedido")) && v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o cupom informe o número do pedido."), "CodPedido");
    // The term typed so far would not match the imported document, so its code and its description
    // are cleared together, after telling the clerk.
    if (!v.Texto(QStringLiteral("CodPrazo")).trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "O prazo informado não será aproveitado pela importação, portanto ele será apagado."));
        v.DefinirTexto(QStringLiteral("CodPrazo"), QString());
        v.DefinirTexto(QStringLiteral("MostraPrazo"), QString());
    }
    IDialogosDigEmNf& dialogos = TMotorDigEmNf::Dialogos();
    // The member is overwritten with whatever the dialog returns, so an empty result also wipes
    // the key of an earlier choice.
    chaveCupomImportacao_ = dialogos.ImportaCupomFiscal(v.Texto(QStringLiteral("CodOper")).trimmed());
    m_.Quadro().DefinirOpcaoAnterior({});
    // This has to follow the choice above, because FDocumentoDeCupom may depend on the key just
    // stored. The flag it turns off is read by PAdicionaItemImportado when it decides whether to
    // look the CFOP up again.
    if (FDocumentoDeCupom())
        m_.Cabecalho().DefinirVariosCFOP(false);
    const QString chave = chaveCupomImportacao_;
    // An empty key means that no coupon was chosen, and nothing has been copied yet.
    if (chave.isEmpty())
        return;
    int tipo = 0;
    const QString numero = FPedidoDoCupom(chave, tipo);
    // The coupon's order is looked for in the session's branch under type 56, the same type
    // FDocumentoDeCupom compares against. If there is no such order, the import ends without a
    // message.
    const auto pedidoCupom = TPedidocDaoImpl(m_.Conexao())
                                 .RetornaPedido(sessaoAtual::codigoFilial(), QStringLiteral("56"), numero, true);
    if (!pedidoCupom)
        return;
    // The question is asked for a surcharge above zero. On a refusal the key is cleared too, so
    // that FDocumentoDeCupom does not go on answering for a coupon the clerk gave up.
    if (pedidoCupom->GetVlracrescimo() > 0 &&
        !TMessageUtil::Perguntar(QStringLiteral("O pedido possui acréscimo. Deseja prosseguir?"))) {
        chaveCupomImportacao_.clear();
        return;
    }
    std::unique_ptr<TPedidoc> novo;
    try {
        QString informacao, alerta;
        // The texts that come back are shown before the result is tested, so the clerk reads them
        // even when no order is returned.
        novo = dialogos.ImportaCupom(tipo, v.Texto(QStringLiteral("CodOper")).trimmed(), *pedidoCupom, informacao,
                                     alerta);
        if (!informacao.isEmpty())
            TMessageUtil::MostrarInformacao(informacao);
        if (!alerta.isEmpty())
            TMessageUtil::MostrarAlerta(alerta);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return;
    }
    if (!novo)
        return;
    // mostraPedidoCopiado leaves the term alone, so the new order's own term is put on the form
    // here, after the typed one was cleared above.
    v.DefinirTexto(QStringLiteral("CodPrazo"), novo->GetCodprazo());
    cupom::mostraPedidoCopiado(m_, *novo);
    m_.Quadro().HabilitaOpcaoItem(true);
    // The form moves on to the items once the copy has a number. The key is dropped after
    // BtDownClick, so that step still runs with the coupon's key in place.
    if (!novo->GetCodpedido().trimmed().isEmpty()) {
        m_.Quadro().BtDownClick();
        chaveCupomImportacao_.clear();
    }
}

// --- billed pre-sales --------------------------------------------------------------

bool TImportacaoDigEmNf::FPreVendaCarteiraPendente(const TVenda& Venda) const
{
    // Answers whether the pre-sale must be refused because it has digital wallet payments and none
    // of them was settled. True means the clerk has already been told, so the caller just stops.
    try {
        const TPedidoc* cab = Venda.vCabecalho.get();
        // Without a header, payments or an operation code there is nothing to judge, and the
        // import is not held back.
        if (!cab || !Venda.vPagamentos || cab->GetCodoper().trimmed().isEmpty())
            return false;
        const TColPagamentoDigital& digitais = Venda.vPagamentos->PagamentosDigitais();
        // One settled digital payment is enough to let the document through: with two payments and
        // one settled, the answer is false.
        if (digitais.Count() == 0 || digitais.PossuiEfetivados())
            return false;
        // A DAV type of O selects the wording for a quotation; other types are worded as a
        // pre-sale. The decision to refuse is the same for both.
        const bool orcamento = cab->GetTipodav() == QLatin1String("O");
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não será possível importar ") +
            (orcamento ? QStringLiteral("o Orçamento ") : QStringLiteral("a Pré-venda ")) + cab->GetCodpedido() +
            QStringLiteral(".") + QStringLiteral("\r\r") +
            (orcamento ? QStringLiteral("O Orçamento selecionado ") : QStringLiteral("A Pré-venda selecionada ")) +
            QStringLiteral("possui pagamentos com carteira digital ") + QStringLiteral("que não foram efetivados."));
        return true;
    } catch (const std::exception& e) {
        // The failure is raised again with its message and class name, so an error during the
        // check stops the import instead of passing for a no.
        throw Exception(QStringLiteral("Houve um problema ao verificar se a Pré-venda tem pagamento com carteira "
                                       "digital.\r") +
                        MensagemDe(e) + QStringLiteral("\r") + NomeClasseDe(e));
    }
}

// Lets the clerk choose a pre-sale or quotation and runs the checks that must pass before copying.
// Null means that the import should not go on; a sale that is returned has a header, which the
// caller dereferences without testing. On success importandoItens_ is still on, and the caller
// turns it off.
std::shared_ptr<TVenda> TImportacaoDigEmNf::FSelecionaPreVenda()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!m_.Cabecalho().CodOperExit2())
        return nullptr;
    if (v.Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        limpaOperacao(QStringLiteral("Antes de importar o ") +
                      (importacaoPeloOrcamento_ ? QStringLiteral("orçamento") : QStringLiteral("pedido")) +
                      QStringLiteral(", informe o código da operação."));
        return nullptr;
    }
    // Operations of type C cannot take a pre-sale. When no operation record is loaded this test is
    // skipped.
    if (m_.CdOperc() && m_.CdOperc()->GetTpoperacao() == QLatin1String("C")) {
        limpaOperacao(QStringLiteral("Este tipo de operação não pode importar Pré-venda's."));
        return nullptr;
    }
    auto venda = TMotorDigEmNf::Dialogos().SelecionaPreVenda(v.Texto(QStringLiteral("CodOper")).trimmed(),
                                                              importacaoPeloOrcamento_);
    // A closed dialog and a sale without a header are treated alike, which is what makes the later
    // uses of vCabecalho valid.
    if (!venda || !venda->vCabecalho) {
        importandoItens_ = false;
        return nullptr;
    }
    importandoItens_ = true;
    const int itens = venda->vItens ? venda->vItens->Count() : 0;
    // The wallet check and the progress label apply to a sale with items; a null item list counts
    // as zero.
    if (itens > 0) {
        if (FPreVendaCarteiraPendente(*venda)) {
            importandoItens_ = false;
            return nullptr;
        }
        v.DefinirTexto(QStringLiteral("lblTextItens"), QStringLiteral("Importando ") + QString::number(itens) +
                                                           QStringLiteral(" item(ns). Isso pode demorar alguns "
                                                                          "segundos."));
    }
    const TPedidoc& cab = *venda->vCabecalho;
    const TCliente* cliente = cab.GetCliente().get();
    if (cliente) {
        // A destination state already in the header is kept. Otherwise the customer's delivery
        // state is used, and the state of the main address when the delivery one is blank. The
        // CFOP check follows, so the header has its destination by then.
        if (m_.Cabecalho().UFDestino().isEmpty())
            m_.Cabecalho().DefinirUFDestino(cliente->GetEstadoent().isEmpty() ? cliente->GetEstado()
                                                                              : cliente->GetEstadoent());
        if (m_.CdOperc() && !m_.Cabecalho().FValidaCFOPDestino(m_.CdOperc()->GetTpoperacao(), m_.CdOperc()->GetNop(),
                                                             cliente->GetTipocliente(), cliente->GetEstadoent()))
            return nullptr;
        const QString nome = cliente->GetCodcliente() + QStringLiteral(" - ") + cliente->GetNome();
        // A blocked customer does not stop the import; the clerk is told that the payment form
        // will not be offered.
        if (cliente->GetClibloqueado() == QLatin1String("S"))
            TMessageUtil::MostrarInformacao(QStringLiteral("O cliente ") + nome +
                                            QStringLiteral(" está bloqueado, portanto, ") +
                                            QStringLiteral("não será habilitada a opção de forma de pagamento."));
        // With electronic invoices in use a customer without an e-mail is refused here, before the
        // pre-sale is marked as selected by this user.
        if (m_.GravacaoCab().EmiteNFe() && cliente->GetEmail().trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O cliente ") + nome + QStringLiteral(" não possui endereço de ") +
                                        QStringLiteral("e-mail informado em seu cadastro.") + QStringLiteral("\r\n") +
                                        QStringLiteral("A nota fiscal eletrônica não poderá ser emitida."));
            return nullptr;
        }
    }
    IPedidosSelecionados* selecao = Registro<IPedidosSelecionados>::atual();
    // The selection register is supplied at run time, so its absence is reported before anything
    // is asked of it.
    if (!selecao)
        registroDetalhe::naoImplementada();
    const QString usuario = sessaoAtual::nomeUsuario();
    // The check against other users comes before the registration below, so a pre-sale held by a
    // colleague is left as it is.
    if (selecao->PedidoSelecionadoOutroUsuario(usuario, cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O DAV/Pré-venda selecionado já foi importado por outro usuário."
                                                   "\rO DAV/Pré-venda não poderá ser importado."));
        return nullptr;
    }
    // The import is marked pending from here on; mniImportarDavFaturadoClick turns the mark off if
    // the copy fails or returns no order.
    importacaoPreVendaPendente_ = true;
    selecao->RegistraPedidoSelecionado(usuario, cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido());
    return venda;
}

// Copies a chosen pre-sale into a new order and shows it ready for billing. The sequence matters:
// choose, settle the operation code, copy, fill the fields specific to a pre-sale, load the copied
// sale, and then bring the lots, which need both documents.
void TImportacaoDigEmNf::mniImportarDavFaturadoClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Habilitado(QStringLiteral("CodPedido")) && v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Antes de importar um pré-venda informe o número do pedido."));
        v.DefinirTexto(QStringLiteral("CodPedido"), QString());
        v.Focar(QStringLiteral("CodPedido"));
        return;
    }
    // The number is processed as if the clerk had left its field, before the selection and the
    // copy that use it.
    m_.Cabecalho().CodPedidoExit2();
    const std::shared_ptr<TVenda> preVenda = FSelecionaPreVenda();
    // The selection turns this flag on, and some of its refusals leave it on, so it is reset here
    // before the result is tested.
    importandoItens_ = false;
    if (!preVenda)
        return;
    // A pre-sale whose taxes were computed under another operation brings
    // that operation.
    const TPedidoc& origem = *preVenda->vCabecalho;
    const QString operacaoImpostos = origem.GetCodoperImpostosPrevenda().trimmed();
    // All the conditions must hold: utilization type 2, taxes above zero and a different,
    // non-blank operation. If the form shows 501 and taxes of 12.50 were computed under 502, the
    // branch setting tested below decides whether 502 replaces 501.
    if (TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao() == 2 && origem.GetTotalImpostosPrevenda() > 0 &&
        !operacaoImpostos.isEmpty() && operacaoImpostos != v.Texto(QStringLiteral("CodOper")).trimmed()) {
        const auto paramdav = TParametrosBO::get(m_.Conexao())->RetornaParamdav(sessaoAtual::codigoFilial());
        if (paramdav && paramdav->GetUsaCalculoImpostosNaPrevenda() == 1) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Foi utilizado no documento sendo importado um tipo de operação diferente do que foi indicado no "
                "início desta operação. O tipo de operação será alterado para o tipo de operação do documento sendo "
                "importado."));
            v.DefinirTexto(QStringLiteral("CodOper"), operacaoImpostos);
            // The operation code was changed by the program, so its exit routine is run by hand,
            // as it would be after typing.
            m_.Cabecalho().CodOperExit2();
        }
    }
    std::unique_ptr<TPedidoc> novo;
    try {
        QString informacao, alerta;
        // The operation is read from the form again, because the step above may have replaced it;
        // a value kept from before would copy under the old code.
        novo = TMotorDigEmNf::Dialogos().ImportaPreVenda(v.Texto(QStringLiteral("CodOper")).trimmed(), *preVenda,
                                                         v.Texto(QStringLiteral("CodPedido")).trimmed(), informacao,
                                                         alerta);
        if (!informacao.isEmpty())
            TMessageUtil::MostrarInformacao(informacao);
        if (!alerta.isEmpty())
            TMessageUtil::MostrarAlerta(alerta);
    } catch (const std::exception& e) {
        // The copy kept nothing: the pre-sale is no longer pending (its
        // selection row stays, so the same clerk may try again).
        importacaoPreVendaPendente_ = false;
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return;
    }
    // No order and no exception is also a failed copy, so the pending mark is lifted here as it is
    // in the handler above.
    if (!novo) {
        importacaoPreVendaPendente_ = false;
        return;
    }
    // These fields are filled here because mostraPedidoCopiado, shared with the coupon import,
    // does not touch them.
    v.DefinirTexto(QStringLiteral("Comissao"), formatoBR::numero(novo->GetComissao(), 2));
    v.DefinirTexto(QStringLiteral("CodVendedor2"), novo->GetCodvendedor2());
    v.DefinirTexto(QStringLiteral("Comissao2"), formatoBR::numero(novo->GetComissao2(), 2));
    v.DefinirTexto(QStringLiteral("CodTranspt"), novo->GetCodtranspt());
    // The delivery address is kept in this object, where PPreencheCabecalhoImportado takes it for
    // a new header. The state is the exception: it is kept by the header object and read back from
    // there.
    localEntrega_ = {novo->GetCep_Local_Entrega(),    novo->GetEndereco_Local_Entrega(),
                     novo->GetNumero_Local_Entrega(), novo->GetComplemento_Local_Entrega(),
                     novo->GetBairro_Local_Entrega(), novo->GetCodCidade_Local_Entrega()};
    m_.Cabecalho().DefinirUFLocalEntrega(novo->GetEstado_Local_Entrega());
    // The copy's sale type, unless the one shown is no longer active.
    if (!novo->GetCodtvenda().trimmed().isEmpty()) {
        m_.Cabecalho().PAbreTiposVenda(false);
        if (m_.Cabecalho().FTipoVendaAtivo(v.Texto(QStringLiteral("TipoVenda")).trimmed())) {
            v.DefinirTexto(QStringLiteral("TipoVenda"), novo->GetCodtvenda());
        } else {
            TMessageUtil::MostrarAlerta(QStringLiteral("Tipo de venda desativado."));
            m_.Cabecalho().PAbreTiposVenda(true);
            // The inactive type is removed from the order object as well as from the form, so that
            // the two agree.
            novo->SetCodtvenda(QString());
            v.DefinirTexto(QStringLiteral("TipoVenda"), QString());
        }
    }
    // The term of the pre-sale's receivables where the copy has none.
    codPrazoMemorizado_.clear();
    // Either the payments or the condition may be missing, and both cases end up as an empty term.
    const TCondpag* termo = preVenda->vPagamentos ? preVenda->vPagamentos->Receber().GetCondpag() : nullptr;
    const QString prazoPreVenda = termo ? termo->GetCodprazo().trimmed() : QString();
    // With 030 on the pre-sale and a blank term on the copy, 030 is shown and remembered in
    // codPrazoMemorizado_. With 060 on the copy, 060 is shown and nothing is remembered.
    if (!prazoPreVenda.isEmpty() && novo->GetCodprazo().trimmed().isEmpty()) {
        codPrazoMemorizado_ = prazoPreVenda;
        v.DefinirTexto(QStringLiteral("CodPrazo"), prazoPreVenda);
    } else {
        v.DefinirTexto(QStringLiteral("CodPrazo"), novo->GetCodprazo());
    }
    cupom::mostraPedidoCopiado(m_, *novo);
    // The rebuilt sale is a pre-sale's: its reservations go when it is billed.
    if (m_.VendaNF().VendaAtual())
        m_.VendaNF().VendaAtual()->vExcluiPrevendaGravada = true;
    // The lot import is a pluggable operation and is tested before the call. It runs after
    // mostraPedidoCopiado, once the copied sale has been loaded.
    if (operacoes_.PImportaLotesDAV)
        operacoes_.PImportaLotesDAV(*preVenda);
    else
        registroDetalhe::naoImplementada();
    m_.Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    // The sale type was settled by the import, so its field, description and button are locked
    // together.
    for (const char* c : {"TipoVenda", "MostraTipoVenda", "BtTipoVenda"})
        v.Habilitar(QLatin1String(c), false);
    m_.GravacaoCab().PMostraDadosCab();
    if (!novo->GetCodpedido().trimmed().isEmpty()) {
        m_.Quadro().HabilitaOpcaoItem(true);
        m_.Quadro().BtDownClick();
        chaveCupomImportacao_.clear();
    }
    // The notice is built last because it reads the sale loaded by mostraPedidoCopiado, and it
    // appears once the form is already in its final state.
    const QString aviso = FAvisoLotesSeries();
    if (!aviso.isEmpty())
        TMessageUtil::MostrarAlerta(aviso);
}

// Builds the reminder of which imported products still need lots or serials before billing. An
// empty text means there is nothing to say, and the caller then shows no message.
QString TImportacaoDigEmNf::FAvisoLotesSeries() const
{
    // The reminder applies to an entry that came from a pre-sale, under an operation that updates
    // stock, with a loaded sale that has items. The null tests come before the members that depend
    // on them.
    if (!m_.Entrada().FImportadoDePreVenda() || !m_.CdOperc() || m_.CdOperc()->GetAtualest() != QLatin1String("S") ||
        !m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vItens)
        return {};
    // Every item that needs its lots or serials, each on its own line.
    QString lotes, series;
    int numero = 0;
    for (const auto& item : m_.VendaNF().VendaAtual()->vItens->Itens()) {
        // The position is counted before products are tested, so an item without a product is left
        // out of the list but still uses its number and the others keep their place in the sale.
        ++numero;
        const TProduto* produto = item ? item->GetProduto().get() : nullptr;
        if (!produto)
            continue;
        // The position is padded to three digits: the seventh item reads 007, while 1000 keeps its
        // four digits.
        const QString linha = QStringLiteral("Item  ") + QString::number(numero).rightJustified(3, QLatin1Char('0')) +
                              QStringLiteral(": ") + produto->GetCodprod() + QStringLiteral(" - ") +
                              produto->GetDescricao() + QStringLiteral("\r");
        // The two controls are tested separately, so a product with both appears once in each
        // list.
        if (produto->GetControlelote() == QLatin1String("S"))
            lotes += linha;
        if (produto->GetControleserie() == QLatin1String("S"))
            series += linha;
    }
    if (lotes.trimmed().isEmpty() && series.trimmed().isEmpty())
        return {};
    // The wording follows which lists have lines. Two products with lots and none with serials
    // give just lotes; one line in each list gives lotes/séries.
    const QString tipos = !lotes.isEmpty() && !series.isEmpty() ? QStringLiteral("lotes/séries")
                          : !lotes.isEmpty()                    ? QStringLiteral("lotes")
                                                                : QStringLiteral("séries");
    return QStringLiteral("Antes de faturar a nota fiscal, informe os ") + tipos +
           QStringLiteral(" dos produtos abaixo:") + QStringLiteral("\r") + QStringLiteral("\r") + lotes + series;
}
