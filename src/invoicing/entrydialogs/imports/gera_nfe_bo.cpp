/*
 * Turns a sale document (consumer note, SAT, fiscal coupon or pre-sale) into a new order of type
 * 51 that keeps a reference to its source. The import entry points reset the messages, check the
 * operation where the source kind requires it, and meet in GerarNotaDocumento. That method works
 * in two passes: the first builds the header and the taxed items in memory and may still give up,
 * the second lets gravar write everything inside one transaction. For each item the order is
 * fixed: net quantity, taxes, then CFOP, because each step reads what the previous one set. The
 * single instance carries state between steps: the connection, the messages, the products whose
 * kits were copied and the flag that a CST was forced to 041.
 */
#include "invoicing/entrydialogs/imports/gera_nfe_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/cache_execucao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/registro.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "invoicing/documents/documento_bo.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/series/mvusoserial.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/controleentrega_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/auditoria/log_bo.h"

#include <cmath>

namespace {

// Owns the one instance. Callers of getInstancia get a plain pointer to it, so they must not
// delete it, and the pointer is dead once destruirInstancia has run.
std::unique_ptr<TGeraNFeBO> geraNFeInstancia;

// A consumer sale kind is refused by an operation that moves stock (its
// stock would be counted twice) or that is a return.
void recusaOperacaoConsumidor(const TCdoperc& Operacao, const QString& AtualizaEstoque, const QString& Devolucao)
{
    // The stock test comes first, so an operation that both moves stock and is a return is refused
    // with the stock message.
    if (Operacao.GetAtualest() == QLatin1String("S"))
        throw Exception(AtualizaEstoque);
    if (Operacao.GetTpoperacao() == QLatin1String("C"))
        throw Exception(Devolucao);
}

// Looks for CFOP 5929 or 6929 in both CFOP texts of the operation; one hit in either text is
// enough. It serves as the entry check for fiscal coupons and later decides whether the PIS and
// COFINS data of an item are blanked.
bool operacaoDeCupom(const TCdoperc& Operacao)
{
    for (const QString& nop : {Operacao.GetNop(), Operacao.GetNop2()})
        if (TFuncoes::ContemTexto(QStringLiteral("5929"), nop) || TFuncoes::ContemTexto(QStringLiteral("6929"), nop))
            return true;
    return false;
}

// Taxes, parameters and new order codes go by the branch of the logged session, which need not be
// the branch stored in the imported document.
QString filialLogada() { return sessaoAtual::codigoFilial(); }

}  // namespace

// One item of the new order, built before anything is written.
struct TGeraNFeBO::ItemNovo {
    // Points into the item list of the source document without owning it, so that document and its
    // items must stay alive and in place until gravar has finished.
    const TPedidoi* Origem = nullptr;
    std::shared_ptr<TPedidoi> Item;
};

// A null connection means the default one. An existing instance is reused and merely switched to
// the connection given, so the latest caller decides which connection all later work runs on.
TGeraNFeBO* TGeraNFeBO::getInstancia(TSQLConnection* Conexao)
{
    if (!Conexao)
        Conexao = TConexao::get()->GetConexao();
    if (!geraNFeInstancia)
        geraNFeInstancia.reset(new TGeraNFeBO(Conexao));
    geraNFeInstancia->conexao_ = Conexao;
    return geraNFeInstancia.get();
}

void TGeraNFeBO::destruirInstancia() { geraNFeInstancia.reset(); }

// The instance outlives an import, so each import entry point calls this before any check;
// otherwise a refused import would still show the messages of the one before.
void TGeraNFeBO::limparMensagens()
{
    mensagens_.clear();
    mensagensPagamento_.clear();
}

std::unique_ptr<TPedidoc> TGeraNFeBO::ImportarNFCe(const TCdoperc& Operacao, TPedidoc& NFCe)
{
    limparMensagens();
    recusaOperacaoConsumidor(
        Operacao,
        QStringLiteral("O tipo de operação não é válido para importação de NFC-e.\rPara importar uma NFC-e, escolha "
                       "um tipo de operação que não seja de devolução e\rnão atualize o estoque pois, do contrário, "
                       "estas informações poderiam ficar duplicadas."),
        QStringLiteral("Este tipo de operação não pode importar NFC-e."));
    // True releases the stock reservations of the source order; the empty code makes gravar
    // generate a new order number.
    return GerarNotaDocumento(Operacao, NFCe, true, {});
}

std::unique_ptr<TPedidoc> TGeraNFeBO::ImportarSAT(const TCdoperc& Operacao, TPedidoc& SAT)
{
    limparMensagens();
    recusaOperacaoConsumidor(
        Operacao,
        QStringLiteral("O tipo de operação não é válido para importação de SAT.\rPara importar um SAT, escolha um "
                       "tipo de operação que não seja de devolução e\rnão atualize o estoque pois, do contrário, "
                       "estas informações poderiam ficar duplicadas."),
        QStringLiteral("Este tipo de operação não pode importar SAT."));
    return GerarNotaDocumento(Operacao, SAT, true, {});
}

std::unique_ptr<TPedidoc> TGeraNFeBO::ImportarCupomFiscal(const TCdoperc& Operacao, TPedidoc& Cupom)
{
    limparMensagens();
    // A coupon has this extra condition, tested before the common ones: an operation without 5929
    // or 6929 is refused even if it neither moves stock nor is a return.
    if (!operacaoDeCupom(Operacao))
        throw Exception(QStringLiteral("Para gerar nota fiscal de cupom fiscal o tipo de operação deve\r\npossuir o "
                                       "CFOP 5929 ou 6929."));
    recusaOperacaoConsumidor(
        Operacao,
        QStringLiteral("O tipo de operação não é válido para importação de cupons fiscais.\rPara importar um cupom, "
                       "escolha um tipo de operação que não seja de devolução e\rnão atualize o estoque pois, do "
                       "contrário, estas informações poderiam ficar duplicadas."),
        QStringLiteral("Este tipo de operação não pode importar cupons."));
    return GerarNotaDocumento(Operacao, Cupom, true, {});
}

// The general entry: it does not test the operation, and the caller chooses whether reservations
// are released and which order code to use. An empty CodPedido asks for a generated one.
std::unique_ptr<TPedidoc> TGeraNFeBO::ImportarDocumento(const TCdoperc& Operacao, TPedidoc& Documento,
                                                        bool LiberaReservas, const QString& CodPedido)
{
    limparMensagens();
    return GerarNotaDocumento(Operacao, Documento, LiberaReservas, CodPedido);
}

