/*
 * Loads, shows, checks and saves the header of a type "51" order, and opens and closes the entry
 * form around it. The engine behind m_ holds the shared state: the loaded header and items, the
 * observation lines, the mode in OpcaoCab ("I" insert, "A" alter, "C" consult) and the flags read
 * between steps. A save runs validaCabecalho, then PGravaCamposPedidoC inside one transaction,
 * then reads the header back and shows it through PMostraDadosCab. The writing steps read OpcaoCab
 * and the order number box, so the mode changes to "C" after the transaction and the box must hold
 * the final number.
 */
#include "invoicing/entryform/gravacao_cabecalho_dig_em_nf.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/datas/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/consultas_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/pedidos_selecionados.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "invoicing/entryform/dialogos_dig_em_nf.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/fiscal/notas/nfentrc.h"
#include "model/fiscal/notas/nfentrc_dao.h"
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
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "model/pedidos/parceiros/vendedor.h"
#include "model/pedidos/parceiros/vendedor_dao.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipovenda.h"
#include "model/pedidos/pedido/tipovenda_dao.h"
#include "model/produto/cadastro/compprod.h"
#include "model/produto/cadastro/compprod_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"
#include "rotinas/rotinas_diarios.h"

#include <QColor>
#include <algorithm>
#include <QFile>
#include <QTextStream>

using digEmNf::CodCliente;
using digEmNf::CodGrade;
using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

