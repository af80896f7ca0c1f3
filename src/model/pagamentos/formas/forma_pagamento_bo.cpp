/*
 * Turns the composite payment of a billed invoice into its cash, cheque, bank, covenant,
 * financing, digital wallet and receivable records. GerarFormasPagamento sets the invoice and
 * operation that the steps read through venda() and operacao(), and faturar then runs the steps in
 * a fixed order inside one transaction. The receivables of the sale, the covenants and the
 * financing are all built by CriarCondicaoPagamento and written by GerarReceber. GerarReceberNota
 * uses that same path for one invoice alone. The remaining public methods serve screens: checking
 * an import, numbering documents, and recording credits and cash entries.
 */
#include "model/pagamentos/formas/forma_pagamento_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/rateio.h"
#include "core/negocio/ordem_servico.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "model/pagamentos/bancos/contas.h"
#include "model/pagamentos/bancos/contas_dao.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pagamentos/formas/financeira.h"
#include "model/pagamentos/formas/financeira_dao.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/bancos/moviban.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/bancos/preterc.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>
#include <QThread>
#include <cmath>

namespace {

// The one shared instance, created by the first getInstancia and released by destruirInstancia.
TFormaPagamentoBO* instanciaFormaPagamentoBO = nullptr;

const Registro<TFormaPagamentoBO::TFabricaNotasSaida>::Valor& fabricaNotasSaida()
{
    return Registro<TFormaPagamentoBO::TFabricaNotasSaida>::atual();
}

void pausaReal(int Milissegundos)
{
    QThread::msleep(static_cast<unsigned long>(Milissegundos));
}

// A pause registered in Registro takes the place of the real one, so the wait can be replaced
// without touching GerarCaixa. Without one the calling thread sleeps.
void pausaSerie(int Milissegundos)
{
    if (const auto& pausa = Registro<TFormaPagamentoBO::TPausa>::atual())
        pausa(Milissegundos);
    else
        pausaReal(Milissegundos);
}

// An account registered for every branch.
const QString kContaDeTodasFiliais = QStringLiteral("ZZ");

// The %s receives the cause. Prefixes nest: a failed cash insert is first wrapped with
// kPrefixoCaixa by its step and then with this text by GerarFormasPagamento, so the user reads
// both, outermost first.
const QString kPrefixoFaturamento = QStringLiteral("Ocorreu um erro ao gerar forma de pagamento:\rMotivo: %s");
const QString kPrefixoCaixa = QStringLiteral("Ocorreu um erro ao gerar o caixa:\rMotivo: %s");

// A step's failure under the step's own text, keeping a database failure's
// codes.
template <typename F>
void passoDoFaturamento(const QString& Prefixo, F&& Trabalho)
{
    // Catches std::exception and raises it again under the step's text, so a failing step still
    // stops the steps after it.
    try {
        Trabalho();
    } catch (const std::exception& e) {
        pagamentos::FalhaComMotivo(Prefixo, e);
    }
}

// "2" or "3" as a number: the operation moves money that way.
bool integra(const QString& Valor)
{
    // Surrounding spaces are ignored, so " 2 " counts. "1", an empty value and text that is not a
    // number all give false.
    bool ok = false;
    const int n = Valor.trimmed().toInt(&ok);
    return ok && (n == 2 || n == 3);
}

// One of the four is enough: receivables, bank, cash or cheques.
bool movimentaFinanceiro(const TCdoperc& Operacao)
{
    return Operacao.GetGerarec() == QLatin1String("S") || integra(Operacao.GetIntban()) ||
           integra(Operacao.GetIntcxa()) || integra(Operacao.GetIntpredata());
}

// The working date of the login session, which may differ from the machine's clock; entries are
// dated with it.
QDate dataMovimentoLogin()
{
    return TSessao::getInstancia()->RetornaDataMovimento().date();
}

// The branch is read only after FilialDefinida confirms there is one; a session without a branch
// counts as not using it.
bool filialLogadaUsaCheckout()
{
    TSessao* sessao = TSessao::getInstancia();
    return sessao->FilialDefinida() && sessao->RetornaFilial()->GetUtilizamovantaCheckout() == 1;
}

// A branch object with just its code filled in, enough to name the branch in a credit without
// reading it from the database.
std::shared_ptr<TFiliais> filialDoCredito(const QString& CodEmpresa)
{
    auto filial = std::make_shared<TFiliais>();
    filial->SetCodempresa(CodEmpresa);
    return filial;
}

// The branch of the bank account ("ZZ" when it has none or there is no such
// account).
QString empresaDaConta(TContasDao& Contas, const TConfigcarteiradigital& Configuracao)
{
    const auto conta = Contas.RetornarConta(Configuracao.GetBanco(), Configuracao.GetAgencia(), Configuracao.GetConta());
    if (conta && conta->GetFilial() && !conta->GetFilial()->GetCodempresa().isEmpty())
        return conta->GetFilial()->GetCodempresa();
    return kContaDeTodasFiliais;
}

// Both wallet steps read the configuration through here, and both must handle a null result when
// the payment's configuration is not found.
std::unique_ptr<TConfigcarteiradigital> configuracaoDoPagamento(TSQLConnection* Conexao,
                                                                const TPagamentoDigital& Pagamento)
{
    return TConfigcarteiradigitalDAO(Conexao).RetornarConfiguracao(
        TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Pagamento.GetIdConfigCarteiraDigital()}}));
}

}  // namespace

// ---- instance

TFormaPagamentoBO* TFormaPagamentoBO::getInstancia(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    // The connection matters on the first call only: later calls get the existing instance, still
    // bound to the connection it was created with. CodEmpresa has no effect.
    Q_UNUSED(CodEmpresa);
    if (!instanciaFormaPagamentoBO)
        instanciaFormaPagamentoBO = new TFormaPagamentoBO(Conexao);
    return instanciaFormaPagamentoBO;
}

// Clearing the pointer lets the next getInstancia build a new object, with its own connection and
// freshly read parameters. Pointers obtained earlier are invalid after this.
void TFormaPagamentoBO::destruirInstancia()
{
    delete instanciaFormaPagamentoBO;
    instanciaFormaPagamentoBO = nullptr;
}

// Milliseconds to wait before the cash insert, by invoice series. Series 1 to 9 wait 200 each, so
// 1 gives 200 and 9 gives 1800; series 80 to 99 wait 20 each, so 80 gives 1600 and 99 gives 1980.
// Other numbers and series that are not numeric do not wait.
int TFormaPagamentoBO::EsperaSerie(const QString& Serie)
{
    bool ok = false;
    const int n = Serie.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    if (n >= 1 && n <= 9)
        return n * 200;
    if (n >= 80 && n <= 99)
        return n * 20;
    return 0;
}

