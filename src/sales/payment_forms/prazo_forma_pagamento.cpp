// The "Pra&zo Pagamento F12" page of the receivables tab: the term code,
// document type and cash account checks, the client's allowed terms, the
// installment detail, and the rule that typed installments and a term
// exclude each other.
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "sales/payment_forms/detalhamento_parcelas.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks what is entered on the term page, completes the shown names and decides which fields can
// be used. Each check returns true when the user may go on; otherwise it alerts, moves the focus
// to the field and returns false. A disabled field passes its own check, which matters because
// PHabilitaPrazo disables the term fields once installments were typed. The lists of document
// types, cash accounts and terms are read on first need and then kept in the object.
const QString kPaginasReceberPrazo = u"PageControlReceber"_s;

}  // namespace

void TReceberFormaPagamento::focaPrazo(const char* Controle)
{
    // The page is brought up before the focus moves, since the control sits on it. A disabled
    // control gets no focus, but the page still changes.
    m_.PMostraAbaReceber(u"TabPrazo"_s);
    const QString c = QString::fromLatin1(Controle);
    if (m_.Visao().Habilitado(c))
        m_.Visao().Focar(c);
}

// Compares the codes exactly, including case and punctuation, so callers trim, upper-case or strip
// dots beforehand.
bool TReceberFormaPagamento::emLista(const TLista& Lista, const QString& Codigo) const
{
    for (const auto& [codigo, nome] : Lista)
        if (codigo == Codigo)
            return true;
    return false;
}

const TReceberFormaPagamento::TLista& TReceberFormaPagamento::tiposDocumento()
{
    // An empty list counts as read too, so the query is not repeated. Types registered later are
    // not seen by this object while the list is kept.
    if (!tiposDoc_)
        tiposDoc_ = m_.Consultas().TiposDocumento();
    return *tiposDoc_;
}

const TReceberFormaPagamento::TLista& TReceberFormaPagamento::contasCaixa()
{
    if (!contas_)
        contas_ = m_.Consultas().ContasCaixa();
    return *contas_;
}

// ---------------------------------------------------------------- allowed terms

void TReceberFormaPagamento::PFiltraPrazosPermitidos()
{
    prazos_ = m_.Consultas().CondPag();
    // Set before the early return, so that a client without restrictions also counts as loaded.
    prazosLidos_ = true;
    QString permitidos = m_.PrazosPermitidos().trimmed();
    if (permitidos.isEmpty())
        return;
    // Groups of four characters: a three-character code and its separator.
    QStringList codigos;
    // For "001;030" the first pass takes "001" and drops four characters, leaving "030". Removing
    // four from the last three simply empties the text, so the final code needs no separator.
    while (!permitidos.isEmpty()) {
        codigos << permitidos.left(3).trimmed();
        permitidos.remove(0, 4);
    }
    TLista filtrados;
    for (const auto& prazo : prazos_)
        if (codigos.contains(prazo.first))
            filtrados << prazo;
    prazos_ = filtrados;
    m_.Visao().DefinirLista(u"MostraPrazo"_s, prazos_);
}

// Searches the code as plain text within the whole allowed list; an empty list allows every term
// and a blank code passes as well. It reads the allowed terms at each call, so it notices a change
// that the kept prazos_ does not.
bool TReceberFormaPagamento::FPrazoPermitido() const
{
    const QString permitidos = m_.PrazosPermitidos().trimmed();
    return permitidos.isEmpty() || permitidos.contains(m_.Visao().Texto(u"CodPrazo"_s).trimmed());
}

bool TReceberFormaPagamento::FPrazoAtivo(const QString& CodPrazo) { return m_.Consultas().PrazoAtivo(CodPrazo); }

// ---------------------------------------------------------------- checks

