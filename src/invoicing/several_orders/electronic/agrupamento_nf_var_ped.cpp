// The invoice documents of an electronic billing of several orders: the
// loaded orders gathered into at most one goods document and one service
// document per service key, their order-level amounts spread over the
// lines and their taxes worked out by the tax engine.

#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/documents/totais.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/financeiro/rotinas_financeiras.h"

#include <cmath>

namespace {

// An item whose product is not loaded counts as goods.
bool servicoNfVarPed(const TPedidoi& Item)
{
    return Item.GetProduto() && Item.GetProduto()->GetTipoprod() == QLatin1String("S");
}

// Missing point-of-sale parameters mean rounding, not truncation.
bool truncaPreVenda()
{
    const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
    return parapdv && parapdv->GetTruncarvalores() == QLatin1String("S");
}

}  // namespace

// A single order of type 56 is enough: the answer holds for the whole billing, and every document
// built from it is then marked as coming from a coupon.
bool TAgrupamentoNfVarPed::FContemCupomFiscal(const TColPedidoc& Pedidos) const
{
    for (const TPedidoc* p : Pedidos.Itens())
        if (p->GetTipopedido().trimmed() == QLatin1String("56"))
            return true;
    return false;
}

// Builds the addressee from the customer chosen on the screen, not from the orders. The result is
// nullptr when the customer has no row. A failure is shown as an alert instead of thrown, and the
// caller gets whatever was filled in up to then.
std::shared_ptr<TComplnf> TAgrupamentoNfVarPed::FRetornaComplementoNF()
{
    std::shared_ptr<TComplnf> c;
    try {
        const std::optional<QHash<QString, QString>> linha =
            TConsultasNfVarPed(conexaoNfVarPed())
                .DestinatarioCliente(m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed());
        if (!linha)
            return nullptr;
        const auto campo = [&linha](const char* Nome) { return linha->value(QLatin1String(Nome)); };
        c = std::make_shared<TComplnf>();
        c->SetCodempresa(sessaoAtual::codigoFilial());
        c->SetCodpedido(QString());
        c->SetNome(campo("NOME"));
        c->SetEndereco(campo("ENDERECO"));
        c->SetBairro(campo("BAIRRO").left(30));
        c->SetCodcidade(campo("CODCIDADE"));
        c->SetEstado(campo("ESTADO"));
        c->SetFone(campo("FONE"));
        c->SetCep(campo("CEP"));
        c->SetPessoa_fj(campo("PESSOA_FJ"));
        c->SetCgccpf(campo("CGCCPF"));
        c->SetInscest(campo("INSCEST"));
        c->SetCodpais(campo("CODPAIS"));
        c->SetEmail(campo("EMAIL"));
        c->SetInscmunicipal(campo("INSCMUNICIPAL"));
        c->SetClienteavulso(campo("CLIENTEAVULSO"));
        // The NF-e address replaces the general one in two stages. Its street brings its number
        // and complement along at once.
        if (!campo("ENDERECONFE").isEmpty()) {
            c->SetEndereco(campo("ENDERECONFE"));
            c->SetNumeronfe(campo("NUMERONFE"));
            c->SetComplementonfe(campo("COMPLEMENTONFE"));
            // State, city, postal code and district change only when all four are filled in. With
            // the postal code missing, for example, all four stay as in the general address, so
            // the two sets are never mixed.
            if (!campo("ESTADONFE").trimmed().isEmpty() && !campo("CODCIDADENFE").trimmed().isEmpty() &&
                !campo("BAIRRONFE").trimmed().isEmpty() && !campo("CEPNFE").trimmed().isEmpty()) {
                c->SetEstado(campo("ESTADONFE"));
                c->SetCodcidade(campo("CODCIDADENFE"));
                c->SetCep(campo("CEPNFE"));
                c->SetBairro(campo("BAIRRONFE").left(30));
            }
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao obter dados do cliente. \r") + MensagemDe(e));
    }
    return c;
}

// Opens an empty document whose header comes from the screen and the session. The order item
// passed in supplies only the city where the service is rendered, which selects the municipality's
// NFS-e settings.
std::shared_ptr<TVendaNF> TAgrupamentoNfVarPed::novoDocumentoNfVarPed(uint8_t Tipo, const TPedidoi& Origem,
                                                                      bool ContemCupom)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    auto doc = std::make_shared<TVendaNF>();
    doc->TipoNota = Tipo;
    TPedidoc& cab = *doc->vCabecalho;
    const QString codOper = m_.Visao().Texto(QStringLiteral("CodOper")).trimmed();
    const QString codCliente = m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed();
    const QString filial = sessaoAtual::codigoFilial();
    cab.SetCodempresa(filial);
    cab.SetCodoper(codOper);
    cab.SetCdoperc(std::shared_ptr<TCdoperc>(TDocumentoBO::getInstancia()->RetornaOperacao(codOper)));
    cab.SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(conexao).Busca(filial)));
    cab.SetCodcliente(codCliente);
    cab.SetCliente(std::shared_ptr<TCliente>(TClienteDao(conexao).RetornaCliente(codCliente)));
    // The list counts from 0 and the stored freight code from 1, so index 0 is saved as "1".
    cab.SetTipofrete(QString::number(m_.Visao().Indice(QStringLiteral("cbTipoFrete")) + 1));
    if (ContemCupom)
        cab.SetTipopedidoimportado(QStringLiteral("56"));
    // The clock is read once so that issue and departure carry the same instant.
    const QDateTime agora = relogio::agora();
    doc->DtEmissao = agora;
    doc->DataSaida = agora;
    if (std::unique_ptr<TMunicipionfse> m = m_.FMunicipioServico(Origem.GetCodcidadeservprest()))
        doc->SetMunicipioNFSe(std::shared_ptr<TMunicipionfse>(std::move(m)));
    return doc;
}