// Loads the operation by its code and picks the import by Tipo: 2 is NFC-e, 3 is SAT, any other
// value is treated as a fiscal coupon. With an unknown operation code it returns null and leaves
// Informacao and Alerta as they were. Null also comes back when an item ends up without a CFOP.
std::unique_ptr<TPedidoc> TGeraNFeBO::ImportaCupom(int Tipo, const QString& CodOper, const TPedidoc& Cupom,
                                                   QString& Informacao, QString& Alerta)
{
    const std::unique_ptr<TCdoperc> operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(CodOper);
    if (!operacao)
        return nullptr;
    // The import changes the status of the document it is given, so it works on a copy and the
    // caller's constant header keeps its own status.
    TPedidoc documento(Cupom);
    std::unique_ptr<TPedidoc> novo = Tipo == 2   ? ImportarNFCe(*operacao, documento)
                                     : Tipo == 3 ? ImportarSAT(*operacao, documento)
                                                 : ImportarCupomFiscal(*operacao, documento);
    // The messages live in the shared instance and are wiped by the next import, so they are
    // handed out right after this one.
    Informacao = RetornaMensagens();
    Alerta = RetornaMensagensPagamento();
    return novo;
}

// Imports a pre-sale under the order code supplied by the caller, or under a generated one if that
// code is blank after trimming. Returns null without touching the two messages when the operation
// is unknown or the sale has no header.
std::unique_ptr<TPedidoc> TGeraNFeBO::ImportaPreVenda(const QString& CodOper, TVenda& PreVenda,
                                                      const QString& CodPedido, QString& Informacao, QString& Alerta)
{
    const std::unique_ptr<TCdoperc> operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(CodOper);
    if (!operacao || !PreVenda.vCabecalho)
        return nullptr;
    TPedidoc& cab = *PreVenda.vCabecalho;
    std::unique_ptr<TPedidoc> lido;
    // A header that arrives without items is read again from the database together with them. The
    // object read takes the place of the header for the whole import; if nothing is found, the
    // header is used as it is.
    if (!cab.GetItens() || cab.GetItens()->Count() == 0)
        lido = TPedidocDaoImpl(conexao_).RetornaPedido(cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido(),
                                                       true, {}, true);
    // Passing false keeps the reservations of the pre-sale, which lets gravar find them and mark
    // the new items as imported with a reservation.
    std::unique_ptr<TPedidoc> novo = ImportarDocumento(*operacao, lido ? *lido : cab, false, CodPedido.trimmed());
    Informacao = RetornaMensagens();
    Alerta = RetornaMensagensPagamento();
    return novo;
}

// Cuts each of the two CFOP texts into characters 0 to 3 and 5 to 8, skipping the separator
// between them. For example "5102/6102" gives 5102 and 6102, while "5102" gives 5102 and an empty
// entry. The list has four entries in a fixed order and some may be empty, so users of it test for
// that.
QStringList TGeraNFeBO::CfopsDaOperacao(const TCdoperc& Operacao)
{
    const QString nop = Operacao.GetNop(), nop2 = Operacao.GetNop2();
    return {nop.mid(0, 4).trimmed(), nop.mid(5, 4).trimmed(), nop2.mid(0, 4).trimmed(), nop2.mid(5, 4).trimmed()};
}

// --- the copy ------------------------------------------------------------------

