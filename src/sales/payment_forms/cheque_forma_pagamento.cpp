// The cheque tab of the payment-forms screen: the reader's capture, the two
// dates and the term they give, the overdue-client and blocked-cheque
// rules of the billing parameters, and the checks of the tab's OK.
#include "sales/payment_forms/abas_forma_pagamento.h"

#include "core/datas/rotinas_data.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/issuing/money/liberacao_pedido.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "sales/dialogs/captura_cheque.h"
#include "sales/payment_forms/consultas_cheques_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"
#include "sales/release/dialogo_liberacao_senha.h"

#include <QDate>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace abaCheque {

const QString kAlerta = u"Alerta"_s;
const QString kInformacao = u"Informação"_s;
const QString kDataInvalida = u"Data inválida."_s;
const QString kEmAtraso = u"Não é possível gerar contas a receber para este cliente,\r"
                          "pois o mesmo possui documento(s) e/ou cheque(s) em atraso."_s;

// A date read from a box already completed, or from a cheque row.
QDate dataLida(const QString& Texto) { return formatoBR::lerData(Texto.trimmed()); }

}  // namespace abaCheque

// Loads the parameters that steer the overdue and blocked-cheque rules. When a parameter set is
// not returned, the fields it would fill keep the values they had. The tab then starts outside
// editing.
void TAbaCheque::Create()
{
    TParametrosBO* p = TParametrosBO::getInstancia(m_.Conexao());
    if (const auto fat = p->RetornaParafat())
        FClienteAtrasoNF = fat->GetClienteatrasonf();
    if (const auto pdv = p->RetornaParapdv()) {
        FAtrasoTodasFiliais = pdv->GetVerificaatrasotodasfiliais().trimmed() == QLatin1String("S");
        FDiasSegurancaBloqCheque = pdv->GetDiassegurancabloqcheque();
    }
    PModoEdicao(false);
}

// Clears the term captions and the remembered key on entering and on leaving an edit. The key of a
// cheque to be altered must therefore be loaded after this call, as CamposDaLinha does.
void TAbaCheque::PModoEdicao(bool Editando)
{
    v_.Habilitar(u"btCapturar"_s, Editando);
    v_.DefinirTexto(u"Prazo"_s, {});
    v_.DefinirTexto(u"Pagamento"_s, {});
    chaveAlterada_.clear();
}

// ---------------------------------------------------------------- capture and input aids

void TAbaCheque::PCapturaCheque()
{
    if (!m_.EmEdicao() || !v_.Habilitado(u"btCapturar"_s))
        return;
    // The reader's capture is looked up in the registry, so the tab does not depend on the code
    // that drives the device.
    const auto& captura = Registro<TCapturaChequeLeitor>::atual();
    if (!captura)
        registroDetalhe::naoImplementada();
    // An empty result leaves the boxes as they were, and the focus goes to the OK button in both
    // cases. The captured values are not checked here; FValidaDados examines them at OK.
    if (const std::optional<TChequeCapturado> c = captura()) {
        v_.DefinirTexto(u"Dt_Emissao"_s, c->DtEmissao);
        v_.DefinirTexto(u"Dt_Entrada"_s, c->DtEntrada);
        v_.DefinirTexto(u"CGCCPFcli"_s, c->CnpjCpf);
        v_.DefinirTexto(u"Sacado"_s, c->Sacado.toUpper());
        v_.DefinirTexto(u"CodBanco"_s, c->Banco);
        v_.DefinirTexto(u"NomeBanco"_s, c->NomeBanco.toUpper());
        v_.DefinirTexto(u"CodAgen"_s, c->Agencia);
        v_.DefinirTexto(u"NumCheque"_s, c->NumCheque);
        v_.DefinirTexto(u"Conta"_s, c->Conta);
        v_.DefinirTexto(u"ValorCh"_s, formatoBR::numero(c->Valor, 2));
    }
    v_.Focar(u"btOkCheque"_s);
}

void TAbaCheque::Dt_EmissaoEnter()
{
    // The sale's date is proposed only while the box has no digit, so a date already typed is
    // kept.
    if (v_.Habilitado(u"Dt_Emissao"_s) && textoData(u"Dt_Emissao"_s).isEmpty())
        v_.DefinirTexto(u"Dt_Emissao"_s, formatoBR::data(m_.FDataEmissao()));
}

