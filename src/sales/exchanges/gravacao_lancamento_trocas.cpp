/*
 * Takes the exchange on the screen from the OK button to the database. btnOkClick settles whether
 * a credit or a deduction from the receivables is generated, checks the lines and the customer,
 * and hands over to FGravaTroca. That method builds the TTroca_cab from the grid (except for a
 * deletion), settles the delivery redistribution, asks its last question and only then opens the
 * transaction. The choices travel between the methods through the shared context, as flags, the
 * seller and the user who released an item without origin document, so they must be set before the
 * exchange is built and saved.
 */
#include "sales/exchanges/gravacao_lancamento_trocas.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "model/estoque/entregas/entregac.h"
#include "model/estoque/entregas/entregai.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"
#include "params/vendas/paramtrocas.h"
#include "sales/dialogs/pede_vendedor.h"
#include "sales/exchanges/consultas_trocas_gravacao.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/impressao_trocas.h"
#include "sales/exchanges/log_sistema.h"
#include "sales/exchanges/log_sistema_dao.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <QDate>
#include <QStringList>

namespace {

// One path is used to read, write and focus the credit customer's code, so it has to match the
// name the view knows.
const QString kGravacaoClienteCredito = QStringLiteral("vClienteCredito.edCodCliente");
const QString kGravacaoFalha = QStringLiteral("Houve um problema ao gravar a movimentação de troca.");

QString gravacaoTexto(TClientDataSet& Ds, const char* Campo)
{
    return Ds.FieldByName(QLatin1String(Campo)).AsString();
}

// A flag of the grid's rows, kept as a boolean or as "S".
bool gravacaoVerdadeiro(const QVariant& Valor)
{
    // A boolean is taken as it is; anything else is compared as trimmed upper-case text. So " s "
    // and "1" are true, while "N" and an empty value are false.
    if (Valor.typeId() == QMetaType::Bool)
        return Valor.toBool();
    const QString texto = Valor.toString().trimmed().toUpper();
    return texto == QLatin1String("S") || texto == QLatin1String("TRUE") || texto == QLatin1String("1");
}

// Walks the rows of a data set without repainting its grids; the current
// row is back afterwards. Passo answers false to stop the walk.
template <typename F>
void gravacaoPercorre(TClientDataSet& Ds, F Passo)
{
    // On a closed or empty data set Passo is never called, so the callers' starting values stand
    // as the answer: a flag that began as false stays false.
    if (!Ds.Active() || Ds.IsEmpty())
        return;
    // The row is put back after the walk, so a caller that needs a value from the row where it
    // stopped must copy it into a variable outside Passo. Passo itself must not move the data set,
    // as the loop goes on from its current row.
    const int atual = Ds.RecNo();
    Ds.DisableControls();
    try {
        for (Ds.First(); !Ds.Eof(); Ds.Next())
            if (!Passo())
                break;
    } catch (...) {
        // The same restoring as on the normal way out, done before the exception goes on; without
        // it the grid would stay with its controls disabled and on the wrong row.
        Ds.SetRecNo(atual);
        Ds.EnableControls();
        throw;
    }
    Ds.SetRecNo(atual);
    Ds.EnableControls();
}

// The generic message with the buttons given: the place of the one pressed,
// 4 when none.
int gravacaoPergunta(const QString& Mensagem, const QStringList& Botoes)
{
    const auto& mensagem = Registro<TMensagemGenericaTrocas>::atual();
    if (!mensagem)
        registroDetalhe::naoImplementada();
    // The answer is the button's position in the list, counted from 0, so changing the order of
    // the captions changes what the callers do. With three buttons, 2 and 4 both fall in the
    // caller's last branch and cancel.
    return mensagem(Mensagem, Botoes);
}

// The delivery statuses an exchange may take items from.
TCondicaoSQL gravacaoFiltroEntrega()
{
    // The codes are fixed text in the condition, so no parameter goes with them. The list does not
    // hold "13", the status PMarcaItensRedistribuidos gives to the delivery items it takes.
    return TCondicaoSQL(QStringLiteral(" AND STATUS in ('01', '02', '05', '06', '08', '09', '10', '11', '12', "
                                       "'14')"),
                        {});
}

}  // namespace

TGravacaoLancamentoTrocas::TGravacaoLancamentoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto())
{
}

TGravacaoLancamentoTrocas::~TGravacaoLancamentoTrocas() = default;

QString TGravacaoLancamentoTrocas::clienteCredito() const
{
    return c_.Visao().Texto(kGravacaoClienteCredito).trimmed();
}

// Two parameter sets must both say "S", and a missing set counts as off. ExigeAbatimento adds a
// third condition: PMontaTroca passes false and attaches the deliveries anyway,
// FValidaRedistribuicao passes true and demands a redistribution only when the deduction is also
// on.
bool TGravacaoLancamentoTrocas::controleEntregaLigado(bool ExigeAbatimento) const
{
    TParametrosBO* parametros = TParametrosBO::getInstancia(c_.FConexao());
    const auto parafat = parametros->RetornaParafat();
    if (!parafat || parafat->GetUtilizacontroleentrega() != QLatin1String("S"))
        return false;
    const auto paramentrega = parametros->RetornaParamentrega();
    if (!paramentrega || paramentrega->GetIncluiitemdetroca() != QLatin1String("S"))
        return false;
    return !ExigeAbatimento || paramentrega->GetABATEITEMDETROCA() == 1;
}