namespace {

// The order type this form works on: its headers, items, log keys and rural note are read and
// written under this value.
const QString kTipoPedido = QStringLiteral("51");

QString usuario() { return sessaoAtual::nomeUsuario(); }
QString filial() { return sessaoAtual::codigoFilial(); }

// The header controls the clearing empties, each by its object name.
const QStringList kCamposCabecalho{
    QStringLiteral("CodOper"),          QStringLiteral("MostraOperacao"),   QStringLiteral("MostraVendedor"),
    QStringLiteral("MostraVendedor2"),  QStringLiteral("MostraTransportadora"), QStringLiteral("MostraTipoVenda"),
    QStringLiteral("CFOPCabec"),        QStringLiteral("CFOPCabec2"),       QStringLiteral("CodPedido"),
    QStringLiteral("DataPedido"),       QStringLiteral("PedidoCliente"),    QStringLiteral("CodCliente"),
    QStringLiteral("MostraCliente"),    QStringLiteral("TipoPedidoDevol"),  QStringLiteral("CodPedidoDevol"),
    QStringLiteral("CodPrazo"),         QStringLiteral("MostraPrazo"),      QStringLiteral("CodVendedor"),
    QStringLiteral("CodTranspt"),       QStringLiteral("DescontoPerc"),     QStringLiteral("DescontoVlr"),
    QStringLiteral("Observacao"),       QStringLiteral("PedidoCompra"),     QStringLiteral("Total"),
    QStringLiteral("Comissao"),         QStringLiteral("Comissao2"),        QStringLiteral("CodVendedor2"),
    QStringLiteral("TipoVenda"),        QStringLiteral("CodProj"),          QStringLiteral("CFOPItem"),
    QStringLiteral("CodCNAE"),          QStringLiteral("EdtNotaComplemento"), QStringLiteral("EdtSerieComplemento"),
    QStringLiteral("cbxForaMunicipio"), QStringLiteral("LbFaturado")};

// Reads a number as the clerk types it: dots are thousands marks and the comma is the decimal
// mark. "1.234,50" becomes "1234.50" and gives 1234.5; an empty or unreadable text gives 0.
double numero(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// The counterpart of numero(): two decimals with a comma and no thousands mark, so 1234.5 gives
// "1234,50" and numero() reads the same value back.
QString textoNumero(double Valor) { return QString::number(Valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

// The linked objects of a header are left out of its write: the codes the
// clerk typed are the header's columns.
void soltarVinculos(TPedidoc& p)
{
    p.SetFilial(nullptr);
    p.SetFilialOrc(nullptr);
    p.SetFilialImportado(nullptr);
    p.SetCliente(nullptr);
    p.SetCliente2(nullptr);
    p.SetVendedor(nullptr);
    p.SetVendedor2(nullptr);
    p.SetTipovenda(nullptr);
    p.SetCdoperc(nullptr);
}

}  // namespace

// Installs the two hooks the save calls. Both lambdas capture this object, so they must not be
// called after it is gone.
TGravacaoCabecalhoDigEmNf::TGravacaoCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor)
{
    // The header fields' own checks, in the order the save runs them.
    PrecoDoItem = [this](const TPedidoi& Item) {
        return m_.RegrasItem().FPrecoPadrao(false, Item.GetCodprod(), Item.GetCodgrade());
    };
    // validaCabecalho calls this before its own checks and skips it when the hook is empty.
    ChecagensDosCampos = [this] {
        TCabecalhoDigEmNf& c = m_.Cabecalho();
        // The chain stops at the first check that fails, so the later ones neither run nor move
        // the focus away from the field at fault.
        return c.CodOperExit2() && c.CodPedidoExit2() && c.CodClienteExit2() && c.DataPedidoExit2() &&
               c.CodVendedorExit2(true) && c.CodTransptExit2();
    };
}

// --- the form's queries ------------------------------------------------

bool TGravacaoCabecalhoDigEmNf::FMontaSqlPedidoC(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const CodPedido& Pedido)
{
    // Loads one header into the engine's PedidoC and tells whether it was found. The save, the
    // display and the billing checks all read that copy.
    TPedidocDaoImpl dao(m_.Conexao());
    auto p = dao.RetornaPedidoPorFiltro(digEmNf::CondicaoPedidoC(CodEmpresa, TipoPedido, Pedido), false, false);
    if (!p) {
        // The previous header is dropped on a miss, so no caller goes on working with an order
        // other than the one it asked for.
        m_.PedidoC.reset();
        return false;
    }
    m_.PedidoC = std::move(*p);
    return true;
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlPedidoI(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const CodPedido& Pedido, const CodCliente& Cliente,
                                                 const CodProd& Produto, const CodGrade& Grade,
                                                 QList<TPedidoi>* Destino, const CodProd& ProdutoAgrupado,
                                                 IdItem Item)
{
    // Without a destination the items go to the engine's own list; a caller that wants to leave
    // that list alone passes its own, as PAtualizaPrecosTipoVenda does.
    QList<TPedidoi>& alvo = Destino ? *Destino : m_.PedidoI;
    // Emptied before the query, so a search that finds nothing leaves an empty list and returns
    // false instead of keeping old items.
    alvo.clear();
    TPedidoiDaoImpl dao(m_.Conexao());
    // Sorted by ID_ITEM, which gives the items the same order at each load.
    const auto itens = dao.RetornaItens(
        digEmNf::CondicaoPedidoI({CodEmpresa, TipoPedido, Pedido, Cliente, Produto, Grade, Item, ProdutoAgrupado}),
        QStringLiteral("ID_ITEM"));
    // The items are copied by value, so the target list stays valid after the query's own result
    // is released at the end of the method.
    if (itens)
        for (int i = 0; i < itens->Count(); ++i)
            alvo.append(*itens->GetItem(i));
    return !alvo.isEmpty();
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlNfSaidC(const QString& CodEmpresa, const QString& NumNF,
                                                 const QString& Serie)
{
    TNfsaidcDao dao(m_.Conexao());
    // Finds an invoice by its number and series. The result replaces the engine's NfSaidC, which
    // FMontaSqlNfSaidCMP also fills, so the last of the two calls decides what is there.
    m_.NfSaidC = dao.BuscaPorFiltro(digEmNf::CondicaoNfSaidC(CodEmpresa, NumNF, Serie), false);
    return m_.NfSaidC != nullptr;
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlNfSaidCMP(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const CodPedido& Pedido)
{
    TNfsaidcDao dao(m_.Conexao());
    // The same search made from the order instead of the invoice number; PMostraDadosCab uses it
    // to name the invoice of a billed order.
    m_.NfSaidC = dao.BuscaPorFiltro(digEmNf::CondicaoNfSaidCMP(CodEmpresa, TipoPedido, Pedido), false);
    return m_.NfSaidC != nullptr;
}

bool TGravacaoCabecalhoDigEmNf::FMontaSqlNfSaidI(const QString& CodEmpresa, const QString& NumNF,
                                                 const QString& Serie, const CodProd& Produto)
{
    TNfsaidiDao dao(m_.Conexao());
    m_.NfSaidI = dao.RetornaItens(digEmNf::CondicaoNfSaidI(CodEmpresa, NumNF, Serie, Produto));
    // Both a null result and an empty list count as not found, so a true result promises at least
    // one invoice item.
    return m_.NfSaidI && m_.NfSaidI->Count() > 0;
}

bool TGravacaoCabecalhoDigEmNf::FLocalizaCompProd(const QString& CodEmpresa, const CodProd& Produto,
                                                  const CodGrade& Grade)
{
    TCompprodDaoImpl dao(m_.Conexao());
    // Looks up the product's record for this branch and grade. On a miss CompProd becomes null, so
    // it must be tested before use.
    m_.CompProd = dao.RetornaCompprod(Produto.texto(), CodEmpresa, Grade.texto());
    return m_.CompProd != nullptr;
}

// --- display and clearing ----------------------------------------------

void TGravacaoCabecalhoDigEmNf::PCamposLimpaCab()
{
    // Brings the header back to blank: the boxes, the engine values that go with them and the
    // user's marks on orders. The refusal in PMostraDadosCab uses it too.
    IVisaoDigEmNf& v = m_.Visao();
    for (const QString& campo : kCamposCabecalho)
        v.DefinirTexto(campo, {});
    // The loop has just blanked this choice along with the others; it needs a definite "N" because
    // PGravaMunicipioServico compares it with "S".
    v.DefinirTexto(QStringLiteral("cbxForaMunicipio"), QStringLiteral("N"));
    m_.Observacao1.clear();
    m_.Observacao2.clear();
    m_.Observacao3.clear();
    // gravarRetorno prefers this code to the number in the box, so one left over from the previous
    // order would be saved as the origin of the next.
    m_.CodPedidoDevolucao.clear();
    m_.ItensDaOrigem = false;
    // The service city and the rural note are held in memory until a save; letting them go here
    // keeps them from being written under the next order.
    m_.MunicipioNFSeCab.reset();
    m_.NotaProdutorRural.reset();
    v.Mostrar(QStringLiteral("CodCNAE"), false);
    v.Mostrar(QStringLiteral("LblCodCNAE"), false);
    v.DefinirPainel(2, {});
    // The clerk leaves the document: the orders they held are free again.
    // The form's connection stays open: every later read and write of the
    // form goes through it.
    TClassControlePedido::LiberaRegistrosUsuario(usuario(), m_.Conexao());
}

// Puts the loaded header on the screen and leaves the fields read-only. It first marks the order
// as in use by this user; when that fails it clears the form and drops the order instead of
// showing it.
void TGravacaoCabecalhoDigEmNf::PMostraDadosCab()
{
    if (!m_.PedidoC)
        return;
    // These are references into the engine's PedidoC, so that header must not be reset while the
    // method still reads p.
    const TPedidoc& p = *m_.PedidoC;
    IVisaoDigEmNf& v = m_.Visao();

    TClassControlePedido controle({p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(), p.GetCodcliente(),
                                   usuario()},
                                  m_.Conexao());
    // The mark comes before the fields are filled, so an order held by another user is never shown
    // as if this one could work on it. The status is then read to name the holder.
    if (!controle.MarcaEmUso()) {
        TStatusPedido status;
        controle.RetornaStatus(status);
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido selecionado está em uso pelo usuário ") +
                                    status.UsadoPor.trimmed() + QStringLiteral(".\nA operação será cancelada."));
        PCamposLimpaCab();
        // Clearing empties the boxes but does not disable them, so they are locked here to keep
        // the clerk from typing into a form with no order.
        for (const QString& campo : kCamposCabecalho)
            v.Habilitar(campo, false);
        m_.OpcaoCab.clear();
        m_.PedidoSelecionado = false;
        // Done last and followed at once by the return, because p refers to the object being
        // released.
        m_.PedidoC.reset();
        return;
    }

    const bool faturado = p.GetFaturado() == QLatin1String("S");
    // "Gerar Receber por:" is shown, not editable, for an order of a quote
    // not yet billed.
    v.Mostrar(QStringLiteral("CBReceberImpOrc"), !p.GetCodorc().trimmed().isEmpty() && !faturado);
    v.Habilitar(QStringLiteral("CBReceberImpOrc"), false);

    v.DefinirTexto(QStringLiteral("CodOper"), p.GetCodoper());
    // Besides the description, this sets the engine's operation type, which a later save reads to
    // decide on the service city.
    DsCdOpercDataChange(p.GetCodoper());
    v.DefinirTexto(QStringLiteral("CodPedido"), p.GetCodpedido());
    // The date is shown in the same day/month/year form that preencherPedido parses when the
    // header is saved.
    v.DefinirTexto(QStringLiteral("DataPedido"), p.GetDatapedido().date().toString(QStringLiteral("dd/MM/yyyy")));
    v.DefinirTexto(QStringLiteral("PedidoCliente"), p.GetPedidocliente());
    v.DefinirTexto(QStringLiteral("CodCliente"), p.GetCodcliente());
    v.DefinirTexto(QStringLiteral("EdtNotaComplemento"), p.GetNumNFOrigCompl());
    v.DefinirTexto(QStringLiteral("EdtSerieComplemento"), p.GetSerienforigem());

    // Reset before the lookup, so an order with no client or an unknown one does not inherit the
    // person type or supplier code of the previous order.
    m_.PessoaFJCliente.clear();
    m_.CodFornecCliente.clear();
    QString tipoVendaCliente;
    if (!p.GetCodcliente().trimmed().isEmpty()) {
        TClienteDao clientes(m_.Conexao());
        if (const auto c = clientes.RetornaCliente(p.GetCodcliente())) {
            m_.PessoaFJCliente = c->GetPessoa_fj();
            m_.CodFornecCliente = c->GetCodfornec();
            tipoVendaCliente = c->GetCodtvenda();
            v.DefinirTexto(QStringLiteral("MostraCliente"), c->GetNome());
        }
        // An order of the walk-in client set in the parameters shows "CLIENTE AVULSO" over the
        // registered name, but only while GeraNfClienteAv is "S". Both codes are trimmed so
        // padding does not hide a match.
        const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
        if (parafat && parafat->GetGeranfclienteav() == QLatin1String("S") &&
            parafat->GetClienteav().trimmed() == p.GetCodcliente().trimmed())
            v.DefinirTexto(QStringLiteral("MostraCliente"), QStringLiteral("CLIENTE AVULSO"));
    }

    // Must follow the client lookup: it needs CodFornecCliente to translate the origin code into
    // the supplier's invoice number.
    mostrarRetorno(p);

    // A payment term that has been switched off since the order was saved is shown as blank, not
    // as a valid choice.
    QString prazo = p.GetCodprazo();
    if (FCondicaoPagamentoDesativada(prazo))
        prazo.clear();
    v.DefinirTexto(QStringLiteral("CodPrazo"), prazo);

    v.DefinirTexto(QStringLiteral("CodVendedor"), p.GetCodvendedor());
    v.DefinirTexto(QStringLiteral("CodTranspt"), p.GetCodtranspt());
    v.DefinirTexto(QStringLiteral("CodCNAE"), p.GetCodCNAE());
    v.DefinirTexto(QStringLiteral("DescontoPerc"), textoNumero(p.GetDescontoperc()));
    v.DefinirTexto(QStringLiteral("DescontoVlr"), textoNumero(p.GetDescontovlr()));
    v.DefinirTexto(QStringLiteral("PedidoCompra"), p.GetPedidocompra());

    // A document with no observation lines shows none, whatever the
    // previous document had.
    const bool temObservacao = !(p.GetObservacao1().isEmpty() && p.GetObservacao2().isEmpty() &&
                                 p.GetObservacao3().isEmpty());
    m_.Observacao1 = temObservacao ? p.GetObservacao1() : QString();
    m_.Observacao2 = temObservacao ? p.GetObservacao2() : QString();
    m_.Observacao3 = temObservacao ? p.GetObservacao3() : QString();
    // The box shows the first observation line; the other two stay in the engine, where
    // preencherPedido picks them up.
    v.DefinirTexto(QStringLiteral("Observacao"), m_.Observacao1);

    v.DefinirTexto(QStringLiteral("TipoVenda"), p.GetCodtvenda());
    if (!p.GetCodtvenda().trimmed().isEmpty()) {
        TTipovendaDao tipos(m_.Conexao());
        const auto t = tipos.RetornaTipovenda(p.GetCodtvenda());
        v.DefinirTexto(QStringLiteral("MostraTipoVenda"), t ? t->GetDescricao() : QString());
    }
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    const bool travaTipoVenda = (!paranf || paranf->GetPermiteAlterarTpvCliente() != 1) &&
                                !p.GetCodtvenda().isEmpty() && p.GetCodtvenda() == tipoVendaCliente;
    v.Habilitar(QStringLiteral("TipoVenda"), !travaTipoVenda);
    v.Habilitar(QStringLiteral("MostraTipoVenda"), !travaTipoVenda);

    // A project code of 0 means none. For a real one the box shows the code, and the project's
    // name goes into the hint.
    if (p.GetCodproj() > 0) {
        v.DefinirTexto(QStringLiteral("CodProj"), QString::number(p.GetCodproj()));
        TSQLQuery projeto(m_.Conexao());
        projeto.SQL() << QStringLiteral("SELECT NOME FROM PROJETOC WHERE CODPROJ = :CODPROJ");
        projeto.ParamByName(QStringLiteral("CODPROJ")).SetAsInteger(p.GetCodproj());
        projeto.Open();
        if (!projeto.Eof())
            v.DefinirDica(QStringLiteral("CodProj"),
                          QStringLiteral("Identificação: ") + projeto.FieldByName(QStringLiteral("NOME")).AsString());
    }

    v.DefinirTexto(QStringLiteral("Comissao"), textoNumero(p.GetComissao()));
    v.DefinirTexto(QStringLiteral("CodVendedor2"), p.GetCodvendedor2());
    v.DefinirTexto(QStringLiteral("Comissao2"), textoNumero(p.GetComissao2()));

    v.DefinirTexto(QStringLiteral("LbFaturado"), faturado ? QStringLiteral("Faturado") : QStringLiteral("Não Faturado"));
    v.DefinirCor(QStringLiteral("LbFaturado"), faturado ? QColor(Qt::darkGreen) : QColor(Qt::red));
    v.DefinirPainel(2, {});
    // The invoice is looked up for billed orders only. A filled NFS-e number wins over the NF-e
    // one; otherwise the panel reads, for example, "Número NF-e: 1234/Série: 1".
    if (faturado && FMontaSqlNfSaidCMP(p.GetCodempresa(), p.GetTipopedido(), CodPedido(p.GetCodpedido()))) {
        const TNfsaidc& nf = *m_.NfSaidC;
        v.DefinirPainel(2, !nf.GetNumeronfse().trimmed().isEmpty()
                               ? QStringLiteral("Número NFS-e: ") + nf.GetNumeronfse()
                               : QStringLiteral("Número NF-e: ") + nf.GetNumnf() + QStringLiteral("/Série: ") +
                                     nf.GetSerie());
    }

    // A reversed order is consulted only: it may not be altered nor open
    // its items.
    // So may a delivery of a future-delivery sale not yet billed.
    TPedidoestornoDAO estornos(m_.Conexao());
    // The operation is looked up only when the order has a code. A null result makes the
    // future-delivery test false, which leaves the reversal record to decide alone.
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = p.GetCodoper().trimmed().isEmpty() ? nullptr : operacoes.BuscaPorCodigo(p.GetCodoper());
    // Three conditions must meet: the order is not billed, the operation has
    // FaturamentoEntregaFutura 2, and its type is "2" or "3". Once such an order is billed, this
    // rule no longer holds its items back.
    const bool remessaEntregaFutura = op && !faturado && op->GetFaturamentoEntregaFutura() == 2 &&
                                      (op->GetTpoperacao() == QLatin1String("2") || op->GetTpoperacao() == QLatin1String("3"));
    // Kept in the engine because BtOkCabClick reads it after this method returns, to decide
    // whether to open the items.
    m_.ItensDaOrigem = remessaEntregaFutura ||
                       estornos.RetornaPedidoestorno(p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido()) != nullptr;
    v.Habilitar(QStringLiteral("BtDown"), !m_.ItensDaOrigem);
    if (m_.ItensDaOrigem)
        v.Habilitar(QStringLiteral("BtAltCab"), false);

    // Runs last, after every step above that enables or fills a header field, so the header ends
    // up locked for consultation.
    for (const QString& campo : kCamposCabecalho)
        v.Habilitar(campo, false);
}

// Shows where a return came from. The box and the engine may end up with different codes: the box
// gets a number the clerk recognises, the engine keeps the stored key.
void TGravacaoCabecalhoDigEmNf::mostrarRetorno(const TPedidoc& p)
{
    IVisaoDigEmNf& v = m_.Visao();
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = p.GetCodoper().trimmed().isEmpty() ? nullptr : operacoes.BuscaPorCodigo(p.GetCodoper());
    const bool devolucaoCompra = op && op->GetDevcmp() == QLatin1String("S");
    // The origin fields depend on the operation: a return of purchases has no origin type to show,
    // a return of several orders shows the origin series, and any other shows the stored origin
    // type.
    if (devolucaoCompra)
        v.DefinirTexto(QStringLiteral("TipoPedidoDevol"), {});
    else if (op && op->GetDevolucaovariospedidos() == QLatin1String("S"))
        v.DefinirTexto(QStringLiteral("SerieNfOrigem"), p.GetSerienforigem());
    else
        v.DefinirTexto(QStringLiteral("TipoPedidoDevol"), p.GetTipopedidodevolucao());

    // A return of goods bought shows the supplier's own invoice number.
    QString numero = p.GetCodpedidodevolucao();
    // The translation needs both an origin code and the client's supplier code. When the entry
    // note is not found, the stored code is shown as it is.
    if (!numero.trimmed().isEmpty() && !m_.CodFornecCliente.trimmed().isEmpty()) {
        TNfentrcDao entradas(m_.Conexao());
        if (const auto nota = entradas.RetornaNota(p.GetCodempresa(), m_.CodFornecCliente, numero))
            numero = nota->GetNumeronforiginal();
    }
    v.DefinirTexto(QStringLiteral("CodPedidoDevol"), numero);
    // gravarRetorno saves this key rather than the shown number. If the order stores "000123" and
    // the supplier's invoice is "4567", the box shows "4567" and a later save still writes
    // "000123".
    m_.CodPedidoDevolucao = p.GetCodpedidodevolucao();
}

// --- save ----------------------------------------------------------------

bool TGravacaoCabecalhoDigEmNf::numeracaoAutomatica() const
{
    // With no billing parameters to read the answer is false, so the number has to be typed.
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return parafat && parafat->GetNumerarpedauto() == QLatin1String("S");
}

// Runs the checks of a save and stops at the first that fails, with the focus on the field
// concerned in the checks made here. It writes nothing to the database, but it may correct boxes
// and set repreciarItens_.
bool TGravacaoCabecalhoDigEmNf::validaCabecalho()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Cleared at the start because TipoVendaExit2 may set it below; otherwise a save given up
    // earlier could make this one reprice the items.
    repreciarItens_ = false;
    if (ChecagensDosCampos && !ChecagensDosCampos())
        return false;
    // The check is on the amount only; numero() turns an empty box into 0, which passes.
    if (numero(v.Texto(QStringLiteral("DescontoVlr"))) < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O desconto em valor não pode ser negativo."));
        v.Focar(QStringLiteral("DescontoVlr"));
        return false;
    }
    // Passing true tells both checks that a save is running: the typed commission is kept, and a
    // changed sale type asks for repricing.
    if (!CodVendedor2Exit2(true) || !TipoVendaExit2(true))
        return false;
    // Tested here as well because the field checks are a hook that can be empty. A text of blanks
    // counts as missing and is wiped.
    if (v.Texto(QStringLiteral("CodCliente")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do cliente não pode ficar em branco."));
        v.DefinirTexto(QStringLiteral("CodCliente"), {});
        v.Focar(QStringLiteral("CodCliente"));
        return false;
    }
    // Import-only operations are refused for new orders. An order being altered may already carry
    // one, so it is let through.
    if (m_.OpcaoCab == QLatin1String("I")) {
        TCdopercDaoImpl operacoes(m_.Conexao());
        const auto op = operacoes.BuscaPorCodigo(v.Texto(QStringLiteral("CodOper")));
        if (op && op->GetSomenteimportacao() == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A operação escolhida é apenas para importação."));
            v.Focar(QStringLiteral("CodOper"));
            return false;
        }
    }
    return true;
}

// Saves the header, reloads it and moves a new order on to its next step. Outside insert and alter
// modes the click does nothing.
void TGravacaoCabecalhoDigEmNf::BtOkCabClick()
{
    // Copied now because OpcaoCab becomes "C" after the save, while the steps that follow must
    // still know whether this was an insert.
    const QString modo = m_.OpcaoCab;
    if (modo != QLatin1String("I") && modo != QLatin1String("A"))
        return;
    if (!validaCabecalho())
        return;

    IVisaoDigEmNf& v = m_.Visao();
    // The save may put an automatic number in the box and empties the observation lines at its
    // end. These copies let the failure path undo both on the form.
    const QString numeroDigitado = v.Texto(QStringLiteral("CodPedido"));
    const QString obs1 = m_.Observacao1, obs2 = m_.Observacao2, obs3 = m_.Observacao3;
    try {
        // One transaction covers the header, its items' client and prices, the log, the rural note
        // and the service city, so a failure in one of them undoes them all.
        m_.Conexao()->ExecutarEmTransacao([&] { PGravaCamposPedidoC(modo); });
    } catch (const std::exception& e) {
        // Nothing of the header was kept: the clerk finds the fields as typed.
        v.DefinirTexto(QStringLiteral("CodPedido"), numeroDigitado);
        m_.Observacao1 = obs1;
        m_.Observacao2 = obs2;
        m_.Observacao3 = obs3;
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro durante a gravação do cabeçalho:\n") +
                                  MensagemDe(e));
        return;
    }

    // Read again from the box, since automatic numbering may have replaced what was there before
    // the save.
    const CodPedido pedido(v.Texto(QStringLiteral("CodPedido")));
    // Set after the transaction, not before: the rural note and the service city are written
    // according to the mode and would see "C" instead of "I" or "A".
    m_.OpcaoCab = QStringLiteral("C");
    // The header is read back from the database, so the screen shows what was stored and not what
    // was typed.
    m_.PedidoSelecionado = FMontaSqlPedidoC(filial(), kTipoPedido, pedido);
    PMostraDadosCab();
    if (modo != QLatin1String("I"))
        return;

    // Documents that carry no items go straight to billing; a freight
    // annulment stays in consultation.
    TCdopercDaoImpl operacoes(m_.Conexao());
    // The display may have dropped the header because another user holds the order, so PedidoC is
    // tested again before its operation is read.
    const auto op = operacoes.BuscaPorCodigo(m_.PedidoC ? m_.PedidoC->GetCodoper() : QString());
    if (FDocumentoSemItens(op.get()))
        v.Clicar(QStringLiteral("BtFatCab"));
    else if (!(op && op->GetTpoperacao() == QLatin1String("B") && op->GetNotaAnulacaoFrete() == 1) &&
             !m_.ItensDaOrigem)
        v.Clicar(QStringLiteral("BtDown"));
}

// Tells whether an operation issues a document from the header alone. An unknown operation counts
// as one with items.
bool TGravacaoCabecalhoDigEmNf::FDocumentoSemItens(const TCdoperc* Op)
{
    if (!Op)
        return false;
    const QString tipo = Op->GetTpoperacao();
    const bool c = tipo == QLatin1String("C"), d = tipo == QLatin1String("D"), a = tipo == QLatin1String("A");
    // The clauses are alternatives, so an operation excluded by one can still match another. Type
    // "C" with NotaComplementoValor 1 fails the first, yet NfAjusteIcmsSt 4 makes it true through
    // the fourth, while 3 leaves it false. Type "A" needs NfeAjuste "3" or NfAjusteIcmsSt 8.
    return (c && Op->GetNotacomplementovalor() != 1 && !Op->GetNotaComplementoFCP()) ||
           (d && Op->GetNotaComplementoImportacao() != 1) || (a && Op->GetNfeajuste() == QLatin1String("3")) ||
           ((c || d) && Op->GetNfajusteicmsst() > 3) || (a && Op->GetNfajusteicmsst() == 8);
}

QString TGravacaoCabecalhoDigEmNf::proximoNumero(bool Alinhar)
{
    TPedidocDaoImpl dao(m_.Conexao());
    // The number is generated for the current branch. It is not reserved by this call as far as
    // the save is concerned, which is why the insert is ready to ask for another.
    return dao.GeraCodigoPedido(filial(), Alinhar);
}

void TGravacaoCabecalhoDigEmNf::PedidoCAfterInsert()
{
    if (!numeracaoAutomatica())
        return;
    // The number goes into the box and not into the header, because preencherPedido takes it from
    // there; it must therefore run before the header is filled.
    m_.Visao().DefinirTexto(QStringLiteral("CodPedido"), proximoNumero(true));
}

// Copies the form's fields into the header. It assigns only what the form governs, so the other
// columns of an altered order keep the values it was loaded with.
void TGravacaoCabecalhoDigEmNf::preencherPedido(TPedidoc& p, const QString& Modo) const
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    p.SetCodoper(texto("CodOper"));
    p.SetCodempresa(filial());
    p.SetCodpedido(texto("CodPedido"));
    p.SetTipopedido(kTipoPedido);
    p.SetPedidocliente(texto("PedidoCliente"));
    p.SetCodcliente(texto("CodCliente"));
    // A text in another format yields an invalid date instead of an error, so the date has to be
    // checked before this point.
    p.SetDatapedido(QDate::fromString(texto("DataPedido"), QStringLiteral("dd/MM/yyyy")).startOfDay());
    p.SetCodprazo(texto("CodPrazo"));
    p.SetCodvendedor(texto("CodVendedor"));
    p.SetComissao(numero(texto("Comissao")));
    p.SetCodvendedor2(texto("CodVendedor2"));
    p.SetComissao2(numero(texto("Comissao2")));
    p.SetCodtranspt(texto("CodTranspt"));
    if (texto("Observacao").isEmpty()) {
        p.SetObservacao1({});
    } else {
        // The first line is taken from the box untrimmed, since the clerk may have edited it
        // there; the second and third come from the engine.
        p.SetObservacao1(v.Texto(QStringLiteral("Observacao")));
        p.SetObservacao2(m_.Observacao2);
        p.SetObservacao3(m_.Observacao3);
    }
    p.SetDescontoperc(numero(texto("DescontoPerc")));
    p.SetDescontovlr(numero(texto("DescontoVlr")));
    p.SetPedidocompra(texto("PedidoCompra"));
    // The form has no fields for these two amounts, so each save writes them as 0.
    p.SetVlracrescimo(0);
    p.SetDescontoAtacado(0);
    p.SetCodCNAE(texto("CodCNAE"));
    p.SetFaturado(QStringLiteral("N"));
    p.SetCodtvenda(texto("TipoVenda"));
    // An empty box gives 0, which PMostraDadosCab treats as no project.
    p.SetCodproj(static_cast<int>(numero(texto("CodProj"))));
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = operacoes.BuscaPorCodigo(p.GetCodoper());
    // The original invoice is recorded for type "C" operations that complement a value or the FCP.
    // For other operations the two boxes are ignored.
    if (op && op->GetTpoperacao() == QLatin1String("C") &&
        (op->GetNotacomplementovalor() == 1 || op->GetNotaComplementoFCP())) {
        p.SetNumNFOrigCompl(texto("EdtNotaComplemento"));
        p.SetSerienforigem(texto("EdtSerieComplemento"));
    }
    gravarRetorno(p, op.get());
    p.SetUsuario(usuario());
    p.SetHora(relogio::agora().time().toString(QStringLiteral("hh:mm:ss")));
    Q_UNUSED(Modo);
}

// Records the origin of a return. It handles three cases: a purchase return with no origin type, a
// return of several orders, and a return of one order of the type shown.
void TGravacaoCabecalhoDigEmNf::gravarRetorno(TPedidoc& p, const TCdoperc* Op) const
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString tipo = v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed();
    const QString numero = v.Texto(QStringLiteral("CodPedidoDevol")).trimmed();
    // Hidden boxes may still hold text, so their content counts only while both can be seen.
    const bool visiveis = v.Visivel(QStringLiteral("TipoPedidoDevol")) && v.Visivel(QStringLiteral("CodPedidoDevol"));
    const bool variosPedidos = Op && Op->GetDevolucaovariospedidos() == QLatin1String("S");
    // The key kept in the engine comes first, because the box may be showing the supplier's
    // invoice number instead.
    const QString escolhido = m_.CodPedidoDevolucao.isEmpty() ? numero : m_.CodPedidoDevolucao;
    if (tipo.isEmpty() || numero.isEmpty() || !visiveis) {
        // mostrarRetorno leaves the type box empty for purchase returns, so they arrive here with
        // a number alone; the type is then fixed as "01".
        if (Op && Op->GetDevcmp() == QLatin1String("S") && v.Visivel(QStringLiteral("CodPedidoDevol")) &&
            !numero.isEmpty()) {
            p.SetTipopedidodevolucao(QStringLiteral("01"));
            p.SetCodpedidodevolucao(escolhido);
            return;
        }
        // A return of several orders needs just the number. With an empty type, number "123" and
        // that operation the method goes on and writes type "VP"; without the operation it returns
        // and p keeps its origin fields as they were.
        if (!(variosPedidos && !numero.isEmpty()))
            return;
    }
    if (variosPedidos) {
        p.SetTipopedidodevolucao(QStringLiteral("VP"));
        p.SetSerienforigem(v.Texto(QStringLiteral("SerieNfOrigem")).trimmed());
    } else {
        p.SetTipopedidodevolucao(tipo);
    }
    p.SetCodpedidodevolucao(escolhido);
}

// Writes the header and everything that depends on it. It opens no transaction and lets errors
// through, so it must be called inside one, as BtOkCabClick does.
void TGravacaoCabecalhoDigEmNf::PGravaCamposPedidoC(const QString& Modo)
{
    const bool inclusao = Modo == QLatin1String("I");
    TPedidocDaoImpl dao(m_.Conexao());
    // An alteration starts from a copy of the loaded header to preserve the columns the form does
    // not show; an insert starts from an empty one.
    TPedidoc p = inclusao || !m_.PedidoC ? TPedidoc() : *m_.PedidoC;
    // Taken before the form's values go in, to find out below whether the client changed.
    const QString clienteAnterior = inclusao || !m_.PedidoC ? QString() : m_.PedidoC->GetCodcliente();
    soltarVinculos(p);

    IVisaoDigEmNf& v = m_.Visao();
    if (inclusao) {
        const bool automatica = numeracaoAutomatica();
        // Comes before preencherPedido, which reads the number from the box.
        if (automatica)
            PedidoCAfterInsert();
        preencherPedido(p, Modo);
        // A number another station saved meanwhile is replaced by the next
        // free one; any other refusal is the database's.
        for (int tentativa = 0;; ++tentativa) {
            try {
                // The loop ends at the first insert that works. Attempts count from 0 and the
                // limit is tested at 10, so there are at most eleven inserts and ten new numbers.
                dao.InserePedido(p);
                break;
            } catch (const std::exception&) {
                // A retry needs all three: automatic numbering, attempts left, and a number that
                // really exists now. A typed number is never replaced, and an error with another
                // cause goes up to roll the transaction back.
                if (!automatica || tentativa >= 10 || !dao.ExistePedido(p.GetCodempresa(), kTipoPedido, p.GetCodpedido()))
                    throw;
                // The header and the box change together, because repricing and the reload after
                // the save take the number from the box while the log and the note take it from p.
                p.SetCodpedido(proximoNumero(true));
                v.DefinirTexto(QStringLiteral("CodPedido"), p.GetCodpedido());
            }
        }
    } else {
        preencherPedido(p, Modo);
        // An update that finds no order is turned into an error, so the log and the dependent
        // records are not written for a header that is missing.
        if (!dao.AtualizaPedido(p))
            throw Exception(QStringLiteral("Pedido não cadastrado para esta empresa."));
        // Items carry the client's code too. This must come before the repricing, which searches
        // the items by the client now in the box and would find none under the old code.
        if (v.Habilitado(QStringLiteral("CodCliente")) && p.GetCodcliente() != clienteAnterior) {
            TSQLQuery itens(m_.Conexao());
            itens.SQL() << QStringLiteral(
                "UPDATE PEDIDOI SET CODCLIENTE = :CODCLIENTE WHERE CODEMPRESA = :CODEMPRESA "
                "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
            itens.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(p.GetCodcliente());
            itens.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(p.GetCodempresa());
            itens.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(kTipoPedido);
            itens.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(p.GetCodpedido());
            itens.ExecSQL();
        }
    }

    // Repricing waits until the header is written and the items have their client. The flag is
    // lowered first so that an error on the way does not leave it set.
    if (repreciarItens_) {
        repreciarItens_ = false;
        PAtualizaPrecosTipoVenda();
    }

    // The log key joins branch, type, order, client, the letter V and seller. Branch "01", order
    // "000123", client "00045" and seller "0007" give "015100012300045V0007".
    TSQLQuery log(m_.Conexao());
    PGravaMovLogDbx(QStringLiteral("PEDIDOC"),
                    p.GetCodempresa() + kTipoPedido + p.GetCodpedido() + p.GetCodcliente() + QStringLiteral("V") +
                        p.GetCodvendedor(),
                    Modo, log, {});

    // Given the code from p, which is the number the insert finally used.
    PGravaNotaProdutorRural(p.GetCodempresa(), CodPedido(p.GetCodpedido()));

    // The service city matters for branches in DF, and elsewhere for operations of type "1" when
    // the branch has CNAE codes registered.
    if (m_.UFEmpresa == QLatin1String("DF") || (m_.TpOperacaoAtual == QLatin1String("1") && m_.UtilizaCNAE))
        PGravaMunicipioServico(p.GetCodempresa(), CodPedido(p.GetCodpedido()), kTipoPedido);

    // Already saved with the header; the display that follows loads them again from the stored
    // order.
    m_.Observacao1.clear();
    m_.Observacao2.clear();
    m_.Observacao3.clear();
}

// --- numbering, sellers, sale type ---------------------------------------

void TGravacaoCabecalhoDigEmNf::DsCdOpercDataChange(const QString& CodOper)
{
    // Follows the choice of an operation: it updates the description, the CFOP boxes and the
    // engine's operation type. The display of an order calls it too, so it must not overwrite what
    // is already there without cause.
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = CodOper.trimmed().isEmpty() ? nullptr : operacoes.BuscaPorCodigo(CodOper.trimmed());
    IVisaoDigEmNf& v = m_.Visao();
    // The focus tells a choice made in the list from a code set by the program. A list choice
    // replaces the code and both CFOPs; otherwise the first CFOP is filled only if it is empty and
    // VariosCFOP is off.
    if (op && v.Focado() == QLatin1String("MostraOperacao")) {
        v.DefinirTexto(QStringLiteral("CodOper"), op->GetCodoper());
        v.DefinirTexto(QStringLiteral("CFOPCabec"), op->GetNop());
        v.DefinirTexto(QStringLiteral("CFOPCabec2"), op->GetNop2());
    }
    if (op) {
        m_.TpOperacaoAtual = op->GetTpoperacao();
        v.DefinirTexto(QStringLiteral("MostraOperacao"), op->GetDescricao());
        if (!m_.VariosCFOP && v.Texto(QStringLiteral("CFOPCabec")).isEmpty())
            v.DefinirTexto(QStringLiteral("CFOPCabec"), op->GetNop());
    }
    // Type "A" takes movement "06". Any other type, and a blank or unknown code, takes "51".
    m_.TipoMovSerieOperacao =
        op && op->GetTpoperacao() == QLatin1String("A") ? QStringLiteral("06") : QStringLiteral("51");
}

void TGravacaoCabecalhoDigEmNf::CodClienteChange()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Keeps the digits of what was typed, so "12a3" becomes "123".
    QString digitos;
    for (const QChar c : v.Texto(QStringLiteral("CodCliente")))
        if (c.isDigit())
            digitos += c;
    // Written back only when something was removed. If the write itself raises another change, the
    // second pass finds nothing to strip and ends there.
    if (digitos != v.Texto(QStringLiteral("CodCliente")))
        v.DefinirTexto(QStringLiteral("CodCliente"), digitos);
    if (digitos.isEmpty())
        v.DefinirTexto(QStringLiteral("MostraCliente"), {});
}

// Checks the second seller, who is optional: a disabled or empty box passes. It runs both when the
// clerk leaves the box and during a save.
bool TGravacaoCabecalhoDigEmNf::CodVendedor2Exit2(bool ChamadoPeloOk)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodVendedor2");
    if (!v.Habilitado(campo) || v.Texto(campo).trimmed().isEmpty())
        return true;
    // The code is brought to width 4 before the lookup, and the box receives the same form, so
    // what is saved is what was checked.
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 4);
    v.DefinirTexto(campo, codigo);
    TVendedorDaoImpl vendedores(m_.Conexao());
    const auto vendedor = vendedores.RetornaVendedor(codigo);
    // Missing and inactive sellers are refused alike, with different messages. Only "N" means
    // inactive, so a blank mark passes.
    if (!vendedor || vendedor->GetAtivo() == QLatin1String("N")) {
        TMessageUtil::MostrarAlerta(vendedor ? QStringLiteral("Vendedor inativo!")
                                             : QStringLiteral("Vendedor não cadastrado!"));
        v.DefinirTexto(campo, {});
        v.Focar(campo);
        return false;
    }
    // The seller's usual commission is proposed when the clerk leaves the box. During a save it is
    // not, since it would overwrite a rate typed by hand.
    if (!ChamadoPeloOk) {
        v.DefinirTexto(QStringLiteral("Comissao2"), textoNumero(vendedor->GetComissao()));
        v.Focar(QStringLiteral("Comissao2"));
    }
    v.DefinirTexto(QStringLiteral("MostraVendedor2"), vendedor->GetNome());
    return true;
}

