/*
 * Runs the agreement-card page of the closing: opens it with the amount still open, checks card
 * and value, and adds the entry to ListaConvenios. CodigoExit2 and FValidaValorConvenio are the
 * checks both for leaving a box with Enter and for BtOkConvClick, so the OK button cannot skip
 * them. Until the closing the entries exist only in the shared TEstadoFechamento, with their sum
 * in ValorConvenio; PGravaConvenios then writes one order row and the documents for each. Methods
 * that change ValorPago must do so before calling PValorTroco.
 */
#include "sales/closing/convenios_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "sales/closing/consultas_convenios_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

TConveniosPDVEnc::TConveniosPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TConveniosPDVEnc::~TConveniosPDVEnc() = default;

void TConveniosPDVEnc::BtConvenioClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (m_.Valor(u"ValorPago"_s) >= m_.Valor(u"TotalVenda"_s)) {
        TMessageUtil::MostrarAlerta(u"Valor pago maior ou igual ao total da venda."_s);
        return;
    }
    // Proposes the open amount plus the surcharge: a sale of 100 with 30 paid and a surcharge of 5
    // gives 75. The check above leaves without opening the page once the payment covers the total.
    m_.DefinirValor(u"ValorConv"_s,
                    m_.Valor(u"TotalVenda"_s) - m_.Valor(u"ValorPago"_s) + m_.Valor(u"Acrescimo"_s));
    v.DefinirLista(u"MostraConvenio"_s, TConsultasConveniosPDVEnc(m_.Conexao()).Cartoes());
    v.MostrarAba(u"TabConvenio"_s, true);
    v.MostrarPagina(u"TabConvenio"_s);
    v.Focar(u"Codigo"_s);
}

void TConveniosPDVEnc::CodigoChange()
{
    if (m_.Visao().Texto(u"Codigo"_s).trimmed().isEmpty())
        m_.Visao().DefinirTexto(u"MostraConvenio"_s, {});
}

void TConveniosPDVEnc::CodigoExit()
{
    if (m_.SaiuComEnter())
        CodigoExit2();
}

// Returns true when the caller may go on. A disabled Codigo box passes unchecked, and an empty
// code passes while the focus is on the lookup, so the user can reach the list without typing a
// code first.
bool TConveniosPDVEnc::CodigoExit2()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(u"Codigo"_s))
        return true;
    QString codigo = v.Texto(u"Codigo"_s).trimmed();
    if (codigo.isEmpty() && v.Focado() != u"MostraConvenio"_s) {
        TMessageUtil::MostrarAlerta(u"O código do convênio não pode ficar em branco."_s);
        v.Focar(u"Codigo"_s);
        return false;
    }
    if (!codigo.isEmpty()) {
        // Padded before the search, and written back to the box, so that screen, lookup and stored
        // entry share one form: 12 becomes 0012.
        codigo = FStrZero(codigo, 4);
        v.DefinirTexto(u"Codigo"_s, codigo);
        const auto cartao = TConsultasConveniosPDVEnc(m_.Conexao()).Cartao(codigo);
        if (!cartao) {
            TMessageUtil::MostrarAlerta(u"Convênio não cadastrado ou desativado."_s);
            v.DefinirTexto(u"Codigo"_s, {});
            v.DefinirTexto(u"MostraConvenio"_s, {});
            return false;
        }
        // The card needs one of the two, a due day above 0 or a term code; it is refused when it
        // has neither.
        if (cartao->DiaVencimento <= 0 && cartao->CodPrazo.isEmpty()) {
            TMessageUtil::MostrarAlerta(
                u"Este cartão não tem dia de vencimento nem código de prazo cadastrado.\rFavor colocar o dia de "
                "vencimento ou prazo no cadastro de convênios, ou escolher outro cartão."_s);
            v.DefinirTexto(u"Codigo"_s, {});
            v.DefinirTexto(u"MostraConvenio"_s, {});
            v.Focar(u"Codigo"_s);
            return false;
        }
        v.DefinirTexto(u"MostraConvenio"_s, codigo);
    }
    // When the focus is already on the OK button it stays there; pulling it to Matricula would
    // disturb the click being handled.
    if (v.Focado() != u"BtOkConv"_s && !codigo.isEmpty())
        v.Focar(u"Matricula"_s);
    return true;
}

void TConveniosPDVEnc::MostraConvenioClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    const QString escolhido = v.Texto(u"MostraConvenio"_s).trimmed();
    if (!escolhido.isEmpty())
        v.DefinirTexto(u"Codigo"_s, escolhido);
}

void TConveniosPDVEnc::MostraConvenioCloseUp()
{
    if (m_.UltimaTecla() != 13 && m_.UltimaTecla() != 27)
        m_.Visao().FocarProximo();
}

void TConveniosPDVEnc::ValorConvExit()
{
    if (m_.SaiuComEnter())
        FValidaValorConvenio();
}

bool TConveniosPDVEnc::FValidaValorConvenio()
{
    // Zero and negative values are both refused, and the box goes back to 0 with the focus on it.
    if (m_.Valor(u"ValorConv"_s) > 0)
        return true;
    TMessageUtil::MostrarAlerta(u"Valor a receber não pode ser menor ou igual a 0."_s);
    m_.DefinirValor(u"ValorConv"_s, 0);
    m_.Visao().Focar(u"ValorConv"_s);
    return false;
}