// Rebuilds the documents from scratch on each call: sums the orders' amounts, places each item on
// a line, checks the taxes, spreads the amounts and shows the total. With no orders loaded it
// returns true and leaves an empty collection; false comes only from the tax check.
bool TAgrupamentoNfVarPed::FMontaNotasAgrupadas()
{
    ContadorItensNotas_ = 0;
    ValorServicoDesconsiderado_ = false;
    NotaProdutoPresente_ = false;
    Documentos_ = std::make_shared<TColVendaNF>();
    if (!m_.PedidosCarregados())
        return true;
    TSQLConnection* conexao = conexaoNfVarPed();
    const QString filial = sessaoAtual::codigoFilial();
    TImpostoBO* impostos = TImpostoBO::getInstancia(conexao, filial);
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto paranf = parametros->RetornaParanf();
    const auto paranfe = parametros->RetornaParanfe(filial);
    const auto parafat = parametros->RetornaParafat();
    // Set, it lets equal products of different orders share one line; otherwise each order item
    // gets its own.
    const bool agrupar = paranf && paranf->GetAgruparItensVariosPedidos() == 1;
    const bool servicoFormulario = paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
    const int decimais = parafat ? parafat->GetDecimaisprecodignf() : 2;
    const std::unique_ptr<TFiliais> dadosFilial = TFiliaisDao(conexao).Busca(filial);
    const bool filialDF = dadosFilial && dadosFilial->GetEstado().trimmed() == QLatin1String("DF");
    const int indiceFrete = m_.Visao().Indice(QStringLiteral("cbTipoFrete"));

    // 2. The sums over the orders.
    const TColPedidoc& pedidos = *m_.PedidosCarregados();
    // F gathers freight, S insurance and O the other expenses, which start from the amount typed
    // on the screen. They stay apart from the lines until step 5 spreads them over the goods
    // documents.
    double F = 0;
    double S = 0;
    double O = m_.ValorCampo(QStringLiteral("OutrasDespesas"));
    bool haProdutos = false;
    for (const TPedidoc* p : pedidos.Itens()) {
        // With the sixth freight option selected, the orders' freight is left out of the
        // documents.
        if (indiceFrete != 5)
            F += p->GetFrete();
        S += p->GetSeguro();
        O += p->GetVlracrescimo() + p->GetOutrasdespesas();
        // One goods item in any order settles this for the whole billing. It decides below whether
        // surcharges are built into the service prices or left to the goods documents.
        if (p->GetItens())
            for (const TPedidoi* i : p->GetItens()->Itens())
                if (!servicoNfVarPed(*i))
                    haProdutos = true;
    }
    const bool contemCupom = FContemCupomFiscal(pedidos);

    // 3. Every item of every order into a line of its document.
    for (TPedidoc* pedido : pedidos.Itens()) {
        const QString tipo = pedido->GetTipopedido().trimmed();
        const bool preVendaSemDav = tipo == QLatin1String("55") && pedido->GetId_davpv().trimmed().isEmpty();
        // U is the order's total, the base on which each item's share of discount and surcharge is
        // measured. Coupons have it worked out by a query of their own, the other types by the
        // totals routine.
        double U = 0;
        if (tipo == QLatin1String("56")) {
            TSQLQuery consulta(conexao);
            U = FCalculaTotalPedido(pedido->GetCodempresa(), tipo, pedido->GetCodpedido(), consulta, false, 0, 0, 0,
                                    0, 0, 0, QString(), 2, false);
        } else {
            // A pre-sale without a DAV follows the point-of-sale parameter; the other orders carry
            // their own truncation flag.
            const bool trunca = preVendaSemDav ? truncaPreVenda() : pedido->GetTruncaValor() == 1;
            U = TDocumentoBO::getInstancia()->RetornaTotais(pedido, trunca, false, true)->TotalPedido();
        }
        // The percentage discount of such a pre-sale with freight type 2 must not fall on the
        // freight, so the freight leaves the base first.
        const double B =
            preVendaSemDav && pedido->GetTipofrete().trimmed() == QLatin1String("2") ? U - pedido->GetFrete() : U;
        // V is the order's whole discount in money: the fixed amount, the exchange discount and
        // the percentage turned into a value.
        const double V = pedido->GetDescontovlr() + pedido->GetDescontotroca() +
                         TFuncoes::CalcularPercentual(B, pedido->GetDescontoperc());
        const double A = pedido->GetVlracrescimo() + pedido->GetOutrasdespesas();
        // T adds up the discount already handed out and R the gross value of the surcharged lines,
        // both for this order alone.
        double T = 0;
        double R = 0;
        if (!pedido->GetItens())
            continue;
        const QList<TPedidoi*>& itens = pedido->GetItens()->Itens();
        const bool preVendaDAV = !pedido->GetId_davpv().trimmed().isEmpty() && tipo == QLatin1String("55");
        for (int n = 0; n < itens.size(); ++n) {
            TPedidoi& pi = *itens[n];
            const bool ultimo = n == itens.size() - 1;
            const bool servico = servicoNfVarPed(pi);
            // Three kinds of item are left out: those with a confirmed guarantee, services the
            // selection refused, and services when only NF-e is in use and the branch is not in
            // DF. The flag remembers that something was left out.
            if (pi.GetGarantiaConfirmada() == QLatin1String("S") || (servico && m_.Selecao().FItemRecusado(pi)) ||
                (servico && m_.UsaNFe() && !m_.UsaNFSe() && !filialDF)) {
                ValorServicoDesconsiderado_ = true;
                continue;
            }
            // A service goes to a service document only with NFS-e or the continuous-form
            // parameter; otherwise it joins the goods document.
            const uint8_t kind = servico && (m_.UsaNFSe() || servicoFormulario) ? 1 : 0;
            // Counts accepted items over all orders and documents and is not reset between them;
            // the line search below relies on that.
            ++ContadorItensNotas_;
            const QString chave =
                kind == 1 ? m_.FCodigoServico(pi.GetCodprod(), pi.GetCodcidadeservprest()) : QString();
            TVendaNF* doc = nullptr;
            // Goods match on the document type alone, which is why at most one goods document
            // arises. Services must also agree in service code and city.
            for (int d = 0; d < Documentos_->Count() && !doc; ++d) {
                TVendaNF* candidato = Documentos_->GetItem(d);
                if (candidato->TipoNota != kind)
                    continue;
                if (kind == 1) {
                    // The first line can speak for the whole document because later lines join
                    // only when they match it.
                    const TItem* primeiro = candidato->vItens && candidato->vItens->Count() > 0
                                                ? candidato->vItens->GetItem(0)
                                                : nullptr;
                    if (!primeiro || !primeiro->GetProduto() ||
                        m_.FCodigoServico(primeiro->GetProduto()->GetCodprod(), primeiro->GetCodCidadeServPrest()) !=
                            chave ||
                        primeiro->GetCodCidadeServPrest() != pi.GetCodcidadeservprest())
                        continue;
                }
                doc = candidato;
            }
            if (!doc) {
                const int indice = Documentos_->Adiciona(novoDocumentoNfVarPed(kind, pi, contemCupom));
                doc = Documentos_->GetItem(indice);
            }
            TItem* linha = nullptr;
            // Without grouping, the search gets the running counter instead of 0. Line numbers in
            // a document follow its own size, so they are below the counter at this point and none
            // equals it.
            if (doc->vItens && doc->vItens->Count() > 0)
                linha = doc->vItens->BuscaItem(pi.GetCodprod(), pi.GetCodgrade(), agrupar ? 0 : ContadorItensNotas_);
            if (contemCupom)
                doc->vCabecalho->SetTipopedidoimportado(QStringLiteral("56"));
            // The order's discount by the item's share; the last item, or
            // one that overshoots, takes what the cents left.
            double E = U != 0 ? FArredonda(2, pi.GetTotalitem() / U * V) : 0;
            T += E;
            // With V = 10.00 and three equal items, each share is 3.33; the last finds T = 9.99
            // and becomes 3.34. With V = 0.10 and six equal items, each share rounds up to 0.02;
            // the sixth brings T to 0.12 and falls to 0.00.
            if (ultimo || T > V) {
                if (V != T) {
                    E = FArredonda(2, E) + (V - T);
                    T += FArredonda(2, V - T);
                }
                // A share below zero would take back discount that other items had already put in
                // the header.
                if (E < 0)
                    E = 0;
            }
            if (!linha) {
                auto nova = std::make_shared<TItem>();
                nova->SetVenda(doc);
                nova->SetCodCidadeServPrest(pi.GetCodcidadeservprest());
                nova->SetIdItem(doc->vItens->Count() + 1);
                nova->SetCodGrade(pi.GetCodgrade());
                doc->vItens->Adiciona(nova);
                // The collection shares ownership of the new line, so this plain pointer stays
                // valid after the shared one goes out of scope.
                linha = nova.get();
            }
            // The order's discount gathers in the document header, not on the line, and is rounded
            // only in step 5.
            doc->vCabecalho->SetDescontovlr(doc->vCabecalho->GetDescontovlr() + E);
            PAcumulaItemNota(*linha, pi, preVendaDAV, contemCupom, *doc);
            // With no goods anywhere, no document would take the surcharge in step 5, so it goes
            // into the service's unit price. For an order total of 200, a surcharge of 10 and an
            // item of 100 with quantity 2, P is (100 / 200 * 10) / 2 = 2.50.
            if (kind == 1 && !haProdutos && A > 0 && U != 0 && pi.GetQuantidade() != 0) {
                double P = FArredonda(decimais, (pi.GetTotalitem() / U * A) / pi.GetQuantidade());
                const double bruto = linha->GetQuantidade() * (linha->GetPrecoVenda() + P);
                R += preVendaSemDav && truncaPreVenda() ? FTruncaDecimais(2, bruto) : FArredonda(2, bruto);
                if (ultimo && pedido->GetVlracrescimo() + U != R)
                    P = FArredonda(decimais, (pedido->GetVlracrescimo() + U - R) / pi.GetQuantidade() + P);
                linha->SetPrecoVenda(linha->GetPrecoVenda() + P);
            }
            if (tipo == QLatin1String("56") && !doc->NumerosCupons.contains(pedido->GetCodpedido())) {
                if (!doc->NumerosCupons.isEmpty())
                    doc->NumerosCupons += QStringLiteral(", ");
                doc->NumerosCupons += pedido->GetCodpedido();
            }
            // Worked out again after each line, so that the last item leaves the complete totals
            // step 5 takes its shares from.
            if (kind == 1) {
                doc->TotalNFSe = impostos->RetornaTotalNFServico(*doc);
            } else {
                doc->TotalNF = impostos->RetornaTotalNF(*doc, false);
                NotaProdutoPresente_ = true;
            }
            doc->SetComplnf(FRetornaComplementoNF());
        }
    }

    // 4. The tax lists.
    if (!m_.Checagens().FExibeInconsistenciasTributarias(true, QString()) && !m_.ModoParceiro())
        return false;

    // 5. The screen's discount over every document, freight, insurance and
    // other expenses over the goods ones.
    const double G = Documentos_->RetornaTotal(0);
    // Both totals are read before the loop, which changes the documents' own totals; read inside
    // it, later documents would be weighed on another base. G weighs goods documents among
    // themselves, N weighs all documents.
    const double N = Documentos_->RetornaTotal(5);
    const double desconto = m_.ValorCampo(QStringLiteral("DescontoVlr"));
    for (int d = 0; d < Documentos_->Count(); ++d) {
        TVendaNF& doc = *Documentos_->GetItem(d);
        TPedidoc& cab = *doc.vCabecalho;
        // The header has been adding up order shares, so it is brought to cents before the
        // screen's discount joins it.
        cab.SetDescontovlr(FArredonda(2, cab.GetDescontovlr()));
        cab.SetVlracrescimo(FArredonda(2, cab.GetVlracrescimo()));
        if (doc.TipoNota == 1) {
            // The service document's part of the screen discount: with a service total of 100, a
            // goods total of 300 and a discount of 20, it takes 5 and the goods take 15. A total
            // of zero gives a share of zero instead of a division by zero.
            const double parte = N != 0 ? doc.TotalNFSe / N : 0;
            cab.SetDescontovlr(cab.GetDescontovlr() + FArredonda(2, desconto * parte));
            // The taxes must follow the discount, since they are worked out on the header just
            // set, and the total is then taken again to include them.
            impostos->CalcularImpostos(doc, true);
            doc.TotalNFSe = impostos->RetornaTotalNFServico(doc);
        } else {
            // This share is among goods documents only, for the amounts services do not carry.
            double parte = G != 0 ? doc.TotalNF / G : 0;
            cab.SetSeguro(FArredonda(2, S * parte));
            cab.SetFrete(FArredonda(2, F * parte));
            cab.SetOutrasdespesas(FArredonda(2, O * parte));
            cab.SetTipofrete(QString::number(indiceFrete + 1));
            // The same variable now turns to the share among all documents, because the discount
            // also reaches the services. Using the goods share here would hand out too much.
            parte = N != 0 ? doc.TotalNF / N : 0;
            cab.SetDescontovlr(cab.GetDescontovlr() + FArredonda(2, desconto * parte));
            impostos->CalcularImpostos(doc, true);
            doc.TotalNF = impostos->RetornaTotalNF(doc, false);
        }
    }

    // 6. The total of the documents.
    m_.Visao().Mostrar(QStringLiteral("Label9"), true);
    m_.Visao().Mostrar(QStringLiteral("lbTotalNota"), true);
    // The total is asked for again because the loop has changed every document since N was read.
    m_.Visao().DefinirTexto(QStringLiteral("lbTotalNota"), formatoBR::numero(Documentos_->RetornaTotal(5), 2));
    return true;
}