void TGravacaoCabecalhoDigEmNf::MostraVendedor2Click()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString codigo = v.Texto(QStringLiteral("CodVendedor2")).trimmed();
    if (codigo.isEmpty())
        return;
    TVendedorDaoImpl vendedores(m_.Conexao());
    const auto vendedor = vendedores.RetornaVendedor(codigo);
    // An inactive seller is removed from the box and the commission is left alone. An unknown code
    // is not refused here and brings a commission of 0.
    if (vendedor && vendedor->GetAtivo() == QLatin1String("N")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Vendedor desativado."));
        v.DefinirTexto(QStringLiteral("CodVendedor2"), {});
        return;
    }
    v.DefinirTexto(QStringLiteral("Comissao2"), textoNumero(vendedor ? vendedor->GetComissao() : 0));
}

// Checks the sale type and applies what it brings: its description, its discount and, during a
// save, the request to reprice the items.
bool TGravacaoCabecalhoDigEmNf::TipoVendaExit2(bool ChamadoPeloOk)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("TipoVenda");
    if (v.Texto(campo).trimmed().isEmpty())
        return true;
    if (FImportadoDeCupomSat() || (m_.PedidoC && m_.PedidoC->GetTipopedidoimportado().trimmed() == QLatin1String("56"))) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Esse pedido é oriundo de uma importação, somente dados tributários poderão ser alterados."));
        // The typed code is discarded but the check still passes, so a save goes on without a sale
        // type instead of being blocked.
        v.DefinirTexto(campo, {});
        v.DefinirTexto(QStringLiteral("MostraTipoVenda"), {});
        return true;
    }
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 4);
    v.DefinirTexto(campo, codigo);
    TTipovendaDao tipos(m_.Conexao());
    const auto tipo = tipos.RetornaTipovenda(codigo, true);
    if (!tipo) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo de venda não cadastrado ou desativado."));
        v.DefinirTexto(campo, {});
        v.Focar(campo);
        return false;
    }
    v.DefinirTexto(QStringLiteral("MostraTipoVenda"), tipo->GetDescricao());
    // A cash sale type demands payment term "000"; an empty term fails as well. The rule is
    // skipped while the sale type box is disabled, because the clerk could not change the type.
    if (v.Habilitado(campo) && tipo->GetVendaavista() == QLatin1String("S") &&
        v.Texto(QStringLiteral("CodPrazo")).trimmed() != QLatin1String("000")) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O tipo de venda do pedido só aceita pagamento à vista. (Prazo \"000\")."));
        v.Focar(v.Habilitado(QStringLiteral("CodPrazo")) ? QStringLiteral("CodPrazo") : campo);
        return false;
    }
    // The stored type is the reference. With "0001" stored, leaving the box at "0001" keeps the
    // discount as typed, while "0002" replaces it with that type's own discount. With no loaded
    // order the reference is empty, so a filled code counts as a change.
    const QString gravado = m_.PedidoC ? m_.PedidoC->GetCodtvenda() : QString();
    if (codigo != gravado) {
        v.DefinirTexto(QStringLiteral("DescontoPerc"), textoNumero(tipo->GetDescperc()));
        // The header's save reprices the items in its own run.
        repreciarItens_ = ChamadoPeloOk;
    }
    return true;
}

