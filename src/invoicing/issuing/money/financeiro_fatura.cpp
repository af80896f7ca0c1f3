/*
 * Connects a billing's payment forms to receivables, cash book and customer credits.
 * PCarregaFormasPagamento fills the payment object from the form and the database, and
 * PProcessaFormasPagamento later completes it with the invoice's numbers and passes it to the
 * payment business object. The cash methods work out one amount and either write it at once or
 * leave it in the payment object's movement. The steps share formaPagamento_, and those that need
 * it do nothing or fall back to empty values and zeros when it is null. Questions to the user have
 * to be answered before the run starts writing, and the database work goes through the engine's
 * connection.
 */
#include "invoicing/issuing/money/financeiro_fatura.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/money/consultas_financeiro_fatura.h"
#include "invoicing/issuing/money/devolucao_receber_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura_comum.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/money/prazostipovenda_dao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <algorithm>

using namespace financeiroFatura;

namespace {

std::shared_ptr<const TParafat> parafat() { return TParametrosBO::getInstancia()->RetornaParafat(); }
std::shared_ptr<const TParanf> paranf() { return TParametrosBO::getInstancia()->RetornaParanf(); }
std::shared_ptr<const TParacad> paracad() { return TParametrosBO::getInstancia()->RetornaParacad(); }

// Takes the getter as a member pointer so that the null test and the trim sit in one place.
// Without a parameter record the answer is an empty string, so every comparison with "S" fails and
// the option counts as off.
QString textoParafat(QString (TParafat::*Campo)() const)
{
    const auto p = parafat();
    return p ? ((*p).*Campo)().trimmed() : QString();
}

// The invoice the payment business object bills: the entry form's sale
// with the number and series the run gave it.
class TNotaFaturamento : public IVendaNF {
public:
    // Copies the order pointers, not the orders, and keeps a reference to the sale, so the sale
    // must outlive this object. It has to come from documento(), because Pedidoc() dereferences
    // the header without testing it.
    explicit TNotaFaturamento(TVendaNF& Venda) : venda_(Venda)
    {
        if (Venda.Pedidos)
            for (int i = 0; i < Venda.Pedidos->Count(); ++i)
                pedidos_ << Venda.Pedidos->GetItem(i);
    }
    const TPedidoc& Pedidoc() const override { return *venda_.vCabecalho; }
    QString NumeroNF() const override { return venda_.Numnf; }
    QString Serie() const override { return venda_.Serie; }
    QDate DataEmissao() const override { return venda_.DtEmissao.date(); }
    QDate DataEntrega() const override { return venda_.DataEntrega.date(); }
    QList<const TPedidoc*> PedidosNota() const override { return pedidos_; }

private:
    TVendaNF& venda_;
    QList<const TPedidoc*> pedidos_;
};

// The payment business object on the run's attachment.
TFormaPagamentoBO& formasPagamentoBO(TSQLConnection* Conexao)
{
    // The instance is shared and may still hold the connection of an earlier caller. It is then
    // destroyed and built again, since otherwise its writes would miss the run's transaction. A
    // reference obtained before such an exchange must not be used afterwards.
    TFormaPagamentoBO* bo = TFormaPagamentoBO::getInstancia(Conexao, TMotorFatura::Filial());
    if (bo->Conexao() != Conexao) {
        TFormaPagamentoBO::destruirInstancia();
        bo = TFormaPagamentoBO::getInstancia(Conexao, TMotorFatura::Filial());
    }
    return *bo;
}

// Single entry to the prepared sale: it raises when the document or its header is missing, so
// callers may dereference both.
TVendaNF& documento(TMotorFatura& Motor)
{
    TVendaNF* doc = Motor.Documento();
    if (!doc || !doc->vCabecalho)
        throw EMovanta(QStringLiteral("O documento do faturamento não foi preparado."));
    return *doc;
}

const QString kSemContaCaixa = QStringLiteral(
    "Você optou por gerar caixa e nenhuma conta caixa foi informada.\r"
    "Vá em \"Cadastros\\Parâmetros\\Locais\", na aba gerais, \r"
    "no campo \"Para vendas a vista, se gerar caixa, usar a conta\",\r"
    "e configure a conta caixa corretamente.");

// The cash account of the at-sight sales: PARAFAT's, or the form's when
// it asks for one and one was typed; raises when there is none.
QString contaCaixaVendaVista(const IVisaoFatura& Visao)
{
    QString conta = textoParafat(&TParafat::GetCtacxavdvista);
    // The dots of the account mask are dropped: "1.01.002" becomes "101002". A field holding only
    // dots or blanks counts as not typed and leaves PARAFAT's account in place.
    const QString digitada = Visao.Texto(QStringLiteral("ContaCxa")).remove(QLatin1Char('.')).trimmed();
    if (textoParafat(&TParafat::GetPedircontacxaf9pdv) == QLatin1String("S") && !digitada.isEmpty())
        conta = digitada;
    if (conta.isEmpty())
        throw EMovanta(kSemContaCaixa);
    return conta;
}

// Answers the term's GerarCxaTotal flag. An empty code is answered without a query, and an unknown
// one also gives an empty string, so callers need only compare with "S".
QString gerarCxaTotal(TSQLConnection* Conexao, const QString& CodPrazo)
{
    if (CodPrazo.trimmed().isEmpty())
        return {};
    const auto prazo = TCondpagDaoImpl(Conexao).RetornarCondpag(CodPrazo.trimmed());
    return prazo ? prazo->GetGerarcxatotal().trimmed() : QString();
}

// The operation writes the cash book for this billing: IntCxa "1" never,
// "3" only when "Gerar Livro Caixa" is ticked or cannot be changed.
bool integraCaixa(TMotorFatura& Motor)
{
    // Codes other than "1" and "3" let the cash book be written whatever the tick box says. With
    // "3" a disabled box also lets it through, because the user had no way to tick it.
    const QString intCxa = campoOperacao(Motor, &TCdoperc::GetIntcxa);
    if (intCxa == QLatin1String("1"))
        return false;
    const IVisaoFatura& v = Motor.Visao();
    return !(intCxa == QLatin1String("3") && v.Habilitado(QStringLiteral("GerarLivroCaixa")) &&
             !Motor.Marcado(QStringLiteral("GerarLivroCaixa")));
}

// The cash movement settles at once ("S"): always without receivables;
// with them only for the term "000" when PARACAD says so.
QString lancamentoAvulso(bool GeraReceber, const QString& Termo)
{
    // Example: an operation with receivables and term "000" gives "S" if PARACAD holds "2" and "N"
    // otherwise; term "030" gives "N" in both cases. A missing PARACAD record also leads to "N".
    if (!GeraReceber)
        return QStringLiteral("S");
    const auto cad = paracad();
    return cad && cad->GetLiquidardocavistarec().trimmed() == QLatin1String("2") && Termo == QLatin1String("000")
               ? QStringLiteral("S")
               : QStringLiteral("N");
}

}  // namespace