void TGravacaoLancamentoTrocas::btnOkClick()
{
    // A save refused by FValidaGravacao leaves these flags as they were decided, since only
    // FGravaTroca clears them at its end. Without this reset, a second press of OK could carry
    // over a choice from the first.
    c_.FGeraCredito = false;
    c_.FGeraAbatimento = false;
    // The line still being edited is dealt with first, because the checks after it read the rows
    // of the grid. Items in delivery stop the save before the user is asked anything about credit.
    if (!m_.Modos().FDescartaItemEmAlteracao() || FItensEmProcessoEntrega())
        return;
    // The decision must come before the validation, which checks the payment forms only for a
    // deduction and suggests the credit customer only for a credit.
    if (!FDecideCreditoAbatimento() || !FValidaGravacao())
        return;
    // The screen goes back to its initial state only after a successful save; after a failure the
    // lines stay for another try.
    if (FGravaTroca(c_.FOperacao))
        m_.Modos().PEstadoInicial();
}

bool TGravacaoLancamentoTrocas::liberaCreditoGerente()
{
    return ILiberacaoGerente::SolicitaRegistrada(true).Liberado;
}

// A parameter of 1 acts without asking, 2 asks, and 0, also used when there are no parameters,
// does nothing. False stops the save. With g = 2, b = 2 and an origin on every line, the first two
// questions are skipped and the four-button one is shown; with g = 2, b = 2 and a line without
// origin, only the credit is offered.
bool TGravacaoLancamentoTrocas::FDecideCreditoAbatimento()
{
    const TParamtrocas* param = c_.FParamTrocas();
    const int g = param ? param->GetGeracreditofinaltroca() : 0;
    const int b = param ? param->GetABATERFINANCEIRO() : 0;
    const bool s = FExisteItemSemDoctoOrigem();

    if (g == 1) {
        c_.FGeraCredito = true;
    } else if (g == 2 && (b == 0 || s)) {
        // Answering no goes on without a credit, but answering yes and not getting the manager's
        // release stops the whole save.
        if (TMessageUtil::Perguntar(QStringLiteral("Deseja gerar crédito na troca?"))) {
            if (!liberaCreditoGerente())
                return false;
            c_.FGeraCredito = true;
        }
    }

    bool respondeuNao = false;
    // The deduction is offered alone here, and not at all when a line has no origin document. "No"
    // lets the save go on without it; the cancel button or closing the question stops the save.
    if (g == 0 && b == 2 && !s) {
        const int r = gravacaoPergunta(
            QStringLiteral("Deseja gerar Abatimento do Financeiro na troca?"),
            {QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("&Cancelar")});
        if (r == 0)
            c_.FGeraAbatimento = true;
        else if (r == 1)
            respondeuNao = true;
        else
            return false;
    }

    // g = 1 is tested first, so the credit wins: with g = 1 and b = 1 no deduction is set. With g
    // = 2 and b = 1 the deduction is set without a question, next to a credit accepted above if a
    // line has no origin document.
    if (g > 0 || (b > 0 && !respondeuNao)) {
        if (g == 1) {
            c_.FGeraCredito = true;
        } else if (b == 1) {
            c_.FGeraAbatimento = true;
        } else if (g == 2 && b == 2 && !s) {
            const int r = gravacaoPergunta(
                QStringLiteral("Deseja gerar Abatimento do Financeiro ou Crédito nesta troca?"),
                {QStringLiteral("Cré&dito"), QStringLiteral("&Abatimento"), QStringLiteral("&Não Gerar"),
                 QStringLiteral("&Cancelar")});
            if (r == 0) {
                if (!liberaCreditoGerente())
                    return false;
                c_.FGeraCredito = true;
            } else if (r == 1) {
                // Credit and deduction exclude each other in this question. Place 2 generates
                // neither and goes on; place 3, or no button at all, stops the save.
                c_.FGeraAbatimento = true;
            } else if (r != 2) {
                return false;
            }
        }
    }
    return true;
}