TFormaPagamentoBO::TFormaPagamentoBO(TSQLConnection* Conexao)
    : conexao_(Conexao), dao_(std::make_unique<TFormaPagamentoMovantaDAO>(Conexao))
{
    // Read once and kept for the life of the instance, so a later change to these parameters is
    // not seen here. An empty object stands in when there is no record, which is why the methods
    // below use paratlm_ without testing it.
    paratlm_ = TParatlmDao(Conexao).Busca();
    if (!paratlm_)
        paratlm_ = std::make_unique<TParatlm>();
}

TFormaPagamentoBO::~TFormaPagamentoBO() = default;

// The invoice belongs to the caller and is only pointed to. Steps reach it through here, so one
// that runs before an invoice was set fails with a clear message instead of dereferencing null.
const IVendaNF& TFormaPagamentoBO::venda() const
{
    if (!vendaNF_)
        throw Exception(QStringLiteral("Nota fiscal do faturamento não informada."));
    return *vendaNF_;
}

// The same guard for the operation, which is loaded from Forma.CodOper at the start of a billing.
const TCdoperc& TFormaPagamentoBO::operacao() const
{
    if (!operacao_)
        throw Exception(QStringLiteral("Operação do faturamento não informada."));
    return *operacao_;
}

// ---- billing

void TFormaPagamentoBO::GerarFormasPagamento(TFormaPagamentoMovanta& Forma, const IVendaNF& VendaNF,
                                             const TFormaPagamentoMovanta* FormaAnterior, int IntegracaoBancaria)
{
    // Set before anything else because the steps read the invoice through venda(); VendaNF must
    // outlive the call.
    vendaNF_ = &VendaNF;
    operacao_ = TCdopercDaoImpl(conexao_).BuscaPorCodigo(Forma.CodOper);
    // An unknown operation code ends the billing without an error and before a transaction is
    // opened, so nothing is written.
    if (!operacao_)
        return;

    // The billing joins the caller's transaction and leaves its commit to
    // the caller; without one it runs in a transaction of its own.
    const bool daChamadora = conexao_->InTransaction();
    try {
        if (!daChamadora)
            conexao_->StartTransaction(conexao_->DescritorTransacao);
        faturar(Forma, FormaAnterior, IntegracaoBancaria);
        if (!daChamadora)
            conexao_->Commit(conexao_->DescritorTransacao);
    } catch (const std::exception& e) {
        // Undo everything the billing wrote. In the caller's transaction
        // this rolls it back as a routine holding it, so the caller's run is
        // cancelled and none of it can be committed afterwards.
        try {
            if (conexao_->InTransaction()) {
                if (daChamadora)
                    conexao_->JuntarTransacao();
                conexao_->Rollback(conexao_->DescritorTransacao);
            }
        } catch (...) {
        }
        // Outside the inner try, so the error raised is the one that broke the billing even when
        // the rollback itself failed.
        pagamentos::FalhaComMotivo(kPrefixoFaturamento, e);
    }
}

// Runs the steps in order. The origin's cash entries are removed before the new one is written,
// and the origin's receivables before the sale's are generated, so the same sale is not counted
// under both documents. A step that fails throws, which leaves the later ones undone and makes
// GerarFormasPagamento roll back.
void TFormaPagamentoBO::faturar(TFormaPagamentoMovanta& Forma, const TFormaPagamentoMovanta* FormaAnterior,
                                int IntegracaoBancaria)
{
    const TCdoperc& op = operacao();
    const QString intCxa = op.GetIntcxa();
    const bool geraRec = op.GetGerarec() == QLatin1String("S");

    // "2" removes the origin's cash entries unconditionally, while "3" does so only when the form
    // asks for the cash book.
    if (intCxa == QLatin1String("2") || (intCxa == QLatin1String("3") && Forma.GerarLivroCaixa))
        excluirCaixaOrigem(Forma);

    // A sales return makes a cash entry only if the form asks for it through GerarCaixaDevolucao.
    // For other operations this is false and does not hold the entry back.
    const bool devolucaoSemCaixa = op.GetDevvenda() == QLatin1String("S") && !Forma.GerarCaixaDevolucao;
    if ((intCxa == QLatin1String("2") || Forma.GerarLivroCaixa) &&
        (Forma.Movimento().GetValormov() > 0 || Forma.ValorDinheiro > 0) && !devolucaoSemCaixa)
        GerarCaixa(Forma);

    // "VP" is an invoice of several orders, so the payment is filed under the invoice's series and
    // number; otherwise it goes under the order's type and code.
    if (Forma.TipoPedido == QLatin1String("VP"))
        dao_->GravarEncefatVariosPedidos(Forma.CodEmpresa, venda().Serie(), venda().NumeroNF(), Forma.ContaCxa,
                                         Forma);
    else
        dao_->GravarEncefat(Forma.CodEmpresa, Forma.TipoPedido, Forma.CodPedido, Forma.ContaCxa, Forma);

    // Credit applied to a document of type "OS" is left out here.
    if (Forma.UsarCredito && Forma.TipoDocumentoBaixa != QLatin1String("OS"))
        GerarCredito(Forma);
    GerarConvenio(Forma, geraRec);
    // "1" switches the cheque step off, and the same value in Intban does so for the bank step
    // below, where SemBanco can also veto it.
    if (op.GetIntpredata() != QLatin1String("1"))
        GerarCheque(Forma);
    if (op.GetIntban() != QLatin1String("1") && !Forma.SemBanco)
        GerarBanco(Forma, FormaAnterior);
    GerarFinanciamento(Forma, geraRec);
    // Called whatever Intban says: the wallet payments themselves are recorded in any case, and
    // the step decides on its own whether bank entries follow.
    GerarCarteiraDigital(Forma, FormaAnterior, op.GetIntban(), IntegracaoBancaria);

    // The parameter can ask for the sale's installments even when the operation generates no
    // receivable. In that case the origin's receivables are left alone, since only an operation
    // that generates them replaces them.
    if ((geraRec || paratlm_->GetImpvenctonfsemcr() == QLatin1String("S")) && !Forma.SemReceber) {
        if (geraRec)
            ExcluirReceberOrigem();
        gerarReceberDaVenda(Forma);
    }

    // Needs the fiscal printer totals to have been supplied; without them, or when the imported
    // document is of type "56", nothing is recorded.
    if (venda().Pedidoc().GetTipopedidoimportado() != QLatin1String("56") && totaisEcf_)
        TFormaPagamentoMovantaDAO::GravarRegistroA2Ecf(Forma, *totaisEcf_);
}

