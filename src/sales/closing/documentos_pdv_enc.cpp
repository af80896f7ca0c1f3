/*
 * Turns the receivables, convênio entries and financing of a closing into payment conditions for
 * the generator, and lists the cash amounts of what is paid at once. Each condition first gets the
 * common fields, then those of its kind, whose document numbers are built from the order code just
 * set. Freight becomes a second condition when the parameters keep it apart, and its "FT" prefix
 * later tells the cash list which account to use. Whether a payment term is chosen decides the
 * amounts: with one they come from the totals, without one from the installments typed.
 */
#include "sales/closing/documentos_pdv_enc.h"

#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "sales/closing/consultas_documentos_pdv_enc.h"
#include "sales/closing/estado_fechamento.h"
#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDocumentosTipoPedido = u"55"_s;

// A money text of a screen ("1.234,56"); 0 when empty or not a number.
double documentosNumero(const QString& Texto)
{
    // Dots are dropped as thousands separators, so "1.234,56" reads as 1234.56. The text has to
    // use a decimal comma: "12.50" would read as 1250.
    QString t = Texto.trimmed();
    t.remove(u'.');
    return formatoBR::lerNumero(t).value_or(0);
}

QDate documentosData(const QString& Texto)
{
    return formatoBR::lerData(Texto.trimmed());
}

// Gives a blank parameter object when there is none, so callers can use the pointer without
// testing it.
std::unique_ptr<TParaped> documentosParaped(TSQLConnection* Conexao)
{
    auto p = TParametrosBO::getInstancia(Conexao)->BuscaParaped();
    return p ? std::move(p) : std::make_unique<TParaped>();
}

}  // namespace

TDocumentosPDVEnc::TDocumentosPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TDocumentosPDVEnc::~TDocumentosPDVEnc() = default;

// Builds a new generator when the engine's connection is another one, because the old one is bound
// to the previous connection. The reference returned is good only until that happens.
TCondicaoPagamentoDAO& TDocumentosPDVEnc::gerador()
{
    TSQLConnection* conexao = m_.Conexao();
    if (!gerador_ || conexaoGerador_ != conexao) {
        gerador_ = std::make_unique<TCondicaoPagamentoDAO>(conexao);
        conexaoGerador_ = conexao;
    }
    return *gerador_;
}

// Any `Tipo` other than 1 and 2 is handled as receivables. Freight is generated after the goods in
// the caller's transaction, so if it raises, the goods documents are undone only by that caller's
// rollback.
void TDocumentosPDVEnc::PGeraDocumentos(int Tipo, QString& CodEmpresa, QString& NumDocOrig, int Indice)
{
    TCondicaoPagamentoDAO& gerador = this->gerador();
    auto condicao = std::make_unique<TCondicaoPagamento>();
    std::unique_ptr<TCondicaoPagamento> frete;
    if (Tipo == 1)
        PPreencheCondicaoConvenio(*condicao, Indice);
    else if (Tipo == 2)
        PPreencheCondicaoFinanciamento(*condicao);
    else
        frete = FPreparaCondicaoReceber(*condicao);
    gerador.GerarContasReceber(*condicao, 0, false);
    CodEmpresa = condicao->GetCodEmpresa();
    // Order "001234" gives "55001234" with "55" in front, that is "55001234", the same reference
    // FMontaValoresCaixa searches by.
    NumDocOrig = condicao->GetTipoPedido() + condicao->GetCodPedido();
    if (frete)
        gerador.GerarContasReceber(*frete, 0, false);
}

// Has to run before the specific fields are set, since the document numbers and the financing's
// issue date are read back from the condition.
void TDocumentosPDVEnc::preencheComum(TCondicaoPagamento& Condicao)
{
    IVisaoLanca& lanca = m_.VisaoLanca();
    Condicao.SetCodEmpresa(sessaoAtual::codigoFilial());
    Condicao.SetCodOper(documentosParaped(m_.Conexao())->GetCodoperlanc());
    Condicao.SetTipoPedido(kDocumentosTipoPedido);
    Condicao.SetCodPedido(lanca.Texto(u"CodPedido"_s).trimmed());
    Condicao.SetCodVendedor(lanca.Texto(u"CodVendedor"_s).trimmed());
    Condicao.SetDtMovimento(documentosData(ValoresLogin().DataMovimento));
    Condicao.SetUsuario(ValoresLogin().UsuarioLogado);
    Condicao.SetSistema(ValoresLogin().CodigoSistema);
}

// The account in the parameters wins; the one on the closing screen is used only when that is
// blank.
QString TDocumentosPDVEnc::contaMercadoria()
{
    const QString conta = documentosParaped(m_.Conexao())->GetMerccontcx().trimmed();
    return conta.isEmpty() ? m_.Visao().Texto(u"ContaCxa"_s).trimmed() : conta;
}