// Runs the checks in order and stops at the first that fails, mostly after telling the user why.
// It also changes things: it may fill in the credit customer, record who released items without
// origin and set the seller.
bool TGravacaoLancamentoTrocas::FValidaGravacao()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    if (c_.FGeraAbatimento) {
        // Both variables live outside the walk because the message needs the order that stopped
        // it, and the grid is back on its former row by then. With orders A (one payment form) and
        // B (two), the walk ends at B and the message names B.
        bool varias = false;
        QString pedido;
        gravacaoPercorre(c_.cdsTrocas, [&] {
            pedido = gravacaoTexto(c_.cdsTrocas, "Codpedido");
            QString tipo = gravacaoTexto(c_.cdsTrocas, "Tipopedido");
            // The order type falls back to the origin document's type when the row has none, so
            // the payment forms can still be looked up.
            if (tipo.trimmed().isEmpty())
                tipo = gravacaoTexto(c_.cdsTrocas, "Tipodoctoorig");
            varias = FPedidoVariasFormasPagamento(gravacaoTexto(c_.cdsTrocas, "Codemporig"), tipo, pedido);
            return !varias;
        });
        if (varias) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não é possível prosseguir com o abatimento financeiro. O "
                                                       "pedido ")
                                        + pedido + QStringLiteral(" possui mais de uma forma de pagamento."));
            return false;
        }
    }

    if (c_.FGeraCredito) {
        // The suggestion may fill the field or empty it, so the blank test has to come after it.
        PSugereClienteCredito();
        if (clienteCredito().isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Cliente que receberá o crédito não pode ficar em branco."));
            v.Focar(kGravacaoClienteCredito);
            return false;
        }
        if (!v.ValidaFrame(QStringLiteral("vClienteCredito")))
            return false;
    }

    // This test is needed on its own: the walks above do nothing on an empty grid and so report no
    // problem there.
    if (!c_.cdsTrocas.Active() || c_.cdsTrocas.IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido gravar uma troca sem nenhum item."));
        v.Focar(kGravacaoClienteCredito);
        return false;
    }

    const auto parafat = TParametrosBO::getInstancia(c_.FConexao())->RetornaParafat();
    // Both codes are brought to the same eight places, so that they can be compared whatever way
    // they were typed or stored. An empty customer is let through here, as padding it would give a
    // misleading message, and is refused further down.
    const QString cliente = FStrZero(clienteCredito(), 8);
    const QString avulso = FStrZero(parafat ? parafat->GetClienteav().trimmed() : QString(), 8);
    if (!clienteCredito().isEmpty() && (cliente == avulso || cliente == QLatin1String("00000000"))) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido informar cliente avulso."));
        v.Focar(kGravacaoClienteCredito);
        return false;
    }

    // The stored exchange is checked again at the moment of saving, since its items may have gone
    // into an invoice after it was loaded. The number is copied first, as the screen is then reset
    // to its initial state.
    if ((c_.FOperacao == modoTroca::Exclusao || c_.FOperacao == modoTroca::Alteracao) && c_.FTroca()) {
        const QString numero = c_.FTroca()->GetIdtroca();
        if (!TTrocaBO::get()->ItensTrocaLivres(numero)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A troca \"") + numero
                                        + QStringLiteral("\" foi importada para uma NF.\rRefaça sua operação."));
            m_.Modos().PEstadoInicial();
            return false;
        }
    }

    const TParamtrocas* param = c_.FParamTrocas();
    const TPermissaousuariotroca* permissao = c_.FPermissao();
    // A user with the permission for items without origin document is not asked; anyone else needs
    // the name and password of a user who has it. The grid is searched last, only when the
    // parameter and the permission make it matter.
    if (param && param->GetPermiteitemsemdoctoorigem() == 1
        && !(permissao && permissao->GetSemdocumentodeorigem() == 1) && FExisteItemSemDoctoOrigem()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nessa troca existem um ou mais itens sem documento de origem, "
                                                   "\rinforme usuário e senha para autorizar essa operação."));
        if (!FAutorizaSemDoctoOrigem()) {
            v.Focar(QStringLiteral("btnOk"));
            return false;
        }
    }

    // A customer is required even when no credit is generated. The frame is run first and the code
    // read again afterwards, because the frame's check works on the same field.
    v.ValidaFrame(QStringLiteral("vClienteCredito"));
    if (clienteCredito().isEmpty())
        return false;

    // The seller is asked for last, so the dialog appears only when nothing else can refuse the
    // save. Cancelling it does not stop the save; it leaves the seller empty.
    if (param && param->GetInformarVendedor() == 1)
        PInformaVendedor();
    return true;
}

bool TGravacaoLancamentoTrocas::FPedidoVariasFormasPagamento(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido)
{
    return TConsultasTrocasGravacao(c_.FConexao()).FormasPagamentoPedido(CodEmpresa, TipoPedido, CodPedido) > 1;
}

// With a code typed in, it only pads the code and clears it if the customer is inactive. With
// none, it offers the customer of the lines, provided they all have the same one. The result is
// left in the field, where FValidaGravacao reads it.
void TGravacaoLancamentoTrocas::PSugereClienteCredito()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    try {
        const QString codigo = clienteCredito();
        if (!codigo.isEmpty()) {
            const QString completo = FStrZero(codigo, 8);
            v.DefinirTexto(kGravacaoClienteCredito, completo);
            if (TClienteBO::get()->ClienteInativo(completo)) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido informar cliente desativado."));
                v.DefinirTexto(kGravacaoClienteCredito, {});
                v.Focar(kGravacaoClienteCredito);
            }
            return;
        }
        QString primeiro;
        bool unico = true;
        bool inicio = true;
        // Customers are compared by the first eight characters of the row's text. With 00000012,
        // 00000012 and 00000015, the third row clears unico, the walk stops and nothing is
        // suggested.
        gravacaoPercorre(c_.cdsTrocas, [&] {
            const QString deste = gravacaoTexto(c_.cdsTrocas, "Cliente").left(8).trimmed();
            if (inicio) {
                primeiro = deste;
                inicio = false;
            } else if (deste != primeiro) {
                unico = false;
            }
            return unico;
        });
        if (unico && !primeiro.isEmpty()
            && TMessageUtil::Perguntar(QStringLiteral("O cliente que receberá o crédito não foi informado.   \r"
                                                      "Deseja gerar o crédito para o cliente do(s) pedido(s)?")))
            v.DefinirTexto(kGravacaoClienteCredito, primeiro);
    } catch (...) {
        // A failure here is not reported: the field is emptied, and FValidaGravacao then refuses
        // the save because the customer is blank.
        v.DefinirTexto(kGravacaoClienteCredito, {});
    }
}

bool TGravacaoLancamentoTrocas::FExisteItemSemDoctoOrigem()
{
    bool existe = false;
    // The walk stops at the first line whose origin document is blank, so one such line is enough.
    // An empty or closed grid answers false.
    gravacaoPercorre(c_.cdsTrocas, [&] {
        existe = gravacaoTexto(c_.cdsTrocas, "Documentoorig").trimmed().isEmpty();
        return !existe;
    });
    return existe;
}