bool TReceberFormaPagamento::FValidaPrazo()
{
    IVisaoFormaPagamento& v = m_.Visao();
    if (!v.Habilitado(u"CodPrazo"_s))
        return true;
    QString codigo = v.Texto(u"CodPrazo"_s).trimmed();
    // With the focus in MostraPrazo the user is choosing from the list, so a blank code raises no
    // alert there. The walk-in rule further down still runs for it.
    if (codigo.isEmpty() && v.Focado() != QLatin1String("MostraPrazo")) {
        TMessageUtil::MostrarAlerta(u"O código do prazo não pode ficar em branco."_s);
        focaPrazo("CodPrazo");
        return false;
    }
    // Common ending of the refusals: the code is cleared so that the rejected term does not stay
    // on screen, and false is returned for the caller to pass on.
    const auto recusa = [&](const QString& Msg) {
        TMessageUtil::MostrarAlerta(Msg);
        v.DefinirTexto(u"CodPrazo"_s, QString());
        focaPrazo("CodPrazo");
        return false;
    };
    if (!codigo.isEmpty()) {
        codigo = FStrZero(codigo, 3);
        // The three-character code is written back before the tests, because FPrazoPermitido reads
        // it from the screen and not from this variable.
        v.DefinirTexto(u"CodPrazo"_s, codigo);
        if (!FPrazoAtivo(codigo))
            return recusa(u"Código do prazo não cadastrado ou desativado."_s);
        if (!prazosLidos_)
            PFiltraPrazosPermitidos();
        if (!emLista(prazos_, codigo))
            return recusa(u"Prazo não cadastrado."_s);
        if (!FPrazoPermitido())
            return recusa(u"O prazo informado não consta no cadastro deste cliente."_s);
        TConsultasFormasPagamento& q = m_.Consultas();
        const QString tipoVenda =
            q.TipoVendaPedido(FStrZero(m_.FCodEmpresa(), 2), FStrZero(m_.FCodPedido(), 8));
        // An order without a sale type puts no restriction on the term.
        if (!tipoVenda.isEmpty() && !q.PrazoDoTipoVenda(tipoVenda, codigo))
            return recusa(u"O tipo de venda usado não permite este prazo de pagamento."_s);
        v.DefinirTexto(u"MostraPrazo"_s, codigo);
    }
    // The walk-in client may only settle at once, on term "000".
    TParametrosBO* p = TParametrosBO::getInstancia(m_.Conexao());
    const auto parafat = p->RetornaParafat();
    if (parafat && parafat->GetGeranfclienteav().trimmed() == QLatin1String("S") && m_.FGeraReceber() &&
        !v.Texto(u"CodCliente"_s).trimmed().isEmpty() &&
        v.Texto(u"CodCliente"_s).trimmed() == parafat->GetClienteav().trimmed()) {
        const auto paracad = p->RetornaParacad();
        // Both conditions are needed: term "000" and the value "2" in the parameter. Term "030" is
        // refused whatever the parameter says, and so is "000" when the general parameters are
        // missing. Without the billing parameters the whole rule is skipped.
        const bool avista = codigo == QLatin1String("000") && paracad &&
                            paracad->GetLiquidardocavistarec().trimmed() == QLatin1String("2");
        if (!avista)
            return recusa(u"Você não pode gerar pedido que gere contas \na receber para cliente avulso."_s);
    }
    return true;
}

// The type is compared in upper case, so "dup" finds an entry "DUP". A blank type is refused
// unless the user is in the MostraTipoDoc list, about to pick one.
bool TReceberFormaPagamento::FValidaTipoDocto()
{
    IVisaoFormaPagamento& v = m_.Visao();
    if (!v.Habilitado(u"TipoDocto"_s))
        return true;
    const QString tipo = v.Texto(u"TipoDocto"_s).trimmed().toUpper();
    if (tipo.isEmpty()) {
        if (v.Focado() == QLatin1String("MostraTipoDoc"))
            return true;
        TMessageUtil::MostrarAlerta(u"Tipo de documento não pode ficar em branco."_s);
        focaPrazo("TipoDocto");
        return false;
    }
    if (!emLista(tiposDocumento(), tipo)) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento não encontrado."_s);
        v.DefinirTexto(u"TipoDocto"_s, QString());
        v.DefinirTexto(u"MostraTipoDoc"_s, QString());
        focaPrazo("TipoDocto");
        return false;
    }
    v.DefinirTexto(u"MostraTipoDoc"_s, tipo);
    return true;
}

