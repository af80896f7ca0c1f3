/*
 * Drives the receivables page of a sale's closing and, when the sale is saved, writes the
 * documents, cash movements and integration records that follow from it. BtReceberClick opens the
 * page, the exit handlers check client, term and amount, and BtOkRecClick repeats those checks,
 * tests the credit limit and either books the amount as paid or goes on to the installments
 * dialog. PerguntasAntesDaGravacao has to run before PGravaReceber, which acts on the answers it
 * stored. Amounts live in the engine's named values and its closing state, where ValorReceber
 * tells how much of ValorPago came from this page.
 */
#include "sales/closing/contas_receber_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/credito_pdv_enc.h"
#include "sales/closing/dialogo_par_lanc.h"
#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"
#include "sales/payment_forms/consultas_formas_pagamento.h"
#include "sales/quickorder/saldost_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// The page's warnings, under the caption "Alerta".
void receberAlerta(const QString& Texto)
{
    TMessageUtil::MostrarAlerta(Texto, nullptr, u"Alerta"_s);
}
// Both have the eight characters that FStrZero brings client codes to, so they can be compared as
// plain text.
const QString kReceberSemCliente = u"00000000"_s;
const QString kReceberAvulso = u"99999999"_s;
// Shared by BtOkRecClick and parcelas, which both refuse free installments when the client's
// record lists payment terms.
const QString kReceberPrazosDoCliente =
    u"Impossível informar parcelas, porque existem prazos de pagamento pré-definidos para este cliente.Informe um "
    u"deles."_s;
}  // namespace

TContasReceberPDVEnc::TContasReceberPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TContasReceberPDVEnc::~TContasReceberPDVEnc() = default;

// Consulted only when liberadoRemoto_ is false: BtOkRecClick tests that flag first in both places,
// so a remote release makes the password unnecessary.
bool TContasReceberPDVEnc::senhaLiberacaoConfere() const
{
    const QString esperada = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad()->GetSenhalib();
    return senha::iguaisTempoConstante(m_.Visao().Texto(u"SenhaLibRec"_s).toUtf8(), esperada.toUtf8());
}

// Finds the operation through the code kept in the order parameters. The result may be null and
// the callers differ on it: PGravaReceber then writes nothing, while gravarCaixa raises an
// exception.
std::unique_ptr<TCdoperc> TContasReceberPDVEnc::operacao() const
{
    TParametrosBO* bo = TParametrosBO::getInstancia(m_.Conexao());
    const auto paraped = bo->BuscaParaped();
    return paraped ? bo->BuscaCdoperc(paraped->GetCodoperlanc()) : nullptr;
}

// --- opening -----------------------------------------------------------------------------------