bool TGravacaoLancamentoTrocas::FAutorizaSemDoctoOrigem()
{
    // The former authorisation is dropped before asking, so a refused request cannot leave an
    // earlier user's name for PMontaTroca to write on the items.
    c_.FLiberouSemDocOrigem.clear();
    const TParamtrocas* param = c_.FParamTrocas();
    if (!param || param->GetPermiteitemsemdoctoorigem() == 0)
        return true;
    const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(false);
    if (!liberacao.Liberado)
        return false;
    // The release alone is not enough: the user who gave it must also hold the permission for
    // items without origin document. Only then is the name kept for the items.
    const auto permissao = c_.FPermissaoDao().RetornaPermissaoUsuario(liberacao.UsuarioLiberacao);
    if (permissao && permissao->GetSemdocumentodeorigem() == 1) {
        c_.FLiberouSemDocOrigem = liberacao.UsuarioLiberacao;
        return true;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("O usuário informado não está autorizado a permitir trocas sem "
                                               "documento de origem."));
    return false;
}

bool TGravacaoLancamentoTrocas::FItensEmProcessoEntrega()
{
    bool emEntrega = false;
    const QString filial = sessaoAtual::codigoFilial();
    // The first item found in delivery ends the walk and stops the whole save, not just that line.
    gravacaoPercorre(c_.cdsTrocas, [&] {
        emEntrega = TTrocaBO::get()->ItemEmEntrega(filial, gravacaoTexto(c_.cdsTrocas, "Tipodoctoorig"),
                                                   gravacaoTexto(c_.cdsTrocas, "Documentoorig"),
                                                   gravacaoTexto(c_.cdsTrocas, "Codprod"),
                                                   c_.cdsTrocas.FieldByName(QStringLiteral("Iditemdocorigem")).AsInteger());
        return !emEntrega;
    });
    if (emEntrega)
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido fazer trocas para itens que estão em processo "
                                                   "de entrega."));
    return emEntrega;
}

// Works out a seller to propose, then lets the dialog confirm or replace it. The answer goes to
// the context, from where PMontaTroca copies it to the exchange.
void TGravacaoLancamentoTrocas::PInformaVendedor()
{
    QString primeiro;
    bool inicio = true;
    bool diferentes = false;
    gravacaoPercorre(c_.cdsTrocas, [&] {
        const QString doc = gravacaoTexto(c_.cdsTrocas, "Documentoorig");
        if (inicio) {
            primeiro = doc;
            inicio = false;
        } else if (doc != primeiro) {
            diferentes = true;
        }
        return true;
    });
    QString proposto;
    // An alteration proposes the seller already saved. Otherwise the loaded header's seller is
    // proposed only if all lines come from one document: with documents A, A and B no single
    // header speaks for all, so the seller on the screen is used.
    if (c_.FOperacao == modoTroca::Alteracao)
        proposto = c_.FTroca() ? c_.FTroca()->GetCodVendedor() : QString();
    else if (diferentes)
        proposto = c_.Visao().Texto(QStringLiteral("vVendedor.edCodVendedor")).trimmed();
    else if (c_.cdsCabec.Active() && !c_.cdsCabec.IsEmpty())
        proposto = gravacaoTexto(c_.cdsCabec, "CodVendedor");
    const auto& pede = Registro<TDialogoPedeVendedor>::atual();
    if (!pede)
        registroDetalhe::naoImplementada();
    bool confirmado = false;
    QString vendedor;
    pede(confirmado, proposto, vendedor);
    c_.FVendedor = confirmado ? vendedor : QString();
}