// The cash account is optional, so a blank one passes. Dots are removed for the lookup: "1.02.003"
// is searched as "102003".
bool TReceberFormaPagamento::FValidaContaCxa()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const QString conta = v.Texto(u"ContaCxa"_s).trimmed().remove(QLatin1Char('.'));
    if (!v.Habilitado(u"ContaCxa"_s) || conta.isEmpty())
        return true;
    if (!emLista(contasCaixa(), conta)) {
        TMessageUtil::MostrarAlerta(u"Conta caixa não cadastrada ou inválida."_s);
        focaPrazo("ContaCxa");
        v.DefinirTexto(u"ContaCxa"_s, QString());
        return false;
    }
    v.DefinirTexto(u"MostraContaCxa"_s, conta);
    return true;
}

// Checks the page as a whole and, unlike the checks of the single fields, accepts it blank as long
// as there is no amount to receive. One error is reported at a time, and campo names the field
// that belongs to it.
bool TReceberFormaPagamento::FValidaReceberPrazo()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const QString prazo = v.Texto(u"CodPrazo"_s).trimmed();
    // FValidaPrazo refuses a blank code, so it is called only for a filled one; the blank case is
    // judged below together with the amount.
    if (!prazo.isEmpty() && !FValidaPrazo()) {
        focaPrazo("CodPrazo");
        return false;
    }
    QString erro;
    const char* campo = "CodPrazo";
    const QString tipo = v.Texto(u"TipoDocto"_s).trimmed().toUpper();
    const QString conta = v.Texto(u"ContaCxa"_s).trimmed().remove(QLatin1Char('.'));
    // The code is read from the screen again, because FValidaPrazo may have rewritten it since
    // prazo was taken.
    if (ValorRec() > 0 && v.Texto(u"CodPrazo"_s).trimmed().isEmpty()) {
        erro = u"Código do prazo de pagamento deverá ser informado."_s;
    } else if (!tipo.isEmpty() && !emLista(tiposDocumento(), tipo)) {
        erro = u"Tipo de documento não cadastrado."_s;
        campo = "TipoDocto";
    } else if (!conta.isEmpty() && !emLista(contasCaixa(), conta)) {
        erro = u"Conta caixa não cadastrada."_s;
        campo = "ContaCxa";
    }
    if (erro.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(erro);
    focaPrazo(campo);
    return false;
}

// ---------------------------------------------------------------- buttons and fields

void TReceberFormaPagamento::PLimpaPrazo()
{
    IVisaoFormaPagamento& v = m_.Visao();
    for (const char* c : {"CodPrazo", "ValorRec", "TipoDocto", "ContaCxa", "MostraPrazo", "MostraTipoDoc",
                          "MostraContaCxa"})
        v.DefinirTexto(QString::fromLatin1(c), QString());
}

void TReceberFormaPagamento::BtLimparClick()
{
    PLimpaPrazo();
    // Has to follow the clearing, so that the totals are computed without the former amount.
    m_.PAtualizaTotais();
    if (m_.Visao().Habilitado(u"CodPrazo"_s))
        m_.Visao().Focar(u"CodPrazo"_s);
}

// Proposes the remaining value on entering the field. An amount other than zero is kept, and
// nothing is proposed when the remaining value is zero or negative.
void TReceberFormaPagamento::ValorRecEnter()
{
    const double restante =
        formatoBR::lerNumero(m_.Visao().Texto(u"ValorRestante"_s).trimmed()).value_or(0);
    if (restante > 0 && ValorRec() == 0) {
        m_.Visao().DefinirTexto(u"ValorRec"_s, formatoBR::numero(restante, 2));
        focaPrazo("ValorRec");
    }
}