void TContasReceberPDVEnc::BtReceberClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    TMotorLancamento& lanca = m_.Lancamento();
    if (m_.VisaoLanca().Texto(u"CodCliente"_s).trimmed() == kReceberAvulso) {
        receberAlerta(u"Cliente avulso não poderá gerar contas a receber."_s);
        v.Focar(u"Entrada"_s);
        return;
    }
    // With 100 sold and 100 already paid there is nothing left to receive, so the page does not
    // open.
    if (m_.Valor(u"ValorPago"_s) >= m_.Valor(u"TotalVenda"_s)) {
        receberAlerta(u"Valor pago maior ou igual ao total da venda."_s);
        return;
    }
    // Only a zero amount is filled in, so reopening the page keeps what was entered before. With
    // 100 sold, 30 paid and a surcharge of 5, the proposal is 75.
    if (m_.Valor(u"ValorRec"_s) == 0) {
        m_.DefinirValor(u"ValorRec"_s, m_.Valor(u"TotalVenda"_s) - m_.Valor(u"ValorPago"_s) + m_.Valor(u"Acrescimo"_s));
        const QString prazo = v.Texto(u"CodPrazo"_s).trimmed();
        if (!lanca.FIncluiEncargoItem() && !prazo.isEmpty()) {
            const auto condicao = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo);
            if (condicao && condicao->GetAumentopreco1() != 0)
                m_.Checagens().PAplicaAcrescimoPrazo();
        }
    }
    // A client held in CodClienteCh replaces the one on this page before the name is looked up.
    const QString clienteCh = m_.CodClienteCh().trimmed();
    if (!clienteCh.isEmpty())
        v.DefinirTexto(u"CodCliente"_s, clienteCh);
    // Only the name is shown at this point; whether the client exists, is blocked or inactive is
    // tested in CodClienteExit2. The padded code serves the lookup and the field keeps its text.
    const QString cliente = v.Texto(u"CodCliente"_s).trimmed();
    if (!cliente.isEmpty()) {
        const auto linha = TClienteDao(m_.Conexao()).RetornaLinhaCliente(FStrZero(cliente, 8));
        v.DefinirTexto(u"MostraCliente"_s, linha ? linha->GetNome() : QString());
    }

    TConsultasFormasPagamento consultas(m_.Conexao());
    v.DefinirLista(u"MostraPrazo"_s, consultas.CondPag());
    v.MostrarPagina(u"TabReceber"_s);
    // The release controls start hidden and empty, and BtOkRecClick shows them once the limit is
    // exceeded. Clearing liberadoRemoto_ with them keeps an earlier release from covering a new
    // opening of the page.
    for (const QString& c : {u"lbSenhaLibRec"_s, u"SenhaLibRec"_s, u"BtLibRec"_s, u"LbSenhaRec"_s})
        v.Mostrar(c, false);
    v.DefinirTexto(u"SenhaLibRec"_s, {});
    v.DefinirTexto(u"LbSenhaRec"_s, {});
    liberadoRemoto_ = false;
    const auto oper = operacao();
    // Obs3 appears under the same condition that makes PGravaReceber write nothing, so the user
    // learns of it before accepting.
    v.Mostrar(u"Obs3"_s, !oper || oper->GetGerarec() != u"S"_s);
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    const QString tipoPdv = parafat->GetTpdocpdvn().trimmed();
    if (!tipoPdv.isEmpty()) {
        v.DefinirTexto(u"TipoDocto"_s, tipoPdv);
        if (parafat->GetAlteratipodocvenda() != 1)
            for (const QString& c : {u"lbTipoDocto"_s, u"TipoDocto"_s, u"MostraTipoDoc"_s})
                v.Habilitar(c, false);
    }
    // The client or the term may be locked by now, so the focus goes to the first of the three
    // fields that can take it.
    for (const QString& c : {u"CodCliente"_s, u"CodPrazo"_s, u"ValorRec"_s})
        if (v.Habilitado(c) && v.Visivel(c)) {
            v.Focar(c);
            break;
        }
}

// --- client --------------------------------------------------------------------------------

bool TContasReceberPDVEnc::CodClienteExit()
{
    // Leaving without Enter skips the check, which lets the user move freely; BtOkRecClick calls
    // CodClienteExit2 itself and catches what was skipped.
    return m_.SaiuComEnter() ? CodClienteExit2() : true;
}

