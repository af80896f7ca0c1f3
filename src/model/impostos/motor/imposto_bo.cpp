/*
 * Runs the tax calculation of a sale from start to end and owns the state that the tax steps
 * share. A full run clears the caches, retries a failed parameter load, resolves the document's
 * operation type, states and city, spreads the header values, and then takes the items one by one
 * through either the goods steps or the service steps. A second entry point loads rates and codes
 * for a single item without computing amounts. Both pick the item's tax profile before any step of
 * that item, because the steps read it from the shared instance. Errors inside either entry point
 * come out as one exception with a general heading followed by the cause.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/db/cache_execucao.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

namespace motorImpostos {

// Empty until the first getInstancia and again after destruirInstancia. It owns the engine, so the
// raw pointer that getInstancia hands out lives only as long as this does.
std::unique_ptr<TImpostoBO> g_instancia;

const QString kCR = QStringLiteral("\r");

// The operation type the order carries: none when it has no object or the
// object is blank (a new order's header carries an empty one).
std::shared_ptr<TCdoperc> operacaoDoPedido(const TPedidoc& Pedido)
{
    const std::shared_ptr<TCdoperc>& op = Pedido.GetCdoperc();
    // The code is trimmed first, so an operation whose code holds only spaces counts as blank too.
    if (!op || op->GetCodoper().trimmed().isEmpty())
        return nullptr;
    return op;
}

// A register row that is absent is read as a row of start values, so no
// step ever works on a missing row.
template <class T>
std::unique_ptr<T> ouPadrao(std::unique_ptr<T> Linha)
{
    return Linha ? std::move(Linha) : std::make_unique<T>();
}

}  // namespace motorImpostos

// The profile store is made here so that PerfisDoCalculo can dereference it even before the first
// calculation has run.
TImpostoBO::TImpostoBO(TSQLConnection* Conexao_, const QString& CodEmpresa)
    : Conexao(Conexao_), CodEmpresa_(CodEmpresa), perfis_(std::make_unique<TPerfisImpostoDoCalculo>())
{
}

// Defined here because the header only forward-declares the row types, and a unique_ptr needs the
// complete type to delete what it holds.
TImpostoBO::~TImpostoBO() = default;

// The first call builds the engine and loads its rows; a call with the same branch code returns it
// untouched; another code empties what depends on the branch and loads again. Conexao is used only
// when the engine is built and is ignored afterwards.
TImpostoBO* TImpostoBO::getInstancia(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    if (!motorImpostos::g_instancia) {
        motorImpostos::g_instancia.reset(new TImpostoBO(Conexao, CodEmpresa));
        motorImpostos::g_instancia->CarregarParametros(CodEmpresa);
    } else if (motorImpostos::g_instancia->CodEmpresa_ != CodEmpresa) {
        // Another branch: its own rows, never the previous branch's.
        TImpostoBO& bo = *motorImpostos::g_instancia;
        // Stored as well as passed to the load, because a later retry in garantirParametros asks
        // for the branch held in this field.
        bo.CodEmpresa_ = CodEmpresa;
        // carregarParametros fills only what is empty, so a branch value that is not reset here
        // would survive the switch. Paracad, Paratlm, Paranf, Parafat and the DIFAL state list are
        // read without a branch code and therefore stay.
        bo.Paranfe.reset();
        bo.Paranfse.reset();
        bo.Filial.reset();
        bo.InformaIPIOutrasDespesas = false;
        bo.PrefeituraNFSe = 0;
        bo.CarregarParametros(CodEmpresa);
    }
    return motorImpostos::g_instancia.get();
}

void TImpostoBO::destruirInstancia()
{
    // Pointers obtained earlier from getInstancia dangle after this. The next getInstancia builds
    // a new engine on the connection it is given then.
    motorImpostos::g_instancia.reset();
}

// The reference holds until LimparCachesDoCalculo replaces the store, which happens at the start
// of each run, so it must not be kept from one run to the next.
TPerfisImpostoDoCalculo& TImpostoBO::PerfisDoCalculo()
{
    return *perfis_;
}

// Returns an empty text on success and the failure message otherwise; exceptions derived from
// std::exception do not leave it. Each row is read only while it is missing, so a retry goes on
// where the last attempt stopped: if reading Paranfe throws, the four rows before it are kept and
// the retry begins at Paranfe.
QString TImpostoBO::carregarParametros(const QString& CodEmpresa)
{
    try {
        std::unique_ptr<TParametrosBO> parametros = TParametrosBO::NovaInstancia(Conexao);
        if (!Paracad)
            Paracad = motorImpostos::ouPadrao(parametros->BuscaParacad());
        if (!Paratlm)
            Paratlm = motorImpostos::ouPadrao(parametros->BuscaParatlm());
        if (!Paranf)
            Paranf = motorImpostos::ouPadrao(parametros->BuscaParanf());
        if (!Parafat)
            Parafat = motorImpostos::ouPadrao(parametros->BuscaParafat());
        if (!Paranfe)
            Paranfe = motorImpostos::ouPadrao(parametros->BuscaParanfe(CodEmpresa));
        if (!Paranfse)
            Paranfse = TParanfseDao(Conexao).Busca(CodEmpresa);  // nil: the branch issues no NFS-e
        // A branch that is not found leaves this empty, with no error, and it is looked up again
        // at the next load.
        if (!Filial) {
            std::unique_ptr<TFiliais> filial = TFiliaisDao(Conexao).Busca(CodEmpresa);
            Filial = std::shared_ptr<TFiliais>(std::move(filial));
        }
        // A blank list counts as not loaded, so while the parameter is blank it is read again at
        // each load.
        if (UFsDifalSimplesNacional.trimmed().isEmpty())
            UFsDifalSimplesNacional =
                parametros->BuscaParaDiv(QStringLiteral("UF_GERARDIFALSIMPLESNACIONAL"))->GetCampoString();
        // False stands both for "not read" and for "switched off", so only a true value spares the
        // next load this query. A missing row or a value other than 1 leaves it false.
        if (!InformaIPIOutrasDespesas) {
            const TLinhaParaDivEmp linha =
                parametros->BuscaParaDivEmp(CodEmpresa, QStringLiteral("INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"));
            InformaIPIOutrasDespesas = linha && linha->GetCampoInteger() == 1;
        }
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("Ocorreu um erro ao carregar os dados:") + motorImpostos::kCR + QStringLiteral("Motivo: ") + MensagemDe(e);
    }
}

// A failure here is shown as an alert and not thrown, so the engine still comes into being. The
// text is kept, which makes the next calculation try the load again.
void TImpostoBO::CarregarParametros(const QString& CodEmpresa)
{
    falhaParametros_ = carregarParametros(CodEmpresa);
    if (!falhaParametros_.isEmpty())
        TMessageUtil::MostrarAlerta(falhaParametros_);
}

void TImpostoBO::garantirParametros()
{
    // A load that failed is tried again; while it fails no tax is computed
    // on the rows that are missing.
    if (falhaParametros_.isEmpty())
        return;
    // Success empties the text, and later runs then skip the load. Failure raises instead of
    // alerting, which stops the run before any item is touched.
    falhaParametros_ = carregarParametros(CodEmpresa_);
    if (!falhaParametros_.isEmpty())
        throw Exception(falhaParametros_);
}

// Sets the shared document state first and checks it afterwards, so a failed check leaves the new
// values in place. The first gap raises, in the order operation type, customer's state, branch's
// state, customer's city, delivery state. The states and the city are plain pointers into the
// sale's customer and branch, so they must not be used once those are gone.
void TImpostoBO::ValidarCadastros(TVenda& Venda)
{
    TPedidoc& pedido = *Venda.vCabecalho;
    // An order that already has a number must bring its own operation type; if that is absent or
    // blank there is no lookup by code, and the check below raises. Only an order without a number
    // has the type read from the database.
    if (!pedido.GetCodpedido().trimmed().isEmpty())
        Cdoperc = motorImpostos::operacaoDoPedido(pedido);
    else
        Cdoperc = std::shared_ptr<TCdoperc>(TCdopercDaoImpl(Conexao).BuscaPorCodigo(pedido.GetCodoper()));

    const TCliente* cliente = pedido.GetCliente().get();
    const TFiliais* filial = pedido.GetFilial().get();
    EstadoCliente = cliente ? cliente->EstadoCliente.get() : nullptr;
    EstadoFilial = filial ? filial->GetUF() : nullptr;
    EstadoEntrega = cliente ? cliente->EstadoEntrega.get() : nullptr;
    CidadeCliente = cliente ? cliente->CidadeCliente.get() : nullptr;

    const QString codCliente = pedido.GetCodcliente();
    // A missing customer gives an empty name here and also a null state, so it ends in the
    // customer-state message below instead of a null access.
    const QString nome = cliente ? cliente->GetNome() : QString();
    if (!Cdoperc)
        throw Exception(QStringLiteral("Não foi encontrado o cadastro do tipo de operação do pedido ") +
                        pedido.GetCodpedido() + motorImpostos::kCR + QStringLiteral("Por favor verifique o cadastro de tipos de operação."));
    if (!EstadoCliente)
        throw Exception(QStringLiteral("Não foi encontrado o cadastro do estado do cliente ") + codCliente +
                        QStringLiteral(" - ") + nome + motorImpostos::kCR +
                        QStringLiteral("Por favor verifique o cadastro do cliente e o cadastro de estados."));
    if (!EstadoFilial)
        throw Exception(QStringLiteral("Não foi encontrado o cadastro do estado desta filial: ") +
                        (filial ? filial->GetEstado() : QString()) + QStringLiteral(".") + motorImpostos::kCR +
                        QStringLiteral("Por favor verifique o cadastro da filial e o cadastro de estados."));
    if (!CidadeCliente)
        throw Exception(QStringLiteral("Não foi encontrado o cadastro da cidade do cliente ") + codCliente +
                        QStringLiteral(" - ") + nome + motorImpostos::kCR +
                        QStringLiteral("Por favor verifique o cadastro do cliente e o cadastro de cidades."));
    if (!EstadoEntrega)
        throw Exception(QStringLiteral("Não foi encontrado o cadastro do estado de entrega do cliente ") + codCliente +
                        QStringLiteral(" - ") + nome + motorImpostos::kCR +
                        QStringLiteral("Por favor verifique o cadastro do cliente e o cadastro de estados."));
}

// False means that no profile applies, which is a normal outcome; only a failed lookup raises. The
// profile found stays in PerfilImposto for the steps that follow.
bool TImpostoBO::CarregarPerfilImposto(const QString& CodProd, const QString& CodEmpresa, const QString& CodOper,
                                       const QString& CodClasfis, const QString& CodSegmento)
{
    try {
        PerfilImposto = perfis_->Perfil(CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento);
    } catch (const std::exception& e) {
        // Cleared so that a failed lookup cannot leave the previous item's profile in force.
        PerfilImposto = nullptr;
        throw Exception(MensagemDe(e) + motorImpostos::kCR + pedidos::ClasseDe(e));
    }
    return PerfilImposto != nullptr;
}

// The item must have both a product and a sale, since they are dereferenced unchecked; the callers
// test the product first.
void TImpostoBO::escolherPerfil(TItem& Item)
{
    const TPedidoc& pedido = *Item.GetVenda()->vCabecalho;
    const TProduto& produto = *Item.GetProduto();
    // The branch object's code takes precedence over the one written in the header, which serves
    // only when the order has no branch object.
    const QString codEmpresa = pedido.GetFilial() ? pedido.GetFilial()->GetCodempresa() : pedido.GetCodempresa();
    const QString segmento = pedido.GetCliente() ? pedido.GetCliente()->GetCodsegmento() : QString();
    const TPerfilimposto_tributacao* tributacao = nullptr;
    if (CarregarPerfilImposto(produto.GetCodprod(), codEmpresa, pedido.GetCodoper(), produto.GetCodclasfis(), segmento))
        tributacao = PerfilImposto->GetTributacao();
    UsaPerfil = PerfilImposto != nullptr;
    // Both fields are written on each call, so an item that lost its profile goes back to unlocked
    // and id 0. A profile without a taxation row gives the same two values although UsaPerfil is
    // true.
    Item.SetBloquearAlteracaoItemNF(tributacao && tributacao->GetBloquearAlteracaoEmissaoNF());
    Item.SetId_PerfilImposto_Tributacao(tributacao ? tributacao->GetId() : 0);
}

// True only when all conditions hold: the logged branch, not the document's, is in BA and under
// regime "S", the customer is in the same state with type "0" and person "F", and the branch
// parameter is 1. The tests on data at hand come first, so the parameter is queried only for items
// that can still qualify.
bool TImpostoBO::UsaPerfilImposto(const TItem& Item)
{
    TFiliais* logada = TSessao::get()->RetornaFilial();
    // With no logged branch the state is empty and the next test returns, which is why logada
    // needs no null check further down.
    const QString uf = logada && logada->GetUF() ? logada->GetUF()->GetEstado() : QString();
    if (uf != QLatin1String("BA"))
        return false;
    const TCliente* cliente = Item.GetVenda() ? Item.GetVenda()->vCabecalho->GetCliente().get() : nullptr;
    if (!cliente || cliente->GetEstado() != uf)
        return false;
    if (logada->GetRegimetributario() != QLatin1String("S"))
        return false;
    if (priorizaPerfilSimples_ < 0) {
        const TLinhaParaDivEmp linha = TParametrosBO::NovaInstancia(Conexao)->BuscaParaDivEmp(
            logada->GetCodempresa(), QStringLiteral("PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"));
        // A missing row is stored as 0 and not left at -1, so its absence is not queried again
        // during the run.
        priorizaPerfilSimples_ = linha ? linha->GetCampoInteger() : 0;
    }
    return priorizaPerfilSimples_ == 1 && cliente->GetTipocliente() == QLatin1String("0") &&
           cliente->GetPessoa_fj() == QLatin1String("F");
}

bool TImpostoBO::EstadoNaLista(const TEstados* Estado, const QString& Lista)
{
    // This is a substring search, so "SP" is found in "MG;SP" whatever the separator. The empty
    // code is ruled out first because QString::contains finds an empty string in any text.
    return Estado && !Estado->GetEstado().isEmpty() && Lista.contains(Estado->GetEstado());
}

void TImpostoBO::LimparCachesDoCalculo()
{
    perfis_ = std::make_unique<TPerfisImpostoDoCalculo>();
    // The profile it pointed to was destroyed with the old store in the step before, so the two
    // must be reset together.
    PerfilImposto = nullptr;
    priorizaPerfilSimples_ = -1;
    LimparCachesRateio();
    LimparCachesIcms();
    LimparCachesSt();
    LimparCachesDifal();
    LimparCachesCfop();
    LimparCachesIpi();
    LimparCachesPisCofins();
    LimparCachesServicos();
    LimparCachesTotais();
}

void TImpostoBO::CalcularImpostos(TVenda& Venda, bool RatearOutras)
{
    // A sale without an item list leaves before the caches are cleared and before the registers
    // are checked, so it raises nothing.
    if (!Venda.vItens)
        return;
    LimparCachesDoCalculo();
    // The rows the items share are read once for the calculation.
    TCacheExecucao leituras;
    try {
        garantirParametros();
        ValidarCadastros(Venda);
        // Works on the whole sale, so it comes before the loop: the first item's taxes must
        // already see its share of the header values.
        RatearValores(Venda, RatearOutras);
        const TPedidoc& pedido = *Venda.vCabecalho;
        for (const std::shared_ptr<TItem>& ptr : Venda.vItens->Itens()) {
            TItem& item = *ptr;
            const TProduto* produto = item.GetProduto().get();
            // escolherPerfil dereferences the product, so an item without one skips it and falls
            // into the check below, which raises for it with blanks in the message.
            if (produto)
                escolherPerfil(item);
            if (!produto || !produto->GetProdutodetalhe())
                throw Exception(QStringLiteral("O cadastro do produto ") + (produto ? produto->GetCodprod() : QString()) +
                                QStringLiteral(" - ") + (produto ? produto->GetDescricao() : QString()) +
                                QStringLiteral(" encontra-se desatualizado. Acesse o cadastro deste produto, atualize "
                                               "suas informações e salve."));
            if (produto->GetTipoprod() != QLatin1String("S")) {
                // This field is shared by the steps, so without the reset a goods item would start
                // with the amount left by the one before it.
                ValorExclusaoICMSBasePisCofins = 0;
                CalcularIPI(item);
                CalcularICMS(item);
                CalcularDIFAL(item);
                CalcularICMSST(item);
                CalcularAproveitamentoCreditoICMS(item);
                CalcularFreteAutonomo(item);
                CalcularPIS(item);
                CalcularCOFINS(item);
                CalcularReducaoBaseICMS(item);
                const std::shared_ptr<TCdoperc> doPedido = motorImpostos::operacaoDoPedido(pedido);
                const TCdoperc* operacao = doPedido ? doPedido.get() : Cdoperc.get();
                // Read after the steps above, so the test below sees the CST, rate and base
                // percentages as they left them.
                const TICMS& icms = *item.GetImpostos()->GetICMS();
                if (TMotivoDesoneracaoController::get()->ExigeIcmsDesonerado(
                        icms.GetCST(), operacao ? operacao->GetGeraicmsdesonerado() : 0, pedido.GetCliente().get(),
                        icms.GetAliquota(), icms.GetBasePerc(), icms.GetBasePercICMSST(), false)) {
                    // A reason already on the item (1 or more) is kept; only an unset one is
                    // worked out. CarregarAliquotasItem, in contrast, overwrites it.
                    if (item.GetMotivoDesoneracao() < 1)
                        item.SetMotivoDesoneracao(RetornaMotivoDesoneracao(item));
                    CalcularICMSDesonerado(item);
                }
            } else {
                CalcularISS(item);
                CalcularCreditoISS(item);
                CalcularIRRF(item);
                CalcularCSLL(item);
                CalcularINSS(item);
                CalcularPISServico(item);
                CalcularCOFINSServico(item);
            }
            CalcularTributosAproximados(item);
        }
        // Takes the whole sale, so it has to wait until each item has its values from the loop.
        VerificaMinimoRetencaoPisCofins(Venda);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao calcular os impostos de produtos.") + motorImpostos::kCR + motorImpostos::kCR +
                        MensagemDe(e));
    }
}

// Returns silently when the item, its product or its sale is missing. The parameters, registers
// and profile are prepared as in a full run, since the rate steps read the same shared state.
void TImpostoBO::CarregarAliquotasItem(TItem* Item)
{
    if (!Item || !Item->GetProduto() || !Item->GetVenda())
        return;
    LimparCachesDoCalculo();
    try {
        garantirParametros();
        TItem& item = *Item;
        ValidarCadastros(*item.GetVenda());
        escolherPerfil(item);
        TImposto& impostos = *item.GetImpostos();
        const bool servico = item.GetProduto()->GetTipoprod() == QLatin1String("S");
        // Needs the CST that CarregarAliquotaICMS has set. It keeps the first character and
        // replaces the rest with "10", so "000" becomes "010" and "100" becomes "110"; the CFOP is
        // then chosen again for the new code.
        const auto stNaoContribuinte = [&] {
            if (GeraICMSSTNaoContribuinte(item)) {
                impostos.GetICMS()->SetCST(impostos.GetICMS()->GetCST().left(1) + QStringLiteral("10"));
                DefinirCFOP(item);
            }
        };
        if (!servico) {
            impostos.GetIPI()->SetAliquota(RetornaAliquotaIPI(item));
            CopiarCodEnqIPI(item);
            CarregarAliquotaICMS(item);
            stNaoContribuinte();
            // The benefit code is looked up by CST, so this must follow the possible change to
            // "10" just above.
            impostos.GetICMS()->SetCodigoBeneficio(TCodigoBeneficioController::get()->RetornaCodigoBeneficio(
                item.GetProduto()->GetCodprod(), impostos.GetICMS()->GetCST(), TTipoCodigoTributario::CST));
            impostos.GetICMS()->SetAliquotaAprovCreditoICMS(RetornaAliquotaCreditoICMS(item));
            CarregarAliquotaCSTPIS(item);
            CarregarAliquotaCSTCOFINS(item);
            CarregarAliquotaBaseICMSST(item);
            item.SetMotivoDesoneracao(RetornaMotivoDesoneracao(item));
        } else {
            impostos.GetISS()->SetAliquota(RetornaAliquotaISS(item));
            impostos.GetISS()->SetAliqCredito(RetornaAliquotaCreditoISS(item));
            impostos.GetIRRF()->SetAliquota(RetornaAliquotaIRRF(item));
            CarregarAliquotaICMS(item);
            stNaoContribuinte();
            CarregarAliquotaCSTPIS(item);
            CarregarAliquotaCSTCOFINS(item);
            impostos.GetCSLL()->SetAliquota(RetornaAliquotaCSLL(item));
        }
        // Runs for goods and services alike once their codes are final, so an item switched to ST
        // has its CFOP chosen twice and this last choice stands.
        DefinirCFOP(item);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao calcular os impostos do produto.") + motorImpostos::kCR +
                        QStringLiteral("Motivo: ") + MensagemDe(e));
    }
}
