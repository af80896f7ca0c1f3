/*
 * Works out the taxes on services for one sale item: ISS and its credit, IRRF, CSLL, INSS, PIS and
 * COFINS. Work runs in two steps: the rate methods choose a percentage and return it, and the
 * calculation methods read the rate already stored in the item's tax objects and write base and
 * value there. Order matters: the CSLL rate depends on the PIS and COFINS rates, the ISS credit on
 * the computed ISS, and the invoice-wide minimum for PIS and COFINS on totals that exist only
 * after the items are calculated. Database lookups are remembered in one lazily created cache that
 * lives until it is cleared.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/arredondamento.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QHash>
#include <functional>
#include <optional>

// Answers already fetched during a calculation. The optionals and the flag tell "not asked yet"
// from an answer of false or zero, so a negative answer is remembered too.
struct TImpostoBO::CacheServicos {
    std::optional<bool> UtilizaNFSe;
    bool PrefeituraCarregada = false;
    std::optional<bool> CofinsServicoClienteSimples;
    // Keyed by product plus city or branch. Besides real rates it holds the markers of
    // RetornaAliquotaISSListaServico: -1 for no row, -2 for exempt.
    QHash<QString, double> AliquotasListaServico;
    // Keyed by "P" (product rate) or "S" (service rate) followed by the city code; a city that was
    // not found is stored as 0.
    QHash<QString, double> AliquotasIRRFCidade;
};

namespace {

const QString S = QStringLiteral("S");

// The municipality whose branches keep no ISS on services their customers
// do not withhold.
const QString kMunicipioSemISSNaoRetido = QStringLiteral("5300108");

// Rethrows with the operation's name in front of the reason. Being noreturn, it lets a method that
// returns a double end its catch block without a return statement.
[[noreturn]] void falhar(const QString& Prefixo, const std::exception& e)
{
    throw Exception(Prefixo + QStringLiteral("\rMotivo: ") + MensagemDe(e));
}

// Turns a null pointer into an exception with a readable message, so callers can chain getters
// without testing each one. The reference does not own the object.
template <class T>
T& exigir(T* Valor, const char* Falta)
{
    if (!Valor)
        throw Exception(QString::fromUtf8(Falta));
    return *Valor;
}

TPedidoc* pedidoDe(const TItem& Item)
{
    return Item.GetVenda() ? Item.GetVenda()->vCabecalho.get() : nullptr;
}

// Gives null instead of throwing when the sale, its header or the customer is absent.
// RetornaAliquotaISS relies on this, because it can choose a rate without a customer; the other
// methods go through cliente().
TCliente* clienteDe(const TItem& Item)
{
    TPedidoc* pedido = pedidoDe(Item);
    return pedido ? pedido->GetCliente().get() : nullptr;
}

TCliente& cliente(const TItem& Item)
{
    return exigir(clienteDe(Item), "O cliente da venda não foi informado.");
}

TFiliais& filialDoPedido(const TItem& Item)
{
    TPedidoc* pedido = pedidoDe(Item);
    return exigir(pedido ? pedido->GetFilial().get() : nullptr, "A filial da venda não foi informada.");
}

TProduto& produto(const TItem& Item)
{
    return exigir(Item.GetProduto().get(), "O produto do item não foi informado.");
}

TImposto& impostos(TItem& Item)
{
    return exigir(Item.GetImpostos().get(), "Os impostos do item não foram informados.");
}

TISS& iss(TItem& Item)
{
    return exigir(impostos(Item).GetISS(), "O ISS do item não foi informado.");
}

TPIS& pis(TItem& Item)
{
    return exigir(impostos(Item).GetPIS(), "O PIS do item não foi informado.");
}

TCOFINS& cofins(TItem& Item)
{
    return exigir(impostos(Item).GetCOFINS(), "O COFINS do item não foi informado.");
}

const TCdoperc& operacao(const std::shared_ptr<TCdoperc>& Cdoperc)
{
    return exigir(Cdoperc.get(), "O tipo de operação da venda não foi carregado.");
}

// For parameter rows without which no result is possible. Paranf and Paranfse are instead tested
// for null where they are used, and their absence counts as the option being off.
template <class T>
const T& linhaDeParametros(const std::unique_ptr<T>& Linha)
{
    return exigir(Linha.get(), "Os parâmetros do cálculo de impostos não foram carregados.");
}

bool ehServico(const TItem& Item)
{
    return produto(Item).GetTipoprod() == S;
}

// The item's value: its price after its own discount and surcharge times the
// quantity, less its share of the header discount, without truncation.
double valorDoItem(const TItem& Item)
{
    return TImpostoBO::CalcularValorItem(false, Item.GetQuantidade(), Item.GetPrecoVenda(), Item.GetDesconto(),
                                         Item.GetAcrescimo(), Item.GetDescontoRateado());
}

// Leaves the rate as it is; callers that must cancel the tax entirely also set the rate to 0.
template <class T>
void zerar(T& Tributo)
{
    Tributo.SetBase(0);
    Tributo.SetValor(0);
}

// The logged branch's city is the municipality that keeps no ISS the
// customer does not withhold.
bool filialLogadaNoMunicipioSemISS()
{
    TSessao* sessao = TSessao::get();
    // With no branch chosen in the session the municipality rule does not apply, and RetornaFilial
    // is not called.
    if (!sessao->FilialDefinida())
        return false;
    const TCidades* cidade = sessao->RetornaFilial()->GetCidade();
    return cidade && cidade->GetCodmunicipio().trimmed() == kMunicipioSemISSNaoRetido;
}

// Service PIS and COFINS: without a rate nothing is due (CST "49"); with one,
// they are withheld only where Retida says so. Whether to compute the base
// and value.
bool contribuicaoRetida(TContribuicao& Tributo, const std::function<bool()>& Retida)
{
    if (!(Tributo.GetAliquota() > 0)) {
        zerar(Tributo);
        Tributo.SetCST(QStringLiteral("49"));
        return false;
    }
    // Evaluated only when there is a rate, so an item without one needs no loaded operation. When
    // it answers false, base, value and CST keep what they had.
    return Retida();
}

}  // namespace

// The reference stays valid only until LimparCachesServicos; do not keep it across that call.
TImpostoBO::CacheServicos& TImpostoBO::cacheServicos()
{
    if (!cacheServicos_)
        cacheServicos_ = std::make_shared<CacheServicos>();
    return *cacheServicos_;
}

bool TImpostoBO::utilizaNFSe()
{
    auto& cache = cacheServicos().UtilizaNFSe;
    if (!cache)
        cache = configuracoesFiscais::FUtilizaNFSe(Conexao);
    return *cache;
}

bool TImpostoBO::devolucaoTruncada()
{
    const TCdoperc& op = operacao(Cdoperc);
    return op.GetDevcmp() == S && op.GetTruncaValoresDevCompra() == 1;
}

// Only the first character counts, so a type beginning with "3" qualifies whatever follows it, and
// an empty type does not.
bool TImpostoBO::operacaoRetemServicos()
{
    const QString tipo = operacao(Cdoperc).GetTpoperacao().left(1);
    return tipo == QLatin1String("1") || tipo == QLatin1String("3") || tipo == QLatin1String("4");
}

// False for a sale that is not a TVendaNF, for an item without a sale and when the NFS-e
// parameters are not loaded.
bool TImpostoBO::arredondamentoABNT(const TItem& Item) const
{
    if (!Paranfse || !Paranfse->GetUSAARREDONDAMENTOABNT())
        return false;
    const auto* nota = dynamic_cast<const TVendaNF*>(Item.GetVenda());
    return nota && nota->TipoNota == 1;
}

// A withheld tax: cut to cents on a truncating purchase return, else rounded
// by the ABNT rule on an NFS-e that asks for it, else rounded to cents.
double TImpostoBO::valorRetido(TItem& Item, double Aliquota, double Base)
{
    // Example: 1.5% of 333.20 is 4.998, which truncation makes 4.99 and rounding to cents makes
    // 5.00. Truncation is tested first and therefore wins over the ABNT option.
    const double valor = Aliquota * Base / 100;
    if (devolucaoTruncada())
        return FTruncaDecimais(2, valor);
    if (arredondamentoABNT(Item))
        return TFuncoes::ArredondarABNT(2, valor, 0.00001);
    return FArredonda(2, valor);
}

// The reasons for charging nothing come first; then the first positive rate wins, from the service
// list, then the product, then the general default.
double TImpostoBO::RetornaAliquotaISS(TItem& Item)
{
    try {
        if (operacao(Cdoperc).GetIsencaoiss() == S)
            return 0;
        // Without a customer the flag is empty. That skips the next rule, but still counts as "not
        // withheld" for the municipality rule after it.
        const TCliente* c = clienteDe(Item);
        const QString retemIss = c ? c->GetRetemiss() : QString();
        if (c && Paranf && retemIss == QLatin1String("N") && Paranf->GetDestacaisssomenteretido() == S)
            return 0;
        if (retemIss != S && filialLogadaNoMunicipioSemISS())
            return 0;
        if (Paranfse) {
            // Setting 1 gives a zero rate for everyone, setting 2 only for customers explicitly
            // marked "N"; a blank flag does not count as "N".
            const int prefeitura = Paranfse->GetALIQISSPREFEITURA();
            if (prefeitura == 1 || (prefeitura == 2 && retemIss.trimmed() == QLatin1String("N")))
                return 0;
        }
        const TProduto& prod = produto(Item);
        double aliquotaLista = 0;
        if (utilizaNFSe()) {
            // The city where the item's service is rendered comes first, then the invoice's
            // municipality. If both are empty, the list is searched by the order's branch instead.
            QString cidade = Item.GetCodCidadeServPrest();
            if (cidade.trimmed().isEmpty() && Item.GetVenda() && Item.GetVenda()->vMunicipioNFSe)
                cidade = Item.GetVenda()->vMunicipioNFSe->GetCodcidade();
            aliquotaLista =
                RetornaAliquotaISSListaServico(prod.GetCodprod(), filialDoPedido(Item).GetCodempresa(), cidade);
        }
        // Exempt must stop here: as a mere non-positive number it would fall through to the
        // product's rate.
        if (aliquotaLista == -2)
            return 0;
        if (aliquotaLista > 0)
            return aliquotaLista;
        // A missing list row (-1) and a list rate of 0 both arrive here. Example: list -1 and
        // product 3 give 3; list -1 and product 0 give the default in Paracad.
        if (prod.GetAliqiss() > 0)
            return prod.GetAliqiss();
        return linhaDeParametros(Paracad).GetIsspadrao();
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao retornar alíquota de ISS:"), e);
    }
}

// Returns the list's rate, -1 when the product has no row or -2 when the row is exempt. Callers
// must handle both markers before using the result as a percentage.
double TImpostoBO::RetornaAliquotaISSListaServico(const QString& CodProd, const QString& CodEmpresa,
                                                   const QString& CodCidade)
{
    const bool porCidade = !CodCidade.trimmed().isEmpty();
    // The letter keeps a city and a branch with the same code apart, and the separator keeps the
    // product code from running into what follows it.
    const QString chave = porCidade ? CodProd + QLatin1Char('\x1f') + QLatin1Char('C') + CodCidade
                                    : CodProd + QLatin1Char('\x1f') + QLatin1Char('F') + CodEmpresa;
    auto& cache = cacheServicos().AliquotasListaServico;
    if (const auto achou = cache.constFind(chave); achou != cache.constEnd())
        return *achou;
    double aliquota;
    try {
        TListaservicosnfseDao dao(Conexao);
        const auto linha =
            porCidade ? dao.RetornarPorProdutoCidade(CodProd, CodCidade) : dao.RetornarPorProdutoFilial(CodProd, CodEmpresa);
        aliquota = !linha ? -1 : linha->GetIsento() == S ? -2 : linha->GetAliquotaiss();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter alíquota de ISS da lista de serviço: \r") + MensagemDe(e));
    }
    // Reached only after a successful read: a failed query is tried again next time, while "no
    // row" is remembered.
    cache.insert(chave, aliquota);
    return aliquota;
}

// The first matching rule decides, from the branch's regime to the customer's type and then person
// kind, so reordering the tests changes the rate. No credit exists unless all the NFS-e conditions
// at the top hold.
double TImpostoBO::RetornaAliquotaCreditoISS(TItem& Item)
{
    try {
        if (!utilizaNFSe() || !Paranfse || Paranfse->GetIntegg2ka() == S || Paranfse->GetPrefeitura() != 1
            || Paranfse->GetGerarcreditoiss() != S)
            return 0;
        // Decided by the branch alone, before the customer is read, so this case works even when
        // the sale has no customer.
        if (filialDoPedido(Item).GetRegimetributario() == S
            && Paranfse->GetRegimeespecialtributacao() == QLatin1String("6"))
            return Paranfse->GetAliqcreditoissmeepp();
        const TCliente& c = cliente(Item);
        const QString tipo = c.GetTipocliente();
        if (tipo == QLatin1String("8"))
            return Paranfse->GetAliqcreditoissce();
        if (c.GetPessoa_fj() == QLatin1String("F"))
            return Paranfse->GetAliqcreditoisspf();
        // Simples customers of other types are not caught here and get the general rate below.
        if (c.GetOptantesimples() == S && (tipo == QLatin1String("1") || tipo == QLatin1String("2")))
            return Paranfse->GetAliqcreditoisssn();
        return Paranfse->GetAliqcreditoisspj();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorre um erro ao buscar alíquota de Crédito de ISS. ") + MensagemDe(e));
    }
}

// Zero unless the customer is a legal entity outside Simples Nacional. Then the customer's own
// rate wins over the city's, and the city's over the general parameter: with 0 on the customer and
// 1.5 on the city, the result is 1.5.
double TImpostoBO::RetornaAliquotaIRRF(TItem& Item)
{
    const TCliente& c = cliente(Item);
    if (c.GetOptantesimples() == S || c.GetPessoa_fj() != QLatin1String("J"))
        return 0;
    if (c.GetAliqIRRF() > 0)
        return c.GetAliqIRRF();
    const double aliquotaCidade = RetornaAliquotaIRRFCidade(c.GetCodcidade(), false);
    if (aliquotaCidade > 0)
        return aliquotaCidade;
    return linhaDeParametros(Paratlm).GetAliqirrf();
}

double TImpostoBO::RetornaAliquotaIRRFCidade(const QString& CodCidade, bool Produto)
{
    const QString chave = (Produto ? QLatin1Char('P') : QLatin1Char('S')) + CodCidade;
    auto& cache = cacheServicos().AliquotasIRRFCidade;
    if (const auto achou = cache.constFind(chave); achou != cache.constEnd())
        return *achou;
    double aliquota = 0;
    try {
        if (const auto cidade = TCidadesDao(Conexao).Busca(CodCidade))
            aliquota = Produto ? cidade->AliqIRRFProd : cidade->AliqIRRF;
    } catch (const std::exception& e) {
        // A rate that cannot be read is not a city without a rate.
        throw Exception(QStringLiteral("Erro ao buscar Aliq IRRF da Cidade.\r") + MensagemDe(e));
    }
    cache.insert(chave, aliquota);
    return aliquota;
}

// Needs the item's PIS and COFINS rates set beforehand: if both are still 0, the result is 0
// whatever the customer. It also requires a withholding operation, a service item and a customer
// outside Simples that withholds PIS and COFINS.
double TImpostoBO::RetornaAliquotaCSLL(TItem& Item)
{
    try {
        const bool temContribuicao = pis(Item).GetAliquota() != 0 || cofins(Item).GetAliquota() != 0;
        if (!temContribuicao || !operacaoRetemServicos())
            return 0;
        const TCliente& c = cliente(Item);
        if (c.GetOptantesimples() == S || c.GetRetempisconfis() != S || !ehServico(Item))
            return 0;
        return linhaDeParametros(Paratlm).GetPerccsll();
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao obter a alíquota de CSLL:"), e);
    }
}

void TImpostoBO::CarregarPrefeituraNFSe()
{
    // Cleared first so that a failing lookup does not leave the previous branch's city hall in the
    // field.
    PrefeituraNFSe = 0;
    PrefeituraNFSe = TParanfseDao(Conexao).RetornaIdPrefeitura(TSessao::get()->RetornaFilial()->GetCodempresa());
}

void TImpostoBO::CalcularISS(TItem& Item)
{
    try {
        TISS& tributo = iss(Item);
        if (!(tributo.GetAliquota() > 0)) {
            zerar(tributo);
            return;
        }
        // Example: an item worth 1000 with a deduction of 200 gives a base of 800, and at 5% an
        // ISS of 40.
        tributo.SetBase(valorDoItem(Item) - tributo.GetVlrDeducaoBase());
        // The branch's city hall does not change during one calculation.
        bool& carregada = cacheServicos().PrefeituraCarregada;
        if (!carregada) {
            // The flag is raised only after the load succeeds, so a failure here is retried on the
            // next item.
            CarregarPrefeituraNFSe();
            carregada = true;
        }
        // For this city hall the value is zero, but the rate and the base stay on the item.
        if (PrefeituraNFSe == 7) {
            tributo.SetValor(0);
            return;
        }
        // Unlike in valorRetido, the steps below are not alternatives: a truncated value still
        // passes through the ABNT test and the final rounding.
        double valor = tributo.GetAliquota() * tributo.GetBase() / 100;
        if (devolucaoTruncada())
            valor = FTruncaDecimais(2, valor);
        if (arredondamentoABNT(Item))
            valor = TFuncoes::ArredondarABNT(2, valor, 0.00001);
        tributo.SetValor(FArredonda(2, valor));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de ISS:"), e);
    }
}

// Must run after CalcularISS, whose base or value it multiplies. Without a credit rate it returns
// without touching the stored credit.
void TImpostoBO::CalcularCreditoISS(TItem& Item)
{
    try {
        TISS& tributo = iss(Item);
        if (!(tributo.GetAliqCredito() > 0))
            return;
        // Example with base 800, ISS 40 and a credit rate of 10: a Simples customer gets 80, taken
        // from the base, and another customer gets 4, taken from the tax.
        const double sobre = cliente(Item).GetOptantesimples() == S ? tributo.GetBase() : tributo.GetValor();
        const double credito = tributo.GetAliqCredito() / 100 * sobre;
        tributo.SetValorCredito(devolucaoTruncada() ? FTruncaDecimais(2, credito) : FArredonda(2, credito));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo do crédito de ISS:"), e);
    }
}

void TImpostoBO::CalcularIRRF(TItem& Item)
{
    try {
        TIRRF& tributo = exigir(impostos(Item).GetIRRF(), "O IRRF do item não foi informado.");
        if (!(tributo.GetAliquota() > 0)) {
            zerar(tributo);
            return;
        }
        // The same customer test as in RetornaAliquotaIRRF, repeated because this method takes
        // whatever rate the item holds. Leaving here keeps the previous base and value.
        const TCliente& c = cliente(Item);
        if (c.GetOptantesimples() == S || c.GetPessoa_fj() != QLatin1String("J"))
            return;
        tributo.SetBase(valorDoItem(Item));
        tributo.SetValor(valorRetido(Item, tributo.GetAliquota(), tributo.GetBase()));
        // The minimum is per item; a value equal to it is withheld.
        if (linhaDeParametros(Paratlm).GetVlrminimoirrf()
            > tributo.GetValor()) {
            tributo.SetAliquota(0);
            zerar(tributo);
        }
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de IRRF:"), e);
    }
}

void TImpostoBO::CalcularCSLL(TItem& Item)
{
    try {
        TCSLL& tributo = exigir(impostos(Item).GetCSLL(), "O CSLL do item não foi informado.");
        if (!(tributo.GetAliquota() > 0)) {
            zerar(tributo);
            return;
        }
        const TCliente& c = cliente(Item);
        // An operation that generates no PIS and COFINS generates no CSLL either. When one of
        // these tests stops the calculation, the rate, base and value are left as they were.
        if (operacao(Cdoperc).GetNaogerapiscofins() == 1
            || !operacaoRetemServicos() || c.GetOptantesimples() == S
            || c.GetRetempisconfis() != S || !ehServico(Item))
            return;
        tributo.SetBase(valorDoItem(Item));
        tributo.SetValor(valorRetido(Item, tributo.GetAliquota(), tributo.GetBase()));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de CSLL:"), e);
    }
}

// The rate alone decides: neither customer nor item type is checked. The operation must still be
// loaded, because valorRetido asks it about truncation.
void TImpostoBO::CalcularINSS(TItem& Item)
{
    try {
        TINSS& tributo = exigir(impostos(Item).GetINSS(), "O INSS do item não foi informado.");
        if (!(tributo.GetAliquota() > 0)) {
            zerar(tributo);
            return;
        }
        tributo.SetBase(valorDoItem(Item));
        tributo.SetValor(valorRetido(Item, tributo.GetAliquota(), tributo.GetBase()));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de INSS:"), e);
    }
}

void TImpostoBO::CalcularPISServico(TItem& Item)
{
    try {
        TPIS& tributo = pis(Item);
        // Passed as a function so that the operation and product are read only once the rate is
        // known to be positive.
        const auto retida = [&] {
            return operacao(Cdoperc).GetNaogerapiscofins() != 1 && operacaoRetemServicos() && ehServico(Item);
        };
        if (!contribuicaoRetida(tributo, retida))
            return;
        tributo.SetBase(valorDoItem(Item));
        tributo.SetValor(valorRetido(Item, tributo.GetAliquota(), tributo.GetBase()));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de PIS de serviço:"), e);
    }
}

// Follows the PIS calculation, with one more condition on the customer: for one in Simples
// Nacional, base and value are written only if the installation's option is on.
void TImpostoBO::CalcularCOFINSServico(TItem& Item)
{
    try {
        TCOFINS& tributo = cofins(Item);
        const auto retida = [&] {
            return operacao(Cdoperc).GetNaogerapiscofins() != 1 && operacaoRetemServicos() && ehServico(Item);
        };
        if (!contribuicaoRetida(tributo, retida))
            return;
        if (cliente(Item).GetOptantesimples() != S) {
            tributo.SetBase(valorDoItem(Item));
            tributo.SetValor(valorRetido(Item, tributo.GetAliquota(), tributo.GetBase()));
            return;
        }
        auto& opcao = cacheServicos().CofinsServicoClienteSimples;
        // Asked once and then remembered, even when the answer is false.
        if (!opcao)
            opcao = instalacao::CofinsServicoClienteSimples();
        if (!*opcao)
            return;
        // The installation's option for customers in Simples Nacional: never
        // the ABNT rounding.
        tributo.SetBase(valorDoItem(Item));
        const double valor = tributo.GetAliquota() * tributo.GetBase() / 100;
        tributo.SetValor(devolucaoTruncada() ? FTruncaDecimais(2, valor) : FArredonda(2, valor));
    } catch (const std::exception& e) {
        falhar(QStringLiteral("Ocorreu um erro ao realizar o cálculo de COFINS de serviço:"), e);
    }
}

// Returns true when the invoice's withheld total is below the minimum, and in that case has
// already cancelled the withholding on its service items. Call it after all items are calculated,
// since it compares the total of the whole invoice.
bool TImpostoBO::VerificaMinimoRetencaoPisCofins(TVenda& Venda)
{
    // The minimum is a rule of the invoice: a sale that is not being
    // invoiced has no withheld total to compare.
    auto* nota = dynamic_cast<TVendaNF*>(&Venda);
    const TCliente* c = Venda.vCabecalho ? Venda.vCabecalho->GetCliente().get() : nullptr;
    if (!nota || !c || c->GetRetempisconfis() != S)
        return false;
    const double minimo =
        linhaDeParametros(Paratlm).GetVlrminpiscofins();
    // The total leaves cancelled items out; a total equal to the minimum is
    // withheld.
    if (!(minimo > nota->GetTotalRetencaoPisCofins()))
        return false;
    if (!Venda.vItens)
        return true;
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        if (!item || !ehServico(*item))
            continue;
        // Both taxes share the TContribuicao base, so one loop body resets them alike, with the
        // same CST "49" that contribuicaoRetida gives an item without a rate.
        for (TContribuicao* contribuicao : {static_cast<TContribuicao*>(&pis(*item)),
                                            static_cast<TContribuicao*>(&cofins(*item))}) {
            contribuicao->SetCST(QStringLiteral("49"));
            contribuicao->SetAliquota(0);
            zerar(*contribuicao);
            contribuicao->SetST(false);
        }
        // CSLL falls together with PIS and COFINS under the same minimum, so one decision covers
        // the three.
        TCSLL& csll = exigir(impostos(*item).GetCSLL(), "O CSLL do item não foi informado.");
        csll.SetAliquota(0);
        zerar(csll);
    }
    return true;
}

// Call it when the branch, the parameters or the tables behind the lookups may have changed. It
// also drops the city hall flag, so the next CalcularISS with a positive rate reloads
// PrefeituraNFSe; until then that field keeps its old value.
void TImpostoBO::LimparCachesServicos()
{
    cacheServicos_.reset();
}