std::unique_ptr<TPedidoc> TGeraNFeBO::GerarNotaDocumento(const TCdoperc& Operacao, TPedidoc& Documento,
                                                         bool LiberaReservas, const QString& CodPedido)
{
    // The branch, its parameters and the customer are read once per import.
    TCacheExecucao execucao;
    // Kept because gravar may change the status in memory, and undoing the transaction does not
    // undo that.
    const QString statusOrigem = Documento.GetStatuspedido();
    TPedidocDaoImpl pedidos(conexao_);

    // The order this document was exchanged for, read with the company and type of the document
    // itself. It stays null when there is no exchange code, and then nothing is deducted for it.
    std::unique_ptr<TPedidoc> troca;
    if (!Documento.GetCodpedidotroca().trimmed().isEmpty())
        troca = pedidos.RetornaPedido(Documento.GetCodempresa(), Documento.GetTipopedido(),
                                      Documento.GetCodpedidotroca(), true);

    std::unique_ptr<TColPedidoidevolucao> devolvidos;
    int truncaValor = 0;
    if (Documento.GetTipopedido() == QLatin1String("56")) {
        // For type 56 the order code holds the register and the coupon number. Code "01123456"
        // gives register "0001" (the first two digits after "00") and coupon "123456", the pair
        // under which returns are looked up with origin type CF.
        const QString codigo = Documento.GetCodpedido();
        const QString pdv = QStringLiteral("00") + codigo.left(2);
        const QString cupom = codigo.mid(2, 6);
        devolvidos = TPedidoidevolucaoDao(conexao_).RetornaDevolucoes(TCondicaoSQL(
            QStringLiteral("DOCTOORIGEM = :DOCTOORIGEM AND COMPDOCTOORIGEM = :COMPDOCTOORIGEM AND TIPODOCTOORIGEM = "
                           ":TIPODOCTOORIGEM"),
            {{QStringLiteral("DOCTOORIGEM"), cupom},
             {QStringLiteral("COMPDOCTOORIGEM"), pdv},
             {QStringLiteral("TIPODOCTOORIGEM"), QStringLiteral("CF")}}));
        truncaValor = TDocumentoBO::getInstancia()->CupomTruncado(Documento.GetCodempresa(), pdv, cupom) ? 1 : 0;
    }

    // First pass: the header and the taxed items, nothing written.
    std::unique_ptr<TPedidoc> novo = MontaCabecalho(Documento);
    // The new order shares ownership of this freshly read operation, so it does not depend on the
    // lifetime of the caller's reference. If the read finds nothing, opNota below falls back to
    // the operation passed in.
    std::shared_ptr<TCdoperc> operacao(TCdopercDaoImpl(conexao_).BuscaPorCodigo(Operacao.GetCodoper()));
    novo->SetCdoperc(operacao);
    novo->SetCodoper(Operacao.GetCodoper());
    novo->SetDatapedido(TSessao::get()->RetornaDataMovimento());
    novo->SetUsuario(sessaoAtual::nomeUsuario());
    novo->SetTipopedido(QStringLiteral("51"));
    novo->SetFaturado(QStringLiteral("N"));
    // MontaCabecalho has already added the surcharge of the source to the other expenses; leaving
    // it here as well would charge it twice.
    novo->SetVlracrescimo(0);
    novo->SetRegistroemuso(QStringLiteral("N"));
    novo->SetTruncaValor(truncaValor);
    const TCdoperc& opNota = operacao ? *operacao : Operacao;

    QList<ItemNovo> itens;
    bool avisoDevolucao = false;
    const QList<TPedidoi*> origem = Documento.GetItens() ? Documento.GetItens()->Itens() : QList<TPedidoi*>{};
    int n = 0;
    for (const TPedidoi* o : origem) {
        // The number follows the position in the source and also advances for items that are
        // dropped. If the second of three items is fully returned, the new order holds items 1 and
        // 3.
        ++n;
        std::shared_ptr<TPedidoi> item(MontaItem(*o));
        item->SetCodempresa(novo->GetCodempresa());
        item->SetTipopedido(novo->GetTipopedido());
        item->SetCodcliente(novo->GetCodcliente());
        item->SetId_Item(n);
        // Starts from the quantity sold and takes off what was exchanged or returned for the same
        // product and grade. An item of 5 with 2 in the exchange and 1 returned goes on with 2.
        double quantidade = item->GetQuantidade();
        if (troca && troca->GetItens())
            for (const TPedidoi* t : troca->GetItens()->Itens())
                if (t->GetCodprod() == item->GetCodprod() && t->GetCodgrade() == item->GetCodgrade())
                    quantidade -= t->GetQuantidade();
        if (devolvidos) {
            avisoDevolucao = true;
            for (const auto& d : devolvidos->Itens())
                if (d->GetCodprod() == item->GetCodprod() && d->GetCodgrade() == item->GetCodgrade())
                    quantidade -= d->GetQuantidade();
        }
        item->SetQuantidade(quantidade);
        // Nothing is left to invoice, so the item is skipped before any tax or CFOP work and does
        // not reach the new order.
        if (quantidade <= 0)
            continue;

        TVendaNF vendaOrigem;
        // The empty deleter makes this a borrowed pointer: the document belongs to the caller and
        // must not be freed when vendaOrigem goes out of scope at the end of each turn.
        vendaOrigem.vCabecalho = std::shared_ptr<TPedidoc>(&Documento, [](TPedidoc*) {});
        TItem venda;
        venda.SetProduto(item->GetProduto());
        venda.SetQuantidade(o->GetQuantidade());
        venda.SetPrecoVenda(o->GetPrecounit());
        venda.SetDesconto(o->GetDescontovlr());
        venda.SetUnidade(o->GetUnidadesaida());
        venda.SetVenda(&vendaOrigem);

        // The partner lookup runs first and leaves its result in venda. The flag on venda then
        // chooses the source of the taxes: the partner's rates when it is set, the tax engine
        // otherwise.
        ConsultaParceiroTributario(*novo, *item, venda);
        if (venda.GetTributacaoAtualizada())
            GravaTributacaoParceiro(*novo, *item, venda);
        else
            CalculaTributacaoItem(*novo, *item);
        bool recusado = false;
        // Must follow the taxation, because it reads the profile id, the partner flag, the CST and
        // the CSOSN that those methods store in the item.
        DefineCfopItem(opNota, *item, &recusado);
        // One item without an accepted CFOP ends the whole import with null. Nothing has been
        // written by then, so there is nothing to undo.
        if (recusado)
            return nullptr;
        // Blanks PIS and COFINS after taxation on purpose of order: both tax methods fill these
        // four fields, so clearing them earlier would have no effect.
        if (Documento.GetTipopedido() == QLatin1String("56") && operacaoDeCupom(opNota)) {
            item->SetCstpis({});
            item->SetCstcofins({});
            item->SetAliqpis(0);
            item->SetAliqcofins(0);
        }
        itens.append({o, item});
    }
    if (avisoDevolucao)
        mensagensPagamento_ = QStringLiteral("O cupom importado possui itens devolvidos, será necessário ajustar as "
                                             "formas de pagamento.");

    // Second pass: everything written in one transaction.
    try {
        // The new order and its items are passed by reference, and gravar completes them with the
        // order code and the item list before they are returned.
        conexao_->ExecutarEmTransacao([&] { gravar(opNota, Documento, *novo, itens, LiberaReservas, CodPedido); });
    } catch (...) {
        // The transaction covers the database and not this object, so the status it had on entry
        // is put back before the error goes on to the caller.
        Documento.SetStatuspedido(statusOrigem);
        throw;
    }
    return novo;
}

// Writes the import in dependent steps: the status of the source, the code of the new order, then
// the kits, the items with what hangs on them, and finally the header. It must run inside the
// transaction opened by GerarNotaDocumento, since a failure halfway would otherwise leave part of
// the order stored.
void TGeraNFeBO::gravar(const TCdoperc& Operacao, TPedidoc& Documento, TPedidoc& Novo, QList<ItemNovo>& Itens,
                        bool LiberaReservas, const QString& CodPedido)
{
    (void)Operacao;
    TPedidocDaoImpl pedidos(conexao_);
    TPedidoiDaoImpl itensDao(conexao_);
    // The source is moved to status 02 unless it is under delivery control, in which case it is
    // saved with the status it has.
    if (!MantemStatusOrigem(Documento))
        Documento.SetStatuspedido(QStringLiteral("02"));
    pedidos.AtualizaPedido(Documento);

    // The code is settled before anything is copied, because kits, components, prescriptions,
    // descriptions and serial numbers are all stored under it.
    const QString codigo = !CodPedido.isEmpty() ? CodPedido : pedidos.GeraCodigoPedido(filialLogada(), true);
    Novo.SetCodpedido(codigo);
    CopiaDocumentoKit(Documento, Novo);

    // The set belongs to the instance and still holds the products of the previous import; without
    // clearing it, their kit components would be skipped this time.
    kitsCopiados_.clear();
    auto lista = std::make_shared<TColPedidoi>();
    TReservascDaoImpl reservas(conexao_);
    // Evaluated once before the loop, so the parameter is not consulted again for each item.
    // Missing parameters count as no logging.
    const bool registraLog = [&] {
        const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
        return paracad && paracad->GetUsarlog() == QLatin1String("S");
    }();
    for (ItemNovo& i : Itens) {
        TPedidoi& item = *i.Item;
        const TPedidoi& origem = *i.Origem;
        if (LiberaReservas)
            reservas.ExcluirReservaPedido(origem.GetCodempresa(), origem.GetCodpedido(), origem.GetTipopedido());
        // The copy methods below take the key of their new rows from the item, so it needs its
        // order code before they are called.
        item.SetCodpedido(codigo);
        CopiaComponentesKit(Documento, item);
        CopiaReceituario(Documento, item);
        CopiaDescricaoLivre(origem, item);
        CopiaNumerosSerie(Documento, origem.GetId_Item(), item);
        if (registraLog)
            TLogBO::get()->RegistraLog(QStringLiteral("PEDIDOI"),
                                       filialLogada() + item.GetTipopedido() + item.GetCodpedido() +
                                           item.GetCodcliente() + item.GetCodprod(),
                                       QStringLiteral("Inclusão"), 0, conexao_);
        // Asked after the release above, so when reservations are being freed this sees the state
        // that remains. The check goes by order and not by item: one answer holds for the whole
        // source order.
        const bool reserva =
            reservas.ExisteReservaPedido(origem.GetCodempresa(), origem.GetCodpedido(), origem.GetTipopedido());
        item.SetImportadoComReserva(reserva);
        // The link to the source item is stored just for items whose order still has a
        // reservation; other items keep the field at its default.
        if (reserva)
            item.SetID_ItemOrigImportacao(origem.GetId_Item());
        itensDao.Inserir(item);
        // The new order receives its own copy of each item, independent of the list built in the
        // first pass.
        lista->Add(std::make_unique<TPedidoi>(item));
    }
    Novo.SetItens(lista);
    pedidos.InserePedido(Novo);
}