// ---------------------------------------------------------------- load

// While the issuing form is open, the release dialog opened by a screen
// without requests of its own (the counter order) writes its requests on the
// form's behalf.
TFinanceiroFatura::TFinanceiroFatura(TMotorFatura& Motor) : m_(Motor)
{
    // Registers only when the place is free, so a screen that handles its own requests keeps its
    // registration.
    if (!Registro<ILiberacaoPedido>::atual())
        Registro<ILiberacaoPedido>::registrar(this);
}

TFinanceiroFatura::~TFinanceiroFatura()
{
    // Clears the registration only if it is still this object's. Without the test, closing this
    // form would remove another screen's entry; without the clearing, the registry would keep a
    // pointer to a destroyed object.
    if (Registro<ILiberacaoPedido>::atual() == this)
        Registro<ILiberacaoPedido>::registrar(nullptr);
}

// Takes ownership and destroys the previous payment object, so raw pointers or references into the
// old one end here. The amount to pay belongs to the replaced object and goes back to zero.
void TFinanceiroFatura::DefinirFormaPagamento(std::unique_ptr<TFormaPagamentoMovanta> Valor)
{
    formaPagamento_ = std::move(Valor);
    valorAPagar_ = 0;
}

void TFinanceiroFatura::DefinirFormaPagamentoAux(std::unique_ptr<TFormaPagamentoMovanta> Valor)
{
    formaPagamentoAux_ = std::move(Valor);
}

void TFinanceiroFatura::DefinirFormaPagamentoDAO(std::unique_ptr<TFormaPagamentoMovantaDAO> Valor)
{
    formaPagamentoDAO_ = std::move(Valor);
}