void TDocumentosPDVEnc::PPreencheCondicaoReceber(TCondicaoPagamento& Condicao, bool Frete)
{
    IVisaoPDVEnc& v = m_.Visao();
    preencheComum(Condicao);
    const QString pedido = Condicao.GetCodPedido();
    Condicao.SetTipoGeracao(0);
    Condicao.SetCodCliente(v.Texto(u"CodCliente"_s).trimmed());
    Condicao.SetCodPrazo(v.Texto(u"CodPrazo"_s).trimmed());
    Condicao.SetDtEmissao(documentosData(m_.Lancamento().FDataReceber()));
    Condicao.SetObservacao(u"Ref. ao Pedido "_s + pedido + u" do dia "_s + ValoresLogin().DataMovimento);
    // Both conditions share the order but need distinct numbers: for order "001234" freight is
    // "FT001234" and goods "55001234". Freight also has its own cash account and the fixed type
    // "AV".
    if (Frete) {
        Condicao.SetNumDocumento(u"FT"_s + pedido);
        Condicao.SetTipoDocto(u"AV"_s);
        Condicao.SetContaCxa(documentosParaped(m_.Conexao())->GetFretecontcx());
        Condicao.SetValorTotal(FValorReceberFrete());
    } else {
        Condicao.SetNumDocumento(kDocumentosTipoPedido + pedido);
        Condicao.SetTipoDocto(v.Texto(u"TipoDocto"_s).trimmed());
        Condicao.SetContaCxa(contaMercadoria());
        Condicao.SetValorTotal(FValorReceberMercadoria(FValorReceberFrete()));
    }
}

void TDocumentosPDVEnc::adicionaParcelas(TCondicaoPagamento& Condicao, const QList<TParcelaVenda>& Parcelas)
{
    for (const TParcelaVenda& p : Parcelas) {
        // Rows with no value or no due date are unused lines of the installment list and yield no
        // installment.
        if (p.Valor == 0 || p.Vencimento.trimmed().isEmpty())
            continue;
        auto* parcela = new TParcelas;
        parcela->SetVencimento(conversaoTexto::converterData(p.Vencimento.trimmed()));
        parcela->SetValor(p.Valor);
        Condicao.GetParcelas()->Adicionar(parcela);
    }
}

// Fills the goods condition in place and returns the freight one, or null when no freight is
// charged apart. The installments are asked about only after each condition is filled.
std::unique_ptr<TCondicaoPagamento> TDocumentosPDVEnc::FPreparaCondicaoReceber(TCondicaoPagamento& Condicao)
{
    const double frete = FValorReceberFrete();
    PPreencheCondicaoReceber(Condicao, false);
    if (Condicao.ParcelasInformadas())
        adicionaParcelas(Condicao, m_.Estado().ArrayParcelas);
    if (!(frete > 0))
        return nullptr;
    auto condFrete = std::make_unique<TCondicaoPagamento>();
    PPreencheCondicaoReceber(*condFrete, true);
    if (condFrete->ParcelasInformadas())
        adicionaParcelas(*condFrete, m_.Estado().ArrayParcelasFrete);
    return condFrete;
}

void TDocumentosPDVEnc::PPreencheCondicaoConvenio(TCondicaoPagamento& Condicao, int Indice)
{
    const QList<TConvenioFechamento>& lista = m_.Estado().ListaConvenios;
    // `Indice` counts from 1, so the default 0 of PGeraDocumentos raises here, before the
    // condition is touched.
    if (Indice < 1 || Indice > lista.size())
        throw Exception(u"Convênio %1 não informado."_s.arg(Indice));
    const TConvenioFechamento& entrada = lista.at(Indice - 1);
    preencheComum(Condicao);
    Condicao.SetTipoGeracao(1);
    Condicao.SetCodVinculo(entrada.Codigo.trimmed());
    // The entry's position keeps the numbers of one order distinct: entry 2 of order "001234"
    // gives "00123402".
    Condicao.SetNumDocumento(Condicao.GetCodPedido() + FStrZero(QString::number(Indice), 2));
    Condicao.SetDtEmissao(documentosData(m_.VisaoLanca().Texto(u"DataPedido"_s)));
    Condicao.SetValorTotal(entrada.Valor);
    Condicao.SetObservacao(u"Vd Conveniada Mat. "_s + entrada.Matricula + u" "_s + entrada.Conveniado);
}

void TDocumentosPDVEnc::PPreencheCondicaoFinanciamento(TCondicaoPagamento& Condicao)
{
    // The financing as its page accepted it.
    const DadosFinanc& f = m_.Financiamento().Financ();
    preencheComum(Condicao);
    Condicao.SetTipoGeracao(2);
    Condicao.SetCodVinculo(f.CodFinanceira.trimmed());
    Condicao.SetCodPlanoVinculo(f.CodPlano.trimmed());
    // `FormaPgto` counts from 0 while the code counts from 1 in two digits: 0 becomes "01".
    Condicao.SetCodFormaVinculo(FStrZero(QString::number(f.FormaPgto + 1), 2));
    Condicao.SetNumDocumento(kDocumentosTipoPedido + Condicao.GetCodPedido());
    Condicao.SetContaCxa(contaMercadoria());
    Condicao.SetDtEmissao(Condicao.GetDtMovimento());
    Condicao.SetValorTotal(f.VlrFinanciar);
    Condicao.SetValorTac(f.Tac);
    Condicao.SetValorSeguro(f.VlrSeguro);
}