// True when the source must keep its status: the delivery control table has rows, the document is
// of DAV type F with a DAV number, and the order itself is in that table. The conditions are
// tested in this order, so the lookup of the order runs last and only if the others hold. Failures
// are rethrown with the class name of the error on a second line.
bool TGeraNFeBO::MantemStatusOrigem(const TPedidoc& Documento)
{
    try {
        TControleentregaDao controle(conexao_);
        return !controle.TabelaVazia() && Documento.GetTipodav() == QLatin1String("F") &&
               !Documento.GetId_davpv().trimmed().isEmpty() &&
               controle.ExistePedido(Documento.GetCodempresa(), Documento.GetTipopedido(), Documento.GetCodpedido());
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + NomeClasseDe(e));
    }
}

// Copies the header field by field into a fresh object, so whatever is not listed here starts at
// its default instead of being inherited. The order code, type, date, user and operation are set
// afterwards by the callers of this method. A new header field that should survive an import has
// to be added here.
std::unique_ptr<TPedidoc> TGeraNFeBO::MontaCabecalho(const TPedidoc& D)
{
    auto n = std::make_unique<TPedidoc>();
    n->SetFilial(D.GetFilial());
    n->SetCodempresa(D.GetCodempresa());
    n->SetCliente(D.GetCliente());
    n->SetCodcliente(D.GetCodcliente());
    n->SetCliente2(D.GetCliente2());
    n->SetCodcliente2(D.GetCodcliente2());
    n->SetTipovenda(D.GetTipovenda());
    n->SetCodtvenda(D.GetCodtvenda());
    n->SetFilialOrc(D.GetFilialOrc());
    n->SetCodempresaorc(D.GetCodempresaorc());
    n->SetCodEmpresaImportado(D.GetCodempresa());
    n->SetVendedor(D.GetVendedor());
    n->SetCodvendedor(D.GetCodvendedor());
    // The commission comes from the salesperson's record, not from the source order, and is 0 when
    // the order has no salesperson object.
    n->SetComissao(D.GetVendedor() ? D.GetVendedor()->GetComissao() : 0);
    n->SetVendedor2(D.GetVendedor2());
    n->SetCodvendedor2(D.GetCodvendedor2());
    n->SetComissao2(D.GetVendedor2() ? D.GetVendedor2()->GetComissao() : 0);
    n->SetCodtranspt(D.GetCodtranspt());
    n->SetObservacao1(D.GetObservacao1());
    n->SetPedidocliente(D.GetPedidocliente());
    n->SetTurno(D.GetTurno());
    n->SetFrete(D.GetFrete());
    n->SetDataentrega(D.GetDataentrega());
    n->SetHoraentrega(D.GetHoraentrega());
    n->SetVlrticket(D.GetVlrticket());
    n->SetJuros(D.GetJuros());
    n->SetCodrota(D.GetCodrota());
    n->SetSeguro(D.GetSeguro());
    n->SetTipofrete(D.GetTipofrete());
    n->SetTotalpedido(D.GetTotalpedido());
    n->SetDescpermuta(D.GetDescpermuta());
    n->SetDesccredito(D.GetDesccredito());
    n->SetDescfinanceiro(D.GetDescfinanceiro());
    n->SetCodcontentrega(D.GetCodcontentrega());
    n->SetObservacao2(D.GetObservacao2());
    n->SetObservacao3(D.GetObservacao3());
    n->SetDataprevistaentrega(D.GetDataprevistaentrega());
    n->SetDataentregareceita(D.GetDataentregareceita());
    n->SetPrioridadeentrega(D.GetPrioridadeentrega());
    n->SetObservacao(D.GetObservacao());
    n->SetQuemcomprou(D.GetQuemcomprou());
    n->SetTransito(D.GetTransito());
    n->SetConferido(D.GetConferido());
    n->SetCodorc(D.GetCodorc());
    n->SetCodoperImpostosPrevenda(D.GetCodoperImpostosPrevenda());
    n->SetTotalImpostosPrevenda(D.GetTotalImpostosPrevenda());
    n->SetCep_Local_Entrega(D.GetCep_Local_Entrega());
    n->SetEndereco_Local_Entrega(D.GetEndereco_Local_Entrega());
    n->SetNumero_Local_Entrega(D.GetNumero_Local_Entrega());
    n->SetComplemento_Local_Entrega(D.GetComplemento_Local_Entrega());
    n->SetBairro_Local_Entrega(D.GetBairro_Local_Entrega());
    n->SetEstado_Local_Entrega(D.GetEstado_Local_Entrega());
    n->SetCodCidade_Local_Entrega(D.GetCodCidade_Local_Entrega());
    // These two fields, with the imported company above, are the way back from the new order to
    // its source. They must be read from the source, since the new order gets its own type and
    // code later.
    n->SetTipopedidoimportado(D.GetTipopedido());
    n->SetCodpedidoimportado(D.GetCodpedido());
    // The new order has no separate surcharge, so it is merged here: a surcharge of 5 and other
    // expenses of 10 become 15.
    n->SetOutrasdespesas(D.GetVlracrescimo() + D.GetOutrasdespesas());
    // A negative discount is stored as 0, here for the percentage and in the next line for the
    // amount.
    n->SetDescontoperc(D.GetDescontoperc() > 0 ? D.GetDescontoperc() : 0);
    n->SetDescontovlr(D.GetDescontovlr() > 0 ? D.GetDescontovlr() : 0);
    return n;
}