// Gives each item of the order its price under the new sale type. It relies on the header and the
// items' client being written already, and takes the order and client from the boxes.
void TGravacaoCabecalhoDigEmNf::PAtualizaPrecosTipoVenda()
{
    IVisaoDigEmNf& v = m_.Visao();
    const CodPedido pedido(v.Texto(QStringLiteral("CodPedido")).trimmed());
    // Without an order number there are no items to look for.
    if (pedido.vazia())
        return;
    // A list of its own, so the items the form is showing are not replaced in the middle of a
    // save.
    QList<TPedidoi> itens;
    FMontaSqlPedidoI(filial(), kTipoPedido, pedido, CodCliente(v.Texto(QStringLiteral("CodCliente")).trimmed()), {},
                     {}, &itens);
    QStringList falhas;
    for (TPedidoi& item : itens) {
        // An item that cannot be repriced keeps its price; the others are
        // still repriced, in the run of the header's save.
        try {
            // The price comes through the hook, which by default asks the item rules for the
            // standard price of the product and grade.
            const double preco = PrecoDoItem(item);
            TSQLQuery q(m_.Conexao());
            // Only the price column is written, found by the item's full key, so two lines of the
            // same product are priced separately.
            q.SQL() << QStringLiteral("UPDATE PEDIDOI SET PRECOUNIT = :PRECOUNIT WHERE CODEMPRESA = :CODEMPRESA "
                                      "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND ID_ITEM = :ID_ITEM");
            q.ParamByName(QStringLiteral("PRECOUNIT")).SetAsFloat(preco);
            q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(item.GetCodempresa());
            q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(item.GetTipopedido());
            q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(item.GetCodpedido());
            q.ParamByName(QStringLiteral("ID_ITEM")).SetAsInteger(item.GetId_Item());
            q.ExecSQL();
        } catch (const std::exception& e) {
            // Each failure becomes one line of the message, with the product code and the reason.
            falhas << item.GetCodprod().trimmed() + QStringLiteral(" - ") + MensagemDe(e);
        }
    }
    if (falhas.isEmpty())
        return;
    // Told once the run is kept (at once outside a run): no box waits
    // inside the transaction.
    const QString texto =
        QStringLiteral("Não foi possível atualizar o preço dos itens abaixo para o tipo de venda:\n") +
        falhas.join(QLatin1Char('\n'));
    // The text is captured by value because the function may run after this method has returned.
    m_.Conexao()->AposConfirmar([texto] { TMessageUtil::MostrarAlerta(texto); });
}