// Builds a complete new exchange from the grid, also for an alteration, instead of changing the
// loaded one. With an empty or closed grid it returns at once and the context keeps the exchange
// it had.
void TGravacaoLancamentoTrocas::PMontaTroca()
{
    TClientDataSet& t = c_.cdsTrocas;
    if (!t.Active() || t.IsEmpty())
        return;
    const TTroca_cab* carregada = c_.FTroca();
    const bool inclusao = c_.FOperacao == modoTroca::Inclusao || !carregada;
    auto troca = std::make_unique<TTroca_cab>();
    // A new number is drawn only for an inclusion or when nothing is loaded. An alteration keeps
    // its number and its mark about the stock movement, which has to be copied because the object
    // is new.
    troca->SetIdtroca(inclusao ? TTrocaBO::get()->RetornaIdTroca() : carregada->GetIdtroca());
    if (!inclusao)
        troca->SetBaixouEstNaTroca(carregada->GetBaixouEstNaTroca());
    troca->SetCodempresa(sessaoAtual::codigoFilial());
    QDate data = QDate::fromString(c_.Visao().Texto(QStringLiteral("edtDtTroca")).trimmed(),
                                   QStringLiteral("dd/MM/yyyy"));
    // A date that is empty or not in the dd/MM/yyyy form becomes today. The time is the current
    // one, for an alteration too.
    if (!data.isValid())
        data = relogio::hoje();
    troca->SetData(data.startOfDay());
    troca->SetHora(relogio::agora().toString(QStringLiteral("hh:mm:ss")));
    troca->SetCodcliente(FStrZero(clienteCredito(), 8));
    troca->SetUsuario(c_.FUsuario);
    troca->SetCodVendedor(c_.FVendedor);

    const TParamtrocas* param = c_.FParamTrocas();
    const int estoque = param ? param->GetMovimentacaodeestoque() : 0;
    auto itens = std::make_shared<TColTroca_item>();
    TClientDataSet& comp = c_.cdsComplementos;
    int sequencia = 0;
    gravacaoPercorre(t, [&] {
        auto* item = new TTroca_item;
        item->SetIdtroca(troca->GetIdtroca());
        // Items are numbered from 1 in the grid's current order each time the exchange is built,
        // so an altered exchange may number its items differently from before. The serials and
        // lots below carry the same number.
        item->SetIditemtroca(++sequencia);
        item->SetCodprod(gravacaoTexto(t, "Codprod"));
        item->SetCodgrade(gravacaoTexto(t, "Codgrade"));
        item->SetQuantidade(t.FieldByName(QStringLiteral("Qtdetroca")).AsFloat());
        item->SetValor(t.FieldByName(QStringLiteral("Valor")).AsFloat());
        item->SetCodempresadoctoorigem(gravacaoTexto(t, "Codemporig"));
        item->SetTipodoctoorigem(gravacaoTexto(t, "Tipodoctoorig"));
        item->SetCoddoctoorigem(gravacaoTexto(t, "Documentoorig"));
        // The origin customer is taken only from a line marked as having an origin document, and
        // only the first eight characters of the text are its code.
        if (gravacaoVerdadeiro(t.FieldByName(QStringLiteral("ComDoctoOrigem")).Value()))
            item->SetCodclienteorigem(gravacaoTexto(t, "Cliente").left(8));
        item->SetMotivo(t.FieldByName(QStringLiteral("Motivo")).AsInteger());
        item->SetUnidade(gravacaoTexto(t, "Unidade"));
        item->SetJustificativa(gravacaoTexto(t, "Justificativa"));
        item->SetQuantNoPedidoOriginal(t.FieldByName(QStringLiteral("QtdeOriginal")).AsFloat());
        item->SetValorUnitarioOriginal(t.FieldByName(QStringLiteral("PrecoUnit")).AsFloat());
        item->SetEstoqueprocessado(estoque);
        item->SetPrecopromoliberadopor(gravacaoTexto(t, "UsuLibPrecoPromo"));
        item->SetIditemdocorigem(t.FieldByName(QStringLiteral("Iditemdocorigem")).AsInteger());
        // Only lines without an origin document carry the name of the user who released them; the
        // others leave it unset.
        if (item->GetCoddoctoorigem().trimmed().isEmpty())
            item->SetSemdocorigliberadopor(c_.FLiberouSemDocOrigem);
        const QString libCredito = gravacaoTexto(t, "UsuLibAlteracaoCredito");
        // The user, date and time of a changed credit go together: with no user, none of the three
        // is set.
        if (!libCredito.trimmed().isEmpty()) {
            item->SetAlteraCredliberadopor(libCredito);
            item->SetDataCreditoAlterado(t.FieldByName(QStringLiteral("DataAlteracaoCredito")).Value().toDateTime());
            item->SetHoraCreditoAlterado(gravacaoTexto(t, "HoraAlteracaoCredito"));
        }
        const bool serie = gravacaoTexto(t, "ControlaSerie") == QLatin1String("S");
        const bool lote = gravacaoTexto(t, "ControlaLote") == QLatin1String("S");
        // Serials and lots are tied to the line by IdComp, not by position. If the second line has
        // IdComp 7, the complement rows with 7 are copied with item number 2 and the others are
        // skipped.
        if ((serie || lote) && comp.Active()) {
            const int idComp = t.FieldByName(QStringLiteral("IdComp")).AsInteger();
            const int cId = comp.FieldByName(QStringLiteral("IdComp")).Index();
            const int cSerie = comp.FieldByName(QStringLiteral("Numserie")).Index();
            const int cLote = comp.FieldByName(QStringLiteral("Codlote")).Index();
            const int cQtde = comp.FieldByName(QStringLiteral("Qtdelote")).Index();
            auto series = std::make_shared<TColTroca_item_complemento_serie>();
            auto lotes = std::make_shared<TColTroca_item_complemento_lote>();
            for (int i = 0; i < comp.RecordCount(); ++i) {
                if (comp.ValorNaLinha(i, cId).toInt() != idComp)
                    continue;
                if (serie) {
                    auto* s = new TTroca_item_complemento_serie;
                    s->SetIdtroca(troca->GetIdtroca());
                    s->SetIditemtroca(sequencia);
                    s->SetCodserie(comp.ValorNaLinha(i, cSerie).toString());
                    series->Add(s);
                } else {
                    auto* l = new TTroca_item_complemento_lote;
                    l->SetIdtroca(troca->GetIdtroca());
                    l->SetIditemtroca(sequencia);
                    l->SetCodlote(comp.ValorNaLinha(i, cLote).toString());
                    l->SetQuantidade(comp.ValorNaLinha(i, cQtde).toDouble());
                    lotes->Add(l);
                }
            }
            // A product controlled by both serial and lot gets only its serials, the same choice
            // as in the loop above.
            if (serie)
                item->SetSeries(series);
            else
                item->SetLotes(lotes);
        }
        itens->Add(item);
        return true;
    });
    troca->SetItens(itens);

    if (controleEntregaLigado(false)) {
        for (TTroca_item* item : itens->Itens()) {
            std::unique_ptr<TEntregac> entrega = TControleEntregasController::RetornaEntrega(
                item->GetCodempresadoctoorigem(), item->GetTipodoctoorigem(), item->GetCoddoctoorigem(),
                gravacaoFiltroEntrega());
            // When the item's own document has no delivery, the order is read to see whether it
            // was imported from another one, and the delivery is then looked for under that one.
            // Documents of type "55" skip this second search.
            if (!entrega && item->GetTipodoctoorigem() != QLatin1String("55")) {
                const auto pedido = TPedidocDaoImpl(c_.FConexao())
                                        .RetornaPedido(item->GetCodempresadoctoorigem(), item->GetTipodoctoorigem(),
                                                       item->GetCoddoctoorigem(), false);
                if (pedido && !pedido->GetCodpedidoimportado().trimmed().isEmpty())
                    entrega = TControleEntregasController::RetornaEntrega(
                        pedido->GetCodEmpresaImportado(), pedido->GetTipopedidoimportado(),
                        pedido->GetCodpedidoimportado(), gravacaoFiltroEntrega());
            }
            if (entrega) {
                item->SetControleEntrega(true);
                item->SetEntrega(std::shared_ptr<TEntregac>(std::move(entrega)));
                // One item with a delivery is enough to mark the whole exchange, and
                // FValidaRedistribuicao asks for a redistribution only on this mark.
                troca->SetPossuiControleEntrega(true);
            }
        }
    }
    // The context receives the exchange only when it is complete, so an exception on the way
    // leaves the loaded one in place. The pointer carregada must not be used after this.
    c_.DefinirTroca(std::move(troca));
}