// Checks the client and also prepares what depends on it: the allowed terms, the default term and
// the credit offer. A disabled field counts as valid without any of this, which is why
// BtOkRecClick tests overdue debts itself in that case.
bool TContasReceberPDVEnc::CodClienteExit2()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(u"CodCliente"_s))
        return true;
    // If the search is dismissed the field stays empty and the next test refuses it.
    if (v.Texto(u"CodCliente"_s).trimmed().isEmpty()) {
        if (const auto escolhido = Registro<IDialogosLanca>::exigido().PesquisaCliente()) {
            v.DefinirTexto(u"CodCliente"_s, escolhido->first);
            v.DefinirTexto(u"MostraCliente"_s, escolhido->second);
        }
    }
    if (v.Texto(u"CodCliente"_s).trimmed().isEmpty()) {
        receberAlerta(u"Cliente não pode ficar em branco."_s);
        v.Focar(u"CodCliente"_s);
        return false;
    }
    const QString codigo = FStrZero(v.Texto(u"CodCliente"_s), 8);
    v.DefinirTexto(u"CodCliente"_s, codigo);
    const auto cliente = TClienteDao(m_.Conexao()).RetornaLinhaCliente(codigo);
    // Stored before the tests below, so an unknown client also wipes the terms of the previous
    // one. CodPrazoExit2, BtOkRecClick and parcelas rely on this value.
    prazosCliente_ = cliente ? cliente->GetPrazopgtoliberado() : QString();
    if (!cliente) {
        receberAlerta(u"Cliente não cadastrado."_s);
        v.Focar(u"CodCliente"_s);
        return false;
    }
    if (cliente->GetClibloqueado() == u"S"_s) {
        receberAlerta(u"Cliente bloqueado."_s);
        v.DefinirTexto(u"CodCliente"_s, {});
        v.Focar(u"CodCliente"_s);
        return false;
    }
    if (cliente->GetAtivo() == u"N"_s) {
        receberAlerta(u"Cliente inativo."_s);
        v.DefinirTexto(u"CodCliente"_s, {});
        return false;
    }
    v.DefinirTexto(u"MostraCliente"_s, cliente->GetNome());
    // On BtOkRec an empty term means free installments, and filling in the client's default there
    // would turn the acceptance into a different one. A term already set in the sale also prevails
    // over the default.
    if (!cliente->GetCodprazo().trimmed().isEmpty() && v.Focado() != u"BtOkRec"_s &&
        m_.VisaoLanca().Texto(u"CodPrazo"_s).trimmed().isEmpty())
        v.DefinirTexto(u"CodPrazo"_s, cliente->GetCodprazo().trimmed());
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // OfertaCreditoFeita keeps the offer from being repeated each time the client is checked.
    if (parafat->GetUsarcredito() == u"S"_s && !m_.Estado().OfertaCreditoFeita) {
        m_.Credito().POfereceCredito(codigo);
        // The amount is worked out again after the offer, as what is paid may have changed. If 100
        // sold are now fully paid, it becomes 0 and the page is closed.
        if (m_.Estado().OfertaCreditoFeita) {
            m_.DefinirValor(u"ValorRec"_s, m_.Valor(u"TotalVenda"_s) - m_.Valor(u"ValorPago"_s) + m_.Valor(u"Acrescimo"_s));
            if (m_.Valor(u"ValorRec"_s) == 0)
                BtCancRecClick();
        }
    }
    return m_.Checagens().FValidaClienteAtraso();
}

// --- term ----------------------------------------------------------------------------------

bool TContasReceberPDVEnc::CodPrazoExit()
{
    return m_.SaiuComEnter() ? CodPrazoExit2() : true;
}

// An empty term is accepted, since it stands for free installments; BtOkRecClick decides later
// whether the client may use them. A refused term is cleared, so it cannot be accepted by a later
// click.
bool TContasReceberPDVEnc::CodPrazoExit2()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(u"CodPrazo"_s) || v.Texto(u"CodPrazo"_s).trimmed().isEmpty())
        return true;
    const QString prazo = FStrZero(v.Texto(u"CodPrazo"_s), 3);
    v.DefinirTexto(u"CodPrazo"_s, prazo);
    if (!TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo)) {
        receberAlerta(u"Código do prazo não cadastrado."_s);
        v.DefinirTexto(u"CodPrazo"_s, {});
        return false;
    }
    // A client without listed terms may use any registered one; otherwise FLocPrazos has to find
    // the term in the client's list.
    if (!prazosCliente_.trimmed().isEmpty() && !m_.Checagens().FLocPrazos()) {
        receberAlerta(u"O prazo informado não consta no cadastro deste cliente."_s);
        v.DefinirTexto(u"CodPrazo"_s, {});
        v.Focar(u"CodPrazo"_s);
        return false;
    }
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // The term acts in one of two ways: under these parameters the prices of the items are
    // recalculated for it, otherwise its increase goes through PAplicaAcrescimoPrazo.
    if (parafat->GetAlteraprecopdv() == u"N"_s && parafat->GetInfpraz() != u"N"_s) {
        TMotorLancamento& lanca = m_.Lancamento();
        // BtOkRecClick runs this method again, and without the comparison that second pass would
        // recalculate the prices and overwrite the amount typed in ValorRec.
        if (m_.VisaoLanca().Texto(u"CodPrazo"_s).trimmed() != prazo) {
            m_.VisaoLanca().DefinirTexto(u"CodPrazo"_s, prazo);
            lanca.PRecalculaPrecos();
            // The total is read back from screen text in Brazilian format: "1.234,50" loses its
            // dot and is read as 1234.50, and unreadable text counts as 0. The discount is added
            // back because TotalGeral is held before discount: with 34.50 off it becomes 1269.00.
            QString total = m_.VisaoLanca().Texto(u"TotalPedido"_s).trimmed();
            total.remove(u'.');
            m_.DefinirValor(u"TotalGeral"_s, formatoBR::lerNumero(total).value_or(0) + m_.Valor(u"Desconto"_s));
            lanca.DefinirValorAcrescimo(0);
            m_.PValorTroco();
            m_.DefinirValor(u"ValorRec"_s, m_.Valor(u"TotalVenda"_s));
        }
    } else {
        m_.Checagens().PAplicaAcrescimoPrazo();
    }
    // While OK is being processed the focus stays on its button, since CodClienteExit2 and
    // parcelas look at it to recognise that case.
    if (v.Focado() != u"BtOkRec"_s)
        v.Focar(u"ValorRec"_s);
    return true;
}