// An empty optional means the question was never asked, which differs from a kept "no". The text
// itself is the key, so the asking and the reading side must use exactly the same wording.
std::optional<bool> TFinanceiroFatura::RespostaDevolucao(const QString& Texto) const
{
    if (const auto it = respostasDevolucao_.constFind(Texto); it != respostasDevolucao_.constEnd())
        return *it;
    return std::nullopt;
}

// Refills the current payment object from the form, then loads its payment forms from the
// database. The key fields are set before the load because the DAO receives only this object and a
// flag. Without a payment object nothing happens.
void TFinanceiroFatura::PCarregaFormasPagamento(const QString& TipoPedido, const QString& CodPedido,
                                                const QString& IdDavPv)
{
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return;
    const TCamposEntrada campos = m_.Entrada().Campos();
    const TPedidoc* cab = m_.Entrada().PedidoC();

    // The list is emptied first so that loading again doesn't pile up the orders of the previous
    // load. With an empty CodPedido it stays empty.
    while (forma->Pedidos().Count() > 0)
        forma->Pedidos().Remover(0);
    if (!CodPedido.isEmpty()) {
        auto* p = new TPedidos;
        p->SetCodEmpresa(cab ? cab->GetCodEmpresaImportado() : QString());
        p->SetTipoPedido(TipoPedido);
        p->SetCodPedido(CodPedido);
        p->SetIdDavpv(IdDavPv);
        p->SetTipoPedidoImportado(cab ? cab->GetTipopedidoimportado() : QString());
        p->SetCodPedidoImportado(cab ? cab->GetCodpedidoimportado() : QString());
        forma->Pedidos().Adicionar(p);
    }
    forma->CodEmpresa = TMotorFatura::Filial();
    forma->CodCliente = campos.CodCliente;
    forma->CodOper = campos.CodOper;
    forma->DataMovimento = TMotorFatura::DataMovimento();
    forma->CodOrc = cab ? cab->GetCodorc() : QString();
    forma->GerarLivroCaixa = m_.Marcado(QStringLiteral("GerarLivroCaixa"));
    forma->ContaCxa = m_.Visao().Texto(QStringLiteral("ContaCxa"));
    forma->Usuario = ValoresLogin().UsuarioLogado;
    forma->NumeroNF = CodPedido;
    forma->TipoPedido = TipoPedido;
    forma->CodPedido = CodPedido;
    // This call also changes the DescRec field on screen, so it is more than a query.
    forma->UsarCredito = FUsaCreditoPreVenda();

    if (!formaPagamentoDAO_)
        formaPagamentoDAO_ = std::make_unique<TFormaPagamentoMovantaDAO>(m_.Conexao());
    formaPagamentoDAO_->CarregarFormasPagamento(*forma, false);

    // The credit can't exceed the invoice: a credit of 150 against an invoice of 100 becomes 100,
    // while one of 80 stays 80.
    const double valorNota = m_.Numero(QStringLiteral("ValorNotaFiscal"));
    if (forma->ValorCredito > 0 && valorNota < forma->ValorCredito)
        forma->ValorCredito = valorNota;

    // Second chance for the credit when the pre-sale rule refused it: the billing uses a DAV, the
    // load found a credit, the imported order still has one pending and the operation generates
    // receivables. It must follow the load, which can change ValorCredito.
    if (!forma->UsarCredito && m_.Entrada().FVerificaUtilizacaoDAV() && forma->ValorCredito > 0)
        forma->UsarCredito = FExisteCreditoDAVPendente(TMotorFatura::Filial(),
                                                       cab ? cab->GetCodpedidoimportado() : QString()) &&
                             FOperacaoGeraReceber();

    if (!formaPagamentoAux_)
        formaPagamentoAux_ = std::make_unique<TFormaPagamentoMovanta>();
    // Keeps the bank entries as they were loaded, apart from later edits of the payment object.
    // PProcessaFormasPagamento passes both to the business object.
    PCopiaFormasBanco(*forma, *formaPagamentoAux_);

    const auto p = parafat();
    // The loaded document type survives only with "S" in PARAFAT; any other value, or no parameter
    // record, clears it.
    if (!p || p->GetManterTipoDoctoPed().trimmed() != QLatin1String("S"))
        forma->GetCondicao().SetTipoDocto({});
}

