// Credit-reversal invoices ("Estorno de Crédito ICMS"): the credit-balance
// option of "Saldo credor:", its texts and checks, and the NF-e preview
// rule of adjustment invoices.
#include "invoicing/issuing/transport/transporte_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/extenso.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/fiscal/regime_especial.h"
#include "refdata/fiscal/regime_especial_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

using namespace Qt::Literals::StringLiterals;

namespace saldoCredorDetalhe {

// The index of this combo drives the credit-reversal logic: 0 is a reversal without credit
// balance, 1 a balance below the reversal with the note at the balance's value, 2 the note for the
// difference between the two, 3 a balance equal to or above the reversal. A negative index means
// nothing is chosen yet.
const QString kSaldoCredor = u"cmbSaldoCredor"_s;

void focaSePuder(IVisaoFatura& v, const QString& Controle)
{
    if (v.Habilitado(Controle) && v.Visivel(Controle))
        v.Focar(Controle);
}

void habilitaLista(IVisaoFatura& v, std::initializer_list<const char*> Controles, bool Sim)
{
    for (const char* c : Controles)
        v.Habilitar(QString::fromLatin1(c), Sim);
}

}  // namespace saldoCredorDetalhe

using namespace saldoCredorDetalhe;

// Both conditions have to hold: type "C" alone is also what FOperacaoComplemento accepts for
// complements. Without a loaded operation the answer is false, and the credit-reversal checks let
// the invoice pass.
bool TTransporteFatura::FEstornoCredito() const
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    return op && op->GetTpoperacao() == u"C"_s && op->GetNfajusteicmsst() == 3;
}

// The callers compare the result with exactly "MG"; an empty or different state takes the path of
// the other states.
QString TTransporteFatura::FEstadoFilial()
{
    QString estado;
    TFiliaisDao(m_.Conexao()).RetornaEstado(TMotorFatura::Filial(), estado);
    return estado;
}

// The look-up uses the issue date as it stands on the form, so changing Dt_Emissao can change the
// texts. The callers test the pointer: without a regime they quote a resolution or skip the
// question.
std::unique_ptr<TRegimeEspecial> TTransporteFatura::FRegimeEspecialVigente()
{
    return TRegimeEspecialDao(m_.Conexao()).BuscaVigente(TMotorFatura::Filial(), m_.Visao().Texto(u"Dt_Emissao"_s));
}

// Order matters: the fields are enabled or emptied first, because PMensagemSaldoCredor may move
// the focus into NotaComplemento; then the memos are emptied, and the texts are built last.
void TTransporteFatura::cmbSaldoCredorClick()
{
    IVisaoFatura& v = m_.Visao();
    const int opcao = v.Indice(kSaldoCredor);
    if (opcao == 2) {
        habilitaLista(v, {"NumNotaFiscal", "lblDescNota", "DescontoPerc", "DescontoVlr", "DescRec", "CBxBanco"},
                      false);
        habilitaLista(v, {"labNFOrigCompl", "NotaComplemento", "edSerieNfOrigem", "lblSerieNFOrig"}, true);
    } else {
        // Number and series of the original note belong to option 2; they are emptied as well as
        // disabled so that an earlier entry does not linger after a switch to another option.
        for (const QString& c : {u"NotaComplemento"_s, u"edSerieNfOrigem"_s}) {
            v.DefinirTexto(c, {});
            v.Habilitar(c, false);
        }
    }
    if (opcao < 0)
        return;
    PMensagemSaldoCredor();
    // PMontaTextoEstornoCredito and PObservacaoSaldoCredor append to the lines they find. Without
    // this reset, picking option 0 and then option 1 would leave both wordings in the memos. Text
    // typed by the user goes too.
    v.DefinirLinhas(u"DadosAdic"_s, {});
    v.DefinirLinhas(u"Observacao"_s, {});
    QString texto;
    PMontaTextoEstornoCredito(texto);
    PObservacaoSaldoCredor();
}