// Tells whether the save may go on as far as deliveries are concerned, filling the context's
// delivery items on the way. It answers true when there is no exchange, and FGravaTroca tests for
// that right after.
bool TGravacaoLancamentoTrocas::FValidaRedistribuicao()
{
    TTroca_cab* troca = c_.FTroca();
    if (!controleEntregaLigado(true) || !troca || !troca->GetPossuiControleEntrega())
        return true;
    if (c_.FOperacao != modoTroca::Inclusao)
        c_.Visao().Habilitar(QStringLiteral("btnEntrega"), true);
    TColEntregai& entregas = c_.FEntregas();
    const std::unique_ptr<TColDadosTrocaControleEntrega> dados = TControleEntregasController::MontaDadosTroca(troca);
    if (!dados)
        throw Exception(QStringLiteral("Não foi possível ler a entrega dos pedidos informados na troca."));
    bool desmarcada = false;
    bool marcada = false;
    // Lines are sorted into those deducted automatically and those the user must distribute. One
    // of each kind sets both flags.
    for (int i = 0; i < dados->Count(); ++i)
        (dados->GetItem(i)->AbateAutomatico ? marcada : desmarcada) = true;
    bool confirmado = false;
    // The redistribution screen opens only if something needs the user and nothing has been
    // distributed yet. The automatic lines are added after it is confirmed, so a cancelled screen
    // adds none; with no need for the screen they are added directly.
    if (desmarcada && entregas.Count() == 0) {
        confirmado = Registro<IRedistribuicaoTrocasEntrega>::exigido().Redistribuir(*dados, entregas,
                                                                                  troca->GetIdtroca(),
                                                                                  c_.FOperacao, false);
        if (confirmado && marcada)
            PMarcaItensRedistribuidos(*dados);
    } else if (marcada) {
        PMarcaItensRedistribuidos(*dados);
    }
    const auto paramentrega = TParametrosBO::getInstancia(c_.FConexao())->RetornaParamentrega();
    // After a confirmation, an empty list is accepted unless the rule parameter is 2, which
    // demands at least one delivery item. Without a confirmation, there must always be at least
    // one.
    if (confirmado)
        return !(paramentrega && paramentrega->GetREGRAQTDINFORMADAMENORTROCADA() == 2) || entregas.Count() > 0;
    return entregas.Count() > 0;
}

void TGravacaoLancamentoTrocas::PMarcaItensRedistribuidos(const TColDadosTrocaControleEntrega& Dados)
{
    const QString numero = c_.FTroca() ? c_.FTroca()->GetIdtroca() : QString();
    TColEntregai& entregas = c_.FEntregas();
    for (int i = 0; i < Dados.Count(); ++i) {
        const TDadosTrocaControleEntrega* linha = Dados.GetItem(i);
        if (!linha->AbateAutomatico || !linha->ItensEntrega)
            continue;
        for (const std::shared_ptr<TEntregai>& item : linha->ItensEntrega->Itens()) {
            // The current status and type are kept before being overwritten; in the opposite order
            // the originals would be lost. Dados is constant, but the items it points to are
            // changed here.
            item->SetStatusOriginal(item->GetStatus());
            item->SetTipoentregaOriginal(item->GetTipoentrega());
            item->SetStatus(QStringLiteral("13"));
            item->SetTipoentrega(QStringLiteral("D"));
            item->SetIdtroca(numero);
            entregas.Adicionar(item);
        }
    }
}

void TGravacaoLancamentoTrocas::mensagemSucesso(const QString& Modo, bool Credito, double Valor)
{
    const QString numero = c_.FTroca()->GetIdtroca();
    QString texto = QStringLiteral("Troca \"") + numero + QLatin1Char('"');
    // Needs an exchange in the context, as the number is read without a test. Any mode other than
    // inclusion and alteration gets the deletion text.
    if (Modo == modoTroca::Inclusao) {
        texto += QStringLiteral(" incluída com sucesso.");
        if (Credito)
            texto += QStringLiteral("\rCrédito gerado R$ ") + formatarMascara(c_.MascaraValor(), Valor)
                     + QLatin1Char('.');
    } else if (Modo == modoTroca::Alteracao) {
        texto += QStringLiteral(" alterada com sucesso.");
        if (Credito)
            texto += QStringLiteral("\rCredito alterado para R$ ") + formatarMascara(c_.MascaraValor(), Valor)
                     + QLatin1Char('.');
    } else {
        texto += QStringLiteral(" excluída com sucesso.");
    }
    TMessageUtil::MostrarInformacao(texto);
}