// Copies the company and the bank entries and leaves the rest of Destino alone. Each entry is a
// new object, so changing one side doesn't affect the other; a field added to TFormaBanco must be
// added here too. Both arguments must be different objects, because Destino's list is emptied
// before Origem's is read.
void TFinanceiroFatura::PCopiaFormasBanco(const TFormaPagamentoMovanta& Origem, TFormaPagamentoMovanta& Destino)
{
    Destino.CodEmpresa = Origem.CodEmpresa;
    while (Destino.Bancos().Count() > 0)
        Destino.Bancos().Remover(0);
    for (const TFormaBanco* b : Origem.Bancos().Itens()) {
        auto* copia = new TFormaBanco;
        copia->SetCodEmpresa(b->GetCodEmpresa());
        copia->SetCodBanco(b->GetCodBanco());
        copia->SetCodAgen(b->GetCodAgen());
        copia->SetConta(b->GetConta());
        copia->SetNumDoc(b->GetNumDoc());
        copia->SetHistorico(b->GetHistorico());
        copia->SetDataMov(b->GetDataMov());
        copia->SetValorMov(b->GetValorMov());
        copia->SetNumOrd(b->GetNumOrd());
        copia->SetNumDocOrig(b->GetNumDocOrig());
        copia->SetCodEmpresaOrigem(b->GetCodEmpresaOrigem());
        Destino.Bancos().Adicionar(copia);
    }
}

// Answers 0 unless the order was imported from a document of type "55". The type is looked at only
// after the DAO reports success, as it is not filled in otherwise.
double TFinanceiroFatura::FCreditoPreVendaImportada(const QString& CodPedido)
{
    QString tipo, importado;
    if (!TPedidocDaoImpl(m_.Conexao())
             .LeImportadoDoPedidoNota(TMotorFatura::Filial(), CodPedido, m_.Entrada().Campos().CodCliente, tipo,
                                      importado)
        || tipo.trimmed() != QLatin1String("55"))
        return 0;
    return TCreditosDaoImpl(m_.Conexao()).SomaBaixadosNaPreVenda(TMotorFatura::Filial(), importado);
}

// Decides whether the pre-sale's credit is used and adjusts DescRec on the way. Without an invoice
// the field is zeroed and enabled according to PARAFAT; when the credit is used it is locked, so
// no discount can be typed on top. In the remaining case the field is left as it was.
bool TFinanceiroFatura::FUsaCreditoPreVenda()
{
    IVisaoFatura& v = m_.Visao();
    const bool descontoFinanceiro = textoParafat(&TParafat::GetDescfinancnf) == QLatin1String("S");
    if (!emitirNF(m_)) {
        defineValor(v, QStringLiteral("DescRec"), 0);
        v.Habilitar(QStringLiteral("DescRec"), descontoFinanceiro);
        return false;
    }
    const QString prazo = formaPagamento_ ? formaPagamento_->GetCondicao().GetCodPrazo().trimmed() : QString();
    // All four conditions must hold: a written-off credit above zero, an operation that generates
    // receivables, the financial discount switched on and a term other than "000".
    if (acimaDeZero(FCreditoPreVendaImportada(numOrdem(m_))) && FOperacaoGeraReceber() && descontoFinanceiro &&
        prazo != QLatin1String("000")) {
        v.Habilitar(QStringLiteral("DescRec"), false);
        return true;
    }
    return false;
}

bool TFinanceiroFatura::FExisteCreditoDAVPendente(const QString& CodEmpresa, const QString& CodPedido)
{
    try {
        return TConsultasFinanceiroFatura(m_.Conexao()).ExisteCreditoDavPendente(CodEmpresa, CodPedido);
    } catch (const std::exception& e) {
        throw EMovanta(QStringLiteral("Houve um problema ao verificar se o pedido aproveitou créditos.\r") +
                       MensagemDe(e));
    }
}

bool TFinanceiroFatura::FOperacaoGeraReceber() const
{
    return campoOperacao(m_, &TCdoperc::GetGerarec) == QLatin1String("S");
}