// Adds one order item to a document line, which may be new or already hold other items. Quantity,
// value, discount and surcharge accumulate, while the unit and the loaded tax data are set anew
// for each item. The steps depend on their order: the taxes are loaded first, and the order's own
// codes and rates then replace them.
void TAgrupamentoNfVarPed::PAcumulaItemNota(TItem& Item, const TPedidoi& Pedidoi, bool PreVendaDAV, bool ContemCupom,
                                            TVendaNF& VendaNF)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    const QString tipo = Pedidoi.GetTipopedido().trimmed();
    const bool dav = tipo == QLatin1String("55") || tipo == QLatin1String("65");
    const double q = Pedidoi.GetQuantidade();

    // 1. The product with its stock.
    if (!Item.GetProduto()) {
        // Only a new line fetches its product; a line that is being added to keeps the one it has.
        TItemBO* itemBO = TItemBO::getInstancia(conexao, sessaoAtual::codigoFilial());
        Item.SetProduto(std::shared_ptr<TProduto>(itemBO->RetornaProdutoComEstoque(
            Pedidoi.GetCodprod(), Pedidoi.GetCodempresa(), false, true, false, false, false)));
    }
    Item.SetCodGrade(Pedidoi.GetCodgrade());

    // 2 to 6. Quantity, value-weighted price and discount, surcharge.
    Item.SetQuantidade(Item.GetQuantidade() + q);
    // The price is an average weighted by quantity: 2 units at 10.00 and 3 at 15.00 give 65.00 / 5
    // = 13.00. The quantity has to be added first, as the division uses the new one.
    Item.SetVarTotalLiquido(Item.GetVarTotalLiquido() + q * Pedidoi.GetPrecounit());
    Item.SetPrecoVenda(Item.GetQuantidade() != 0 ? Item.GetVarTotalLiquido() / Item.GetQuantidade() : 0);
    // The unit discount is averaged the same way: 2 units with 1.00 off and 3 with 0.50 off give
    // 3.50 / 5 = 0.70.
    Item.SetVarDesconto(Item.GetVarDesconto() + q * Pedidoi.GetDescontovlr());
    Item.SetDesconto(Item.GetQuantidade() != 0 ? Item.GetVarDesconto() / Item.GetQuantidade() : 0);
    // A pre-sale with a DAV brings its surcharge per unit, the others for the whole item: 0.50 on
    // 3 units adds 1.50 in the first case and 0.50 in the second.
    const double acrescimo = PreVendaDAV ? q * Pedidoi.GetAcrescimovlr() : Pedidoi.GetAcrescimovlr();
    Item.SetAcrescimo(Item.GetAcrescimo() + acrescimo);
    Item.SetOutrasDespesasItem(Item.GetOutrasDespesasItem() + acrescimo);
    Item.SetUnidade(Pedidoi.GetUnidadesaida());
    Item.SetStatus(pedidos::tsAtivo);
    Item.SetDt_Inclusao(relogio::agora());
    Item.SetHoraInclusao(QString());
    Item.SetAlterado(false);
    Item.SetSequencial(Item.GetSequencial() + 1);

    // 7. The line's taxes.
    TImpostoBO::getInstancia(conexao, sessaoAtual::codigoFilial())->CarregarAliquotasItem(&Item);
    TImposto& impostos = *Item.GetImpostos();
    TICMS& icms = *impostos.GetICMS();
    const TCdoperc* operacao = VendaNF.vCabecalho->GetCdoperc().get();
    const TCliente* cliente = VendaNF.vCabecalho->GetCliente().get();
    const int geraDesonerado = operacao ? operacao->GetGeraicmsdesonerado() : 0;

    // 8, 9. Codes the order item brings.
    bool desonerado = false;
    if (!dav) {
        // The order's CFOP only fills a gap the loaded taxes left, whereas its CSOSN and tax
        // message, when present, take the place of the loaded ones.
        if (impostos.GetCFOP().trimmed().isEmpty())
            impostos.SetCFOP(Pedidoi.GetCfop());
        const QString csosn = Pedidoi.GetCodcsosn().trimmed();
        if (!csosn.isEmpty() && csosn != QLatin1String("0000"))
            icms.SetCSOSN(Pedidoi.GetCodcsosn());
        if (!Pedidoi.GetMensagemtrib().trimmed().isEmpty())
            icms.SetMensagemTrib(Pedidoi.GetMensagemtrib());
        // The order's rate and base are passed directly because the line does not receive them
        // until step 10; types 55 and 65 use the loaded ones instead.
        desonerado = TMotivoDesoneracaoController::get()->ExigeIcmsDesonerado(
            icms.GetCST(), geraDesonerado, cliente, Pedidoi.GetAliqicm(), Pedidoi.GetBaseicm(), 0, false);
    } else {
        desonerado = TMotivoDesoneracaoController::get()->ExigeIcmsDesonerado(
            icms.GetCST(), geraDesonerado, cliente, icms.GetAliquota(), icms.GetBasePerc(), 0, false);
    }
    // The order's mark can only add the exemption, never remove one the check has found.
    if (!desonerado && Pedidoi.GetIcmsdesonerado() == 1)
        desonerado = true;
    Item.SetTemICMSDesonerado(desonerado);
    // A reason already on the line is kept; failing that, the order's is used, and 9 when the
    // order has none.
    if (desonerado && Item.GetMotivoDesoneracao() < 1)
        Item.SetMotivoDesoneracao(Pedidoi.GetMotivoDesoneracao() > 0 ? Pedidoi.GetMotivoDesoneracao() : 9);

    // 10. The order's own rates, but for coupons, pre-sales and service
    // orders.
    if (!ContemCupom && !dav) {
        // A blank tax code leaves the loaded one in place, but the rates below are copied even
        // when zero.
        if (!Pedidoi.GetCodtribut().trimmed().isEmpty())
            icms.SetCST(Pedidoi.GetCodtribut());
        icms.SetAliquota(Pedidoi.GetAliqicm());
        icms.SetBasePerc(Pedidoi.GetBaseicm());
        impostos.GetIPI()->SetAliquota(Pedidoi.GetAliqipi());
        // Tested after the order's code has been set, so the order decides. In a code such as
        // "051" the second and third characters are compared, and the product's standard
        // percentage steps in when the order has none.
        if (icms.GetCST().mid(1, 2) == QLatin1String("51"))
            icms.SetPercDiferimento(Pedidoi.GetPercDiferim() > 0
                                        ? Pedidoi.GetPercDiferim()
                                        : (Item.GetProduto() ? Item.GetProduto()->GetPercPadraoDiferimento() : 0));
    }

    // 11. The tax message for the grid.
    if (operacao && operacao->GetIcms() == QLatin1String("S"))
        m_.Textos().PAdicionaMensagemTrib(Pedidoi.GetCodprod(), icms.GetMensagemTrib());

    // 12. Truncation.
    if (tipo == QLatin1String("55") && !PreVendaDAV)
        Item.SetTruncaValorItem(truncaPreVenda());
    else if (tipo == QLatin1String("56"))
        // A coupon's code is its point of sale (2 characters) and number;
        // its closing row names the point of sale in 4 digits.
        Item.SetTruncaValorItem(TDocumentoBO::getInstancia()->CupomTruncado(
            Pedidoi.GetCodempresa(), FStrZero(Pedidoi.GetCodpedido().left(2), 4), Pedidoi.GetCodpedido().mid(2, 6)));

    // 13. PIS and COFINS of an invoice order.
    if (tipo == QLatin1String("51")) {
        const bool servico = Item.GetProduto() && Item.GetProduto()->GetTipoprod() == QLatin1String("S");
        // Goods, and services of customers without PIS/COFINS retention, use the order's rates.
        // Services with retention use the sales parameters, and keep the loaded rates when those
        // parameters are missing.
        if (!servico || !cliente || cliente->GetRetempisconfis() != QLatin1String("S")) {
            impostos.GetPIS()->SetAliquota(Pedidoi.GetAliqpis());
            impostos.GetCOFINS()->SetAliquota(Pedidoi.GetAliqcofins());
        } else if (const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm()) {
            impostos.GetPIS()->SetAliquota(paratlm->GetPercpis());
            impostos.GetCOFINS()->SetAliquota(paratlm->GetPerccofins());
        }
        // The tax situation codes come from the order in either case, and a blank one leaves the
        // loaded code untouched.
        if (!Pedidoi.GetCstpis().trimmed().isEmpty())
            impostos.GetPIS()->SetCST(Pedidoi.GetCstpis());
        if (!Pedidoi.GetCstcofins().trimmed().isEmpty())
            impostos.GetCOFINS()->SetCST(Pedidoi.GetCstcofins());
    }

    // 14. The item's tax check.
    if (!m_.Checagens().FValidaImpostosItem(Item, Pedidoi, VendaNF))
        m_.Checagens().MarcaProblemaTributarioBloqueante();

    // 15. A graded item takes its goods from the grade row of its code.
    if (Pedidoi.GetCodgrade() != QLatin1String("0000") && !Item.GetEstoqueVariacao())
        AtribuiVariacaoGrade(Item, Pedidoi.GetCodgrade());
}