void TTransporteFatura::PMensagemSaldoCredor()
{
    IVisaoFatura& v = m_.Visao();
    const int opcao = v.Indice(kSaldoCredor);
    if (opcao == 0 || opcao == 1 || opcao == 3) {
        focaSePuder(v, u"VlrNota"_s);
        if (!(opcao == 0 && FEstadoFilial() == u"MG"_s))
            TMessageUtil::MostrarInformacao(
                u"Para emissão de NF-e do tipo \"Estorno de Crédito\", será necessário informar o valor\rdo saldo "
                "credor nos \"Dados Adicionais\" da NF-e. Portanto, acesse a aba \"Comentário\"\re na parte "
                "\"Dados Adicionais\", informe o valor do \"Saldo Credor\" do emitente logo\ra frente das "
                "observações inseridas pelo sistema. "_s);
    } else if (opcao == 2) {
        TMessageUtil::MostrarInformacao(
            u"Para emissão de NF-e da \"Diferença\" entre o \"Saldo Credor\" e o \"Estorno de Crédito\", será "
            "necessário:\r\r-Informar no campo \"Nº Nota Original\" da aba \"Faturamento\", o número da NF-e de "
            "\"Estorno de Crédito\"\remitida no valor do saldo credor.\r\r-Informar o valor do saldo credor nos "
            "\"Dados Adicionais\" da NF-e. Portanto acesse a aba \"Comentários\"\re na parte \"Dados Adicionais\", "
            "informe o valor do \"Saldo Credor\" do emitente logo a frente das \robservações inseridas pelo "
            "sistema."_s);
        if (v.Habilitado(u"NotaComplemento"_s))
            v.Focar(u"NotaComplemento"_s);
    }
}

// Appends the wording to DadosAdic and returns the complete memo, earlier lines included, in
// Texto. The special regime decides between two sets of wording, and the option picks the
// sentence. With no option chosen only a blank line is added.
void TTransporteFatura::PMontaTextoEstornoCredito(QString& Texto)
{
    IVisaoFatura& v = m_.Visao();
    const double valorNota = m_.Numero(u"VlrNota"_s);
    TVlrExtenso extenso;
    extenso.setValor(valorNota);
    const QString palavras = extenso.Texto();
    // QString::number ignores the locale: 1234.5 becomes "1234.50", with a decimal point and no
    // thousands separator.
    const QString valor = QString::number(valorNota, 'f', 2);
    const std::unique_ptr<TRegimeEspecial> regime = FRegimeEspecialVigente();
    const int opcao = v.Indice(kSaldoCredor);

    QStringList linhas = v.Linhas(u"DadosAdic"_s);
    linhas << QString();
    const QString montante = u"Estorno de crédito presumido no valor R$"_s + valor + u" - "_s + palavras + u" "_s;
    // Under a regime the amount line goes in for option 0 only. Options 1, 2 and 3 get no amount,
    // and those are the ones for which FValidaSaldoCredor asks whether the balance has been typed
    // in.
    if (opcao >= 0 && regime) {
        if (opcao == 0 || opcao == 2) {
            linhas << u"Estorno de crédito - Estoque - Crédito Presumido, nos termos do regime "_s
                   << u"especial e-PTA nº "_s + regime->GetCodRegimeEspecial() + u" "_s
                          + regime->GetEmbasamentoFiscal();
            if (opcao == 0)
                linhas << montante;
        } else {
            linhas << u"Saldo  credor  utilizado  para  compensação  com  estorno de crédito - Estoque - Crédito "
                      "Presumido,"_s
                   << u"nos  termos  do  regime  especial  e-PTA nº ."_s + regime->GetCodRegimeEspecial()
                   << regime->GetEmbasamentoFiscal();
        }
    } else if (opcao >= 0) {
        // Without a regime the branch's state selects the resolution quoted, and options 0 to 3
        // all state the amount. Option 2 in "MG" with a value of 100 gives a sentence ending in
        // "nº 5029/2017." and then the amount line with "R$100.00".
        const QString base = FEstadoFilial() == u"MG"_s ? u"Art. 6 da Resolução nº 5029/2017"_s
                                                        : u"Art. 11 da Resolução nº 4929/2016"_s;
        if (opcao == 1 || opcao == 3)
            linhas << u"Saldo credor utilizado para compensação com estorno de crédito - Estoque - Crédito "
                      "Presumido "_s
                   << base + u". Estorno de crédito "_s + u"presumido no valor R$"_s + valor + u" - "_s + palavras
                          + u" "_s;
        else
            linhas << u"Estorno de crédito - Estoque - Crédito Presumido - "_s + base + u"."_s << montante;
    }
    v.DefinirLinhas(u"DadosAdic"_s, linhas);
    Texto = linhas.join(u"\r\n"_s);
}

// The remark depends on the option alone, not on the value, so PSaidaValorEstornoCredito can
// rebuild DadosAdic without touching it. With no option chosen the memo is left as it is.
void TTransporteFatura::PObservacaoSaldoCredor()
{
    IVisaoFatura& v = m_.Visao();
    QStringList linhas = v.Linhas(u"Observacao"_s);
    switch (v.Indice(kSaldoCredor)) {
    case 0:
        linhas << u"NF-e de Estorno de Crédito emitida sem saldo credor"_s;
        break;
    case 1:
        linhas << u"NF-e de Estorno de Crédito emitida com saldo credor inferior ao valor do estorno de crédito - "
                  "Vlr.Nota"_s
               << u"com saldo Credor"_s;
        break;
    case 2:
        linhas << u"NF-e de Estorno de Crédito emitida com saldo credor inferior ao valor do estorno de crédito - "
                  "Vlr Nota "_s
               << u"com a diferença entre saldo e o estorno"_s;
        break;
    case 3:
        linhas << u"NF-e de Estorno de Crédito emitida com saldo credor igual/superior ao valor do estorno de "
                  "crédito"_s;
        break;
    default:
        return;
    }
    v.DefinirLinhas(u"Observacao"_s, linhas);
}