bool TFinanceiroFatura::FPrazoPermitidoTipoVenda(const QString& CodPrazo, const QString& CodTVenda)
{
    const QStringList prazos = TPrazostipovendaDao(m_.Conexao()).PrazosDoTipoVenda(CodTVenda);
    // A sale type with no terms listed is unrestricted. With "030" and "060" listed, "030 " passes
    // thanks to the trim and "090" is refused.
    if (prazos.isEmpty())
        return true;
    for (const QString& prazo : prazos)
        if (prazo.trimmed() == CodPrazo.trimmed())
            return true;
    return false;
}

bool TFinanceiroFatura::FPossuiConvenio() const
{
    return formaPagamento_ && formaPagamento_->Convenios().Count() > 0;
}

// ---------------------------------------------------------------- billing

void TFinanceiroFatura::FRetornaNumOrd(QString& NumOrd)
{
    try {
        // The number is padded to 12 digits: 1234 becomes "000000001234". Each call runs the
        // procedure again, so a number shared by several rows must be fetched once and kept.
        NumOrd = TFuncoes::PreencherZerosEsquerda(QString::number(TProceduresBD::getInstancia()->GerarNumOrdProcedimento(m_.Conexao())), 12);
    } catch (const std::exception& e) {
        throw EMovanta(QStringLiteral("Ocorreu um erro ao retornar NUMORD:\rMotivo: ") + MensagemDe(e));
    }
}

void TFinanceiroFatura::PGerarCaixaFaturamento()
{
    try {
        TFiliais* filial = TSessao::get()->RetornaFilial();
        const TCliente* cliente = m_.Entrada().Cliente();
        // ISS is withheld only when the branch has the retention set to 1 and the customer is
        // marked "S"; a missing branch or customer means no deduction.
        const bool deduzISS = filial && filial->GetGeraRetencaoISS() == 1 && cliente &&
                              cliente->GetRetemiss().trimmed() == QLatin1String("S");
        // The false leaves the movement in the payment object instead of writing it now. A missing
        // document raises inside this try, so its message also gets the prefix below.
        PGravaLivroCaixa(deduzISS, false, documento(m_).GetTotalISS());
    } catch (const std::exception& e) {
        throw EMovanta(QStringLiteral("Ocorreu um erro ao processar o caixa:\rMotivo: ") + MensagemDe(e));
    }
}

void TFinanceiroFatura::PProcessaFinanceiroDevolucao()
{
    // The helper lives only for this call, so what it keeps in its own fields, such as the
    // receivables being edited, is gone when it returns.
    TDevolucaoReceberFatura(m_).PProcessaFinanceiroDevolucao();
}

// integracaoBancaria_ holds 0 for not asked, 1 for yes and 2 for no. The question comes up only
// with a digital wallet among the forms and IntBan "3", and once answered it isn't repeated while
// the value stays.
void TFinanceiroFatura::PPerguntaIntegracaoBancaria()
{
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma || forma->CarteiraDigital().Count() == 0 || campoOperacao(m_, &TCdoperc::GetIntban) != QLatin1String("3") ||
        integracaoBancaria_ != 0)
        return;
    integracaoBancaria_ = TMessageUtil::Perguntar(QStringLiteral("Deseja gerar integração bancária?")) ? 1 : 2;
}