// Removes the cash entries made by the documents this sale was imported from. A single sale looks
// at its first order alone and uses the imported type and code. An invoice of several orders goes
// through each order, under that order's own branch and its own type and code.
void TFormaPagamentoBO::excluirCaixaOrigem(const TFormaPagamentoMovanta& Forma)
{
    const TColPedidos& pedidos = Forma.Pedidos();
    if (Forma.TipoPedido != QLatin1String("VP")) {
        if (pedidos.Count() > 0) {
            const TPedidos& p = *pedidos.GetItem(0);
            dao_->ExcluirMovimentoCaixa(Forma.CodEmpresa, p.GetTipoPedidoImportado() + p.GetCodPedidoImportado());
        }
        return;
    }
    for (const TPedidos* p : pedidos.Itens()) {
        QString origem = p->GetTipoPedido() + p->GetCodPedido();
        const QString idOS =
            PRetornaIdOS(conexao_, p->GetTipoPedido(), p->GetCodPedido(), Forma.CodCliente, p->GetCodEmpresa());
        // An order that came from a service order has its entries under that number instead: id
        // 123 gives "OS00000123".
        if (!idOS.isEmpty())
            origem = QStringLiteral("OS") + FStrZero(idOS, 8);
        dao_->ExcluirMovimentoCaixa(p->GetCodEmpresa(), origem);
    }
}

// Builds the receivable condition of the sale itself, generation type 0. What the form's condition
// already states wins; a missing document number is derived from the invoice, and a missing type
// is taken from the first two characters of TipoDocumento. The project code travels in the
// ValorTac argument, which CriarCondicaoPagamento reads as a project for this type.
std::unique_ptr<TCondicaoPagamento> TFormaPagamentoBO::condicaoReceberDaVenda(const TFormaPagamentoMovanta& Forma,
                                                                             double Valor)
{
    const TCondicaoPagamento& atual = Forma.GetCondicao();
    QString numDocumento = atual.GetNumDocumento();
    if (numDocumento.isEmpty())
        RetornaNumeroDocumento(venda().NumeroNF(), venda().Serie(), numDocumento);
    const QString tipoDocto = atual.GetTipoDocto().isEmpty() ? Forma.TipoDocumento.left(2) : atual.GetTipoDocto();
    return CriarCondicaoPagamento(Forma, numDocumento, tipoDocto, Valor, Forma.CodCliente, atual.GetCodPrazo(),
                                  QStringLiteral("01"), 0, 0, Forma.CodBanco, 0, venda().Pedidoc().GetCodproj(), {},
                                  {}, {});
}

void TFormaPagamentoBO::gerarReceberDaVenda(TFormaPagamentoMovanta& Forma)
{
    // The new condition is complete before SetCondicao replaces the one it was read from.
    Forma.SetCondicao(condicaoReceberDaVenda(Forma, Forma.GetCondicao().GetValorTotal()));
    // Taken after the replacement, because a pointer to the earlier condition would no longer be
    // the form's current one.
    condicao_ = &Forma.GetCondicao();
    GerarReceber(*condicao_);
}

// Generates the receivable of one invoice for the part Valor of the sale and hands the condition
// to the caller, who owns it. Forma keeps its own condition. It opens no transaction, so the
// writes belong to whatever the caller has running. An unknown operation returns null with nothing
// written.
std::unique_ptr<TCondicaoPagamento> TFormaPagamentoBO::GerarReceberNota(TFormaPagamentoMovanta& Forma,
                                                                        const IVendaNF& VendaNF, double Valor)
{
    vendaNF_ = &VendaNF;
    operacao_ = TCdopercDaoImpl(conexao_).BuscaPorCodigo(Forma.CodOper);
    // Clears the invoice pointer on each way out from here on, exceptions included, so a later
    // venda() reports a missing invoice instead of reading one that the caller may have released.
    struct TFim {
        const IVendaNF*& venda;
        ~TFim() { venda = nullptr; }
    } fim{vendaNF_};
    if (!operacao_)
        return nullptr;
    auto nova = condicaoReceberDaVenda(Forma, Valor);
    // Carries over an order number already given to the form's condition, which
    // CriarCondicaoPagamento does not copy.
    if (!Forma.GetCondicao().GetNumOrd().isEmpty())
        nova->SetNumOrd(Forma.GetCondicao().GetNumOrd());
    // Typed installments are the whole sale's: this invoice takes its
    // share of each.
    if (TColParcelas* parcelas = nova->GetParcelas(); parcelas && parcelas->Count() > 0) {
        const QList<TParcelas*> itens = parcelas->Itens();
        // The shares are worked out from the typed values together, so all are collected before
        // one is changed. The installments are this condition's own copies, and the form's keep
        // the whole sale's values for the next invoice.
        QList<double> digitadas;
        for (const TParcelas* p : itens)
            digitadas << p->GetValor();
        const QList<double> partes = FRateiaProporcional(digitadas, Valor);
        for (int i = 0; i < itens.size(); ++i)
            itens[i]->SetValor(partes[i]);
    }
    GerarReceber(*nova);
    return nova;
}

// ---- steps

void TFormaPagamentoBO::GerarCaixa(const TFormaPagamentoMovanta& Forma)
{
    passoDoFaturamento(kPrefixoCaixa, [&] {
        // The wait depends on the series, so billings of series 1 and 2 that get here together
        // reach the insert about 200 ms apart. The transaction is already open and stays open
        // meanwhile.
        const int espera = EsperaSerie(Forma.Serie);
        if (espera > 0)
            pausaSerie(espera);
        const TMovimen& m = Forma.Movimento();
        // An entry without a cash account or an order number is skipped without an error.
        if (!m.GetContacx().isEmpty() && !m.GetNumord().isEmpty())
            TMovimenDao(conexao_).Inserir(m);
    });
}

// The parameter "S" means that credits of all branches may be used, and the form's credits are
// then recorded by the method for that case. Otherwise, or without parameters, the credit is
// recorded against this branch and order.
void TFormaPagamentoBO::GerarCredito(TFormaPagamentoMovanta& Forma)
{
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar crédito:\rMotivo: %s"), [&] {
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        if (!paratlm || paratlm->GetUsarcreditotodasfiliais() != QLatin1String("S"))
            dao_->GravarAproveitamentoCredito(Forma.CodEmpresa, Forma.TipoPedido, Forma.CodPedido, Forma.Usuario,
                                              Forma);
        else
            dao_->GravarCreditoTodasFiliais(Forma);
    });
}