// The list drops down by itself only while no option is chosen; passing through the field later
// leaves the choice alone.
void TTransporteFatura::cmbSaldoCredorEnter()
{
    if (m_.Visao().Indice(kSaldoCredor) < 0)
        m_.Visao().AbrirLista(kSaldoCredor);
}

// Sends the focus to the first field still empty, in list order, or to btOk when there is none.
// For option 2 with the number filled in and the series blank, that is edSerieNfOrigem. Blank
// fields that are disabled or hidden are passed over.
void TTransporteFatura::cmbSaldoCredorExit()
{
    IVisaoFatura& v = m_.Visao();
    auto podeFocar = [&v](const QString& c) { return v.Habilitado(c) && v.Visivel(c); };
    QStringList campos = {u"VlrNota"_s};
    if (v.Indice(kSaldoCredor) == 2)
        campos = {u"NotaComplemento"_s, u"edSerieNfOrigem"_s, u"VlrNota"_s};
    for (const QString& c : campos)
        if (v.Texto(c).isEmpty() && podeFocar(c)) {
            v.Focar(c);
            return;
        }
    if (podeFocar(u"btOk"_s))
        v.Focar(u"btOk"_s);
}

bool TTransporteFatura::FValorEstornoPositivo()
{
    IVisaoFatura& v = m_.Visao();
    if (m_.Numero(u"VlrNota"_s) > 0)
        return true;
    // The billing page comes forward first so that the user sees the field the message is about.
    // The rejected value, 0 or -5 for instance, is then wiped for a new entry.
    v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
    TMessageUtil::MostrarAlerta(u"Para NF-e de \"Estorno de Crédito de ICMS\" o valor deve ser maior que zero."_s);
    v.DefinirTexto(u"VlrNota"_s, {});
    focaSePuder(v, u"VlrNota"_s);
    return false;
}

bool TTransporteFatura::FValidaSaldoCredor()
{
    IVisaoFatura& v = m_.Visao();
    const std::unique_ptr<TRegimeEspecial> regime = FRegimeEspecialVigente();
    if (!FEstornoCredito())
        return true;
    const int opcao = v.Indice(kSaldoCredor);
    if (opcao < 0) {
        TMessageUtil::MostrarAlerta(u"Selecione a opção de \"Saldo credor\" desejado."_s);
        v.MostrarPagina(u"PageControl1"_s, u"Fatur"_s);
        focaSePuder(v, kSaldoCredor);
        return false;
    }
    if (m_.Numero(u"VlrNota"_s) == 0) {
        TMessageUtil::MostrarInformacao(u"Informe o valor da nota no campo \"Valor Nota\" antes de prosseguir."_s);
        focaSePuder(v, u"VlrNota"_s);
        return false;
    }
    // The answer is the result: a no makes the check fail. Without a regime, or with option 0, the
    // question is not asked.
    if (regime && opcao >= 1 && opcao <= 3)
        return TMessageUtil::PerguntarPadraoNao(u"O valor do saldo credor foi informado nos \"Dados Adicionais\"?"_s,
                                                u"Confirmação"_s);
    return true;
}

// The blank checks come before the look-up, so ExisteSaldoCredor is asked only with a number and a
// series. The number is written back in its FStrZero form first, so the form and the look-up use
// the same text.
bool TTransporteFatura::FConfereNotaSaldoCredor()
{
    IVisaoFatura& v = m_.Visao();
    if (v.Texto(u"NotaComplemento"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Número de nota fiscal de entrada original não pode ficar em branco."_s);
        if (v.Habilitado(u"NotaComplemento"_s))
            v.Focar(u"NotaComplemento"_s);
        return false;
    }
    if (v.Texto(u"edSerieNfOrigem"_s).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Série da nota fiscal de entrada original não pode ficar em branco."_s);
        if (v.Habilitado(u"edSerieNfOrigem"_s))
            v.Focar(u"edSerieNfOrigem"_s);
        return false;
    }
    v.DefinirTexto(u"NotaComplemento"_s, FStrZero(v.Texto(u"NotaComplemento"_s), 8));
    const TPedidoc* cab = m_.Entrada().PedidoC();
    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(m_.Conexao(), TMotorFatura::Filial(), nullptr);
    if (emissor->ExisteSaldoCredor(TMotorFatura::Filial(), v.Texto(u"NotaComplemento"_s),
                                   cab ? cab->GetCodcliente() : QString(), v.Texto(u"edSerieNfOrigem"_s)))
        return true;
    TMessageUtil::MostrarInformacao(u"Número da NF-e não corresponde a uma NF-e de ajuste do \"Estorno de Crédito\" "
                                    "emitida no valor do saldo credor."_s);
    if (v.Habilitado(u"NotaComplemento"_s))
        v.Focar(u"NotaComplemento"_s);
    return false;
}

// Preview is refused for operation type "1", when NF-e is not in use, and in the three adjustment
// or complement cases. If the operation code has no row, FOperacaoNfeAjuste already answers true,
// so there is no preview.
bool TTransporteFatura::FPermitePrevisualizacaoNFe()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    if ((op && op->GetTpoperacao() == u"1"_s) || !configuracoesFiscais::FUtilizaNFe(m_.Conexao()))
        return false;
    return !FOperacaoNfeAjuste() && !FOperacaoComplemento() && !FOperacaoAjusteIcmsST();
}