void TFinanceiroFatura::PProcessaFormasPagamento()
{
    // Stands before the null test, so a billing without a payment object still has its returns
    // processed.
    PProcessaFinanceiroDevolucao();
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return;
    IVisaoFatura& v = m_.Visao();
    TVendaNF& doc = documento(m_);
    const QString numero = doc.Numnf;
    const QString serie = doc.Serie;
    TCondicaoPagamento& condicao = forma->GetCondicao();

    forma->GerarLivroCaixa = m_.Marcado(QStringLiteral("GerarLivroCaixa"));

    // Later rules win over earlier ones: the typed text, then PARAFAT's type with the invoice
    // number, then PARANF's type for operations of type "1". For invoice 123 with types "A" and
    // "B", the text goes from "A/123" to "B/123". The result is also shown on the form.
    QString codDocto = v.Texto(QStringLiteral("CodDocto"));
    if (textoParafat(&TParafat::GetTiponumrec) == QLatin1String("N"))
        codDocto = textoParafat(&TParafat::GetTipodoctonf) + QLatin1Char('/') + numero;
    const auto nf = paranf();
    if (campoOperacao(m_, &TCdoperc::GetTpoperacao) == QLatin1String("1") && nf &&
        !nf->GetTipodoctonfs().trimmed().isEmpty())
        codDocto = nf->GetTipodoctonfs().trimmed() + QLatin1Char('/') + numero;
    v.DefinirTexto(QStringLiteral("CodDocto"), codDocto);
    forma->TipoDocumento = codDocto;

    QString numOrd;
    FRetornaNumOrd(numOrd);
    condicao.SetNumOrd(numOrd);

    // With the option off the discount is 0, whatever is left in the field.
    descontoFinanceiro_ = textoParafat(&TParafat::GetDescfinancnf) == QLatin1String("S")
                                ? m_.Numero(QStringLiteral("DescRec"))
                                : 0;

    QString numeroDocumento;
    TFormaPagamentoBO::RetornaNumeroDocumento(numero, serie, numeroDocumento);
    forma->NumeroNF = numero;
    forma->Serie = serie;
    forma->CodPedido = numOrdem(m_);
    condicao.SetNumDocumento(numeroDocumento);
    // An empty seller in the header doesn't erase the one the payment object already has.
    if (!doc.vCabecalho->GetCodvendedor().trimmed().isEmpty())
        forma->CodVendedor = doc.vCabecalho->GetCodvendedor();

    // The total never drops below zero: 100 less a discount of 120 gives 0, not -20.
    if (descontoFinanceiro_ > 0)
        condicao.SetValorTotal(std::max(0.0, condicao.GetValorTotal() - descontoFinanceiro_));

    // The code is the start of the combo's text: four characters for the bank, three for the
    // portfolio. "0012 - Main" gives "0012", so the combo items must keep the code in front with
    // that width.
    forma->CodBanco = v.Texto(QStringLiteral("CBxBanco")).left(4);
    forma->CodCart = v.Texto(QStringLiteral("CbxCarteira")).left(3);
    condicao.SetContaCxa(v.Texto(QStringLiteral("ContaCxa")).remove(QLatin1Char('.')).trimmed());
    // A billing without invoice refers its receivables to the order.
    condicao.SetObservacao((emitirNF(m_) ? QStringLiteral("Ref. Nota ") + numero + QLatin1Char('/') + serie
                                         : QStringLiteral("Ref. Pedido ") + v.Texto(QStringLiteral("NumOrdem")).trimmed())
                           + QStringLiteral(" do dia ") + v.Texto(QStringLiteral("Dt_Emissao")));
    forma->GerarCaixaDevolucao = devolucaoComTroco_;

    // The question belongs before the run's first write.
    if (forma->CarteiraDigital().Count() > 0 && campoOperacao(m_, &TCdoperc::GetIntban) == QLatin1String("3") &&
        integracaoBancaria_ == 0) {
        // During the run a dialog would hold the transaction open while it waits for the user.
        // Callers therefore have to go through PPerguntaIntegracaoBancaria beforehand; only
        // outside a run is it asked here.
        if (m_.Unidade().Ativa())
            throw EMovanta(QStringLiteral("A integração bancária deve ser perguntada antes da gravação."));
        PPerguntaIntegracaoBancaria();
    }

    const TNotaFaturamento nota(doc);
    formasPagamentoBO(m_.Conexao())
        .GerarFormasPagamento(*forma, nota, formaPagamentoAux_.get(), integracaoBancaria_);
}

// Generates the receivables of one invoice for the given amount and hands the resulting condition
// to the caller, or null without a payment object. It overwrites the document number and the note
// of the shared condition, so those keep the values of the last invoice handled.
std::unique_ptr<TCondicaoPagamento> TFinanceiroFatura::FGerarReceberNota(const QString& NumNF, const QString& Serie,
                                                                         double Valor)
{
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return nullptr;
    TCondicaoPagamento& condicao = forma->GetCondicao();
    QString numeroDocumento;
    TFormaPagamentoBO::RetornaNumeroDocumento(NumNF, Serie, numeroDocumento);
    condicao.SetNumDocumento(numeroDocumento);
    condicao.SetObservacao(QStringLiteral("Ref. Nota ") + NumNF + QLatin1Char('/') + Serie + QStringLiteral(" do dia ")
                           + m_.Visao().Texto(QStringLiteral("Dt_Emissao")));
    const TNotaFaturamento nota(documento(m_));
    return formasPagamentoBO(m_.Conexao()).GerarReceberNota(*forma, nota, Valor);
}