// Builds the new item with its starting values. The tax fields copied here are mostly provisional,
// since the tax step that follows overwrites them; the quantity is still the full one sold.
std::unique_ptr<TPedidoi> TGeraNFeBO::MontaItem(const TPedidoi& O)
{
    auto n = std::make_unique<TPedidoi>();
    std::shared_ptr<TProduto> produto = O.GetProduto();
    // The product is loaded for the logged branch when the source item does not carry it. It may
    // still be missing after that, which is why later uses test the pointer.
    if (!produto)
        produto = std::shared_ptr<TProduto>(TProdutoDaoImpl(conexao_).RetornaProduto(O.GetCodprod(), filialLogada()));
    n->SetProduto(produto);
    n->SetCodprod(O.GetCodprod());
    n->SetCodgrade(O.GetCodgrade());
    n->SetAliqipi(O.GetAliqipi());
    n->SetAliqiss(O.GetAliqiss());
    n->SetLinhapedidocompra(O.GetLinhapedidocompra());
    n->SetQuantidade(O.GetQuantidade());
    // A positive surcharge is folded into the unit price: 10.00 with a surcharge of 0.50 becomes
    // 10.50. The tax calculation takes this price as its base.
    n->SetPrecounit(O.GetPrecounit() + (O.GetAcrescimovlr() > 0 ? O.GetAcrescimovlr() : 0));
    n->SetCstpis(O.GetCstpis());
    n->SetCSTIPI(O.GetCSTIPI());
    n->SetAliqpis(O.GetAliqpis());
    n->SetCstcofins(O.GetCstcofins());
    n->SetAliqcofins(O.GetAliqcofins());
    n->SetPis_st(O.GetPis_st());
    n->SetCofins_st(O.GetCofins_st());
    n->SetCodEnqIPI(O.GetCodEnqIPI());
    n->SetDescontovlr(O.GetDescontovlr());
    n->SetUnidadesaida(O.GetUnidadesaida());
    n->SetQtdeunidpadrao(O.GetQtdeunidpadrao());
    n->SetCodprodagrupado(O.GetCodprodagrupado());
    n->SetMensagemtrib(O.GetMensagemtrib());
    n->SetComissaoperc(O.GetComissaoperc());
    n->SetPrecotabela(O.GetPrecotabela());
    n->SetIdSeqKit(O.GetIdSeqKit());
    n->SetCodpedidoant(O.GetCodpedidoant());
    n->SetGarantiaConfirmada(O.GetGarantiaConfirmada());
    n->SetAliqicm(O.GetAliqicm());
    n->SetBaseicm(O.GetBaseicm());
    n->SetPeso(O.GetPeso());
    n->SetPesoTotal(O.GetPesoTotal());
    // An item without a CST takes the one from the product, or an empty text if there is no
    // product either.
    n->SetCodtribut(!O.GetCodtribut().isEmpty() ? O.GetCodtribut()
                                                 : (produto ? produto->GetCodtribut00() : QString()));
    // An empty CSOSN and "0000" both count as not filled in, and the tax object is then asked for
    // the CSOSN of this customer and product.
    const QString csosn = O.GetCodcsosn().trimmed();
    if (!csosn.isEmpty() && csosn != QLatin1String("0000")) {
        n->SetCodcsosn(O.GetCodcsosn());
    } else {
        QString calculado;
        TImpostoBO::getInstancia(conexao_, filialLogada())->RetornaCSOSNProduto(O.GetCodcliente(), O.GetCodprod(),
                                                                                calculado);
        n->SetCodcsosn(calculado);
    }
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    // The extra quantity is carried over if both the sales parameters and the product ask for it
    // and it is above 0.001, a margin that keeps rounding residue out.
    if (paratlm && paratlm->GetUtiliza_Quantidade_Adicional() == 1 && produto &&
        produto->GetSolicita_Quantidade_Adicional() == 1 && O.GetQuantidade_Adicional() > 0.001)
        n->SetQuantidade_Adicional(O.GetQuantidade_Adicional());
    return n;
}

// --- taxation --------------------------------------------------------------------

void TGeraNFeBO::ConsultaParceiroTributario(const TPedidoc& Novo, const TPedidoi& Item, TItem& Venda)
{
    if (!TParceiroTributarioBO::getInstancia(conexao_)->UtilizaParceiroTributario())
        return;
    const TCdoperc* operacao = Novo.GetCdoperc().get();
    const TDestinatarioParceiroTributario destinatario =
        FDestinatarioParceiroTributario(Novo.GetCliente().get(), operacao, Item.GetProduto().get());
    // The operation code comes from the operation object of the new order, or from the code stored
    // in the header if that object could not be loaded.
    const TTributacaoParceiro t = Registro<IConsultaParceiroTributario>::exigido().PConsultaPerfilImposto(
        destinatario, {Item.GetCodprod()}, true, operacao ? operacao->GetCodoper() : Novo.GetCodoper());
    if (t.Sucesso)
        PAplicaTributacaoParceiro(t, Venda);
}

namespace {

// The new item as a sale item of a sale headed by the new order, taxed by the
// engine of the logged branch.
struct ItemRecalculado {
    TVendaNF venda;
    TItem item;
    ItemRecalculado(TSQLConnection* Conexao, const TPedidoc& Novo, const TPedidoi& Item)
    {
        // Borrowed again, without a deleter: the new order is owned by the import and must survive
        // this short-lived sale.
        venda.vCabecalho = std::shared_ptr<TPedidoc>(const_cast<TPedidoc*>(&Novo), [](TPedidoc*) {});
        item.SetProduto(Item.GetProduto());
        // This is the quantity after exchanges and returns, and the price already includes the
        // surcharge, so the calculated amounts match what the new order will hold.
        item.SetQuantidade(Item.GetQuantidade());
        item.SetPrecoVenda(Item.GetPrecounit());
        item.SetDesconto(Item.GetDescontovlr());
        item.SetUnidade(Item.GetUnidadesaida());
        item.SetVenda(&venda);
        TImpostoBO::getInstancia(Conexao, sessaoAtual::codigoFilial())->CarregarAliquotasItem(&item);
    }
};

// Stores the amounts worked out by the engine, as opposed to rates and codes. Both tax paths share
// it, so the substitution and interstate values come from the engine even when the rates came from
// the partner.
void gravaValoresCalculados(TPedidoi& Item, TItem& Calculado)
{
    TImposto& imp = *Calculado.GetImpostos();
    const TICMS& icms = *imp.GetICMS();
    Item.SetVlricmsst(icms.GetValorICMSST());
    Item.SetVlrbaseicmsst(icms.GetBaseICMSST());
    Item.SetCodEnqIPI(imp.GetIPI()->GetCodEnq());
    Item.SetMensagemtrib(icms.GetMensagemTrib());
    Item.SetBaseDest(icms.GetBaseDest());
    Item.SetAliqFCPUfDest(icms.GetAliqFCPUFDest());
    Item.SetAliqIcmsUfDest(icms.GetAliqIcmsUfDest());
    Item.SetAliqIcmsInter(icms.GetAliqIcmsInter());
    Item.SetAliqIcmsOpInterestadual(icms.GetAliqIcmsOpInterestadual());
    Item.SetVlrFCPUfDest(icms.GetVlrFCPUFDest());
    Item.SetVlrIcmsUfDest(icms.GetVlrIcmsUfDest());
    Item.SetVlrIcmsUfOrig(icms.GetVlrIcmsUfOrig());
    Item.SetPis_st(imp.GetPIS()->GetST() ? 1 : 0);
    Item.SetCofins_st(imp.GetCOFINS()->GetST() ? 1 : 0);
}

}  // namespace