// Stores the covenant entries first, whether or not receivables are generated, and then gives each
// entry with a positive total a receivable of its own, generation type 1.
void TFormaPagamentoBO::GerarConvenio(TFormaPagamentoMovanta& Forma, bool GeraReceber)
{
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar a forma de pagamento convênio:\rMotivo: %s"), [&] {
        TFormaConvenioDAO convenios(conexao_);
        if (Forma.TipoPedido == QLatin1String("VP"))
            convenios.GravarConvEncefatVarPed(Forma.CodEmpresa, Forma.NumeroNF, Forma.Serie, Forma.Convenios());
        else
            convenios.GravarConvEncefat(Forma.CodEmpresa, Forma.TipoPedido, Forma.CodPedido, Forma.Convenios());
        if (!GeraReceber)
            return;
        TCartconDao cadastro(conexao_);
        const TFormaConvenio& lista = Forma.Convenios();
        for (int i = 0; i < lista.Count(); ++i) {
            const TFormaConvenio& entrada = *lista.GetItem(i);
            if (entrada.GetValorTotal() <= 0)
                continue;
            const auto cartcon = cadastro.RetornarCartcon(entrada.GetCodConvenio());
            // The entry's position ends the number and keeps it distinct: invoice 1234, series 1,
            // first entry gives "1234101". Skipped entries still use up their position, so a
            // number follows the place in the list and not the count of receivables.
            const QString numDocumento = Forma.NumeroNF + Forma.Serie + FStrZero(QString::number(i + 1), 2);
            // The debtor is the customer registered for the covenant; without a registration it
            // falls back to the buyer.
            auto condicao = CriarCondicaoPagamento(
                Forma, numDocumento, Forma.TipoDocumento.left(2), entrada.GetValorTotal(),
                cartcon ? cartcon->GetCodcliente() : Forma.CodCliente, Forma.GetCondicao().GetCodPrazo(),
                QStringLiteral("01"), 0, 0, Forma.CodBanco, 1, venda().Pedidoc().GetCodproj(),
                entrada.GetCodConvenio(), entrada.GetCodAutorizacao(), entrada.GetDoctoAutorizacao());
            // condicao_ is a plain pointer, so condicaoPropria_ has to hold the object. Each entry
            // replaces the one before, and the pointer must be set again right after.
            condicaoPropria_ = std::move(condicao);
            condicao_ = condicaoPropria_.get();
            GerarReceber(*condicao_);
        }
    });
}

// Passes the form's cheques on for custody together with the document that keeps them and the one
// they came from. An invoice of several orders has no single origin, so both origin values go
// empty and the history says "NF".
void TFormaPagamentoBO::GerarCheque(const TFormaPagamentoMovanta& Forma)
{
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar a forma de pagamento em cheque:\rMotivo: %s"), [&] {
        TFormaChequeDAO cheques(conexao_);
        if (Forma.TipoPedido == QLatin1String("VP")) {
            cheques.GravarCheques(Forma.CodEmpresa, {}, {}, Forma.TipoPedido, Forma.CodPedido, Forma.Usuario, Forma,
                                  QStringLiteral("NF"));
            return;
        }
        // Stands in when the form has no orders, giving empty codes instead of a null dereference.
        // It is declared before the reference so that it outlives it.
        TPedidos vazio;
        const TPedidos& p = Forma.Pedidos().Count() > 0 ? *Forma.Pedidos().GetItem(0) : vazio;
        cheques.GravarCheques(Forma.CodEmpresa, p.GetTipoPedidoImportado(), p.GetCodPedidoImportado(),
                              p.GetTipoPedido(), p.GetCodPedido(), Forma.Usuario, Forma, QStringLiteral("Pedido"));
    });
}

// When an earlier payment is being replaced, its bank lines are saved and its movements deleted
// before the new deposits are written. Saving has to come first, while the movements still exist.
void TFormaPagamentoBO::GerarBanco(const TFormaPagamentoMovanta& Forma, const TFormaPagamentoMovanta* FormaAnterior)
{
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar a forma de pagamento banco:\rMotivo: %s"), [&] {
        TFormaBancoDAO bancos(conexao_);
        if (FormaAnterior) {
            bancos.GravarEncefatBanco(*FormaAnterior);
            bancos.ExcluirMovimentos(*FormaAnterior);
        }
        bancos.GravarDepositos(Forma.CodEmpresa, Forma.CodEmpresa, Forma.TipoPedido, Forma.CodPedido, Forma.Usuario,
                               Forma.NumeroNF, Forma, Forma.DataMovimento);
    });
}

// Stores the financing and, if the operation generates receivables, creates one with generation
// type 2. Without a financing company the step does nothing.
void TFormaPagamentoBO::GerarFinanciamento(TFormaPagamentoMovanta& Forma, bool GeraReceber)
{
    const TFormaFinanciamento& fin = Forma.Financiamento();
    if (fin.GetCodFinanceira().isEmpty())
        return;
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar a forma de pagamento financiamento:\rMotivo: %s"), [&] {
        TFormaFinanciamentoDAO(conexao_).GravarFinanciamento(Forma.CodEmpresa, Forma.TipoPedido, Forma.CodPedido,
                                                            fin);
        if (!GeraReceber)
            return;
        const auto financeira = TFinanceiraDaoImpl(conexao_).RetornarFinanceira(fin.GetCodFinanceira());
        // The financing company's own payment term wins; the form's is used when the company is
        // not registered.
        const QString prazo = financeira ? financeira->GetCodprazo() : Forma.GetCondicao().GetCodPrazo();
        // With type 2 some arguments change meaning: the plan code goes in as Pessoa and the
        // financing company as CodVinculo. The total is the net amount, since insurance and fees
        // travel in their own arguments, while the FINANCIAMENTO row holds them added up.
        condicaoPropria_ = CriarCondicaoPagamento(
            Forma, Forma.TipoPedido + Forma.CodPedido, {}, fin.GetValorFinanciado(), fin.GetCodPlano(), prazo,
            QStringLiteral("01"), fin.GetSeguroFinanciamento(), fin.GetTacLoja(), fin.GetCodFormaVinculo(), 2,
            fin.GetTac(), fin.GetCodFinanceira(), {}, {});
        condicao_ = condicaoPropria_.get();
        GerarReceber(*condicao_);
    });
}

// The single exit to the receivables table for sale, covenant and financing. Called from inside
// another step, its text is nested under that step's.
void TFormaPagamentoBO::GerarReceber(TCondicaoPagamento& Condicao)
{
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar o receber:\rMotivo: %s"),
          [&] { TCondicaoPagamentoDAO(conexao_).GerarContasReceber(Condicao, 0, false); });
}