void TContasReceberPDVEnc::CodPrazoChange()
{
    m_.Visao().DefinirTexto(u"MostraPrazo"_s, m_.Visao().Texto(u"CodPrazo"_s).trimmed());
}

void TContasReceberPDVEnc::MostraPrazoEnter()
{
    // The list itself is dropped down by the screen; the engine fills it.
    m_.Visao().DefinirLista(u"MostraPrazo"_s, TConsultasFormasPagamento(m_.Conexao()).CondPag());
}

// Closing the list without a choice gives an empty code and leaves the term as it was.
void TContasReceberPDVEnc::MostraPrazoCloseUp(const QString& CodPrazo)
{
    if (CodPrazo.isEmpty())
        return;
    m_.Visao().DefinirTexto(u"CodPrazo"_s, CodPrazo);
    m_.Visao().FocarProximo();
    // Called directly because no Enter was pressed, and CodPrazoExit would let the choice through
    // unchecked.
    CodPrazoExit2();
}

// --- value -----------------------------------------------------------------------------------

void TContasReceberPDVEnc::ValorRecEnter()
{
    // A typed amount is kept; only zero is replaced, for example by 70 when 30 of 100 are paid.
    if (m_.Valor(u"ValorRec"_s) == 0)
        m_.DefinirValor(u"ValorRec"_s, m_.Valor(u"TotalVenda"_s) - m_.Valor(u"ValorPago"_s));
}

bool TContasReceberPDVEnc::ValorRecExit()
{
    return m_.SaiuComEnter() ? FValidaValorReceber() : true;
}

// A negative amount is refused as well. Resetting it to zero makes ValorRecEnter propose the
// remainder again when the field is entered.
bool TContasReceberPDVEnc::FValidaValorReceber()
{
    if (m_.Valor(u"ValorRec"_s) > 0)
        return true;
    receberAlerta(u"Valor a receber não pode ser menor ou igual a 0."_s);
    m_.DefinirValor(u"ValorRec"_s, 0);
    m_.Visao().Focar(u"ValorRec"_s);
    return false;
}

// --- OK, cancel, installments ------------------------------------------------------------------