// The path without a partner: codes, rates and amounts all come from the engine. It also stores
// the profile id, and a value above 0 later makes DefineCfopItem accept the CFOP set here.
void TGeraNFeBO::CalculaTributacaoItem(const TPedidoc& Novo, TPedidoi& Item)
{
    // The flag describes one item but lives in the instance, so each tax path resets it first; a
    // leftover from the previous item would make DefineCfopItem use the wrong CST.
    cstForcado041_ = false;
    ItemRecalculado r(conexao_, Novo, Item);
    TImposto& imp = *r.item.GetImpostos();
    const TICMS& icms = *imp.GetICMS();
    Item.SetId_PerfilImposto_Tributacao(r.item.GetId_PerfilImposto_Tributacao());
    Item.SetCfop(imp.GetCFOP());
    Item.SetCSTIPI(imp.GetIPI()->GetCST());
    Item.SetAliqipi(imp.GetIPI()->GetAliquota());
    Item.SetAliqicmsst(icms.GetAliquotaICMSST());
    Item.SetCstpis(imp.GetPIS()->GetCST());
    Item.SetAliqpis(imp.GetPIS()->GetAliquota());
    Item.SetCstcofins(imp.GetCOFINS()->GetCST());
    Item.SetAliqcofins(imp.GetCOFINS()->GetAliquota());
    Item.SetAliqiss(imp.GetISS()->GetAliquota());
    Item.SetAliqicm(icms.GetAliquota());
    Item.SetBaseicm(icms.GetBasePerc());
    Item.SetCodtribut(icms.GetCST());
    // An engine result without CSOSN keeps the one that MontaItem copied or looked up.
    if (!icms.GetCSOSN().isEmpty())
        Item.SetCodcsosn(icms.GetCSOSN());
    gravaValoresCalculados(Item, r.item);
    // Comes last because it overrides the CST, rate, base and tax message stored just above.
    regraSimplesNacional(Item);
}

// The partner path: codes and rates are taken from Venda, while the amounts come from a
// recalculation of the new item by the engine.
void TGeraNFeBO::GravaTributacaoParceiro(const TPedidoc& Novo, TPedidoi& Item, const TItem& Venda)
{
    cstForcado041_ = false;
    ItemRecalculado r(conexao_, Novo, Item);
    TImposto& p = *const_cast<TItem&>(Venda).GetImpostos();
    const TICMS& icms = *p.GetICMS();
    // No local tax profile applies here. The updated flag copied two lines below is what tells
    // DefineCfopItem to leave the partner's CFOP alone.
    Item.SetId_PerfilImposto_Tributacao(0);
    Item.SetCfop(p.GetCFOP());
    Item.SetTributacaoAtualizada(Venda.GetTributacaoAtualizada());
    Item.SetAliqicm(icms.GetAliquota());
    Item.SetBaseicm(icms.GetBasePerc());
    // The FCP parts may be absent from the result, and a missing one is stored as rate 0; the same
    // holds for FCPST below.
    Item.SetAliqFCP(icms.GetFCP() ? icms.GetFCP()->GetAliquota() : 0);
    Item.SetCodtribut(icms.GetCST());
    Item.SetCodcsosn(icms.GetCSOSN());
    Item.SetAliqicmsst(icms.GetAliquotaICMSST());
    Item.SetBASEPERCICMSST(icms.GetBasePercICMSST());
    Item.SetPERCIVASUBSTRIBSAIDA(icms.GetPercMVAICMSST());
    Item.SetAliqFCPST(icms.GetFCPST() ? icms.GetFCPST()->GetAliquota() : 0);
    Item.SetAliqipi(p.GetIPI()->GetAliquota());
    Item.SetCSTIPI(p.GetIPI()->GetCST());
    Item.SetCstpis(p.GetPIS()->GetCST());
    Item.SetAliqpis(p.GetPIS()->GetAliquota());
    Item.SetCstcofins(p.GetCOFINS()->GetCST());
    Item.SetAliqcofins(p.GetCOFINS()->GetAliquota());
    Item.SetAliqiss(p.GetISS()->GetAliquota());
    gravaValoresCalculados(Item, r.item);
    regraSimplesNacional(Item);
}

// For a branch whose tax regime is "S", replaces the item's ICMS data: an item with CST 000 and a
// rate of 18 leaves with CST 041, rate 0, base 0 and no tax message. A branch record that is not
// found, or a regime code of "2" in the NF-e parameters, leaves the item as it was.
void TGeraNFeBO::regraSimplesNacional(TPedidoi& Item)
{
    const QString filial = filialLogada();
    // The key includes the branch, so entries of different branches cannot be mixed. The read
    // happens on the first item and later items of the same import reuse the result.
    const auto dados = TCacheExecucao::Obter<TFiliais>(
        QStringLiteral("GERANFE|FILIAL|%1").arg(filial),
        [&] { return std::shared_ptr<const TFiliais>(TFiliaisDao(conexao_).Busca(filial)); });
    const auto paranfe = TParametrosBO::getInstancia(conexao_)->RetornaParanfe(filial);
    if (!dados || dados->GetRegimetributario() != QLatin1String("S") ||
        (paranfe && paranfe->GetCodregtribut() == QLatin1String("2")))
        return;
    const QString cst = Item.GetCodtribut().trimmed();
    // Items with CST 030 or 060 keep their taxation, and the forced flag stays off for them.
    if (cst == QLatin1String("030") || cst == QLatin1String("060"))
        return;
    Item.SetCodtribut(QStringLiteral("041"));
    Item.SetAliqicm(0);
    Item.SetBaseicm(0);
    Item.SetMensagemtrib({});
    // Tells DefineCfopItem that the CST now in the item is the forced one, so that it searches
    // with the CST of the product instead.
    cstForcado041_ = true;
}

// --- CFOP --------------------------------------------------------------------------

QString TGeraNFeBO::produtoCst(const TPedidoi& Item)
{
    return Item.GetProduto() ? Item.GetProduto()->GetCodtribut00() : QString();
}