void TGravacaoLancamentoTrocas::imprimeComprovante()
{
    const TParamtrocas* param = c_.FParamTrocas();
    const int emite = param ? param->GetEmitecomprovantedetroca() : 0;
    const TTroca_cab& troca = *c_.FTroca();
    // 1 prints the receipt without asking, 2 asks first and then lets the user choose the layout,
    // and other values print nothing. On the choice screen 0 prints nothing, and anything beyond 1
    // and 2 gives the half-sheet listing.
    if (emite == 1) {
        m_.Impressao().PImprimeComprovante(troca, false);
    } else if (emite == 2 && TMessageUtil::Perguntar(QStringLiteral("Deseja emitir comprovante para essa troca?"))) {
        const auto& escolha = Registro<TTelaImpressaoTrocaGravacao>::atual();
        if (!escolha)
            registroDetalhe::naoImplementada();
        const int opcao = escolha(QStringLiteral("Imprimir &Comprovante"));
        if (opcao == 1)
            m_.Impressao().PImprimeComprovante(troca, false);
        else if (opcao == 2)
            m_.Impressao().PImprimeListagem(troca);
        else if (opcao != 0)
            m_.Impressao().PImprimeListagemMeiaFolha(troca);
    }
}

// Every question that can cancel the save is put before the transaction opens, so none waits for
// the user while it is open. In each mode the success message comes after the commit.
bool TGravacaoLancamentoTrocas::FGravaTroca(const QString& Modo)
{
    TConexao* conexao = TConexao::get();
    TTrocaBO* bo = TTrocaBO::get();
    bool resultado = false;
    bool aberta = false;
    bool avisar = true;
    auto encerra = [&] {
        // Runs on each way out. It rolls back and warns only if a transaction is open without a
        // successful result; a failure of the rollback itself is swallowed so that it does not
        // hide the first error. Clearing aberta keeps a second call from rolling back again.
        if (aberta && !resultado) {
            try {
                conexao->CancelarTransacao();
            } catch (...) {
            }
            aberta = false;
            if (avisar)
                TMessageUtil::MostrarAlerta(kGravacaoFalha);
        }
        c_.FGeraAbatimento = false;
        c_.FGeraCredito = false;
        c_.FTotalTroca = 0;
    };
    try {
        if (Modo != modoTroca::Exclusao)
            PMontaTroca();
        // Read only after PMontaTroca, which replaces the exchange in the context; a pointer taken
        // earlier would refer to the old one.
        TTroca_cab* troca = c_.FTroca();
        if (!FValidaRedistribuicao()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Existe controle de entrega para o(s) pedido(s) informado(s) na troca.\rO sistema "
                               "está configurado para controlar a inclusão de itens de troca para o controle de "
                               "entregas.\rInforme a redistribuição de trocas na Entrega ao encerrar a troca."));
            if (Modo != modoTroca::Inclusao)
                c_.Visao().Habilitar(QStringLiteral("btnEntrega"), true);
            c_.Visao().Focar(QStringLiteral("btnEntrega"));
            // The delivery items gathered so far are dropped, so the next attempt starts the
            // redistribution from an empty list.
            c_.LimparEntregas();
            encerra();
            return false;
        }
        if (!troca) {
            encerra();
            return false;
        }

        // The "Financeiro Troca" question comes before the transaction: the
        // sales whose receivables cannot take the deduction are read first.
        TTrocaBO::TDecisaoFinanceiroTroca decisao;
        const bool abater = Modo == modoTroca::Inclusao && c_.FGeraAbatimento;
        if (abater) {
            decisao.Pendencias = bo->RetornaPendenciasAbatimento(troca);
            if (!decisao.Pendencias.isEmpty()) {
                const auto& pergunta = Registro<TTrocaBO::TFinanceiroTroca>::atual();
                if (!pergunta)
                    registroDetalhe::naoImplementada();
                // The question leaves its results in these members of the shared object, so they
                // are cleared before it and copied to decisao after it. Otherwise the amounts of
                // an earlier save could enter this one.
                bo->ValorCreditoTroca = 0;
                // The refunds in cash chosen in the question wait for the
                // save's transaction.
                bo->DevolucoesCaixa.clear();
                bo->AdiaDevolucoesCaixa = true;
                // The destructor switches the postponing off however the block is left: normally,
                // by the return on decision 0, or by an exception. The object is shared, so a flag
                // left on would affect later operations.
                struct TFimAdiamento {
                    TTrocaBO* Bo;
                    ~TFimAdiamento() { Bo->AdiaDevolucoesCaixa = false; }
                } fimAdiamento{bo};
                decisao.Decisao = pergunta(decisao.Pendencias, troca->GetIdtroca());
                decisao.ValorCredito = bo->ValorCreditoTroca;
                decisao.Devolucoes = bo->DevolucoesCaixa;
                bo->DevolucoesCaixa.clear();
                // Decision 0 gives up the save. No transaction is open yet, so encerra only clears
                // the flags and the total.
                if (decisao.Decisao == 0) {
                    encerra();
                    return false;
                }
            }
        }

        const bool movimenta = c_.FParamTrocas() && c_.FParamTrocas()->GetMovimentacaodeestoque() == 1;
        // The save's statements are prepared once for all its lines.
        const TCacheExecucao cacheDaGravacao;
        conexao->IniciarTransacao();
        aberta = true;
        double valorCredito = troca->RetornaTotal();
        if (Modo == modoTroca::Inclusao) {
            resultado = bo->GravaTroca(troca, movimenta, c_.FGeraCredito, abater, decisao);
            if (!resultado && abater) {
                // When the save with a deduction is refused, the transaction is still rolled back
                // but the general failure message is left out.
                avisar = false;
                encerra();
                return false;
            }
            if (abater) {
                // With a deduction, the save itself decides whether a credit arises and for how
                // much, so both values replace the flag and the total set before; the success
                // message uses them.
                c_.FGeraCredito = bo->CreditoGerado();
                valorCredito = bo->RetornaValorCredito();
            }
            c_.Visao().DefinirTexto(QStringLiteral("edtIdTroca"), troca->GetIdtroca());
            // The delivery items are saved in the exchange's transaction. If this fails, resultado
            // turns false, the commit below is skipped and encerra undoes the exchange too.
            if (resultado && c_.TemEntregas() && c_.FEntregas().Count() > 0)
                resultado = TControleEntregasController::GravaItensEntrega(c_.FEntregas());
            // The journal row of a consumer coupon's exchange goes with the
            // exchange (its own failure is swallowed and stops nothing).
            if (resultado && c_.cdsCabec.Active() && !c_.cdsCabec.IsEmpty()
                && gravacaoTexto(c_.cdsCabec, "TIPOPEDIDO") == QLatin1String("56"))
                PGravaLogSistema();
            if (resultado) {
                conexao->ConfirmarTransacao();
                aberta = false;
                mensagemSucesso(Modo, c_.FGeraCredito, valorCredito);
            }
        } else if (Modo == modoTroca::Alteracao) {
            resultado = bo->AlteraTroca(troca, c_.FGeraCredito);
            if (resultado) {
                conexao->ConfirmarTransacao();
                aberta = false;
                mensagemSucesso(Modo, c_.FGeraCredito, valorCredito);
            }
        } else if (Modo == modoTroca::Exclusao) {
            // The delivery items are given back before the exchange is deleted, within the same
            // transaction, so a failed deletion also undoes this step.
            TControleEntregasController::EstornaItensTroca(troca->GetCodempresa(), troca->GetIdtroca(), true);
            resultado = bo->ExcluiTroca(troca, c_.FGeraCredito);
            if (resultado) {
                conexao->ConfirmarTransacao();
                aberta = false;
                mensagemSucesso(Modo, false, 0);
            }
        }
        // Printing waits for the commit, so a failure of the printer finds the transaction closed
        // and cannot undo the saved exchange.
        if (resultado && Modo != modoTroca::Exclusao)
            imprimeComprovante();
    } catch (const std::exception& e) {
        encerra();
        pedidos::FalhaComPrefixo({}, e);
    }
    encerra();
    return resultado;
}

