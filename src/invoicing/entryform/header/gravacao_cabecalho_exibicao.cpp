// TGravacaoCabecalhoDigEmNf: the form's queries, the header display and
// its clearing.

#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "core/db/cache_execucao.h"

#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"
#include "invoicing/entryform/header/consultas_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <QColor>
#include <algorithm>
#include <QFile>
#include <QTextStream>

namespace cab = digEmNf::cabecalho;

// --- the form's queries ------------------------------------------------

bool TGravacaoCabecalhoDigEmNf::FMontaSqlPedidoC(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const digEmNf::CodPedido& Pedido)
{
    TPedidocDaoImpl dao(m_.Conexao());
    auto p = dao.RetornaPedidoPorFiltro(digEmNf::CondicaoPedidoC(CodEmpresa, TipoPedido, Pedido), false, false);
    // A search that finds nothing empties the form's order instead of leaving the previous one in
    // place. PMostraDadosCab relies on this: it returns at once when no order is held.
    if (!p) {
        m_.PedidoC().reset();
        return false;
    }
    m_.PedidoC() = std::move(*p);
    return true;
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlPedidoI(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const digEmNf::CodPedido& Pedido, const digEmNf::CodCliente& Cliente,
                                                 const digEmNf::CodProd& Produto, const digEmNf::CodGrade& Grade,
                                                 QList<TPedidoi>* Destino, const digEmNf::CodProd& ProdutoAgrupado,
                                                 digEmNf::IdItem Item)
{
    // With no destination given, the rows replace the form's own item list. A caller that needs a
    // side query must therefore pass its own list, or the items on screen are lost.
    QList<TPedidoi>& alvo = Destino ? *Destino : m_.PedidoI();
    // Emptied before the read, so a query that raises leaves an empty list and not the rows of an
    // earlier order.
    alvo.clear();
    TPedidoiDaoImpl dao(m_.Conexao());
    // The rows and their free descriptions: the list needs no product.
    alvo = dao.RetornaLinhas(
        digEmNf::CondicaoPedidoI({CodEmpresa, TipoPedido, Pedido, Cliente, Produto, Grade, Item, ProdutoAgrupado}),
        QStringLiteral("ID_ITEM"));
    return !alvo.isEmpty();
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlNfSaidC(const QString& CodEmpresa, const QString& NumNF,
                                                 const QString& Serie)
{
    TNfsaidcDao dao(m_.Conexao());
    // The result shares nfSaidC_ with FMontaSqlNfSaidCMP: whichever search ran last decides what
    // NfSaidC() gives, and a search without a match leaves it null.
    nfSaidC_ = dao.BuscaPorFiltro(digEmNf::CondicaoNfSaidC(CodEmpresa, NumNF, Serie), false);
    return nfSaidC_ != nullptr;
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlNfSaidCMP(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const digEmNf::CodPedido& Pedido)
{
    TNfsaidcDao dao(m_.Conexao());
    // Finds the invoice from the order's key instead of from its own number and series.
    // PMostraDadosCab uses this search to name the invoice of a billed order.
    nfSaidC_ = dao.BuscaPorFiltro(digEmNf::CondicaoNfSaidCMP(CodEmpresa, TipoPedido, Pedido), false);
    return nfSaidC_ != nullptr;
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlNfSaidI(const QString& CodEmpresa, const QString& NumNF,
                                                 const QString& Serie, const digEmNf::CodProd& Produto)
{
    TNfsaidiDao dao(m_.Conexao());
    nfSaidI_ = dao.RetornaItens(digEmNf::CondicaoNfSaidI(CodEmpresa, NumNF, Serie, Produto));
    // Both tests are needed: the collection may be absent, or present with no rows. Callers should
    // go by the answer, since a non-null nfSaidI_ alone does not mean that items were found.
    return nfSaidI_ && nfSaidI_->Count() > 0;
}

bool TGravacaoCabecalhoDigEmNf::FLocalizaCompProd(const QString& CodEmpresa, const digEmNf::CodProd& Produto,
                                                  const digEmNf::CodGrade& Grade)
{
    TCompprodDaoImpl dao(m_.Conexao());
    // The previous product's row is replaced even when nothing is found, so compProd_ is then null
    // and cannot be taken for the data of the product just searched.
    compProd_ = dao.RetornaCompprod(Produto.texto(), CodEmpresa, Grade.texto());
    return compProd_ != nullptr;
}

// --- display and clearing ----------------------------------------------

void TGravacaoCabecalhoDigEmNf::PCamposLimpaCab()
{
    // Everything that belongs to one document is dropped together here: the screen texts, this
    // object's own fields, and the state kept by the import, return and tax parts. New state tied
    // to a document has to be reset here too, or it carries over into the next one. Settings of
    // the branch or the form, such as emiteNFe_ or modoProposta_, are left alone.
    IVisaoDigEmNf& v = m_.Visao();
    for (const QString& campo : cab::kCamposCabecalho)
        v.DefinirTexto(campo, {});
    // The list is renewed with three empty lines, not cleared, because DefinirObservacao writes by
    // index and would go out of range on an empty list.
    observacoes_ = QStringList(3);
    m_.Quadro().DefinirItensCopiados(false);
    codPedidoDevolucao_.clear();
    itensDaOrigem_ = false;
    m_.Importacao().DefinirImportadoDeTrocas(false);
    m_.Devolucao().DefinirDifalComplemento({});
    municipioNFSeCab_.reset();
    notaProdutorRural_.reset();
    // The data of the ICMS ST documents belong to the header shown.
    m_.Devolucao().DefinirApuracaoST(nullptr);
    m_.Devolucao().DefinirRestituicoesST(nullptr);
    m_.Devolucao().DefinirValorRestituicaoST(0);
    m_.Devolucao().DefinirDataCreditamentoIcmsOp(QDateTime());
    m_.Devolucao().DefinirValorCreditoIcmsOp(0);
    // The tax model of the document goes with its header. PMostraDadosCab builds it again as its
    // last step, through PCarregaVendaNF.
    m_.VendaNF().DefinirItemAtual(nullptr);
    m_.VendaNF().DefinirVendaAtual(nullptr);
    TQuantidadesItemDigEmNf::PLimpaMedidas(m_.MedidasItens());
    for (const char* campo : {"edtCodCNAE", "lblCNAE", "MostraCNAE"})
        v.Mostrar(QLatin1String(campo), false);
    // Panel 2 carries the NFS-e or NF-e number of a billed order, which must not stay visible once
    // its header is gone.
    v.DefinirPainel(2, {});
    // The clerk leaves the document: the orders they held are free again.
    // The form's connection stays open: every later read and write of the
    // form goes through it.
    TClassControlePedido::LiberaRegistrosUsuario(cab::usuario(), m_.Conexao());
}

// The row must already be in PedidoC: this method only shows it. The order is marked as in use
// before any field is written, so a refused order never appears even in part. After that the
// sequence matters: the operation is read before the return fields and the CFOP that depend on it,
// the customer before mostrarRetorno, which needs the supplier code, and the fields are disabled
// near the end, after the steps that may enable some of them.
void TGravacaoCabecalhoDigEmNf::PMostraDadosCab()
{
    if (!m_.PedidoC())
        return;
    TCacheExecucao leituras;
    // A reference into the row the form holds, not a copy. Nothing below may replace or reset
    // PedidoC while p is still read; the refusal branch does reset it, and returns without
    // touching p again.
    const TPedidoc& p = *m_.PedidoC();
    IVisaoDigEmNf& v = m_.Visao();

    TClassControlePedido controle({p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(), p.GetCodcliente(),
                                   cab::usuario()},
                                  m_.Conexao());
    // Keys wait while the header is filled.
    mostrandoCabecalho_ = true;
    // A shared_ptr runs its deleter even when it holds a null pointer, so this clears the flag on
    // every way out: the normal end, the early return and an exception. A plain assignment at the
    // end would be skipped by the last two and leave the keys ignored.
    const std::shared_ptr<void> fim(nullptr, [this](void*) { mostrandoCabecalho_ = false; });
    // Starts as false so that an exception from the mark ends in the same refusal as an order held
    // by someone else.
    bool marcado = false;
    try {
        // A mark that succeeds is not undone in this method: the order stays held while it is on
        // screen, and PCamposLimpaCab frees it when the clerk leaves the document.
        marcado = controle.MarcaEmUso();
        if (!marcado) {
            TStatusPedido status;
            // Read only after the mark was refused, to name the user who holds the order. If this
            // read fails too, the handler below reports it and the order is still refused.
            controle.RetornaStatus(status);
            TMessageUtil::MostrarAlerta(QStringLiteral("O pedido selecionado está em uso pelo usuário ") +
                                        status.UsadoPor.trimmed() + QStringLiteral(".\rA operação será cancelada."));
        }
    } catch (const std::exception& e) {
        // The mark could not be read or written: the order is not shown.
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao gravar os dados de uso do pedido.\rMotivo: ")
                                  + MensagemDe(e));
    }
    // The refusal undoes the selection as a whole: the header is cleared, its fields disabled, the
    // mode left, the order flagged as not selectable and the row dropped. HabilitaOpcaoCab comes
    // last, when all of that is already in place.
    if (!marcado) {
        PCamposLimpaCab();
        for (const QString& campo : cab::kCamposCabecalho)
            v.Habilitar(campo, false);
        m_.Quadro().DefinirOpcaoCab({});
        m_.Quadro().DefinirPedidoSelecionado(false);
        m_.Quadro().DefinirPedidoNaoSelecionavel(true);
        m_.PedidoC().reset();
        m_.Quadro().HabilitaOpcaoCab();
        return;
    }

    // Only an exact "S" counts as billed; an empty value means not billed. The label, the relieved
    // ICMS, the invoice panel and the future-delivery rule all depend on this one value.
    const bool faturado = p.GetFaturado() == QLatin1String("S");
    // "Gerar Receber por:" is shown, not editable, for an order of a quote
    // not yet billed.
    v.Mostrar(QStringLiteral("CBReceberImpOrc"), !p.GetCodorc().trimmed().isEmpty() && !faturado);
    v.Habilitar(QStringLiteral("CBReceberImpOrc"), false);

    v.DefinirTexto(QStringLiteral("CodOper"), p.GetCodoper());
    // Called before the remaining fields are filled, so whatever is written below has the last
    // word over what the change of operation sets.
    DsCdOpercDataChange(p.GetCodoper());
    TCdopercDaoImpl operacoes(m_.Conexao());
    // Null for a blank code, and possibly for one that is not registered. Each later use tests it
    // first, so such an order is still shown, without the rules that come from an operation.
    const auto op = p.GetCodoper().trimmed().isEmpty() ? nullptr : operacoes.BuscaPorCodigo(p.GetCodoper());
    // Unless the items carry CFOPs of their own, the header's is the
    // operation's.
    if (op && !m_.Cabecalho().VariosCFOP())
        v.DefinirTexto(QStringLiteral("CFOPCabec"), op->GetNop());
    v.DefinirTexto(QStringLiteral("CodPedido"), p.GetCodpedido());
    v.DefinirTexto(QStringLiteral("DataPedido"), formatoBR::data(p.GetDatapedido().date()));
    v.DefinirTexto(QStringLiteral("PedidoCliente"), p.GetPedidocliente());
    v.DefinirTexto(QStringLiteral("CodCliente"), p.GetCodcliente());
    v.DefinirTexto(QStringLiteral("EdtNotaComplemento"), p.GetNumNFOrigCompl());

    // Emptied before the lookup, so an order without a customer, or with one not found, does not
    // inherit the previous customer's data. mostrarRetorno reads the supplier code set here.
    m_.Cabecalho().DefinirPessoaFJCliente({});
    m_.Cabecalho().DefinirCodFornecCliente({});
    // Stays empty when no customer is found. The lock on the sale type further down then cannot
    // apply, because it asks for a filled sale type equal to this one.
    QString tipoVendaCliente;
    if (!p.GetCodcliente().trimmed().isEmpty()) {
        TClienteDao clientes(m_.Conexao());
        if (const auto c = clientes.RetornaCliente(p.GetCodcliente())) {
            m_.Cabecalho().DefinirPessoaFJCliente(c->GetPessoa_fj());
            m_.Cabecalho().DefinirCodFornecCliente(c->GetCodfornec());
            tipoVendaCliente = c->GetCodtvenda();
            v.DefinirTexto(QStringLiteral("MostraCliente"), c->GetNome());
        }
        // Runs after the registered name was written, so that for the configured counter customer
        // the fixed text replaces it. Both codes are trimmed before they are compared.
        const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
        if (parafat && parafat->GetGeranfclienteav() == QLatin1String("S") &&
            parafat->GetClienteav().trimmed() == p.GetCodcliente().trimmed())
            v.DefinirTexto(QStringLiteral("MostraCliente"), QStringLiteral("CLIENTE AVULSO"));
    }

    // Has to follow the customer lookup above, which supplies the supplier code used to find the
    // returned invoice.
    mostrarRetorno(p, op.get());
    // A document whose quote is stored came from it.
    m_.Importacao().DefinirOrcamentoImportado(!p.GetCodorc().trimmed().isEmpty() &&
                                              m_.Importacao().FVerificaOrcImportado(p.GetCodempresa(), p.GetCodorc()));
    // A freight-annulment note shows the received CT-e it annuls.
    if (op && op->GetTpoperacao() == QLatin1String("B") && op->GetNotaAnulacaoFrete() == 1
        && !p.GetNumeroCTEAnulacao().trimmed().isEmpty())
        TUtilitariosCabecalhoDigEmNf(m_).PCarregaCTeAnulacao(p.GetCodempresa(), p.GetNumeroCTEAnulacao().trimmed(),
                                                             p.GetSerieCTEAnulacao().trimmed());

    // Works on a copy: a payment condition no longer active is shown as blank, while the row keeps
    // its stored code.
    QString prazo = p.GetCodprazo();
    if (FCondicaoPagamentoDesativada(prazo))
        prazo.clear();
    v.DefinirTexto(QStringLiteral("CodPrazo"), prazo);

    v.DefinirTexto(QStringLiteral("CodVendedor"), p.GetCodvendedor());
    v.DefinirTexto(QStringLiteral("CodTranspt"), p.GetCodtranspt());
    v.DefinirTexto(QStringLiteral("edtCodCNAE"), p.GetCodCNAE());
    v.DefinirTexto(QStringLiteral("DescontoPerc"), cab::textoNumero(p.GetDescontoperc()));
    v.DefinirTexto(QStringLiteral("DescontoVlr"), cab::textoNumero(p.GetDescontovlr()));
    v.DefinirTexto(QStringLiteral("EdPedidoCompra"), p.GetPedidocompra());

    // A document with no observation lines shows none, whatever the
    // previous document had.
    const bool temObservacao = !(p.GetObservacao1().isEmpty() && p.GetObservacao2().isEmpty() &&
                                 p.GetObservacao3().isEmpty());
    // One filled line is enough to keep all three in their positions. With "", "x" and "" the
    // field shows the empty first line, and "x" remains at index 1.
    observacoes_ =
        temObservacao ? QStringList{p.GetObservacao1(), p.GetObservacao2(), p.GetObservacao3()} : QStringList(3);
    v.DefinirTexto(QStringLiteral("Observacao"), observacoes_[0]);

    v.DefinirTexto(QStringLiteral("TipoVenda"), p.GetCodtvenda());
    if (!p.GetCodtvenda().trimmed().isEmpty()) {
        TTipovendaDao tipos(m_.Conexao());
        const auto t = tipos.RetornaTipovenda(p.GetCodtvenda());
        // A sale type that is not found gets an empty description, so the previous document's text
        // does not stay beside the new code.
        v.DefinirTexto(QStringLiteral("MostraTipoVenda"), t ? t->GetDescricao() : QString());
    }
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    // The sale type is locked when it is the customer's own, unless the parameter allows the
    // change; missing parameters count as not allowing it. For a customer of type "A", an order
    // with "A" is locked and an order with "B" is not.
    const bool travaTipoVenda = (!paranf || paranf->GetPermiteAlterarTpvCliente() != 1) &&
                                !p.GetCodtvenda().isEmpty() && p.GetCodtvenda() == tipoVendaCliente;
    v.Habilitar(QStringLiteral("TipoVenda"), !travaTipoVenda);
    v.Habilitar(QStringLiteral("MostraTipoVenda"), !travaTipoVenda);

    // Zero or less means no project. When the project has no name to show, the number appears and
    // the hint is not touched.
    if (p.GetCodproj() > 0) {
        v.DefinirTexto(QStringLiteral("CodProj"), QString::number(p.GetCodproj()));
        if (const auto nome = digEmNf::NomeProjeto(m_.Conexao(), p.GetCodproj()))
            v.DefinirDica(QStringLiteral("CodProj"), QStringLiteral("Identificação: ") + *nome);
    }

    // The document's total: its live items with the header discounts; a
    // billed order without the ICMS its invoice relieved.
    double total = FArredondaFormato(
        2, m_.ValorDocumento().PII_CalculaValorPedidoQ(p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(), true,
                                                       p.GetDescontoperc(), p.GetDescontovlr(), 0, 0, 0, 0, {}, 2,
                                                       false));

    v.DefinirTexto(QStringLiteral("Comissao"), cab::textoNumero(p.GetComissao()));
    v.DefinirTexto(QStringLiteral("CodVendedor2"), p.GetCodvendedor2());
    v.DefinirTexto(QStringLiteral("Comissao2"), cab::textoNumero(p.GetComissao2()));

    v.DefinirTexto(QStringLiteral("lblFaturado"), faturado ? QStringLiteral("Faturado") : QStringLiteral("Não Faturado"));
    v.DefinirCor(QStringLiteral("lblFaturado"), faturado ? QColor(Qt::darkGreen) : QColor(Qt::red));
    // Taken off after the total was rounded: a billed order of 1000.00 whose invoice relieved
    // 120.00 of ICMS shows 880.00. Both conditions are needed, since the relieved amount is read
    // from the invoice items.
    if (faturado && op && op->GetGeraicmsdesonerado() == 1) {
        TNfsaidiDao itensNota(m_.Conexao());
        total -= itensNota.RetornaTotalIcmsDesonerado(p.GetCodempresa(), {}, {}, p.GetCodcliente(), p.GetCodpedido(),
                                                      true);
    }
    v.DefinirTexto(QStringLiteral("ValorTotal"), cab::textoNumero(total));
    // Cleared first, because the text below is written only for a billed order whose invoice is
    // found.
    v.DefinirPainel(2, {});
    // The invoice is searched only for a billed order, and a true answer guarantees that nfSaidC_
    // is not null, which the dereference below relies on.
    if (faturado && FMontaSqlNfSaidCMP(p.GetCodempresa(), p.GetTipopedido(), digEmNf::CodPedido(p.GetCodpedido()))) {
        const TNfsaidc& nf = *nfSaidC_;
        // The service invoice number wins when it is filled. Otherwise number 123 of series 1
        // reads "Número NF-e: 123/Série: 1".
        v.DefinirPainel(2, !nf.GetNumeronfse().trimmed().isEmpty()
                               ? QStringLiteral("Número NFS-e: ") + nf.GetNumeronfse()
                               : QStringLiteral("Número NF-e: ") + nf.GetNumnf() + QStringLiteral("/Série: ") +
                                     nf.GetSerie());
    }

    // A reversed order is consulted only: it may not be altered nor open
    // its items.
    // So may a delivery of a future-delivery sale not yet billed.
    TPedidoestornoDAO estornos(m_.Conexao());
    const bool remessaEntregaFutura = op && !faturado && op->GetFaturamentoEntregaFutura() == 2 &&
                                      (op->GetTpoperacao() == QLatin1String("2") || op->GetTpoperacao() == QLatin1String("3"));
    // The reversal is looked up only when the future-delivery rule has not already closed the
    // items.
    itensDaOrigem_ = remessaEntregaFutura ||
                     estornos.RetornaPedidoestorno(p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido()) != nullptr;
    // BtDown follows the flag in both directions, while BtAltCab is only switched off here: for an
    // order that may be altered it keeps the state it already had.
    v.Habilitar(QStringLiteral("BtDown"), !itensDaOrigem_);
    if (itensDaOrigem_)
        v.Habilitar(QStringLiteral("BtAltCab"), false);

    // The display ends with the header read-only. It runs after the calls above, so a field of
    // this list that one of them enabled ends up disabled as well.
    for (const QString& campo : cab::kCamposCabecalho)
        v.Habilitar(campo, false);

    // The tax engine's model of the shown document.
    if (!p.GetCodpedido().trimmed().isEmpty())
        m_.VendaNF().PCarregaVendaNF(p.GetCodpedido(), true);
}

// Fills the two return fields and codPedidoDevolucao_. Op may be null, which is treated as an
// operation without any special kind of return.
void TGravacaoCabecalhoDigEmNf::mostrarRetorno(const TPedidoc& p, const TCdoperc* Op)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The type field has three outcomes: a purchase return blanks it, an operation that returns
    // several orders leaves it as it is, and all other cases show the type stored in the order.
    const bool devolucaoCompra = Op && Op->GetDevcmp() == QLatin1String("S");
    if (devolucaoCompra)
        v.DefinirTexto(QStringLiteral("TipoPedidoDevol"), {});
    else if (!(Op && Op->GetDevolucaovariospedidos() == QLatin1String("S")))
        v.DefinirTexto(QStringLiteral("TipoPedidoDevol"), p.GetTipopedidodevolucao());

    // A return of goods bought shows the supplier's own invoice number.
    QString numero = p.GetCodpedidodevolucao();
    // The lookup depends on the customer having a supplier code, not on the kind of operation. If
    // no entry invoice matches, the stored number is shown unchanged.
    if (!numero.trimmed().isEmpty() && !m_.Cabecalho().CodFornecCliente().trimmed().isEmpty()) {
        TNfentrcDao entradas(m_.Conexao());
        if (const auto nota = entradas.RetornaNota(p.GetCodempresa(), m_.Cabecalho().CodFornecCliente(), numero))
            numero = nota->GetNumeronforiginal();
    }
    v.DefinirTexto(QStringLiteral("CodPedidoDevol"), numero);
    // Keeps the stored code even when the field shows another number. If order code 000123 belongs
    // to an entry whose original invoice is 4567, the screen shows 4567 and this stays 000123, so
    // code that needs the document's key must read it here and not from the field.
    codPedidoDevolucao_ = p.GetCodpedidodevolucao();
}