// Tries the sources of a CFOP in order: the product's own, a CSOSN link, a CST link, and at last a
// question to the user. The result is true if the CFOP came from the CST link or the question, and
// false in the other cases, so false alone does not mean failure. Failure is reported through
// Recusado, which may be null.
bool TGeraNFeBO::DefineCfopItem(const TCdoperc& Operacao, TPedidoi& Item, bool* Recusado)
{
    if (Recusado)
        *Recusado = false;
    // The taxation has already chosen the CFOP, either through a local profile or through the
    // partner, and it is left as it stands.
    if (Item.GetId_PerfilImposto_Tributacao() > 0 || Item.GetTributacaoAtualizada())
        return false;
    Item.SetCfop(RetornaCfopProduto(Operacao, Item));
    if (!Item.GetCfop().trimmed().isEmpty()) {
        // The product's CFOP is accepted only if it is linked to the product's CST or, under
        // regime code 1, to the item's CSOSN. Otherwise it is cleared and the search goes on.
        if (CfopVinculadoCst(Item))
            return false;
        Item.SetCfop({});
    }
    Item.SetCfop(RetornaCfopCsosn(Operacao, Item));
    if (!Item.GetCfop().trimmed().isEmpty())
        return false;
    QString cst = Item.GetCodtribut();
    // With a forced 041 the links are searched by the CST registered for the product, as they are
    // for an item without CST. A product with 000 is thus looked up as 000 although the item now
    // says 041.
    if (cst.trimmed().isEmpty() || cstForcado041_)
        cst = produtoCst(Item);
    TImpostoBO* impostos = TImpostoBO::getInstancia(conexao_, filialLogada());
    const QStringList cfops = CfopsDaOperacao(Operacao);
    // The first linked CFOP in the order of the operation wins, so the sequence of codes in the
    // operation sets the priority.
    for (const QString& cfop : cfops)
        if (!cfop.isEmpty() && impostos->ExisteCstCfop(cst, cfop)) {
            Item.SetCfop(cfop);
            return true;
        }
    QStringList lista;
    for (const QString& cfop : cfops)
        if (!cfop.isEmpty())
            lista << cfop;
    if (TFuncoes::PerguntarVincularCSTCFOP(conexao_, produtoCst(Item), lista.join(QStringLiteral(", ")),
                                           Item.GetCodprod(), 2)) {
        Item.SetCfop(cfops.first());
        return true;
    }
    // No source gave a CFOP and the question was answered with no; GerarNotaDocumento reads this
    // flag and abandons the import.
    if (Recusado)
        *Recusado = true;
    return false;
}

// Offers the CFOP registered in the product, provided the parameter Importacfoporcpdv is "S". The
// product is read again for the logged branch.
QString TGeraNFeBO::RetornaCfopProduto(const TCdoperc& Operacao, const TPedidoi& Item)
{
    const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
    if (!paranf || paranf->GetImportacfoporcpdv() != QLatin1String("S"))
        return {};
    const std::unique_ptr<TProduto> produto = TProdutoDaoImpl(conexao_).RetornaProduto(Item.GetCodprod(), filialLogada());
    if (!produto)
        return {};
    const QStringList cfops = CfopsDaOperacao(Operacao);
    // The in-state CFOP is tried before the out-of-state one, and each counts only if the
    // operation also lists it. A product with 5405 under an operation of 5102 and 6102 therefore
    // gives an empty result.
    for (const QString& candidato : {produto->GetCfopdentrouf().trimmed(), produto->GetCfopforauf().trimmed()})
        if (!candidato.isEmpty() && cfops.contains(candidato))
            return candidato;
    return {};
}

// Applies when the regime code in the NF-e parameters is "1", and returns the first CFOP of the
// operation linked to the item's CSOSN. Under other codes, or without parameters, it returns empty
// and the search continues by CST.
QString TGeraNFeBO::RetornaCfopCsosn(const TCdoperc& Operacao, const TPedidoi& Item)
{
    const auto paranfe = TParametrosBO::getInstancia(conexao_)->RetornaParanfe(filialLogada());
    if (!paranfe || paranfe->GetCodregtribut() != QLatin1String("1"))
        return {};
    TImpostoBO* impostos = TImpostoBO::getInstancia(conexao_, filialLogada());
    for (const QString& cfop : CfopsDaOperacao(Operacao))
        if (!cfop.isEmpty() && impostos->ExisteCsosnCfop(Item.GetCodcsosn(), cfop))
            return cfop;
    return {};
}

bool TGeraNFeBO::CfopVinculadoCst(const TPedidoi& Item)
{
    const auto paranfe = TParametrosBO::getInstancia(conexao_)->RetornaParanfe(filialLogada());
    TImpostoBO* impostos = TImpostoBO::getInstancia(conexao_, filialLogada());
    // The regime code selects the table of links: CSOSN for "1", CST for the rest and for a branch
    // without parameters. The CST checked is the product's, so a forced 041 in the item has no
    // influence here.
    if (!paranfe || paranfe->GetCodregtribut() != QLatin1String("1"))
        return impostos->ExisteCstCfop(produtoCst(Item), Item.GetCfop());
    return impostos->ExisteCsosnCfop(Item.GetCodcsosn(), Item.GetCfop());
}

// --- what hangs on the items -------------------------------------------------------

void TGeraNFeBO::CopiaDocumentoKit(const TPedidoc& Documento, const TPedidoc& Novo)
{
    try {
        TDocumentokitDao dao(conexao_);
        const auto kits = dao.RetornaDocumentosKit(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO"),
            {{QStringLiteral("CODEMPRESA"), Documento.GetCodempresa()},
             {QStringLiteral("TIPODOCTO"), Documento.GetTipopedido()},
             {QStringLiteral("CODDOCTO"), Documento.GetCodpedido()}}));
        if (!kits)
            return;
        for (TDocumentokit* k : kits->Itens()) {
            k->SetCodempresa(Novo.GetCodempresa());
            k->SetTipodocto(Novo.GetTipopedido());
            k->SetCoddocto(Novo.GetCodpedido());
        }
        dao.InsereLista(*kits);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao importar o documento kit.\r") + MensagemDe(e) +
                        QStringLiteral("\r") + NomeClasseDe(e));
    }
}

// The kit components of a product are written off once per import: every
// item of that product would otherwise receive all of them again.
void TGeraNFeBO::CopiaComponentesKit(const TPedidoc& Documento, const TPedidoi& Item)
{
    if (kitsCopiados_.contains(Item.GetCodprod()))
        return;
    // Marked before the lookup, so a product that turns out to have no components is not queried
    // again for its next item.
    kitsCopiados_.insert(Item.GetCodprod());
    const auto componentes = TPedidoikitDao(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND "
                       "CODPROD = :CODPROD"),
        {{QStringLiteral("CODEMPRESA"), Documento.GetCodempresa()},
         {QStringLiteral("TIPOPEDIDO"), Documento.GetTipopedido()},
         {QStringLiteral("CODPEDIDO"), Documento.GetCodpedido()},
         {QStringLiteral("CODPROD"), Item.GetCodprod()}}));
    if (!componentes)
        return;
    // The components were selected with the key of the source order, while the rows written here
    // carry the key of the new one.
    TBaixanfDao baixas(conexao_);
    for (const TPedidoikit* c : componentes->Itens()) {
        TBaixanf b;
        b.SetCodempresa(Item.GetCodempresa());
        b.SetTipopedido(Item.GetTipopedido());
        b.SetCodpedido(Item.GetCodpedido());
        b.SetCodkit(c->GetCodkit());
        b.SetCodprod(c->GetCodprod());
        b.SetQuantidade(c->GetQuantidade());
        b.SetPrecovenda(c->GetPrecounit());
        baixas.Inserir(b);
    }
}