// The term typed on the form goes first; the payment object's own is used only when that is empty.
QString TFinanceiroFatura::prazoDoPedido() const
{
    const QString prazo = m_.Entrada().Campos().CodPrazo.trimmed();
    if (!prazo.isEmpty())
        return prazo;
    return formaPagamento_ ? formaPagamento_->GetCondicao().GetCodPrazo().trimmed() : QString();
}

// Writes to the cash book the part of the receivables already settled, less the credit used: 300
// settled with a credit of 50 gives a movement of 250. Nothing is written when the difference is
// zero or negative.
void TFinanceiroFatura::PGerarCaixaReceberLiquidado()
{
    IVisaoFatura& v = m_.Visao();
    if (!integraCaixa(m_))
        return;
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    const QString termo = forma ? forma->GetCondicao().GetCodPrazo().trimmed() : QString();
    const double credito = forma ? forma->GetValorCredito() : 0;

    const QString avulso = lancamentoAvulso(FOperacaoGeraReceber(), termo);

    const QString prazo = prazoDoPedido();
    // Term "000" and terms that post their total to the cash book count as 0 here.
    // PGravaLivroCaixa has branches of its own for both, and counting them again would post the
    // same money twice.
    const double valorLiquidado =
        prazo == QLatin1String("000") || gerarCxaTotal(m_.Conexao(), prazo) == QLatin1String("S")
            ? 0
            : FValorReceberLiquidado(TMotorFatura::Filial(), docOrigemCaixa(m_));
    const double diferenca = valorLiquidado - credito;
    if (!(diferenca > 0))
        return;

    TVendaNF& doc = documento(m_);
    const QString historico =
        QStringLiteral("Ref. Nota ") + doc.Numnf + QStringLiteral(" do dia ") + v.Texto(QStringLiteral("Dt_Emissao"));
    QString numOrd;
    FRetornaNumOrd(numOrd);
    const QString conta = contaCaixaVendaVista(v);
    // PARAFAT may name another company to keep the cash book; when empty, the billing branch keeps
    // it. The branch is still passed separately as the one the expense belongs to.
    const QString empresaCaixa = textoParafat(&TParafat::GetCodempcxanf);
    formasPagamentoBO(m_.Conexao())
        .GravarMovimentoCaixa(empresaCaixa.isEmpty() ? TMotorFatura::Filial() : empresaCaixa, conta, historico, numOrd,
                              QStringLiteral("C"), docOrigemCaixa(m_), avulso, TMotorFatura::Filial(),
                              QStringLiteral("N"), formatoBR::lerData(v.Texto(QStringLiteral("Dt_Emissao"))),
                              diferenca);
}

double TFinanceiroFatura::FValorReceberLiquidado(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TDocurecDao(m_.Conexao()).SomaLiquidadaDaOrigem(CodEmpresa, NumDocOrig);
}

double TFinanceiroFatura::FValorReceberPedido(const QString& NumDocOrig)
{
    return TDocurecDao(m_.Conexao()).SomaDaOrigem(TMotorFatura::Filial(), NumDocOrig);
}