// Zero unless the parameter is "S" and the order has freight. With a term it is the whole freight;
// without one, the sum of the freight installments, so 20.00 + 20.00 gives 40.00 even if the
// freight is 50.00.
double TDocumentosPDVEnc::FValorReceberFrete()
{
    const double frete = documentosNumero(m_.VisaoLanca().Texto(u"Frete"_s));
    if (documentosParaped(m_.Conexao())->GetFinanceirodiffrete() != u"S"_s || !(frete > 0))
        return 0;
    if (!m_.Visao().Texto(u"CodPrazo"_s).trimmed().isEmpty())
        return frete;
    double soma = 0;
    for (const TParcelaVenda& p : m_.Estado().ArrayParcelasFrete)
        soma += p.Valor;
    return soma;
}

double TDocumentosPDVEnc::FValorReceberMercadoria(double ValorFrete)
{
    // With a term, 500.00 receivable and 50.00 of freight leave 450.00. Without one, `ValorFrete`
    // is ignored, because the goods installments are kept in a list of their own.
    if (!m_.Visao().Texto(u"CodPrazo"_s).trimmed().isEmpty())
        return m_.Estado().ValorReceber - ValorFrete;
    double soma = 0;
    for (const TParcelaVenda& p : m_.Estado().ArrayParcelas)
        soma += p.Valor;
    return soma;
}

TValoresCaixa TDocumentosPDVEnc::FNovoValorCaixa(const QString& ContaCx, const QString& Historico, double Valor)
{
    // The cut falls on the customer's name, which comes last: with a six-digit order, "REF.TOTAL
    // PEDIDO: " and the order take 27 characters and leave 23.
    return {ContaCx, Valor, Historico.left(50)};
}

TColValoresCaixa TDocumentosPDVEnc::FMontaValoresCaixa()
{
    TColValoresCaixa lista;
    IVisaoLanca& lanca = m_.VisaoLanca();
    const QString pedido = lanca.Texto(u"CodPedido"_s).trimmed();
    const QString cliente = lanca.Texto(u"MostraCliente"_s).trimmed();
    const QString codPrazo = m_.Visao().Texto(u"CodPrazo"_s).trimmed();
    const auto paraped = documentosParaped(m_.Conexao());
    const bool freteApartado = paraped->GetFinanceirodiffrete() == u"S"_s;
    const QString contaFrete = paraped->GetFretecontcx();
    const QString contaMerc = contaMercadoria();
    const double valorReceber = m_.Estado().ValorReceber;
    bool caixaTotal = false;
    if (!codPrazo.isEmpty()) {
        // Term "000" goes whole to the cash without consulting the term's record; other terms do
        // so only when their record says "S". With no term the flag stays false.
        caixaTotal = codPrazo == u"000"_s ||
                     TCondpagDaoImpl(m_.Conexao()).GeraCaixaTotal(codPrazo).trimmed() == u"S"_s;
    }
    if (caixaTotal) {
        const double frete = documentosNumero(lanca.Texto(u"Frete"_s));
        // The two amounts add up to the receivable: 300.00 with 40.00 of freight gives 40.00 and
        // 260.00, each in its own account.
        if (freteApartado && frete > 0) {
            lista << FNovoValorCaixa(contaFrete, u"REF.FRETE PEDIDO: "_s + pedido + u" - "_s + cliente, frete);
            lista << FNovoValorCaixa(contaMerc, u"REF.TOTAL PEDIDO: "_s + pedido + u" - "_s + cliente,
                                     valorReceber - frete);
        } else {
            lista << FNovoValorCaixa(contaMerc, u"REF.TOTAL PEDIDO: "_s + pedido + u" - "_s + cliente,
                                     valorReceber);
        }
        return lista;
    }
    TConsultasDocumentosPDVEnc consultas(m_.Conexao());
    // Here the amounts come from the documents already settled, so the receivables have to be
    // generated before this is called.
    for (const auto& d : consultas.DocumentosQuitados(sessaoAtual::codigoFilial(), kDocumentosTipoPedido + pedido)) {
        // When freight is not kept apart, even a document with the "FT" prefix goes to the goods
        // account.
        if (freteApartado && d.CodDocto.startsWith(u"FT"_s))
            lista << FNovoValorCaixa(contaFrete, u"REF. FRETE PEDIDO: "_s + pedido + u" - "_s + cliente, d.ValorDocto);
        else
            lista << FNovoValorCaixa(contaMerc, u"REF.PARTE PEDIDO: "_s + pedido + u" - "_s + cliente, d.ValorDocto);
    }
    return lista;
}