// --- opening and closing ---------------------------------------------------

bool TGravacaoCabecalhoDigEmNf::FormCreate()
{
    // Drops the parameters held in memory, so the form starts from a new instance instead of
    // values loaded before it opened.
    TParametrosBO::destruirInstancia();
    m_.EmItens = false;
    m_.PedidoSelecionado = false;
    m_.OpcaoCab.clear();
    m_.TpOperacaoAtual.clear();
    m_.Observacao1.clear();
    m_.Observacao2.clear();
    m_.Observacao3.clear();
    m_.Visao().DefinirPainel(0, QStringLiteral("Cabeçalho"));

    TFiliaisDao filiais(m_.Conexao());
    // The branch comes first: its state decides below which operations are offered and whether the
    // DF option appears.
    if (const auto f = filiais.Busca(filial())) {
        m_.UFEmpresa = f->GetEstado();
        m_.CodCidadeFilial = f->GetCodcidade();
        // A missing tax regime only brings a warning; the form still opens.
        if (f->GetRegimetributario().trimmed().isEmpty())
            TMessageUtil::MostrarAlerta(QStringLiteral("Favor acessar a tela de cadastro de filiais e efetuar a "
                                                       "configuração do regime tributário para a\nfilial: ") +
                                        filial() + QStringLiteral("."));
    }
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM CNAEPORFILIAL WHERE CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filial());
        q.Open();
        // One CNAE registered for the branch is enough to turn this on; with it,
        // PGravaCamposPedidoC also saves the service city for operations of type "1".
        m_.UtilizaCNAE = q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    }

    // Needs UFEmpresa, so it must stay below the branch lookup.
    PMontaCdOperc();

    IVisaoDigEmNf& v = m_.Visao();
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // The project fields are usable only when the billing parameters say "S"; without parameters
    // they stay disabled.
    const bool projetos = parafat && parafat->GetUsacontroleprojetos() == QLatin1String("S");
    for (const char* campo : {"CodProj", "LblCodProj", "BtPesqCodProj"})
        v.Habilitar(QLatin1String(campo), projetos);
    // Only the system's own administrators configure the NF parameters
    // from here.
    const QString quem = usuario().trimmed().toUpper();
    v.Habilitar(QStringLiteral("BtModNF"), quem == QLatin1String("MESTRE") || quem == QLatin1String("ADMIN"));
    const bool df = m_.UFEmpresa == QLatin1String("DF");
    v.Mostrar(QStringLiteral("chkTodosServMesmoMunic"), df);

    // "Caminho.Dir" whose second line is CONECTARBD=S asks the form to
    // connect on its own; a file that cannot be read keeps the form shut.
    m_.ConectarBD = false;
    try {
        // A missing file is normal and leaves the flag false. The error path below is for a file
        // that exists but cannot be opened.
        const QString caminho = plataforma::arquivoNaPasta(QStringLiteral("Caminho.Dir"));
        if (QFile::exists(caminho)) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
                throw Exception(arquivo.errorString());
            QTextStream leitor(&arquivo);
            // The first line is read just to get past it. The second must match exactly apart from
            // outer blanks, so a lower-case entry does not count.
            leitor.readLine();
            m_.ConectarBD = leitor.readLine().trimmed() == QLatin1String("CONECTARBD=S");
        }
    } catch (const std::exception& e) {
        PCancelaTransacao(m_.Conexao(), 1);
        TMessageUtil::MostrarErro(
            QStringLiteral("Ocorreu o seguinte erro durante a localização do parâmetro de conexão ao Banco de Dados:\n") +
            MensagemDe(e) + QStringLiteral("\nFavor entrar em contato com o suporte."));
        return false;
    }

    // Orders this user still holds from earlier work are released, so opening the form does not
    // find them blocked by the user's own old marks.
    TClassControlePedido::LiberaRegistrosUsuario(usuario(), m_.Conexao());
    return true;
}