// Works out the billing's cash movement, then writes it (GravarAgora) or stores it in the payment
// object. ValorISS matters only with ISSRetido, an invoice and a term that posts its total.
void TFinanceiroFatura::PGravaLivroCaixa(bool ISSRetido, bool GravarAgora, double ValorISS)
{
    IVisaoFatura& v = m_.Visao();
    if (!integraCaixa(m_))
        return;

    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    const QString condicao = forma ? forma->GetCondicao().GetCodPrazo().trimmed() : QString();
    const double credito = forma ? forma->GetValorCredito() : 0;
    const double dinheiro = forma ? forma->GetValorDinheiro() : 0;

    QString liquidado = lancamentoAvulso(FOperacaoGeraReceber(), condicao);

    QString prazo = m_.Entrada().Campos().CodPrazo.trimmed();
    double somaConvenios = 0;
    // Agreements count only when the form has no term. Those whose term posts its total are
    // summed, and prazo takes the last such code, which leads into the first branch below. With
    // 100 on a posting term and 50 on another, the sum is 100.
    if (prazo.isEmpty()) {
        prazo = condicao;
        if (forma) {
            for (const TFormaConvenio* c : forma->Convenios().Itens()) {
                if (c->GetCodPrazo().trimmed().isEmpty() ||
                    gerarCxaTotal(m_.Conexao(), c->GetCodPrazo()) != QLatin1String("S"))
                    continue;
                somaConvenios += c->GetValorTotal();
                prazo = c->GetCodPrazo().trimmed();
            }
        }
    }

    TVendaNF& doc = documento(m_);
    double valorCaixa = 0;
    // Three sources for the amount: the agreements or the whole invoice less withheld taxes, the
    // order's receivables, or for "000" the payment object's amount to receive. Example for the
    // first: 1000.00 less 46.50 of PIS/COFINS and 50.00 of ISS gives 903.50.
    if (gerarCxaTotal(m_.Conexao(), prazo) == QLatin1String("S")) {
        valorCaixa = (somaConvenios > 0 ? somaConvenios : m_.Numero(QStringLiteral("ValorNotaFiscal"))) -
                     doc.GetTotalRetencaoPisCofins();
        if (ISSRetido && emitirNF(m_))
            valorCaixa -= ValorISS;
    } else if (prazo != QLatin1String("000")) {
        valorCaixa = FValorReceberPedido(docOrigemCaixa(m_));
    } else {
        valorCaixa = forma ? forma->GetValorReceber() : 0;
    }
    const double diferenca = valorCaixa - credito;

    const QString dataEmissao = v.Texto(QStringLiteral("Dt_Emissao"));
    const QString historico = emitirNF(m_) ? QStringLiteral("Ref. Nota ") + doc.Numnf + QLatin1Char('/') + doc.Serie +
                                                QStringLiteral(" do dia ") + dataEmissao
                                          : QStringLiteral("Ref. Pedido ") + numOrdem(m_) +
                                                QStringLiteral(" do dia ") + dataEmissao;
    // The returns step that turns a return into a customer credit is a
    // later one's: until it exists every movement here is a credit.
    const bool devolucaoVirouCredito = false;

    QString numOrd;
    QString conta;
    QString empresa;
    QString dc;
    double valorMov = 0;
    // A positive difference is posted in full. If the credit covers everything but cash was handed
    // over, only the cash is posted, always as settled and in the billing branch, as a debit when
    // the operation is a sale return. With neither, the method ends without touching the movement.
    if (diferenca > 0) {
        FRetornaNumOrd(numOrd);
        conta = contaCaixaVendaVista(v);
        empresa = textoParafat(&TParafat::GetCodempcxanf);
        if (empresa.isEmpty())
            empresa = TMotorFatura::Filial();
        dc = devolucaoVirouCredito ? QStringLiteral("D") : QStringLiteral("C");
        valorMov = diferenca;
    } else if (dinheiro > 0) {
        conta = contaCaixaVendaVista(v);
        liquidado = QStringLiteral("S");
        FRetornaNumOrd(numOrd);
        empresa = TMotorFatura::Filial();
        dc = campoOperacao(m_, &TCdoperc::GetDevvenda) == QLatin1String("S") ? QStringLiteral("D")
                                                                              : QStringLiteral("C");
        valorMov = dinheiro;
    } else {
        return;
    }

    const QDate data = formatoBR::lerData(dataEmissao);
    if (GravarAgora) {
        formasPagamentoBO(m_.Conexao())
            .GravarMovimentoCaixa(empresa, conta, historico, numOrd, dc, docOrigemCaixa(m_), liquidado,
                                  TMotorFatura::Filial(), QStringLiteral("N"), data, valorMov);
        return;
    }
    // The deferred movement has no other place to go, so without a payment object it is dropped,
    // although its number has already been drawn.
    if (!forma)
        return;
    // These fields mirror the arguments of GravarMovimentoCaixa above, so a change to one path
    // must be made in the other.
    TMovimen& m = forma->Movimento();
    m.SetNumord(numOrd);
    m.SetCodempresa(empresa);
    m.SetContacx(conta);
    m.SetDt_movimento(data.startOfDay());
    m.SetHistorico(historico);
    m.SetValormov(valorMov);
    m.SetDc(dc);
    m.SetNumdocorig(docOrigemCaixa(m_));
    m.SetLancavulso(liquidado);
    m.SetCodempresadespesa(TMotorFatura::Filial());
    m.SetSimulado(QStringLiteral("N"));
    m.SetUsuario(ValoresLogin().UsuarioLogado);
}