void TContasReceberPDVEnc::BtOkRecClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    TEstadoFechamento& e = m_.Estado();
    TMotorLancamento& lanca = m_.Lancamento();
    // The checks run from left to right and stop at the first failure, which has already shown its
    // own warning.
    if (!FValidaValorReceber() || !CodClienteExit2() || !CodPrazoExit2())
        return;
    // CodClienteExit2 returns at once for a disabled field, so the overdue check it ends with is
    // made here instead.
    if (!v.Habilitado(u"CodCliente"_s) && !m_.Checagens().FValidaClienteAtraso())
        return;
    const QString prazo = v.Texto(u"CodPrazo"_s).trimmed();
    // The sum only tells whether the term defers payment: 30, 60 and 90 give 180 and the limit is
    // tested, while a term with all periods at 0 skips it.
    double dias = 0;
    if (!prazo.isEmpty())
        if (const auto condicao = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo))
            dias = condicao->GetPrazo1() + condicao->GetPrazo2() + condicao->GetPrazo3() + condicao->GetPrazo4() +
                   condicao->GetPrazo5() + condicao->GetPrazo6() + condicao->GetPrazo7();
    const QString checa = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat()->GetChecalimitecliente();
    if (dias > 0 && (checa == u"S"_s || checa == u"P"_s)) {
        const QString cliente = v.Texto(u"CodCliente"_s);
        const auto [limite, credito] =
            TClienteDao(m_.Conexao()).CreditoDisponivel(sessaoAtual::codigoFilial(), cliente);
        TLiberacoesPDVEnc& lib = m_.Liberacoes();
        // Once a release has been requested, its answer is settled before the limit is looked at.
        // Without a remote release the typed password has to match, even if the amount has since
        // been lowered.
        if (lib.SolicitouLiberacaoReceber == u"S"_s) {
            lib.LiberadoRemoto = true;
            lib.ChecaLibRemota();
            if (lib.LiberadoRemoto) {
                liberadoRemoto_ = true;
                lib.CodSenha.clear();
            }
            if (!liberadoRemoto_ && !senhaLiberacaoConfere()) {
                receberAlerta(u"Senha inválida."_s);
                v.DefinirTexto(u"SenhaLibRec"_s, {});
                v.Focar(u"SenhaLibRec"_s);
                return;
            }
        }
        // A limit of zero means that none is enforced. With 200 available, an amount of 200 passes
        // and 200.01 does not.
        if (limite > 0 && m_.Valor(u"ValorRec"_s) > credito) {
            const QString quem = u"\""_s + cliente + u" - "_s + v.Texto(u"MostraCliente"_s) + u"\"."_s;
            const QString limites = u"Seu limite total é de R$ "_s + formatoBR::numero(limite, 2, false) + u"\r"_s +
                                    u"Seu limite disponivel é de R$ "_s + formatoBR::numero(credito, 2, false) +
                                    u"\r"_s;
            // With "S" the first click only reveals the password controls and stops; the user
            // enters the password or obtains a release and presses OK again. With "P" no release
            // is possible and the page is cancelled.
            if (checa == u"S"_s) {
                if (!liberadoRemoto_ && !senhaLiberacaoConfere()) {
                    for (const QString& c : {u"lbSenhaLibRec"_s, u"SenhaLibRec"_s, u"BtLibRec"_s, u"LbSenhaRec"_s})
                        v.Mostrar(c, true);
                    receberAlerta(
                        u"O valor deste documento ultrapassou o limite de crédito do cliente\r"_s + quem + u"\r"_s +
                        limites + u"Informe a senha de liberação ou utilize a forma de pagamento à vista."_s);
                    v.Focar(u"SenhaLibRec"_s);
                    return;
                }
            } else {
                receberAlerta(u"O valor deste documento ultrapassou o limite de crédito do cliente"_s +
                                            quem + u"\r"_s + limites + u"O sistema não irá gerar este documento."_s);
                m_.DefinirValor(u"ValorRec"_s, 0);
                BtCancRecClick();
                return;
            }
        }
    }
    if (prazo.isEmpty() && !prazosCliente_.trimmed().isEmpty()) {
        receberAlerta(kReceberPrazosDoCliente);
        v.Focar(u"CodPrazo"_s);
        return;
    }
    // The release is spent on this acceptance.
    liberadoRemoto_ = false;
    // The sale receives term and client only after all the checks have passed, and BtCancRecClick
    // restores the page's client from there.
    m_.VisaoLanca().DefinirTexto(u"CodPrazo"_s, prazo);
    m_.VisaoLanca().DefinirTexto(u"CodCliente"_s, v.Texto(u"CodCliente"_s));
    m_.Checagens().PBloqueiaCliente();
    if (!lanca.FIncluiEncargoItem()) {
        // A positive adjustment is kept in Acrescimo and a negative one in Desconto, both as
        // positive amounts: tirar(10) lowers Acrescimo by 10, tirar(-4) lowers Desconto by 4, and
        // por does the reverse.
        const auto tirar = [&](double x) {
            if (x >= 0)
                m_.DefinirValor(u"Acrescimo"_s, m_.Valor(u"Acrescimo"_s) - x);
            else
                m_.DefinirValor(u"Desconto"_s, m_.Valor(u"Desconto"_s) - std::abs(x));
        };
        const auto por = [&](double x) {
            if (x >= 0)
                m_.DefinirValor(u"Acrescimo"_s, m_.Valor(u"Acrescimo"_s) + x);
            else
                m_.DefinirValor(u"Desconto"_s, m_.Valor(u"Desconto"_s) + std::abs(x));
        };
        // The adjustment from the last acceptance is taken out before the new one is worked out
        // and added, so that accepting again does not pile one on the other.
        tirar(e.AcrescimoPrazo);
        m_.Checagens().PAplicaAcrescimoPrazo();
        e.AcrescimoPrazo = lanca.ValorAcrescimo();
        por(e.AcrescimoPrazo);
    }
    e.ReceberInformado = true;
    v.MostrarAba(u"TabReceber"_s, false);
    if (!prazo.isEmpty()) {
        // Replaces the earlier share instead of adding to it: with 80 paid, 50 of it from this
        // page, and a new amount of 70, the result is 80 - 50 + 70 = 100. ValorReceber must be
        // updated after this line, not before.
        m_.DefinirValor(u"ValorPago"_s, m_.Valor(u"ValorPago"_s) - e.ValorReceber + m_.Valor(u"ValorRec"_s));
        e.ValorReceber = m_.Valor(u"ValorRec"_s);
        m_.PValorTroco();
        v.MostrarPagina(u"TabEncerra"_s);
        m_.DefinirValor(u"Entrada"_s, 0);
        v.Focar(u"Entrada"_s);
    } else {
        // Without a term the amount is not booked here; that path continues in the installments
        // dialog.
        parcelas(true);
    }
    e.PedidoGravadoAoIncluirPagamento = e.PedidoGravado;
}