// Leaving the value box forwards leads to the OK button. Leaving it upwards does not move the
// focus here, so the user can go back to earlier boxes.
void TAbaCheque::ValorChExit(bool ParaCima)
{
    if (!ParaCima && m_.EmEdicao())
        v_.Focar(u"btOkCheque"_s);
}

// Reads a date box in a form that FCompletaData can complete. Text without a digit gives an empty
// string, so a mask holding only blanks and slashes counts as not filled in.
QString TAbaCheque::textoData(const QString& Controle) const
{
    const QString texto = v_.Texto(Controle);
    bool temDigito = false;
    for (const QChar c : texto)
        temDigito = temDigito || c.isDigit();
    if (!temDigito)
        return {};
    // A masked box gives its blanks away: each part is put back to its
    // width, so that the completion reads day, month and year where they
    // stand.
    const QStringList partes = texto.split(u'/');
    // Text that does not split into three parts is passed on trimmed; the validators decide
    // whether it is a date.
    if (partes.size() != 3)
        return texto.trimmed();
    // For example, "1/2/24" becomes "1 /2 /24  ", with the day and month two characters wide and
    // the year four.
    return partes.at(0).leftJustified(2, u' ') + u'/' + partes.at(1).leftJustified(2, u' ') + u'/' +
           partes.at(2).leftJustified(4, u' ');
}

// Shows the refusal, optionally empties the box and takes the user to it. It returns false in
// every case so that a validator can refuse in a single return statement. The tab's page is
// brought forward before the box is tested for visibility and focused.
bool TAbaCheque::recusa(const QString& Controle, const QString& Mensagem, bool Limpa)
{
    TMessageUtil::MostrarAlerta(Mensagem, nullptr, abaCheque::kAlerta);
    if (Limpa)
        v_.DefinirTexto(Controle, {});
    v_.MostrarPagina(u"PageControl"_s, Config().Pagina);
    if (v_.Habilitado(Controle) && v_.Visivel(Controle))
        v_.Focar(Controle);
    return false;
}

// ---------------------------------------------------------------- dates and term

bool TAbaCheque::FValidaDtEmissaoCheque()
{
    // A disabled box cannot be corrected by the user, so its date is accepted unchecked.
    if (!v_.Habilitado(u"Dt_Emissao"_s))
        return true;
    const QString texto = textoData(u"Dt_Emissao"_s);
    if (texto.isEmpty())
        return recusa(u"Dt_Emissao"_s, u"A data de emissão não pode ficar em branco."_s);
    const QString completa = FCompletaData(texto);
    const QDate emissao = abaCheque::dataLida(completa);
    if (!emissao.isValid())
        return recusa(u"Dt_Emissao"_s, abaCheque::kDataInvalida);
    // The completed text goes back into the box, so later reads by the entry-date check and the
    // term calculation see the full date.
    v_.DefinirTexto(u"Dt_Emissao"_s, completa);
    // An entry date that is no date yet is left to its own check.
    const QDate entrada = abaCheque::dataLida(textoData(u"Dt_Entrada"_s));
    if (entrada.isValid() && entrada < emissao)
        return recusa(u"Dt_Emissao"_s, u"A data de emissão não pode ser maior que a data de entrada."_s);
    return true;
}

// Checks the format, then the order against the sale and issue dates, then blocked cheques, and
// ends with the term. An empty box is first given the sale's date. The entry date may equal both
// other dates but precede neither: for a sale on 10 March, 10 March passes and 9 March is refused.
bool TAbaCheque::FValidaDtEntradaCheque()
{
    const QDate venda = m_.FDataEmissao();
    if (textoData(u"Dt_Entrada"_s).isEmpty()) {
        v_.DefinirTexto(u"Dt_Entrada"_s, formatoBR::data(venda));
        if (!abaCheque::dataLida(textoData(u"Dt_Emissao"_s)).isValid())
            return recusa(u"Dt_Entrada"_s, abaCheque::kDataInvalida);
        if (!FCalculaPrazoCheque(true))
            return false;
    }
    const QString completa = FCompletaData(textoData(u"Dt_Entrada"_s));
    const QDate entrada = abaCheque::dataLida(completa);
    if (!entrada.isValid())
        return recusa(u"Dt_Entrada"_s, abaCheque::kDataInvalida);
    v_.DefinirTexto(u"Dt_Entrada"_s, completa);
    if (entrada < venda)
        return recusa(u"Dt_Entrada"_s, u"A data de entrada não pode ser menor que a data de venda."_s);
    // Without an issue date the term cannot be computed.
    const QDate emissao = abaCheque::dataLida(textoData(u"Dt_Emissao"_s));
    if (!emissao.isValid())
        return recusa(u"Dt_Entrada"_s, abaCheque::kDataInvalida);
    if (emissao > entrada)
        return recusa(u"Dt_Entrada"_s, u"Data de entrada não pode ser menor que a data de emissão."_s);
    if (FChequesBloqueados(m_.FCodCliente()))
        return recusa(u"Dt_Entrada"_s, u"Cliente possui cheques devolvidos ou não liquidados.\r"
                                       "Não será possível encerrar o faturamento com pagamento em cheque."_s);
    return FCalculaPrazoCheque(true);
}