// Builds a condition from the arguments, the form, the invoice and the login; nothing is written
// to the database. TipoGeracao decides how the arguments are read: 0 is the sale itself, 1 a
// covenant and 2 a financing. Needs an invoice set, because venda() throws without one.
std::unique_ptr<TCondicaoPagamento> TFormaPagamentoBO::CriarCondicaoPagamento(
    const TFormaPagamentoMovanta& Forma, const QString& NumDocumento, const QString& TipoDocto, double ValorTotal,
    const QString& Pessoa, const QString& CodPrazo, const QString& CodMoeda, double ValorSeguro, double ValorTacLoja,
    const QString& CodFormaVinculo, quint8 TipoGeracao, double ValorTac, const QString& CodVinculo,
    const QString& CodAutorizacao, const QString& DoctoAutorizacao)
{
    const IVendaNF& nf = venda();
    const TPedidoc& cab = nf.Pedidoc();
    const TCondicaoPagamento& daForma = Forma.GetCondicao();
    auto c = std::make_unique<TCondicaoPagamento>();
    // For a financing, Pessoa is the plan, and customer, bank and project are left blank.
    if (TipoGeracao == 2) {
        c->SetCodPlanoVinculo(Pessoa);
        c->SetCodFormaVinculo(CodFormaVinculo);
        c->SetValorTac(ValorTac);
        c->SetValorTacLoja(ValorTacLoja);
        c->SetValorSeguro(ValorSeguro);
        c->SetCodCliente({});
        c->SetCodBanco({});
        c->SetCodProj(0);
    } else {
        // For types 0 and 1, Pessoa is the customer and ValorTac carries the project code, cut to
        // a whole number: 12.0 gives project 12. The insurance, TacLoja and CodFormaVinculo
        // arguments are ignored, and the bank is read from the form.
        c->SetCodCliente(Pessoa);
        c->SetCodBanco(Forma.CodBanco);
        c->SetCodProj(static_cast<int>(std::trunc(ValorTac)));
    }
    c->SetCodEmpresa(Forma.CodEmpresa);
    c->SetNumDocumento(NumDocumento);
    c->SetValorTotal(ValorTotal);
    c->SetTipoDocto(TipoDocto);
    // With the parameter at "S" the receivable is dated by the delivery instead of the issue of
    // the invoice, so terms counted from this date move with it.
    c->SetDtEmissao(paratlm_->GetGerarecdtentrega() == QLatin1String("S") ? nf.DataEntrega() : nf.DataEmissao());
    c->SetCodPrazo(CodPrazo);
    c->SetCodOper(cab.GetCodoper());
    c->SetCodMoeda(CodMoeda);
    c->SetCodPedido(Forma.CodPedido);
    c->SetTipoPedido(Forma.TipoPedido);
    // The condition's seller is left as created when the order has none.
    if (!cab.GetCodvendedor().isEmpty())
        c->SetCodVendedor(cab.GetCodvendedor());
    // A cash account given in the form's condition takes precedence over the form's general one.
    c->SetContaCxa(daForma.GetContaCxa().isEmpty() ? Forma.ContaCxa : daForma.GetContaCxa());
    c->SetCodCart(Forma.CodCart);
    c->SetTipoGeracao(TipoGeracao);
    // User, system and movement date come from the login session, not from the form.
    c->SetUsuario(ValoresLogin().UsuarioLogado);
    c->SetSistema(ValoresLogin().CodigoSistema);
    c->SetDtMovimento(dataMovimentoLogin());
    c->SetCodAutorizacao(CodAutorizacao);
    c->SetDoctoAutorizacao(DoctoAutorizacao);
    // The link code is dropped for type 0, where there is no covenant or financing company to
    // point to.
    if (TipoGeracao == 1 || TipoGeracao == 2)
        c->SetCodVinculo(CodVinculo);
    // Typed installments belong to the sale's own receivable, so covenants and financings do not
    // get them. Each is copied as a new object with just due date and value, which lets
    // GerarReceberNota rescale them without altering the form.
    if (TipoGeracao == 0 && daForma.ParcelasInformadas() && daForma.GetParcelas()->Count() > 0) {
        auto parcelas = std::make_unique<TColParcelas>();
        for (const TParcelas* p : daForma.GetParcelas()->Itens()) {
            auto* nova = new TParcelas;
            nova->SetVencimento(p->GetVencimento());
            nova->SetValor(p->GetValor());
            parcelas->Adicionar(nova);
        }
        c->SetParcelas(std::move(parcelas));
    }
    c->SetValorVenda(ValorTotal);
    if (!daForma.GetObservacao().trimmed().isEmpty())
        c->SetObservacao(daForma.GetObservacao().trimmed());
    return c;
}

// Finds the documents whose receivables this billing replaces: each order of the invoice when it
// covers several, otherwise the one document the order was imported from. An order that was not
// imported has nothing to remove.
void TFormaPagamentoBO::ExcluirReceberOrigem()
{
    const IVendaNF& nf = venda();
    const TPedidoc& cab = nf.Pedidoc();
    if (cab.GetTipopedido() == QLatin1String("VP") || !nf.PedidosNota().isEmpty()) {
        for (const TPedidoc* p : nf.PedidosNota())
            excluirReceberDocumento(p->GetCodempresa(), p->GetCodpedido(), p->GetTipopedido());
    } else if (!cab.GetCodpedidoimportado().isEmpty()) {
        excluirReceberDocumento(cab.GetCodempresa(), cab.GetCodpedidoimportado(), cab.GetTipopedidoimportado());
    }
}

// Deletes the receivables recorded under one origin document. Since the origin may have been
// written in more than one form, it tries the plain code, then a padded one, then the service
// order behind it, and stops at the first that yields documents.
void TFormaPagamentoBO::excluirReceberDocumento(const QString& CodEmpresa, const QString& Codigo,
                                                const QString& Tipo)
{
    if (operacao().GetGerarec() != QLatin1String("S"))
        return;
    TDocurecDao docurec(conexao_);
    auto lista = docurec.RetornarDocumentosOrigem(CodEmpresa, Tipo + Codigo);
    // Pads the part after the first two characters to eight digits: type "56" with code "011234"
    // is searched as "560100001234". An empty list leads here only when the logged branch uses the
    // checkout; a null one does in any case.
    if (!lista || (lista->Count() == 0 && filialLogadaUsaCheckout()))
        lista = docurec.RetornarDocumentosOrigem(CodEmpresa, Tipo + Codigo.left(2) + FStrZero(Codigo.mid(2), 8));
    if (!lista || lista->Count() == 0) {
        const QString idOS = PRetornaIdOS(conexao_, Tipo, Codigo, venda().Pedidoc().GetCodcliente(), CodEmpresa);
        if (!idOS.isEmpty())
            lista = docurec.RetornarPorDocOrigem(CodEmpresa, QStringLiteral("OS") + FStrZero(idOS, 8));
    }
    if (!lista)
        return;
    TMovirecDao movirec(conexao_);
    for (const TDocurec* d : lista->Itens()) {
        // The customer is part of the key of both deletes, so a document without one is passed
        // over.
        if (d->GetCodCliente().isEmpty())
            continue;
        // The document and its movements share the same key and are removed together, so no
        // movement is left pointing to a deleted document.
        docurec.Excluir(d->GetCodempresa(), d->GetCodCliente(), d->GetTipodocto(), d->GetCoddocto());
        movirec.Excluir(d->GetCodempresa(), d->GetTipodocto(), d->GetCoddocto(), d->GetCodCliente());
    }
}