void TGravacaoLancamentoTrocas::PGravaLogSistema()
{
    const TTroca_cab* troca = c_.FTroca();
    if (!troca)
        return;
    TLogSistema log;
    log.Codempresa = troca->GetCodempresa();
    // The time is read back in the hh:mm:ss form in which PMontaTroca wrote it; the two formats
    // have to change together.
    log.Data = QDateTime(troca->GetData().date(), QTime::fromString(troca->GetHora(), QStringLiteral("hh:mm:ss")));
    log.Hora = troca->GetHora();
    const QString pedido = c_.cdsCabec.Active() && !c_.cdsCabec.IsEmpty() ? gravacaoTexto(c_.cdsCabec, "CODPEDIDO")
                                                                            : QString();
    // The series is the first two characters of the order's code, so "AB123456" gives "AB".
    // Without a loaded header the code is empty, and so is the series.
    log.Serie = pedido.left(2);
    TConsultasTrocasGravacao::TNotaCupom nota;
    if (TConsultasTrocasGravacao(c_.FConexao()).NotaDoPedido(pedido, nota)) {
        log.Numnf = nota.Numnf;
        log.Cadoper = nota.Codoper;
        log.Codturno = nota.Codturno;
    }
    log.Usuario = sessaoAtual::nomeUsuario();
    log.Rotina = QStringLiteral("CHECKOUT");
    // The user who released a promotional price is taken from the context first, then from the
    // grid's current row. The kind of release is filled in only when there is such a user.
    log.Liberadopor = c_.FLiberouPrecoPromo.trimmed();
    if (log.Liberadopor.isEmpty() && c_.cdsTrocas.Active() && !c_.cdsTrocas.IsEmpty())
        log.Liberadopor = gravacaoTexto(c_.cdsTrocas, "UsuLibPrecoPromo").trimmed();
    if (!log.Liberadopor.isEmpty())
        log.Tipoliberacao = QStringLiteral("DIGITADA");
    log.Descricao = QStringLiteral("DEVOLUCAO DE MERCADORIAS");
    QString historico = QStringLiteral("REALIZADO DEVOLUCAO;\rPRODUTO(S): ");
    // The products are joined into one text: codes 10 and 20 named X and Y add " 10 - X 20 - Y",
    // and the full stop is put after the last one.
    gravacaoPercorre(c_.cdsTrocas, [&] {
        historico += QLatin1Char(' ') + gravacaoTexto(c_.cdsTrocas, "Codprod") + QStringLiteral(" - ")
                     + gravacaoTexto(c_.cdsTrocas, "Descricao");
        return true;
    });
    log.Historico = historico + QLatin1Char('.');
    TLogSistemaDao(c_.FConexao()).Inserir(log);
}