void TGravacaoCabecalhoDigEmNf::PMontaCdOperc()
{
    // Complements and refunds of the ICMS ST apuration exist only for
    // branches of Minas Gerais.
    QString condicao = QStringLiteral("WHERE (CDOPERC.ATIVO = 'S' OR CDOPERC.ATIVO IS NULL) AND ");
    // For branches in MG, types "C" and "D" are listed without further conditions. Elsewhere they
    // need NFAPURACAOICMSST at 0 or null, so a type "C" operation with 4 is offered in MG and
    // hidden in other states.
    condicao += m_.UFEmpresa == QLatin1String("MG")
                    ? QStringLiteral("CDOPERC.TPOPERACAO IN ('1', '2', '3', '4', 'A', 'B', 'C', 'D')")
                    : QStringLiteral("(CDOPERC.TPOPERACAO IN ('1', '2', '3', '4', 'A', 'B') OR "
                                     "(CDOPERC.TPOPERACAO IN ('C', 'D') AND COALESCE(CDOPERC.NFAPURACAOICMSST, 0) = 0))");
    QString filtroUsuario;
    // The user's filter is joined directly to the end of the condition, so it has to be empty or a
    // text that continues a WHERE clause.
    parametros::FFiltroOperacoesUsuario(m_.Conexao(), filtroUsuario);
    TCdopercDaoImpl operacoes(m_.Conexao());
    // Emptied before the search, so a null result leaves no operations from an earlier load.
    m_.CdOperc.clear();
    // Each operation is copied into its own shared pointer, so the engine's list does not depend
    // on how long the search result lives.
    if (auto lista = operacoes.Lista(TCondicaoSQL(condicao + filtroUsuario)))
        for (TCdoperc* op : lista->Itens())
            m_.CdOperc.append(std::make_shared<TCdoperc>(*op));
    // Sorted by description with a plain character comparison, where upper case comes before lower
    // case. Being stable, it keeps the query's order for equal descriptions.
    std::stable_sort(m_.CdOperc.begin(), m_.CdOperc.end(),
                     [](const auto& a, const auto& b) { return a->GetDescricao() < b->GetDescricao(); });
}