// Writes the term in days and its caption, and tells whether the term is accepted. Issue and entry
// on the same day give 0 days and "A VISTA"; issue on 1 March with entry on 31 March gives 30 days
// and "A PRAZO" if the overdue rule agrees. With either date unreadable it returns false without a
// message.
bool TAbaCheque::FCalculaPrazoCheque(bool VerificaAtraso)
{
    const QDate emissao = abaCheque::dataLida(textoData(u"Dt_Emissao"_s));
    const QDate entrada = abaCheque::dataLida(textoData(u"Dt_Entrada"_s));
    if (!emissao.isValid() || !entrada.isValid())
        return false;
    const qint64 dias = emissao.daysTo(entrada);
    v_.DefinirTexto(u"Prazo"_s, FStrZero(QString::number(dias), 3) + u" DIAS."_s);
    if (dias <= 0) {
        v_.DefinirTexto(u"Pagamento"_s, u"A VISTA"_s);
        return true;
    }
    // The overdue rule applies to deferred cheques only, since a term of zero days has already
    // returned. Passing false recalculates the captions without querying the client's debts or
    // asking for a password.
    if (!VerificaAtraso || FVerificaAtraso()) {
        v_.DefinirTexto(u"Pagamento"_s, u"A PRAZO"_s);
        return true;
    }
    // On a refusal the entry date is emptied and focused only if the tab's page is visible.
    if (v_.Visivel(Config().Pagina)) {
        v_.DefinirTexto(u"Dt_Entrada"_s, {});
        v_.MostrarPagina(u"PageControl"_s, Config().Pagina);
        v_.Focar(u"Dt_Entrada"_s);
    }
    return false;
}

// ---------------------------------------------------------------- the client's debts

bool TAbaCheque::FVerificaAtraso()
{
    // Returns true when the cheque may go on. A parameter below 1 turns the rule off before any
    // query is made. For a client with debts, 1 refuses, 2 warns and accepts, 3 asks for a release
    // password, and other values accept.
    if (FClienteAtrasoNF < 1 || !FClienteEmAtraso(v_.Texto(u"CodCliente"_s).trimmed()))
        return true;
    switch (FClienteAtrasoNF) {
    case 1:
        TMessageUtil::MostrarInformacao(abaCheque::kEmAtraso, nullptr, abaCheque::kInformacao);
        return false;
    case 2:
        TMessageUtil::MostrarInformacao(u"Atenção: cliente possui documento(s) e/ou cheque(s) em atraso."_s, nullptr,
                                        abaCheque::kInformacao);
        return true;
    case 3: {
        // A release already given is remembered, because the same check runs again when
        // FValidaDados repeats the date validation at OK.
        if (FLiberadoAtraso)
            return true;
        if (!TMessageUtil::Perguntar(abaCheque::kEmAtraso + u"\rDeseja informar a senha de liberação?"_s,
                                     u"Confirmação"_s))
            return false;
        const auto& dialogo = Registro<TDialogoLiberacaoSenha>::atual();
        if (!dialogo)
            registroDetalhe::naoImplementada();
        // The invoicing form that opened the screen keeps the requests and
        // the release flag; without one only the release password counts.
        ILiberacaoPedido* abridor = Registro<ILiberacaoPedido>::atual();
        const bool liberado = dialogo(u"05"_s, abridor);
        FLiberadoAtraso = abridor ? abridor->SenhaLiberada() : liberado;
        return FLiberadoAtraso;
    }
    default:
        return true;
    }
}

// The client is overdue with a receivable due before the sale's date or, failing that, a blocked
// cheque. An empty branch code makes the receivables query cover every branch; the cheque query
// stays on the screen's branch.
bool TAbaCheque::FClienteEmAtraso(const QString& CodCliente)
{
    TConsultasChequesFormaPagamento consultas(m_.Conexao());
    if (consultas.DocumentoVencido(CodCliente, FAtrasoTodasFiliais ? QString() : m_.FCodEmpresa(),
                                   m_.FDataEmissao()))
        return true;
    return FChequesBloqueados(CodCliente);
}