// Reads the row afresh on each call, from the code now in the entry's fields; the caller owns the
// result, which may be null.
std::unique_ptr<TCdoperc> TTransporteFatura::operacaoAtual()
{
    return TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(m_.Entrada().Campos().CodOper);
}

// An operation code without its row reads empty fields, which differ from
// "0": it counts as an adjustment.
bool TTransporteFatura::FOperacaoNfeAjuste()
{
    const auto op = operacaoAtual();
    return !op || op->GetNfeajuste() != u"0"_s;
}

// A missing row counts as no here, unlike in FOperacaoNfeAjuste and FOperacaoAjusteIcmsST, which
// count it as yes.
bool TTransporteFatura::FOperacaoComplemento()
{
    const auto op = operacaoAtual();
    return op && (op->GetTpoperacao() == u"C"_s || op->GetTpoperacao() == u"D"_s);
}

bool TTransporteFatura::FOperacaoAjusteIcmsST()
{
    const auto op = operacaoAtual();
    return !op || op->GetNfajusteicmsst() != 0;
}

// The OK button's steps for a credit reversal, before the billing run: the
// value, and in a branch of "MG" with no option chosen "Sem saldo credor".
bool TTransporteFatura::FPreparaEstornoCredito()
{
    if (!FEstornoCredito())
        return true;
    IVisaoFatura& v = m_.Visao();
    if (!FValorEstornoPositivo())
        return false;
    // This block stands in for cmbSaldoCredorClick, without its message. With an option already
    // chosen, the texts are left as they stand.
    if (v.Indice(kSaldoCredor) < 0) {
        if (FEstadoFilial() != u"MG"_s) {
            TMessageUtil::MostrarAlerta(u"Selecione a opção de \"Saldo credor\" desejado."_s);
            return false;
        }
        v.DefinirIndice(kSaldoCredor, 0);
        for (const QString& c : {u"NotaComplemento"_s, u"edSerieNfOrigem"_s}) {
            v.DefinirTexto(c, {});
            v.Habilitar(c, false);
        }
        // Only Observacao is emptied: DadosAdic keeps what it holds, and the reversal's text is
        // appended below it.
        v.DefinirLinhas(u"Observacao"_s, {});
        if (!FValidaSaldoCredor())
            return false;
        QString texto;
        PMontaTextoEstornoCredito(texto);
        PObservacaoSaldoCredor();
    }
    return true;
}

// Leaving the value or the discount edits of a credit reversal.
bool TTransporteFatura::PSaidaValorEstornoCredito()
{
    if (!m_.FUsaNFe() || !FEstornoCredito())
        return true;
    IVisaoFatura& v = m_.Visao();
    if (!FValorEstornoPositivo())
        return false;
    auto podeFocar = [&v](const QString& c) { return v.Habilitado(c) && v.Visivel(c); };
    // In "MG" the user may go straight to OK, because FPreparaEstornoCredito then chooses option
    // 0; elsewhere an option has to be picked, so the combo gets the focus.
    if (v.Indice(kSaldoCredor) < 0) {
        if (FEstadoFilial() == u"MG"_s)
            v.Focar(u"btOk"_s);
        else if (podeFocar(kSaldoCredor))
            v.Focar(kSaldoCredor);
        return true;
    }
    if (m_.Numero(u"VlrNota"_s) > 0) {
        // The amount can be part of the text, so the memo is rebuilt from empty: after a change
        // from 100 to 150 it could otherwise hold both amounts. Additions typed by hand are lost
        // with it.
        v.DefinirLinhas(u"DadosAdic"_s, {});
        QString texto;
        PMontaTextoEstornoCredito(texto);
        if (podeFocar(u"btOk"_s))
            v.Focar(u"btOk"_s);
    }
    return true;
}