// ---- digital wallet

void TFormaPagamentoBO::GerarCarteiraDigital(TFormaPagamentoMovanta& Forma,
                                             const TFormaPagamentoMovanta* FormaAnterior, const QString& IntBan,
                                             int IntegracaoBancaria)
{
    TColPagamentoDigital& pagamentos = Forma.CarteiraDigital();
    // Tested before the step begins, so a form without wallet payments makes no database query.
    if (pagamentos.Count() == 0)
        return;
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gerar a forma de pagamento carteira digital\rMotivo: %s"), [&] {
        TPagamentoDigitalDAO dao(conexao_);
        const auto existentes = dao.RetornarPagamentoDigital(
            TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                        "CODPEDIDO = :CODPEDIDO"),
                         {{QStringLiteral("CODEMPRESA"), Forma.CodEmpresa},
                          {QStringLiteral("TIPOPEDIDO"), Forma.TipoPedido},
                          {QStringLiteral("CODPEDIDO"), Forma.CodPedido}}));
        // Payments already recorded for this order end the whole step, bank entries included, so a
        // repeated billing does not record them twice.
        if (existentes)
            return;

        const bool variosPedidos = Forma.TipoPedido == QLatin1String("VP");
        for (TPagamentoDigital* p : pagamentos.Itens()) {
            // For several orders the payments are filed under the invoice. This changes the form's
            // own objects, and the bank entries below read the new values: invoice 1234 gives the
            // document "VP00001234".
            if (variosPedidos) {
                p->SetTipoPedido(QStringLiteral("VP"));
                p->SetCodPedido(Forma.NumeroNF);
            }
            // A payment that already has an id is updated, and one without is inserted.
            if (p->GetId() > 0)
                dao.GravarPagamentoDigital(*p);
            else
                dao.InserirPagamentoDigital(*p);
        }

        // From here on only bank entries are handled. They need Intban "2", or a caller that
        // passes IntegracaoBancaria 1 to ask for them regardless.
        if (IntBan.trimmed() != QLatin1String("2") && IntegracaoBancaria != 1)
            return;

        // The keys under which the source documents' bank entries were filed. An order that was
        // not imported uses its own type and code. Type "56" has its code padded to eight digits,
        // so 1234 becomes "5600001234"; other imported types are used as they stand.
        QStringList origens;
        for (const TPedidos* p : Forma.Pedidos().Itens()) {
            if (p->GetTipoPedidoImportado().isEmpty())
                origens << p->GetTipoPedido() + p->GetCodPedido();
            else if (p->GetTipoPedidoImportado() == QLatin1String("56"))
                origens << p->GetTipoPedidoImportado() + FStrZero(p->GetCodPedidoImportado(), 8);
            else
                origens << p->GetTipoPedidoImportado() + p->GetCodPedidoImportado();
        }
        const QString logada = ValoresLogin().FilialLogada;
        TContasDao contas(conexao_);
        TMovibanDao movimentos(conexao_);
        for (const TPagamentoDigital* p : pagamentos.Itens()) {
            for (const QString& origem : origens) {
                const auto configuracao = configuracaoDoPagamento(conexao_, *p);
                if (!configuracao)
                    return;
                const QString empresa = empresaDaConta(contas, *configuracao);
                auto lista = movimentos.RetornarLista(empresa, origem, logada);
                // Second attempt, by document number and originating branch, for entries that the
                // first search does not return.
                if (!lista || lista->Count() == 0)
                    lista = movimentos.RetornarListaFiltro(TCondicaoSQL(
                        QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDOC = :NUMDOC AND "
                                       "CODEMPRESAORIGEM = :CODEMPRESAORIGEM"),
                        {{QStringLiteral("CODEMPRESA"), empresa},
                         {QStringLiteral("NUMDOC"), origem},
                         {QStringLiteral("CODEMPRESAORIGEM"), logada}}));
                if (!lista)
                    continue;
                for (const TMoviban* m : lista->Itens()) {
                    // When an earlier payment is being replaced, the entry is copied before the
                    // delete; afterwards there would be nothing left to copy.
                    if (FormaAnterior)
                        GuardarMovimentoBanco(Forma, *m);
                    movimentos.Excluir(m->GetCodempresa(), m->GetCodEmpresaOrigem(), m->GetCodbanco(),
                                       m->GetCodagen(), m->GetConta(), m->GetNumord());
                }
            }
        }
        // A separate loop, after the old entries are gone. The new ones use a document number of
        // the same shape as the origins, so inserting them while the deletes still ran could have
        // a later pass remove them.
        for (const TPagamentoDigital* p : pagamentos.Itens())
            GerarBancoCarteiraDigital(*p, Forma.NumeroNF, Forma.Serie);
    });
}

// Copies a bank movement that is about to be deleted into the saved bank lines of the sale. It is
// filed under the form's first order, by the imported type and code when both are present and
// otherwise by the order's own; without orders both stay empty.
void TFormaPagamentoBO::GuardarMovimentoBanco(const TFormaPagamentoMovanta& Forma, const TMoviban& Movimento)
{
    QString tipo;
    QString codigo;
    if (Forma.Pedidos().Count() > 0) {
        const TPedidos& p = *Forma.Pedidos().GetItem(0);
        const bool importado = !p.GetTipoPedidoImportado().isEmpty() && !p.GetCodPedidoImportado().isEmpty();
        tipo = importado ? p.GetTipoPedidoImportado() : p.GetTipoPedido();
        codigo = importado ? p.GetCodPedidoImportado() : p.GetCodPedido();
    }
    TFormaBanco linha;
    linha.SetCodBanco(Movimento.GetCodbanco());
    linha.SetCodAgen(Movimento.GetCodagen());
    linha.SetConta(Movimento.GetConta());
    linha.SetNumOrd(Movimento.GetNumord());
    linha.SetDataMov(Movimento.GetDatamov().date());
    linha.SetValorMov(Movimento.GetValormov());
    linha.SetNumDoc(Movimento.GetNumdoc());
    linha.SetHistorico(Movimento.GetHistorico());
    // A movement on an account open to all branches has "ZZ" as its branch, so the line goes under
    // the branch of the sale.
    const QString empresa =
        Movimento.GetCodempresa() == kContaDeTodasFiliais ? Forma.CodEmpresa : Movimento.GetCodempresa();
    TFormaBancoDAO(conexao_).GravarEncefatBancoLinha(empresa, tipo, codigo, linha);
}