// Copies the prescription of a product and grade when the billing parameters have prescription
// control on. The row is found with the key of the source order and inserted again under that of
// the new item; an item without a prescription is passed over.
void TGeraNFeBO::CopiaReceituario(const TPedidoc& Documento, const TPedidoi& Item)
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || parafat->GetControlereceituario() != QLatin1String("S"))
        return;
    TPedidoireceituarioDao dao(conexao_);
    auto r = dao.RetornaReceituario(Documento.GetCodempresa(), Documento.GetTipopedido(), Item.GetCodgrade(),
                                    Item.GetCodprod(), Documento.GetCodpedido());
    if (!r)
        return;
    r->SetCodempresa(Item.GetCodempresa());
    r->SetTipopedido(Item.GetTipopedido());
    r->SetCodpedido(Item.GetCodpedido());
    r->SetCodprod(Item.GetCodprod());
    r->SetCodgrade(Item.GetCodgrade());
    dao.Inserir(*r);
}

// Gives the new item its free description, unless the parameter turns this off. The text is looked
// for under the source item, then under the new item, and is otherwise started from the three
// description lines of the product.
void TGeraNFeBO::CopiaDescricaoLivre(const TPedidoi& Origem, const TPedidoi& Item)
{
    const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
    if (!paranf || paranf->GetImportaDescricaoLivrePreVenda() == 0)
        return;
    try {
        TPrdncadDao dao(conexao_);
        std::unique_ptr<TPrdncad> linha = dao.RetornaPrdncad(Origem.GetCodempresa(), Origem.GetTipopedido(),
                                                             Origem.GetCodpedido(), Origem.GetCodprod(),
                                                             Origem.GetId_Item());
        bool atualiza = false;
        if (!linha) {
            linha = dao.RetornaPrdncad(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(),
                                       Item.GetCodprod(), Item.GetId_Item());
            // Set only when the row was found under the key of the new item. Such a row has to be
            // updated; a row from the source or a fresh one is inserted.
            atualiza = static_cast<bool>(linha);
        }
        if (!linha) {
            linha = std::make_unique<TPrdncad>();
            if (const TProduto* p = Item.GetProduto().get()) {
                linha->SetLinha1(p->GetDescricao().trimmed());
                linha->SetLinha2(p->GetDescricao2().trimmed());
                linha->SetLinha3(p->GetDescricao3().trimmed());
            }
        }
        QString livre = linha->GetDesclivre();
        const QString l1 = linha->GetLinha1().trimmed(), l2 = linha->GetLinha2().trimmed(),
                      l3 = linha->GetLinha3().trimmed();
        // The free text is dropped when it merely repeats the lines, singly or joined, since the
        // lines are put in front of it below. With lines "A" and "B" and a free text of "A", line
        // break, "B", the joined form "AB" matches, and the result is "A" and "B" once each.
        const QString semQuebras = QString(livre).remove(QStringLiteral("\r\n"));
        if (livre.trimmed() == l1 || livre.trimmed() == l2 || livre.trimmed() == l3 || semQuebras == l1 + l2 + l3)
            livre.clear();
        // Joins the three lines and the remaining free text with carriage returns. Trimming the
        // whole removes the breaks that empty parts leave at the ends, but not those between
        // filled parts.
        linha->SetDesclivre((linha->GetLinha1() + QStringLiteral("\r") + linha->GetLinha2() + QStringLiteral("\r") +
                             linha->GetLinha3() + QStringLiteral("\r") + livre)
                                .trimmed());
        // The row may still carry the key of the source item, so it gets the new key in full
        // before it is stored.
        linha->SetCodempresa(Item.GetCodempresa());
        linha->SetTipopedido(Item.GetTipopedido());
        linha->SetCodpedido(Item.GetCodpedido());
        linha->SetCodprod(Item.GetCodprod());
        linha->SetId_item(Item.GetId_Item());
        if (atualiza)
            dao.Atualizar(*linha);
        else
            dao.Inserir(*linha);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao importar a tabela PRDNCAD.\r") + MensagemDe(e));
    }
}

// Works on serial numbers when the billing parameters have serial control on. It first frees those
// already reserved for the new item and deletes their usage rows, then records the use of the
// source item's serials under the new order.
void TGeraNFeBO::CopiaNumerosSerie(const TPedidoc& Documento, int IdItemOrigem, const TPedidoi& Item)
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || parafat->GetControleserie() != QLatin1String("S"))
        return;
    TContserDaoImpl series(conexao_);
    TMvusoserialDao usos(conexao_);
    const auto origem = series.RetornaSeriesItem(Documento.GetCodempresa(), Documento.GetTipopedido(),
                                                 Documento.GetCodpedido(), Item.GetCodprod(), IdItemOrigem);
    if (const auto doNovo = series.RetornaSeriesItem(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(),
                                                     Item.GetCodprod(), Item.GetId_Item())) {
        for (TContser* s : doNovo->Itens()) {
            // The key of the usage row is taken from the reservation fields, so it has to be built
            // before those fields are emptied below; afterwards the row to delete could no longer
            // be identified.
            TMvusoserial uso;
            uso.SetCodempresa(s->GetCodempresa());
            uso.SetCoddocto(s->GetDoctoreserva());
            uso.SetId_item(s->GetId_Item_Reserva());
            uso.SetNumserie(s->GetNumserie());
            uso.SetCodprod(s->GetCodprod());
            uso.SetCodcliente(s->GetCodigoagente());
            uso.SetTipodocto(s->GetTipodocreserva());
            s->SetTipodocreserva({});
            s->SetDoctoreserva({});
            s->SetId_Item_Reserva(0);
            series.Atualizar(*s);
            usos.Excluir(uso);
        }
    }
    // Tested after the release above, so serials held by the new item are freed even when the
    // source item has none.
    if (!origem)
        return;
    for (TContser* s : origem->Itens()) {
        s->SetDoctoreserva(Documento.GetCodpedido());
        s->SetTipodocreserva(Documento.GetTipopedido());
        s->SetId_Item_Reserva(Item.GetId_Item());
        series.Atualizar(*s);
        // One usage row per serial number, under the company, type, code, customer and item number
        // of the new order. The serial itself is the one part taken from the source.
        TMvusoserial uso;
        uso.SetCodempresa(Item.GetCodempresa());
        uso.SetCoddocto(Item.GetCodpedido());
        uso.SetTipodocto(Item.GetTipopedido());
        uso.SetCodcliente(Item.GetCodcliente());
        uso.SetCodprod(Item.GetCodprod());
        uso.SetNumserie(s->GetNumserie());
        uso.SetId_item(Item.GetId_Item());
        usos.Inserir(uso);
    }
}