// Fewer than 1 safety day turns the rule off. The query takes entry dates strictly before the day
// passed: with 5 days and a sale on 20 March that day is 14 March, so cheques entered up to 13
// March block.
bool TAbaCheque::FChequesBloqueados(const QString& CodCliente)
{
    if (FDiasSegurancaBloqCheque < 1)
        return false;
    return TConsultasChequesFormaPagamento(m_.Conexao())
        .ChequePendente(CodCliente, m_.FCodEmpresa(), m_.FDataEmissao().addDays(-(FDiasSegurancaBloqCheque + 1)));
}

// ---------------------------------------------------------------- the tab's OK

bool TAbaCheque::FValidaDados()
{
    const struct {
        const char* controle;
        const char16_t* mensagem;
        bool data;
    } obrigatorios[] = {
        {"Dt_Emissao", u"A data de emissão deverá ser informada.", true},
        {"Dt_Entrada", u"A data da entrada deverá ser informada.", true},
        {"CodBanco", u"O código do banco deverá ser informado.", false},
        {"CodAgen", u"O código da agência deverá ser informada.", false},
        {"Conta", u"A conta deverá ser informada.", false},
        {"NumCheque", u"Número do cheque deverá ser informado.", false},
    };
    for (const auto& o : obrigatorios) {
        const QString controle = QString::fromLatin1(o.controle);
        // Date boxes go through textoData because the slashes of an empty mask would otherwise
        // count as content.
        const QString texto = o.data ? textoData(controle) : v_.Texto(controle).trimmed();
        if (texto.isEmpty())
            return recusa(controle, QString::fromUtf16(o.mensagem), false);
    }
    const double valor = formatoBR::lerNumero(v_.Texto(u"ValorCh"_s).trimmed()).value_or(0);
    // Amounts under half a cent, and text that cannot be read as a number, count as no value.
    if (std::abs(valor) < 0.005)
        return recusa(u"ValorCh"_s, u"O valor do cheque deverá ser informado."_s, false);
    if (!FValidaDtEmissaoCheque() || !FValidaDtEntradaCheque() || !FValidaCPFCNPJCheque())
        return false;
    // The duplicate check comes last, when the date boxes already hold their completed text.
    if (chaveDeOutroCheque())
        return recusa(u"NumCheque"_s, Config().MensagemChave, false);
    return true;
}

// Compares the key built from the boxes with that of each stored cheque. Both sides are trimmed,
// so padding does not hide a duplicate: "12 " equals "12".
bool TAbaCheque::chaveDeOutroCheque() const
{
    const TLinhaGrade nova = LinhaDosCampos();
    QStringList chave;
    for (const QString& campo : Config().Chave)
        chave << Texto(nova, campo).trimmed();
    // In alteration the cheque may keep its own key, never take another
    // cheque's.
    bool propriaPulada = m_.Operacao() != QLatin1String("A");
    for (const TLinhaGrade& l : Linhas()) {
        QStringList outra;
        for (const QString& campo : Config().Chave)
            outra << Texto(l, campo).trimmed();
        if (outra != chave)
            continue;
        // The cheque's own key is excused once only. While altering the first of the keys K, M, K
        // and keeping K, the first row is skipped and the third is still reported.
        if (!propriaPulada && outra == chaveAlterada_) {
            propriaPulada = true;
            continue;
        }
        return true;
    }
    return false;
}

// The client is not taken from the boxes but from the engine, and is added to whatever row the
// base class built.
TLinhaGrade TAbaCheque::LinhaDosCampos() const
{
    TLinhaGrade linha = TAbaEntrada::LinhaDosCampos();
    linha.insert(u"CodCliente"_s, m_.FCodCliente());
    return linha;
}

// Remembers the key of the loaded cheque, trimmed in the same way as in chaveDeOutroCheque so that
// the two compare equal. The term is recalculated without the overdue check, so loading a row
// neither warns nor asks for a password.
void TAbaCheque::CamposDaLinha(const TLinhaGrade& Linha)
{
    TAbaEntrada::CamposDaLinha(Linha);
    chaveAlterada_.clear();
    for (const QString& campo : Config().Chave)
        chaveAlterada_ << Texto(Linha, campo).trimmed();
    FCalculaPrazoCheque(false);
}