// Takes back just what this page contributed: 100 paid with a ValorReceber of 70 returns to 30. As
// ValorReceber is then zeroed, cancelling twice, or before any acceptance, subtracts nothing.
void TContasReceberPDVEnc::BtCancRecClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    TEstadoFechamento& e = m_.Estado();
    e.ReceberInformado = false;
    m_.DefinirValor(u"ValorPago"_s, m_.Valor(u"ValorPago"_s) - e.ValorReceber);
    v.DefinirTexto(u"CodCliente"_s, m_.VisaoLanca().Texto(u"CodCliente"_s));
    v.DefinirTexto(u"CodPrazo"_s, {});
    v.DefinirTexto(u"ValorRec"_s, {});
    e.ValorReceber = 0;
    v.MostrarAba(u"TabReceber"_s, false);
    v.MostrarAba(u"TabCheque"_s, false);
    v.MostrarPagina(u"TabEncerra"_s);
}

void TContasReceberPDVEnc::BtParcelasClick()
{
    parcelas(false);
}

// DoOk is true when BtOkRecClick calls, which has already checked the client; from the
// installments button the check is made here.
void TContasReceberPDVEnc::parcelas(bool DoOk)
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!DoOk && v.Focado() != u"BtOkRec"_s && !CodClienteExit2())
        return;
    if (m_.Valor(u"ValorRec"_s) <= 0) {
        receberAlerta(u"Valor a receber não pode ser inferior ou igual a zero(0)."_s);
        v.Focar(u"ValorRec"_s);
        return;
    }
    // Both sides are rounded to two decimals before they are compared, so that leftover binary
    // fractions do not make equal amounts look different.
    const double receber = FArredondaFormato(2, m_.Valor(u"ValorRec"_s));
    m_.DefinirValor(u"ValorRec"_s, receber);
    const double aberto = FArredondaFormato(2, m_.Valor(u"TotalGeral"_s) + m_.Valor(u"Acrescimo"_s) - m_.Valor(u"Desconto"_s) -
                                                   m_.Valor(u"ValorPago"_s));
    // The amount is cut to what is still open, but the method stops so that the user sees the new
    // value and confirms it.
    if (aberto < receber) {
        receberAlerta(u"Valor a receber não pode ser superior ao total a pagar."_s);
        m_.DefinirValor(u"ValorRec"_s, aberto);
        v.Focar(u"ValorRec"_s);
        return;
    }
    if (!v.Texto(u"CodPrazo"_s).trimmed().isEmpty()) {
        receberAlerta(u"Prazo informado acima.\rVocê não pode informar as parcelas avulsas."_s);
        return;
    }
    if (!prazosCliente_.trimmed().isEmpty()) {
        receberAlerta(kReceberPrazosDoCliente);
        v.Focar(u"CodPrazo"_s);
        return;
    }
    Registro<IDialogoParLanc>::exigido().Executar(m_);
}