// Records one wallet payment as a credit in the configured account and, when the configuration has
// a fee, a second entry as a debit. A payment whose configuration is not found gets neither.
void TFormaPagamentoBO::GerarBancoCarteiraDigital(const TPagamentoDigital& Pagamento, const QString& NumeroNF,
                                                  const QString& Serie)
{
    passoDoFaturamento(QStringLiteral("Ocorreu um erro ao gravar os dados de movimentos bancários\rMotivo:%s"), [&] {
        const auto configuracao = configuracaoDoPagamento(conexao_, Pagamento);
        if (!configuracao)
            return;
        TContasDao contas(conexao_);
        const QString empresa = empresaDaConta(contas, *configuracao);
        const QDate dia = dataMovimentoLogin();
        // The same text goes into both document fields: type "55" and code 1234 give "5500001234".
        const QString documento = Pagamento.GetTipoPedido() + FStrZero(Pagamento.GetCodPedido(), 8);
        const QString cauda = configuracao->GetDescricaoCarteira() + QStringLiteral(" (NFe ") + NumeroNF +
                              QStringLiteral(" Serie ") + Serie + QLatin1Char(')');
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();

        TMoviban m;
        m.SetCodempresa(empresa);
        m.SetCodbanco(configuracao->GetBanco());
        m.SetCodagen(configuracao->GetAgencia());
        m.SetConta(configuracao->GetConta());
        // The movement date is the start of the working day, while Datahora below joins that day
        // with the current clock time.
        m.SetDatamov(dia.startOfDay());
        m.SetNumord(FStrZero(QString::number(TProceduresBD::getInstancia()->GerarNumOrd()), 12));
        m.SetTipolanc(parafat ? parafat->GetTipolandepositopdv() : QString());
        m.SetNumdoc(documento);
        m.SetNumdocorig(documento);
        m.SetDc(QStringLiteral("C"));
        m.SetValormov(Pagamento.GetValor());
        m.SetConciliado(QStringLiteral("N"));
        m.SetLancavulso(QStringLiteral("S"));
        m.SetCodmoeda(QStringLiteral("01"));
        m.SetCtcontab(0);
        m.SetIdPagamentoDigital(Pagamento.GetId());
        m.SetHistorico(QStringLiteral("Pagamento Digital ") + cauda);
        m.SetDatahora(QDateTime(dia, QTime::currentTime()));
        m.SetCodEmpresaOrigem(ValoresLogin().FilialLogada);
        TMovibanDao movimentos(conexao_);
        movimentos.Inserir(m);

        if (configuracao->GetTipoTaxaDescontoPix() == 0)
            return;
        // The fee entry reuses the object just inserted, so account, document, payment id and
        // dates repeat and only what differs is set again. It needs an order number of its own
        // because that number is part of what identifies a movement.
        m.SetNumord(FStrZero(QString::number(TProceduresBD::getInstancia()->GerarNumOrd()), 12));
        m.SetTipolanc(configuracao->GetTipoLancamentoTaxaPix());
        m.SetDc(QStringLiteral("D"));
        // Type 1 is a percentage of the payment: a rate of 1.5 on 200 gives 3. The remaining
        // non-zero types take the configured figure as the amount itself.
        m.SetValormov(configuracao->GetTipoTaxaDescontoPix() == 1
                          ? configuracao->GetTaxaDescontoPix() / 100.0 * Pagamento.GetValor()
                          : configuracao->GetTaxaDescontoPix());
        m.SetCc(configuracao->GetContaCaixaTaxaPix());
        m.SetHistorico(QStringLiteral("Desconto Taxa Pagamento Digital ") + cauda);
        movimentos.Inserir(m);
    });
}

// ---- services of the issuing and import screens

void TFormaPagamentoBO::ValidarImportacaoFinanceiro(const TCdoperc& CdOpercNF, const TPedidoc* Pedidoc,
                                                    QString& Mensagem)
{
    // The answer is the message: empty means that no objection was found. Without an order,
    // without an operation on it, or with the same operation as the invoice, there is nothing to
    // compare.
    Mensagem.clear();
    if (!Pedidoc || Pedidoc->GetCodoper().isEmpty() || Pedidoc->GetCodoper() == CdOpercNF.GetCodoper())
        return;
    passoDoFaturamento(QStringLiteral("Ocorreu um erro validar importação do financeiro:\rMotivo: %s"), [&] {
        const QString empresa = Pedidoc->GetCodempresa();
        const QString tipo = Pedidoc->GetTipopedido();
        const QString codigo = Pedidoc->GetCodpedido();
        const bool nfMovimenta = movimentaFinanceiro(CdOpercNF);
        if (nfMovimenta) {
            // Payments that have not reached status 2 block the import, except offline Pix at
            // status 4. The same status 4 with PIXOFFLINE 0 or NULL still blocks.
            const auto pendentes = TPagamentoDigitalDAO(conexao_).RetornarPagamentos(TCondicaoSQL(
                QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                               "AND STATUS <> 2 AND NOT (COALESCE(PIXOFFLINE, 0) = 1 AND STATUS = 4)"),
                {{QStringLiteral("CODEMPRESA"), empresa},
                 {QStringLiteral("TIPOPEDIDO"), tipo},
                 {QStringLiteral("CODPEDIDO"), codigo}}));
            if (pendentes && pendentes->Count() > 0) {
                if (tipo == QLatin1String("55")) {
                    Mensagem = QStringLiteral("Não será possível importar a Pré-venda ") + codigo + QLatin1Char('.') +
                               QStringLiteral("\r\r") + QStringLiteral("A Pré-venda ") +
                               QStringLiteral("possui pagamentos com carteira digital") + QStringLiteral("\r") +
                               QStringLiteral("que não foram efetivados.");
                } else if (tipo == QLatin1String("56")) {
                    // Created from the registered factory on first need and kept for later calls.
                    // Without a factory the number and series cannot be looked up, so the check
                    // fails with its own message.
                    if (!notasSaida_ && fabricaNotasSaida())
                        notasSaida_ = fabricaNotasSaida()(conexao_);
                    if (!notasSaida_)
                        throw Exception(QStringLiteral("Consulta de notas fiscais de saída não disponível."));
                    QString numero;
                    QString serie;
                    notasSaida_->NumeroSerie(*Pedidoc, numero, serie);
                    Mensagem = QStringLiteral("Não será possível importar a NFC-e ") + numero +
                               QStringLiteral("série ") + serie + QLatin1Char('.') + QStringLiteral("\r\r") +
                               QStringLiteral("A NFC-e ") + QStringLiteral("possui pagamentos com carteira digital ") +
                               QStringLiteral("\r") + QStringLiteral("que não foram efetivados.");
                }
                return;
            }
        }
        const auto opPedido = TCdopercDaoImpl(conexao_).BuscaPorCodigo(Pedidoc->GetCodoper());
        // The comparisons below make sense only if both operations move money somewhere.
        if (!nfMovimenta || !opPedido || !movimentaFinanceiro(*opPedido))
            return;
        const QString origem = tipo + codigo;
        // Each of the four checks has the same shape: the order's operation generates that kind of
        // record, records do exist, and the invoice's operation does not generate it. They run in
        // sequence over one message, so when several apply the last one remains: receivables and
        // cheques together report the cheque.
        if (opPedido->GetGerarec() == QLatin1String("S")) {
            TDocurecDao docurec(conexao_);
            auto lista = docurec.RetornarPorDocOrigem(empresa, origem);
            if (!lista || lista->Count() == 0) {
                // The receivables may have been filed under the service order the document came
                // from, so that number is tried before concluding there are none.
                const QString idOS = PRetornaIdOS(conexao_, tipo, codigo, Pedidoc->GetCodcliente(), empresa);
                if (!idOS.isEmpty())
                    lista = docurec.RetornarPorDocOrigem(empresa, QStringLiteral("OS") + FStrZero(idOS, 8));
            }
            if (lista && lista->Count() > 0 && CdOpercNF.GetGerarec() != QLatin1String("S"))
                Mensagem = QStringLiteral("documento original gerou receber, mas a operação da nota fiscal não gera");
        }
        if (integra(opPedido->GetIntban())) {
            const auto lista = TMovibanDao(conexao_).RetornarLista(empresa, origem, empresa);
            if (lista && lista->Count() > 0 && !integra(CdOpercNF.GetIntban()))
                Mensagem = QStringLiteral("documento original gerou bancos, mas a operação da nota fiscal não gera");
        }
        if (integra(opPedido->GetIntcxa())) {
            const auto lista = TMovimenDao(conexao_).RetornarLista(empresa, origem);
            if (lista && lista->Count() > 0 && !integra(CdOpercNF.GetIntcxa()))
                Mensagem = QStringLiteral("documento original gerou caixa, mas a operação da nota fiscal não gera");
        }
        if (integra(opPedido->GetIntpredata())) {
            const auto lista = TPretercDaoImpl(conexao_).RetornarLista(empresa, origem);
            if (lista && lista->Count() > 0 && !integra(CdOpercNF.GetIntpredata()))
                Mensagem = QStringLiteral("documento original gerou cheque, mas a operação da nota fiscal não gera");
        }
    });
}