void TConveniosPDVEnc::BtOkConvClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    TEstadoFechamento& e = m_.Estado();
    // A value of 0 is refused here as it is when the box is left with Enter.
    if (!CodigoExit2() || !FValidaValorConvenio())
        return;
    const QString codigo = v.Texto(u"Codigo"_s).trimmed();
    const QString matricula = v.Texto(u"Matricula"_s).trimmed();
    int indice = -1;
    // An entry is identified by card code and Matricula together, so the same card may appear
    // again with another Matricula. Yes adds the value to the entry found; no leaves the page open
    // with nothing changed.
    for (int i = 0; i < e.ListaConvenios.size(); ++i) {
        const TConvenioFechamento& c = e.ListaConvenios[i];
        if (c.Codigo == codigo && c.Matricula == matricula) {
            if (!TMessageUtil::Perguntar(u"Esta matrícula deste convênio já foi usada neste pedido.\rDeseja "
                                         "somá-la ao valor da atual?"_s,
                                         u"Confirmação"_s))
                return;
            indice = i;
            break;
        }
    }
    if (indice < 0) {
        // The limit counts new entries only: adding to an existing one still works when the list
        // is full.
        if (e.ListaConvenios.size() >= TEstadoFechamento::kMaxEntradas) {
            TMessageUtil::MostrarAlerta(u"Não é possível informar mais de %1 convênios neste encerramento."_s.arg(
                TEstadoFechamento::kMaxEntradas));
            return;
        }
        e.ListaConvenios << TConvenioFechamento();
        indice = static_cast<int>(e.ListaConvenios.size()) - 1;
    }
    e.ConvenioInformado = true;
    v.MostrarAba(u"TabConvenio"_s, false);
    const double valor = m_.Valor(u"ValorConv"_s);
    // The reference is taken after the append above, because growing the list may move its
    // elements and leave an earlier reference dangling.
    TConvenioFechamento& entrada = e.ListaConvenios[indice];
    entrada.Codigo = codigo;
    entrada.Matricula = matricula;
    entrada.Conveniado = v.Texto(u"Conveniado"_s).trimmed();
    entrada.Valor += valor;
    // Takes the old agreement sum out of the amount paid and puts the new one in, leaving other
    // payments alone: with 50 paid, 20 of it by agreements, a new 30 gives 50 - 20 = 30, then 30 +
    // 50 = 80.
    double pago = m_.Valor(u"ValorPago"_s) - e.ValorConvenio;
    e.ValorConvenio += valor;
    pago += e.ValorConvenio;
    m_.DefinirValor(u"ValorPago"_s, pago);
    m_.PValorTroco();
    v.MostrarPagina(u"TabEncerra"_s);
    m_.DefinirValor(u"Entrada"_s, 0);
    e.PedidoGravadoAoIncluirPagamento = e.PedidoGravado;
    v.Focar(u"Entrada"_s);
}

void TConveniosPDVEnc::BtCancConvClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    // Cancelling drops only what is typed on the page; entries already confirmed stay in the list
    // and in ValorPago.
    v.DefinirTexto(u"Codigo"_s, {});
    m_.DefinirValor(u"ValorConv"_s, 0);
    v.MostrarAba(u"TabConvenio"_s, false);
    v.MostrarPagina(u"TabEncerra"_s);
}

// Works on a copy of the list and stops at the first entry with an empty code. Each entry goes
// back into the page's boxes before its row and documents are generated, and k numbers the entries
// from 1.
void TConveniosPDVEnc::PGravaConvenios()
{
    IVisaoPDVEnc& v = m_.Visao();
    const QList<TConvenioFechamento> lista = m_.Estado().ListaConvenios;
    const QString filial = ValoresLogin().FilialLogada;
    const QString codPedido = m_.VisaoLanca().Texto(u"CodPedido"_s);
    TFormaConvenioDAO dao(m_.Conexao());
    QString empresa, documento;
    int k = 0;
    for (const TConvenioFechamento& c : lista) {
        if (c.Codigo.isEmpty())
            break;
        ++k;
        v.DefinirTexto(u"Codigo"_s, c.Codigo);
        v.DefinirTexto(u"Matricula"_s, c.Matricula);
        v.DefinirTexto(u"Conveniado"_s, c.Conveniado);
        m_.DefinirValor(u"ValorConv"_s, c.Valor);
        dao.InserirConvenioPedido(filial, u"55"_s, codPedido, c.Codigo, c.Matricula, c.Conveniado, c.Valor);
        m_.Documentos().PGeraDocumentos(1, empresa, documento, k);
    }
    // Called once after the loop, with the company and document strings that were handed to
    // PGeraDocumentos; with no entry written there is nothing to integrate.
    if (k > 0)
        m_.ContasReceber().PGeraIntegracaoReceber(empresa, documento);
}

// The class keeps no data of its own besides the engine reference; the entries and their sum
// belong to TEstadoFechamento and are not touched here.
void TConveniosPDVEnc::Limpar()
{
}