// Enter submits the password and moving to BtLibRec keeps it. Leaving for anywhere else discards
// both the password and a remote release, and only the button to request one stays in view.
void TContasReceberPDVEnc::SenhaLibRecExit(const QString& ProximoFoco)
{
    IVisaoPDVEnc& v = m_.Visao();
    if (m_.SaiuComEnter()) {
        m_.Liberacoes().PSenhaLibRec();
        return;
    }
    if (ProximoFoco == u"BtLibRec"_s)
        return;
    v.DefinirTexto(u"SenhaLibRec"_s, {});
    liberadoRemoto_ = false;
    v.Mostrar(u"SenhaLibRec"_s, false);
    v.Mostrar(u"lbSenhaLibRec"_s, false);
    v.DefinirTexto(u"LbSenhaRec"_s, {});
    v.Mostrar(u"BtLibRec"_s, true);
}

// --- the closing ---------------------------------------------------------------------------

bool TContasReceberPDVEnc::PerguntasAntesDaGravacao()
{
    // Both answers are reset first, so the early returns below leave defined values and nothing
    // from an earlier sale. Every path returns true: a "no" changes what is written but does not
    // stop the saving.
    gerarDocumentos_ = true;
    gerarCaixa_ = false;
    const TEstadoFechamento& e = m_.Estado();
    if (!e.ReceberInformado && e.ValorReceber <= 0)
        return true;
    const auto oper = operacao();
    if (!oper || oper->GetGerarec() != u"S"_s)
        return true;
    const QString cliente = m_.Visao().Texto(u"CodCliente"_s).trimmed();
    if (cliente == kReceberSemCliente || cliente == kReceberAvulso)
        gerarDocumentos_ = TMessageUtil::Perguntar(u"Você está gerando contas a receber para o cliente \""_s + cliente +
                                                       u"\".\rConfirmar esta ação?"_s,
                                                   u"Confirmação"_s);
    // Whether the part paid at once has any amount is known only inside
    // the transaction; the question is asked here for it.
    if (oper->GetIntcxa() == u"3"_s)
        gerarCaixa_ = TMessageUtil::Perguntar(u"Deseja gerar caixa para parte a vista?"_s, u"Confirmação"_s);
    return true;
}

// Refusing the documents does not skip the cash part, which follows its own answer in gravarCaixa.
void TContasReceberPDVEnc::PGravaReceber()
{
    TParametrosBO* bo = TParametrosBO::getInstancia(m_.Conexao());
    const auto oper = operacao();
    if (!oper || oper->GetGerarec() != u"S"_s)
        return;
    if (gerarDocumentos_) {
        QString empresa, documento;
        // Fills in the branch and number of the origin document, by which PGeraIntegracaoReceber
        // then finds what was generated; the two calls cannot change places.
        m_.Documentos().PGeraDocumentos(0, empresa, documento);
        PGeraIntegracaoReceber(empresa, documento);
        const QString tipoPdv = bo->RetornaParafat()->GetTpdocpdvn().trimmed();
        const QString tipo = tipoPdv.isEmpty() ? m_.Visao().Texto(u"TipoDocto"_s).trimmed() : tipoPdv;
        TMotorLancamento& lanca = m_.Lancamento();
        const QString pedido = lanca.CodPedidoGravado().isEmpty() ? m_.VisaoLanca().Texto(u"CodPedido"_s)
                                                                  : lanca.CodPedidoGravado();
        TPedidocDaoImpl(m_.Conexao()).GravaTipoDocumento(sessaoAtual::codigoFilial(), u"55"_s, pedido, tipo);
    }
    gravarCaixa();
}