void TReceberFormaPagamento::btnDetalhamentoParcelasClick()
{
    // The term is validated first, since the detail is built from the code on screen, and that
    // check may also put it into its three-character form.
    if (!FValidaPrazo())
        return;
    if (m_.Visao().Texto(u"ValorRec"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe o valor a receber."_s);
        focaPrazo("ValorRec");
        return;
    }
    PDetalhaParcelas();
}

// Builds a payment condition from the screen and hands it to the registered dialog. The order
// total and the amount for this term are passed separately, as the term may cover only part of the
// order.
void TReceberFormaPagamento::PDetalhaParcelas()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const double total = formatoBR::lerNumero(v.Texto(u"ValorTotal"_s).trimmed()).value_or(0);
    // The condition is the caller's, freed on every path.
    const std::unique_ptr<TCondicaoPagamento> condicao = TDetalhamentoParcelas::CriarCondicaoPagamento(
        QString(), v.Texto(u"TipoDocto"_s), QString(), m_.FCodPedido(), u"51"_s, v.Texto(u"CodCliente"_s),
        v.Texto(u"CodPrazo"_s), m_.CodOper(), QString(), v.Texto(u"ContaCxa"_s).remove(QLatin1Char('.')),
        m_.FDataEmissao(), total, 0, 0, ValorRec());
    const auto& detalhe = Registro<TDialogoDetalhamentoParcelas>::atual();
    if (!detalhe)
        registroDetalhe::naoImplementada();
    detalhe(*condicao);
}

// ---------------------------------------------------------------- enabling

void TReceberFormaPagamento::PHabilitaParcelas()
{
    const bool sim = m_.Visao().Texto(u"CodPrazo"_s).trimmed().isEmpty();
    for (const char* c : {"ValorReceberParcela", "TxJuros", "DtEntrada", "Entrada", "QuantParc", "DataInicial",
                          "NeIntervalo", "BtGeraParcela", "btnLimparParcelas", "btnDetalheParcelas"})
        m_.Visao().Habilitar(QString::fromLatin1(c), sim);
}

void TReceberFormaPagamento::PHabilitaPrazo()
{
    // value(0) yields a default row when there are no installments, so an empty list needs no test
    // of its own. The first row's amount alone decides whether installments exist.
    const bool temParcela = !Parcelas().value(0).Valor.isEmpty();
    if (temParcela)
        for (const char* c : {"CodPrazo", "ValorRec", "TipoDocto", "ContaCxa"})
            m_.Visao().DefinirTexto(QString::fromLatin1(c), QString());
    // btnDetalheParcelas is also in the list of PHabilitaParcelas, so its state follows whichever
    // of the two methods ran last.
    for (const char* c : {"lblPrazo", "CodPrazo", "MostraPrazo", "lblValorRec", "ValorRec", "TipoDocto",
                          "MostraTipoDoc", "ContaCxa", "MostraContaCxa", "btnLimparPrazo", "btnDetalheParcelas"})
        m_.Visao().Habilitar(QString::fromLatin1(c), !temParcela);
}

// Prepares the page in front and returns false only when Avisar is set and an edit is still open.
// Calls without Avisar skip that test.
bool TReceberFormaPagamento::FAtivaAbaReceber(bool Avisar)
{
    IVisaoFormaPagamento& v = m_.Visao();
    if (Avisar && m_.EmEdicao()) {
        TMessageUtil::MostrarAlerta(u"Confirme a gravação das informações na aba selecionada."_s, nullptr,
                                    u"Atenção"_s);
        return false;
    }
    QString pagina = v.PaginaAtiva(kPaginasReceberPrazo);
    if (pagina.isEmpty() || pagina == QLatin1String("TabBrancoReceber")) {
        v.MostrarPagina(kPaginasReceberPrazo, u"TabParcelas"_s);
        // The local copy is updated as well, so that the branch for the installment page runs in
        // this same call.
        pagina = u"TabParcelas"_s;
    }
    if (pagina == QLatin1String("TabParcelas")) {
        // While focoGrade_ is set the focus is left where it is, so entering the page does not
        // pull the user out of the grid.
        if (!focoGrade_ && v.Habilitado(u"ValorReceberParcela"_s))
            v.Focar(u"ValorReceberParcela"_s);
        PHabilitaParcelas();
    } else if (pagina == QLatin1String("TabPrazo")) {
        PHabilitaPrazo();
    }
    return true;
}