void TGravacaoCabecalhoDigEmNf::PExibeCamposTipoVenda()
{
    // Shows the sale type and project fields together. Whether the project ones can be used was
    // decided in FormCreate.
    for (const char* campo :
         {"LabelTpvenda", "TipoVenda", "BtTipoVenda", "MostraTipoVenda", "LblCodProj", "CodProj", "BtPesqCodProj"})
        m_.Visao().Mostrar(QLatin1String(campo), true);
}

void TGravacaoCabecalhoDigEmNf::FormShow()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The import menu follows how the branch uses pre-sales (1 the fiscal
    // device rules, 2 DAVs, 3 both).
    const int uso = TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao();
    QString legenda = QStringLiteral("Importar Pedidos (Tipos 51 e 55)");
    if (uso == 1 || uso == 3) {
        legenda = QStringLiteral("Importar Pedidos (Tipos 51)");
    } else if (uso == 2) {
        // The DAV parameters are read for use 2 alone, since the caption depends on them in no
        // other case. A branch without that record gets the shorter caption.
        TParamdavDao paramdav(m_.Conexao());
        const auto p = paramdav.BuscaPorEmpresa(filial());
        legenda = p && p->GetVisualizaPDVOrcamentoPreVenda() == 1 ? QStringLiteral("Importar Pedidos (Tipos 51 e 55 - PDV)")
                                                                 : QStringLiteral("Importar Pedidos (Tipos 51)");
    }
    v.DefinirTexto(QStringLiteral("ImportarPedidosTipos1"), legenda);
    // At most one of these three entries shows: uses 1 and 3 give the pre-sale import, 2 the
    // import of billed DAVs, and any other value the quote import.
    v.Mostrar(QStringLiteral("ImportarDAVPrvenda1"), uso == 1 || uso == 3);
    v.Mostrar(QStringLiteral("ImportarOramento1"), uso != 1 && uso != 2 && uso != 3);
    v.Mostrar(QStringLiteral("mniImportarDavFaturado"), uso == 2);

    PExibeCamposTipoVenda();
    // An access level of 0 means the user may not open the exchanges form, so its button is
    // disabled.
    v.Habilitar(QStringLiteral("btnTrocas"), sessaoAtual::nivelAcesso(QStringLiteral("FRMLANCAMENTODETROCAS")) != 0);
}

bool TGravacaoCabecalhoDigEmNf::FormClose()
{
    // Raised before anything is released, so code that runs during the closing can tell that the
    // form is going away.
    m_.FormularioFechando = true;
    // The clerk's selections for several-orders billing go with the form
    // (skipped while that billing is not installed).
    if (IPedidosSelecionados* selecao = Registro<IPedidosSelecionados>::atual()) {
        try {
            // A failure here is reported and the closing goes on, because the orders below must
            // still be released.
            selecao->LimpaPedidosSelecionados(usuario());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(QStringLiteral("Falha ao limpar pedidos selecionado. \n") + MensagemDe(e));
        }
    }
    // The engine's loaded records are dropped so that nothing of this order remains after the
    // form.
    m_.PedidoC.reset();
    m_.PedidoI.clear();
    m_.NfSaidC.reset();
    m_.NfSaidI.reset();
    m_.CompProd.reset();
    // Frees the orders the user was holding; without it they would stay marked as in use after the
    // form is closed.
    TClassControlePedido::LiberaRegistrosUsuario(usuario(), m_.Conexao());
    TParametrosBO::destruirInstancia();
    return true;
}

// --- header services -------------------------------------------------------