// Runs after the questions, since gerarCaixa_ holds one of the answers. Having no values to record
// ends it before the operation is required, so such a sale does not fail for lack of one.
void TContasReceberPDVEnc::gravarCaixa()
{
    TColValoresCaixa valores = m_.Documentos().FMontaValoresCaixa();
    if (valores.isEmpty())
        return;
    const auto oper = operacao();
    if (!oper)
        throw Exception(u"Tipo de Operação não Cadastrado (2)."_s);
    const QString intCxa = oper->GetIntcxa();
    // "2" records the cash part without asking, "3" only if the user agreed, and any other setting
    // records nothing.
    if (intCxa != u"2"_s && !(intCxa == u"3"_s && gerarCaixa_))
        return;
    TMotorLancamento& lanca = m_.Lancamento();
    // An exception rather than a warning, so that the saving does not carry on past an invalid
    // cash period.
    if (!lanca.FPeriodoCaixaValido()) {
        QString mensagem;
        FMensagemPeriodoCaixa(mensagem);
        throw Exception(mensagem);
    }
    TSQLConnection* conexao = m_.Conexao();
    const QString filial = sessaoAtual::codigoFilial();
    // The movement date of the login prevails; today's date is used only when it is empty.
    QString data = ValoresLogin().DataMovimento;
    if (data.isEmpty())
        data = formatoBR::data(relogio::hoje());
    const QString pedido =
        lanca.CodPedidoGravado().isEmpty() ? m_.VisaoLanca().Texto(u"CodPedido"_s) : lanca.CodPedidoGravado();
    const bool integra = lanca.IntegracaoPdvLigada();
    TDiarioMvInteg diario(conexao);
    for (const TValoresCaixa& item : valores) {
        // An item without a cash account is skipped with a warning, and the remaining ones are
        // still recorded.
        if (item.ContaCx.trimmed().isEmpty()) {
            receberAlerta(
                u"Esta movimentação não poderá gerar caixa para o valor à vista, pois sua conta de caixa à vista está "
                u"vazia. Preencha esta conta em Parâmetros/Locais."_s);
            continue;
        }
        // The number is padded to twelve digits, 123 becoming "000000000123", and the same text
        // identifies the row in the integration record below.
        const QString numOrd = QString::number(TMovimenDao::GeraNumOrdProcedimento(conexao)).rightJustified(12, u'0');
        TSQLQuery saldos(conexao);
        TSaldostDao(conexao).AbreSaldos(saldos);
        PGravaMovimen(filial, data, item.ContaCx, item.Historico, numOrd, u"C"_s, u"55"_s + pedido, u"N"_s,
                      item.Valor, conexao, saldos, filial, u"N"_s, {});
        if (integra)
            diario.GravaLinha(u"MOVIMEN"_s, {{u"NUMORD"_s, numOrd}}, u"I"_s);
    }
}

// Both integration switches must be on. It reads back the documents by their origin, so it can
// only run after they have been written.
void TContasReceberPDVEnc::PGeraIntegracaoReceber(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLConnection* conexao = m_.Conexao();
    if (TParametrosBO::getInstancia(conexao)->RetornaParacad()->GetUsarinteg().trimmed() != u"S"_s ||
        !parametros::FIntegraReceber(conexao))
        return;
    const auto documentos = TDocurecDao(conexao).RetornarPorDocOrigem(CodEmpresa, NumDocOrig);
    if (!documentos)
        return;
    TMovirecDao movimentos(conexao);
    TDiarioMvInteg diario(conexao);
    for (const TDocurec* doc : documentos->Itens()) {
        // The code comes from the linked client when the document has one, otherwise from the
        // document's own field.
        const QString cliente = doc->GetCliente() ? doc->GetCliente()->GetCodcliente() : doc->GetCodCliente();
        // The movements of a document are logged before the document itself, each with its full
        // key so that the row can be found again.
        for (const auto& [tipoMov, numOrd] :
             movimentos.MovimentosDoDocumento(doc->GetCodempresa(), doc->GetTipodocto(), doc->GetCoddocto(),
                                             cliente))
            diario.GravaLinha(u"MOVIREC"_s,
                              {{u"CODEMPRESA"_s, doc->GetCodempresa()}, {u"TIPODOCTO"_s, doc->GetTipodocto()},
                               {u"CODDOCTO"_s, doc->GetCoddocto()}, {u"CODCLIENTE"_s, cliente},
                               {u"TIPOMOV"_s, tipoMov}, {u"NUMORD"_s, numOrd}},
                              u"I"_s, {}, u";"_s);
        diario.GravaLinha(u"DOCUREC"_s,
                          {{u"CODEMPRESA"_s, doc->GetCodempresa()}, {u"CODCLIENTE"_s, cliente},
                           {u"TIPODOCTO"_s, doc->GetTipodocto()}, {u"CODDOCTO"_s, doc->GetCoddocto()}},
                          u"I"_s, {}, u";"_s);
    }
}

// Returns to the same defaults PerguntasAntesDaGravacao starts from: documents are generated
// unless refused, cash only when agreed to.
void TContasReceberPDVEnc::Limpar()
{
    prazosCliente_.clear();
    liberadoRemoto_ = false;
    gerarDocumentos_ = true;
    gerarCaixa_ = false;
}