// Builds the receivable's number as the series followed by the invoice number in seven digits:
// invoice 123 of series 1 gives "10000123". Leading zeros of the series are lost in the
// conversion, so "001" gives the same. An empty invoice number or series returns an empty result
// without an error.
void TFormaPagamentoBO::RetornaNumeroDocumento(const QString& NumeroNF, const QString& Serie, QString& Result)
{
    Result.clear();
    if (NumeroNF.trimmed().isEmpty() || Serie.trimmed().isEmpty())
        return;
    const QString serie = Serie.trimmed();
    const QChar primeira = serie.at(0);
    // A series that starts with a capital letter counts as 0, so invoice 123 of series "A1" gives
    // "00000123".
    const QString serieNumero =
        (primeira >= QLatin1Char('A') && primeira <= QLatin1Char('Z')) ? QStringLiteral("0") : serie;
    bool okSerie = false;
    bool okNumero = false;
    const int s = serieNumero.toInt(&okSerie);
    const qlonglong n = NumeroNF.trimmed().toLongLong(&okNumero);
    // Other text that is not a number raises an error instead of producing a wrong document
    // number.
    if (!okSerie || !okNumero)
        throw Exception(QStringLiteral("Falha ao retornar número do documento a receber para nota fiscal."));
    Result = QString::number(s) + TFuncoes::PreencherZerosEsquerda(QString::number(n), 7);
}

// Reads through the application's shared connection, not the one this object holds. The caller
// owns the list and should allow for null as well as empty.
std::unique_ptr<TColDocurec> TFormaPagamentoBO::RetornaReceber(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TDocurecDao(TConexao::getInstancia()->GetConexao()).RetornarDocumentosOrigem(CodEmpresa, NumDocOrig);
}

// Gives the invoice's customer a credit of Valor, with nothing used so far. It is recorded for the
// logged branch, dated by the invoice's issue and tied to the order's type and code. The insert
// goes through the shared connection, so it belongs to a billing transaction only if that one runs
// on the same connection.
void TFormaPagamentoBO::GerarMovimentoCredito(const IVendaNF& VendaNF, double Valor)
{
    try {
        const TPedidoc& cab = VendaNF.Pedidoc();
        TCreditos c;
        c.SetFilial(filialDoCredito(ValoresLogin().FilialLogada));
        c.SetTipodocumento(cab.GetTipopedido());
        c.SetDocumento(cab.GetCodpedido());
        c.SetCodcliente(cab.GetCodcliente());
        c.SetTiporegistro(QStringLiteral("C"));
        c.SetTipodocumentobaixa(QStringLiteral("0"));
        c.SetDocumentobaixa(QStringLiteral("00000000"));
        c.SetDatamovimento(VendaNF.DataEmissao().startOfDay());
        c.SetValormovimento(Valor);
        c.SetValoraproveitado(0);
        c.SetUsuarioinc(ValoresLogin().UsuarioLogado);
        TCreditosDaoImpl(TConexao::getInstancia()->GetConexao()).Inserir(c);
    } catch (const std::exception& e) {
        pagamentos::FalhaComMotivo(QStringLiteral("Falha ao gerar movimento de crédito.\r%s"), e);
    }
}

// Records a cash entry from loose values, for callers without a composite payment. Unlike
// GerarCaixa it does not wait by series.
void TFormaPagamentoBO::GravarMovimentoCaixa(const QString& CodEmpresa, const QString& ContaCx,
                                             const QString& Historico, const QString& NumOrd, const QString& DC,
                                             const QString& NumDocOrig, const QString& LancAvulso,
                                             const QString& CodEmpresaDespesa, const QString& Simulado,
                                             const QDate& DtMovimento, double ValorMov)
{
    passoDoFaturamento(kPrefixoCaixa, [&] {
        TMovimen m;
        m.SetCodempresa(CodEmpresa);
        m.SetContacx(ContaCx);
        m.SetHistorico(Historico);
        m.SetNumord(NumOrd);
        m.SetDc(DC);
        m.SetNumdocorig(NumDocOrig);
        m.SetLancavulso(LancAvulso);
        m.SetCodempresadespesa(CodEmpresaDespesa);
        m.SetSimulado(Simulado);
        m.SetDt_movimento(DtMovimento.startOfDay());
        m.SetValormov(ValorMov);
        m.SetCodturno({});
        // The same rule as in GerarCaixa: without a cash account or an order number nothing is
        // written and no error is raised, so the caller cannot tell from the return that the entry
        // was skipped.
        if (!m.GetContacx().isEmpty() && !m.GetNumord().isEmpty())
            TMovimenDao(conexao_).Inserir(m);
    });
}