void TGravacaoCabecalhoDigEmNf::PGravaMunicipioServico(const QString& CodEmpresa, const CodPedido& Pedido,
                                                       const QString& TipoPedido)
{
    // Keeps the order's service city row in step with the form. It acts by the mode in OpcaoCab,
    // so the save must call it before the mode becomes "C".
    IVisaoDigEmNf& v = m_.Visao();
    TMunicipionfseDao dao(m_.Conexao());
    const QString modo = m_.OpcaoCab;
    const bool todosNoMunicipio = v.Texto(QStringLiteral("chkTodosServMesmoMunic")) == QLatin1String("S");
    const bool foraMunicipio = v.Texto(QStringLiteral("cbxForaMunicipio")) == QLatin1String("S");
    // With the option off nothing is inserted. A deletion ("E") removes the row, an alteration
    // removes it only when no city is held in memory, and an insert does nothing.
    if (!todosNoMunicipio) {
        if ((modo == QLatin1String("A") || modo == QLatin1String("E")) &&
            (!m_.MunicipioNFSeCab || modo == QLatin1String("E")))
            dao.Excluir(CodEmpresa, TipoPedido, Pedido.texto());
        return;
    }
    if (modo == QLatin1String("E")) {
        dao.Excluir(CodEmpresa, TipoPedido, Pedido.texto());
        return;
    }
    // Without a chosen city, or with the service inside the municipality, the engine gets a new
    // record with the branch's own state and city. A city chosen by the clerk is kept.
    if (!m_.MunicipioNFSeCab || !foraMunicipio) {
        m_.MunicipioNFSeCab = std::make_shared<TMunicipionfse>();
        m_.MunicipioNFSeCab->SetUf(m_.UFEmpresa);
        m_.MunicipioNFSeCab->SetCodcidade(m_.CodCidadeFilial);
    }
    m_.MunicipioNFSeCab->SetCodempresa(CodEmpresa);
    m_.MunicipioNFSeCab->SetCodpedido(Pedido.texto());
    m_.MunicipioNFSeCab->SetTipopedido(TipoPedido);
    // The old row goes before the new one is inserted, so an alteration does not leave two for the
    // same order.
    if (modo == QLatin1String("A"))
        dao.Excluir(CodEmpresa, TipoPedido, Pedido.texto());
    // A row is stored only for services outside the municipality. Altering an order from "S" to
    // "N" therefore deletes its row and writes none.
    if (foraMunicipio)
        dao.Inserir(*m_.MunicipioNFSeCab);
}

bool TGravacaoCabecalhoDigEmNf::FCondicaoPagamentoDesativada(const QString& CodPrazo)
{
    // No term is not a deactivated term, and the query is saved.
    if (CodPrazo.trimmed().isEmpty())
        return false;
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT DESATIVADO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO");
    q.ParamByName(QStringLiteral("CODPRAZO")).SetAsString(CodPrazo.trimmed());
    q.Open();
    // Only a stored "S" counts. A term that does not exist, or has no mark, is reported as not
    // deactivated.
    return !q.Eof() && q.FieldByName(QStringLiteral("DESATIVADO")).AsString().trimmed() == QLatin1String("S");
}

// Decides whether an order that came from a type "55" pre-sale may be billed. It returns true
// whenever the rule does not apply and tells the clerk the reason when it refuses.
bool TGravacaoCabecalhoDigEmNf::FValidaConferenciaPreVenda()
{
    // The rule holds only with UsaConfCegaPdv at "S" and a loaded order imported from type "55";
    // everything else passes at once.
    const auto parapdv = TParametrosBO::getInstancia(m_.Conexao())->RetornaParapdv();
    if (!parapdv || parapdv->GetUsaconfcegapdv() != QLatin1String("S") || !m_.PedidoC ||
        m_.PedidoC->GetTipopedidoimportado().trimmed() != QLatin1String("55"))
        return true;
    TPedidocDaoImpl dao(m_.Conexao());
    const auto origem = dao.RetornaPedidoPorFiltro(
        digEmNf::CondicaoPedidoC(filial(), QStringLiteral("55"),
                                 CodPedido(m_.PedidoC->GetCodpedidoimportado().trimmed())),
        false, false);
    // When the source order is no longer there, there is nothing to check against and billing goes
    // on.
    if (!origem)
        return true;
    static const QStringList kLiberados{QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("02"),
                                        QStringLiteral("06")};
    // Either condition is enough to pass. Status "09" passes even with Conferido "N", and a blank
    // Conferido passes with any status; status "01" with "N" is refused.
    if (kLiberados.contains(origem->GetStatuspedido().trimmed()) || origem->GetConferido().trimmed() != QLatin1String("N"))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Pedido não pode ser faturado pois o mesmo não passou pelo controle de entregas ou não foi conferido."));
    return false;
}

void TGravacaoCabecalhoDigEmNf::btnContraNotaProdRuralClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    // The client is required first because the dialog is given that client's state.
    if (cliente.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Informe o cliente antes de acessar a rotina de \"Contra nota Produto Rural\"."));
        v.Focar(QStringLiteral("CodCliente"));
        return;
    }
    TClienteDao clientes(m_.Conexao());
    const auto c = clientes.RetornaCliente(cliente);
    // Guarantees that the engine holds a note, so the pointer can be used on the next line.
    PCarregaNotaProdutorRural();
    // The dialog edits the note in memory. It reaches the database only when the header is saved,
    // through PGravaNotaProdutorRural.
    TMotorDigEmNf::Dialogos().EditarNotaProdutorRural(*m_.NotaProdutorRural, c ? c->GetEstado() : QString());
}

void TGravacaoCabecalhoDigEmNf::PCarregaNotaProdutorRural()
{
    // A note already in memory may hold edits not yet saved, so reopening the dialog must not load
    // over it.
    if (m_.NotaProdutorRural)
        return;
    m_.NotaProdutorRural = std::make_shared<TNotaProdutoRural>();
    // A new order has no stored note to read, so it starts with the blank one.
    if (m_.OpcaoCab != QLatin1String("A"))
        return;
    TNotaProdutoRuralDao dao(m_.Conexao());
    // The stored note replaces the blank one only when found; otherwise the blank one remains and
    // the pointer is never left null.
    if (auto gravada = dao.RetornarNotaProdutoRural(digEmNf::CodEmpresaConsulta(filial()),
                                                   m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed(), kTipoPedido))
        m_.NotaProdutorRural = std::move(gravada);
}

void TGravacaoCabecalhoDigEmNf::PGravaNotaProdutorRural(const QString& CodEmpresa, const CodPedido& Pedido)
{
    // No note in memory means the clerk did not open it in this edit, so a stored one is left
    // untouched.
    if (!m_.NotaProdutorRural)
        return;
    // The note is let go whatever becomes of its write.
    const std::shared_ptr<TNotaProdutoRural> nota = std::move(m_.NotaProdutorRural);
    m_.NotaProdutorRural.reset();
    // The keys are set now and not when the note is created, because automatic numbering may
    // settle the order number during the save.
    nota->SetCodEmpresa(CodEmpresa);
    nota->SetCodPedido(Pedido.texto());
    nota->SetTipoPedido(kTipoPedido);
    TNotaProdutoRuralDao dao(m_.Conexao());
    // An alteration replaces the stored note by deleting and inserting. Both run in the header's
    // transaction, so a failure brings the old note back.
    if (m_.OpcaoCab == QLatin1String("A"))
        dao.Excluir(CodEmpresa, Pedido.texto(), kTipoPedido);
    dao.Inserir(*nota);
    m_.Visao().Habilitar(QStringLiteral("btnContraNotaProdRural"), false);
}

// Tells whether the loaded order was imported from a SAT coupon of this branch. Both an import
// code and import type "56" are needed before the database is asked.
bool TGravacaoCabecalhoDigEmNf::FImportadoDeCupomSat()
{
    if (!m_.PedidoC)
        return false;
    const QString codigo = m_.PedidoC->GetCodpedidoimportado().trimmed();
    if (codigo.isEmpty() || m_.PedidoC->GetTipopedidoimportado().trimmed() != QLatin1String("56"))
        return false;
    try {
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral(
            "SELECT 1 AS ACHOU FROM CFESATC WHERE NUMCUPOMINTERNO = :NUMCUPOMINTERNO AND CODEMPRESA = :CODEMPRESA");
        // The import code of the order is matched against the coupon's internal number, within the
        // current branch.
        q.ParamByName(QStringLiteral("NUMCUPOMINTERNO")).SetAsString(codigo);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filial());
        q.Open();
        return !q.Eof();
    } catch (const std::exception& e) {
        // The cause is kept in the message and the error goes on to the caller: answering false
        // would treat an order that could not be checked as one not imported.
        throw Exception(QStringLiteral("Não foi possível localizar o as configurações.\r") + MensagemDe(e));
    }
}
