/*
 * Selects rate, code and ST flag for PIS and COFINS and computes their base and value, running one
 * set of rules over a table of member pointers for each contribution. The selection step stores
 * the rate that the calculation step later reads from the item. CalcularExclusaoICMSBasePisCofins
 * must run for the same item before the calculation, because it fills
 * ValorExclusaoICMSBasePisCofins and OperacoesOrigem, which the calculation uses to take ICMS out
 * of the base. The item's IPI, ICMS and import tax values and its apportioned shares must also be
 * in place by then.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/arredondamento.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "refdata/fiscal/info_importacao_nfe.h"

namespace {

const QString kSimPisCofins = QStringLiteral("S");

}  // namespace

// Where PIS and COFINS differ: the item's holder, the installation's default
// rate, the profile's and the product detail's columns, the messages. The
// two contributions run the same rules over these.
struct TImpostoBO::TContribuicaoBens {
    // A plain function rather than a member pointer: the lambdas below convert each tax's own
    // holder to the common TContribuicao, which a pointer to the getter could not do.
    TContribuicao* (*Holder)(TImposto&);
    double (TParatlm::*Padrao)() const;
    // The next three are the profile's exit columns, followed by its entry columns; the product
    // detail's columns repeat the same order.
    double (TPerfilimposto_tributacao::*AliqSaida)() const;
    QString (TPerfilimposto_tributacao::*CstSaida)() const;
    int (TPerfilimposto_tributacao::*StSaida)() const;
    double (TPerfilimposto_tributacao::*AliqEntrada)() const;
    QString (TPerfilimposto_tributacao::*CstEntrada)() const;
    int (TPerfilimposto_tributacao::*StEntrada)() const;
    double (TProdutodetalhe::*DetAliqSaida)() const;
    QString (TProdutodetalhe::*DetCstSaida)() const;
    int (TProdutodetalhe::*DetStSaida)() const;
    double (TProdutodetalhe::*DetAliqEntrada)() const;
    QString (TProdutodetalhe::*DetCstEntrada)() const;
    int (TProdutodetalhe::*DetStEntrada)() const;
    // UTF-8 text, decoded by RelancarPisCofins when the matching step fails.
    const char* FalhaEscolha;
    const char* FalhaCalculo;

    static const TContribuicaoBens PIS;
    static const TContribuicaoBens COFINS;
};

// The initialisers are matched by position. Exit and entry columns have the same types, so
// swapping two of them still compiles and loads the wrong rate or code without any error.
const TImpostoBO::TContribuicaoBens TImpostoBO::TContribuicaoBens::PIS = {
    [](TImposto& i) -> TContribuicao* { return i.GetPIS(); },
    &TParatlm::GetPercpis,
    &TPerfilimposto_tributacao::GetAliqpis,
    &TPerfilimposto_tributacao::GetCstpis,
    &TPerfilimposto_tributacao::GetStpis,
    &TPerfilimposto_tributacao::GetAliqpisEntrada,
    &TPerfilimposto_tributacao::GetCstpisEntrada,
    &TPerfilimposto_tributacao::GetStpisEntrada,
    &TProdutodetalhe::GetAliqpis,
    &TProdutodetalhe::GetPis_cst,
    &TProdutodetalhe::GetPis_st,
    &TProdutodetalhe::GetAliqpisent,
    &TProdutodetalhe::GetPisent_cst,
    &TProdutodetalhe::GetPisent_st,
    "Ocorreu um erro ao retornar a alíquota e CST de PIS:",
    "Ocorreu um erro ao realizar o cálculo de PIS produto:",
};

const TImpostoBO::TContribuicaoBens TImpostoBO::TContribuicaoBens::COFINS = {
    [](TImposto& i) -> TContribuicao* { return i.GetCOFINS(); },
    &TParatlm::GetPerccofins,
    &TPerfilimposto_tributacao::GetAliqcofins,
    &TPerfilimposto_tributacao::GetCstcofins,
    &TPerfilimposto_tributacao::GetStcofins,
    &TPerfilimposto_tributacao::GetAliqcofinsEntrada,
    &TPerfilimposto_tributacao::GetCstcofinsEntrada,
    &TPerfilimposto_tributacao::GetStcofinsEntrada,
    &TProdutodetalhe::GetAliqcofins,
    &TProdutodetalhe::GetCofins_cst,
    &TProdutodetalhe::GetCofins_st,
    &TProdutodetalhe::GetAliqcofinsent,
    &TProdutodetalhe::GetCofinsent_cst,
    &TProdutodetalhe::GetCofinsent_st,
    "Ocorreu um erro ao retornar a alíquota e CST de COFINS:",
    "Ocorreu um erro ao realizar o cálculo de COFINS produto:",
};

namespace {

[[noreturn]] void RelancarPisCofins(const char* Prefixo, const std::exception& e)
{
    db::RelancarComMensagem(QString::fromUtf8(Prefixo) + QStringLiteral("\rMotivo: ") + MensagemDe(e), e);
}

// Operation types whose first character marks an exit of goods or services.
bool EhSaidaPisCofins(const QString& Tpoperacao)
{
    // Type 4 is an exit, type A is not. The empty test comes first because at(0) needs a
    // character; an empty type counts as an entry.
    return !Tpoperacao.isEmpty() && QStringLiteral("1234BC").contains(Tpoperacao.at(0));
}

const TPedidoc& CabecalhoDoItem(const TItem& Item)
{
    // A missing sale or header raises an error here, so the callers can use the reference without
    // testing it.
    const TVenda* venda = Item.GetVenda();
    if (!venda || !venda->vCabecalho)
        throw Exception(QStringLiteral("O item não pertence a uma venda."));
    return *venda->vCabecalho;
}

const TProduto& ProdutoDoItem(const TItem& Item)
{
    if (!Item.GetProduto())
        throw Exception(QStringLiteral("O item não tem produto."));
    return *Item.GetProduto();
}

// The operation type of an issued invoice; nil when the invoice is absent.
std::unique_ptr<TCdoperc> OperacaoDaNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie, QString* Tipopedido = nullptr,
                                         QString* Codpedido = nullptr)
{
    QString codoper, tipopedido, codpedido;
    // The optional outputs are written only when the invoice is found; otherwise the caller's
    // strings keep their contents.
    if (!TNfsaidcDao(Conexao).RetornaOperacaoPedido(CodEmpresa, NumNF, Serie, codoper, tipopedido, codpedido))
        return nullptr;
    if (Tipopedido)
        *Tipopedido = tipopedido;
    if (Codpedido)
        *Codpedido = codpedido;
    return TCdopercDaoImpl(Conexao).BuscaPorCodigo(codoper);
}

}  // namespace

void TImpostoBO::CarregarAliquotaCSTPIS(TItem& Item)
{
    CarregarAliquotaCSTContribuicao(Item, TContribuicaoBens::PIS);
}

void TImpostoBO::CarregarAliquotaCSTCOFINS(TItem& Item)
{
    CarregarAliquotaCSTContribuicao(Item, TContribuicaoBens::COFINS);
}

void TImpostoBO::CalcularPIS(TItem& Item)
{
    CalcularContribuicao(Item, TContribuicaoBens::PIS);
}

void TImpostoBO::CalcularCOFINS(TItem& Item)
{
    CalcularContribuicao(Item, TContribuicaoBens::COFINS);
}

void TImpostoBO::CarregarAliquotaCSTContribuicao(TItem& Item, const TContribuicaoBens& Regras)
{
    try {
        TContribuicao& c = *Regras.Holder(*Item.GetImpostos());
        // Rate and ST flag are cleared before anything can return or fail. The branches below that
        // set only a code therefore leave a rate of 0, and CalcularContribuicao turns that into a
        // zero base and value.
        c.SetAliquota(0);
        c.SetST(false);

        const TCdoperc& op = OperacaoDoDocumento();
        const TPedidoc& cabecalho = CabecalhoDoItem(Item);
        const TProduto& produto = ProdutoDoItem(Item);
        const TProdutodetalhe* detalhe = produto.GetProdutodetalhe();
        const TCliente* cliente = cabecalho.GetCliente().get();
        const TFiliais* filial = cabecalho.GetFilial().get();
        const auto* nf = dynamic_cast<const TVendaNF*>(Item.GetVenda());
        const TPerfilimposto_tributacao* tributacao = nullptr;
        if (UsaPerfil) {
            tributacao = PerfilImposto ? PerfilImposto->GetTributacao() : nullptr;
            if (!tributacao)
                throw Exception(QStringLiteral("O perfil de imposto do item não tem tributação."));
        }
        const QString& tipo = op.GetTpoperacao();
        const bool servico = produto.GetTipoprod() == kSimPisCofins;
        const bool clienteRetem = cliente && cliente->GetRetempisconfis() == kSimPisCofins;
        const bool clienteSimples = cliente && cliente->GetOptantesimples() == kSimPisCofins;

        // Falls back to the installation's default rate. A default of 1.65 on an exit gives rate
        // 1.65 with code 01; a default of 0 gives code 49 and the rate stays 0. The parameters are
        // demanded only when this fallback is reached.
        auto padrao = [&](const char* Cst) {
            if (!Paratlm)
                throw Exception(QStringLiteral("Os parâmetros de telemarketing não foram carregados."));
            const double percentual = ((*Paratlm).*Regras.Padrao)();
            if (percentual > 0) {
                c.SetAliquota(percentual);
                c.SetCST(QLatin1String(Cst));
                c.SetST(false);
            } else {
                c.SetCST(QStringLiteral("49"));
            }
        };
        auto usar = [&](double Aliquota, const QString& Cst, int St) {
            c.SetAliquota(Aliquota);
            c.SetCST(Cst);
            c.SetST(St == 1);
        };

        // The exit code is the one tested, for entries too: an item whose exit code is empty
        // counts as having no code of its own.
        const bool semCodigoProprio = tributacao ? (tributacao->*Regras.CstSaida)().isEmpty()
                                                 : (!detalhe || (detalhe->*Regras.DetCstSaida)().isEmpty());
        // Services for a customer flagged as withholding are kept out of this case, so that the
        // withholding rule further down can decide them. Foreign operations are kept out as well
        // and go on to the ordinary choice.
        const bool simplesSemCodigo = filial && filial->GetRegimetributario() == kSimPisCofins
                                      && !EhOperacaoExterior(*Item.GetVenda()) && semCodigoProprio
                                      && (!servico || !clienteRetem);
        if (simplesSemCodigo || op.GetNaogerapiscofins() == 1) {
            c.SetCST(tipo == QLatin1String("A") ? QStringLiteral("99") : QStringLiteral("49"));
            return;
        }

        const bool saida = EhSaidaPisCofins(tipo);
        const char* cstPadrao = saida ? "01" : "50";
        // For a service on a TVendaNF of TipoNota 1 with a withholding customer, the profile and
        // the product detail are not consulted: the default rate applies, or code 49 with rate 0
        // when the customer has the Simples flag.
        if (clienteRetem && nf && nf->TipoNota == 1 && servico) {
            if (!clienteSimples)
                padrao(cstPadrao);
            else
                c.SetCST(QStringLiteral("49"));
            return;
        }

        // With a profile the method ends inside this block, so the product detail's values are
        // never mixed with the profile's.
        if (tributacao) {
            const auto& t = *tributacao;
            if (saida) {
                // Only a zero rate together with an empty code counts as not filled in. A zero
                // rate with a code is a valid choice and is stored as it is, without falling back
                // to the default.
                if ((t.*Regras.AliqSaida)() == 0 && (t.*Regras.CstSaida)().isEmpty())
                    padrao(cstPadrao);
                else
                    usar((t.*Regras.AliqSaida)(), (t.*Regras.CstSaida)(), (t.*Regras.StSaida)());
            } else if ((t.*Regras.AliqEntrada)() == 0 && (t.*Regras.CstEntrada)().isEmpty()) {
                padrao(cstPadrao);
            } else if (tipo != QLatin1String("A")) {
                usar((t.*Regras.AliqEntrada)(), (t.*Regras.CstEntrada)(), (t.*Regras.StEntrada)());
            } else {
                // An entry through the company's own invoice takes the exit values.
                usar((t.*Regras.AliqSaida)(), (t.*Regras.CstSaida)(), (t.*Regras.StSaida)());
            }
            return;
        }

        // Without a profile the detail's columns follow the direction alone, so type A reads the
        // entry columns here. A missing detail yields 0 and an empty code.
        const double aliquota = detalhe ? (detalhe->*(saida ? Regras.DetAliqSaida : Regras.DetAliqEntrada))() : 0;
        const QString cst = detalhe ? (detalhe->*(saida ? Regras.DetCstSaida : Regras.DetCstEntrada))() : QString();
        // The detail can be dereferenced in this branch: had it been missing, rate and code would
        // both be empty and the default would have been taken.
        if (aliquota != 0 || !cst.isEmpty())
            usar(aliquota, cst, (detalhe->*(saida ? Regras.DetStSaida : Regras.DetStEntrada))());
        else
            padrao(cstPadrao);
    } catch (const std::exception& e) {
        RelancarPisCofins(Regras.FalhaEscolha, e);
    }
}

void TImpostoBO::CalcularContribuicao(TItem& Item, const TContribuicaoBens& Regras)
{
    try {
        TImposto& impostos = *Item.GetImpostos();
        TContribuicao& c = *Regras.Holder(impostos);
        const TCdoperc& op = OperacaoDoDocumento();
        // Base and value are written as 0, so an item calculated before does not keep its old
        // figures.
        if (op.GetNaogerapiscofins() == 1 || c.GetAliquota() <= 0) {
            c.SetBase(0);
            c.SetValor(0);
            return;
        }

        double base = 0;
        const auto* nf = dynamic_cast<TVendaNF*>(Item.GetVenda());
        // When the base follows the import declaration, the product's line supplies it whole: no
        // freight, tax or discount is added or removed, and ICMS is not excluded. A product
        // missing from the declaration is an error, not a zero base.
        if (nf && nf->BasePisCofinsIgualDI) {
            const QString codprod = ProdutoDoItem(Item).GetCodprod();
            const TProdutoAdicao* linha = const_cast<TVendaNF*>(nf)->GetInfoImportacaoNFE()->LocalizaProduto(codprod);
            if (!linha)
                throw Exception(QStringLiteral("A declaração de importação não tem o produto %1.").arg(codprod));
            base = linha->VlrBCPisCofins;
        } else {
            // This flag acts twice: it starts from the net total instead of the gross one, and
            // further down it also takes off the item's share of the header discount.
            const bool descontos = op.GetPiscofinsincidedescontos() == kSimPisCofins;
            base = descontos ? Item.GetTotalLiquido() : Item.GetTotalBruto();
            // Each component enters only when the operation says so. For example, a gross total of
            // 1000 with a freight share of 55 gives 1055, and an ICMS of 180 excluded below leaves
            // a base of 875.
            if (op.GetPiscofinsincidefrete() == kSimPisCofins)
                base += Item.GetFreteRateado();
            if (op.GetPiscofinsincideseguro() == kSimPisCofins)
                base += Item.GetSeguroRateado();
            if (op.GetPiscofinsincideoutrasdespesas() == kSimPisCofins)
                base += Item.GetOutrasDespRateado();
            if (op.GetPiscofinsincideipi() == kSimPisCofins)
                base += impostos.GetIPI()->GetValor();
            if (op.GetPiscofinsincideicmsst() == kSimPisCofins)
                base += impostos.GetICMS()->GetValorICMSST();
            if (op.GetPiscofinsincideimpimportacao() == kSimPisCofins)
                base += impostos.GetII()->GetValor();
            if (descontos)
                base -= Item.GetDescontoRateado();

            if (!op.GetPisCofinsIncideICMS()) {
                const double icmsItem = impostos.GetICMS()->GetValor();
                // CalcularExclusaoICMSBasePisCofins leaves 0 when no simulated ICMS applies; the
                // margin keeps a rounding residue from passing for an amount.
                const bool exclusao = ValorExclusaoICMSBasePisCofins > 0.001;
                // The list is tested for existence and then for content before its first entry is
                // read. It holds the origins of the item last given to
                // CalcularExclusaoICMSBasePisCofins.
                const bool retornoRemessaFutura = op.GetDevvenda() == kSimPisCofins && OperacoesOrigem
                                                  && OperacoesOrigem->Count() > 0
                                                  && OperacoesOrigem->GetItem(0)->GetFaturamentoEntregaFutura() == 2;
                // Returns of a future-delivery shipment and future-delivery operations take off
                // the simulated ICMS when there is one. With a simulated 17.00 and an item ICMS of
                // 0, the base drops by 17.00. In the remaining cases the item's own ICMS comes
                // off.
                if (retornoRemessaFutura)
                    base -= exclusao ? ValorExclusaoICMSBasePisCofins : icmsItem;
                else if (op.GetFaturamentoEntregaFutura() > 0 && exclusao)
                    base -= ValorExclusaoICMSBasePisCofins;
                else
                    base -= icmsItem;
            }
        }
        c.SetBase(base);

        // The value comes from the unrounded base: 1.65 on 875 is 14.4375, stored as 14.44, or as
        // 14.43 for a purchase return set to truncate.
        const double valor = c.GetAliquota() * base / 100;
        const bool trunca = op.GetDevcmp() == kSimPisCofins && op.GetTruncaValoresDevCompra() == 1;
        c.SetValor(trunca ? FTruncaDecimais(2, valor) : FArredonda(2, valor));
    } catch (const std::exception& e) {
        RelancarPisCofins(Regras.FalhaCalculo, e);
    }
}

// Works out the simulated ICMS that the PIS and COFINS base must leave out and keeps it in a
// member for CalcularContribuicao. The member is cleared first, so the amount of a previous item
// cannot leak into this one.
void TImpostoBO::CalcularExclusaoICMSBasePisCofins(TItem& Item)
{
    ValorExclusaoICMSBasePisCofins = 0;
    try {
        const TCdoperc& op = OperacaoDoDocumento();
        // Wrapped in a lambda so that the simulation runs only in the branches that need it. An
        // unknown customer state or segment is passed as an empty string.
        auto simulado = [&] {
            const TPedidoc& cabecalho = CabecalhoDoItem(Item);
            const QString uf = EstadoCliente ? EstadoCliente->GetEstado() : QString();
            const QString segmento = cabecalho.GetCliente() ? cabecalho.GetCliente()->GetCodsegmento() : QString();
            return FArredonda(2, SimularICMSProdutoUF(ProdutoDoItem(Item).GetCodprod(), uf, Item.GetTotalLiquido(),
                                                      Item.GetTotalBruto(), cabecalho.GetCodoper(), segmento));
        };
        // On a sales return the operation of the original invoice decides about the exclusion, not
        // the flag of the return itself. With no origin found the amount stays 0.
        if (op.GetDevvenda() == kSimPisCofins) {
            OperacoesOrigem = RetornaOperacoesOrigem(Item);
            if (OperacoesOrigem->Count() == 0)
                return;
            const TCdoperc& primeira = *OperacoesOrigem->GetItem(0);
            if (primeira.GetFaturamentoEntregaFutura() == 2) {
                // The goods came with a future-delivery shipment: the billing
                // it belonged to decides.
                if (OperacoesOrigem->Count() > 1 && !OperacoesOrigem->GetItem(1)->GetPisCofinsIncideICMS())
                    ValorExclusaoICMSBasePisCofins = simulado();
            } else if (!primeira.GetPisCofinsIncideICMS()) {
                ValorExclusaoICMSBasePisCofins = simulado();
            }
        } else if (!op.GetPisCofinsIncideICMS()) {
            ValorExclusaoICMSBasePisCofins = simulado();
        }
    } catch (const std::exception& e) {
        // A failure also leaves 0, so a caller that handles the error and goes on does not use a
        // half-made amount.
        ValorExclusaoICMSBasePisCofins = 0;
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao calcular o ICMS excluído da base de PIS e COFINS:\rMotivo: ")
                + MensagemDe(e),
            e);
    }
}

// Returns an empty list when the item has no return row, one operation for an ordinary origin, or
// two for a future-delivery shipment: the shipment first, then its billing. The callers rely on
// this order when they read positions 0 and 1.
std::unique_ptr<TColCdoperc> TImpostoBO::RetornaOperacoesOrigem(TItem& Item)
{
    auto lista = std::make_unique<TColCdoperc>(true);
    const TPedidoc& cabecalho = CabecalhoDoItem(Item);
    const QString codprod = ProdutoDoItem(Item).GetCodprod();

    TCondicaoSQL onde(QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                     "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND "
                                     "TIPODOCTOORIGEM = 'NF'"),
                      {{QStringLiteral("CODEMPRESA"), cabecalho.GetCodempresa()},
                       {QStringLiteral("TIPOPEDIDO"), cabecalho.GetTipopedido()},
                       {QStringLiteral("CODPEDIDO"), cabecalho.GetCodpedido()},
                       {QStringLiteral("CODPROD"), codprod},
                       {QStringLiteral("CODGRADE"), Item.GetCodGrade()}});
    auto devolucoes = TPedidoidevolucaoDao(Conexao).RetornaDevolucoes(onde);
    if (!devolucoes || devolucoes->Count() == 0)
        return lista;

    // Only the first matching return row is followed, even when the item was returned against
    // several invoices.
    const TPedidoidevolucao& devolucao = *devolucoes->GetItem(0);
    QString tipopedido;
    QString codpedido;
    auto origem = OperacaoDaNota(Conexao, devolucao.GetCodempresa(), devolucao.GetDoctoOrigem(),
                                 devolucao.GetCompDoctoOrigem(), &tipopedido, &codpedido);
    if (!origem)
        throw Exception(QStringLiteral("A operação da nota fiscal de origem %1/%2 não foi encontrada.")
                            .arg(devolucao.GetDoctoOrigem(), devolucao.GetCompDoctoOrigem()));
    // Has to be read before release() below, which leaves origem null.
    const bool remessaFutura = origem->GetFaturamentoEntregaFutura() == 2;
    lista->Add(origem.release());
    if (!remessaFutura)
        return lista;

    // The shipment's order is tied to the billing it delivers: the first
    // related row of the product names that billing's invoice.
    QString empresa, docto, comp;
    // Without a related row the list keeps only the shipment. CalcularExclusaoICMSBasePisCofins
    // then sees a count of 1 and excludes no simulated ICMS.
    if (!TPedidoIRelacionadoDAO(Conexao).RetornaDocumentoOrigem(devolucao.GetCodempresa(), tipopedido, codpedido,
                                                                codprod, Item.GetCodGrade(), empresa, docto, comp))
        return lista;
    auto faturamento = OperacaoDaNota(Conexao, empresa, docto, comp);
    if (!faturamento)
        throw Exception(QStringLiteral("A operação da nota fiscal de origem %1/%2 não foi encontrada.").arg(docto, comp));
    lista->Add(faturamento.release());
    return lista;
}

void TImpostoBO::LimparCachesPisCofins()
{
}
