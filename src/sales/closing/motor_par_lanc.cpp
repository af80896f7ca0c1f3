/*
 * Splits what is still owed on an order into installments and hands the confirmed plan to the
 * closing. FormCreate loads the amount, QuantParcExit works out the installment and fills the date
 * and value rows, and BtOkClick validates the plan before it writes the lists to the closing's
 * state. The screen's boxes hold the plan: steps read them back, so amounts pass between them
 * already rounded to cents. Freight can be split off into a list of its own.
 */
#include "sales/closing/motor_par_lanc.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kParLancEnter = 13;

// A value as a 2-decimal box holds it.
double parLancCentavos(double Valor) { return formatoBR::lerNumero(formatoBR::numero(Valor, 2, false)).value_or(0); }

double parLancNumero(const QString& Texto) { return formatoBR::lerNumero(Texto).value_or(0); }

bool parLancIgual(double A, double B) { return std::abs(A - B) < 0.005; }

// A due-date box without a date ("  /  /    " or blank).
bool parLancDataVazia(const QString& Texto)
{
    QString t = Texto;
    return t.remove(u'/').trimmed().isEmpty();
}

}  // namespace

TMotorParLanc::TMotorParLanc(IVisaoParLanc& Visao, TMotorPDVEnc& Fechamento) : v_(Visao), m_(Fechamento) {}

TMotorParLanc::~TMotorParLanc() = default;

QString TMotorParLanc::NomeVencimento(int Parcela) { return u"VencParc%1"_s.arg(Parcela, 2, 10, QLatin1Char('0')); }
QString TMotorParLanc::NomeValor(int Parcela) { return u"VlrParc%1"_s.arg(Parcela, 2, 10, QLatin1Char('0')); }

// The fixed installment that pays off ValorPresente with compound interest. Taxa is a fraction per
// period, not a percentage: 1000 at 0.02 over 3 periods gives 20 / (1 - 1.02^-3), about 346.75. A
// rate of 0 has its own branch because the formula would divide 0 by 0.
double TMotorParLanc::Pagamento(double Taxa, int Periodos, double ValorPresente)
{
    if (Periodos <= 0)
        return 0;
    if (Taxa == 0)
        return ValorPresente / Periodos;
    return ValorPresente * Taxa / (1 - std::pow(1 + Taxa, -Periodos));
}

double TMotorParLanc::valor(const QString& Controle) const { return parLancNumero(v_.Texto(Controle)); }

void TMotorParLanc::definirValor(const QString& Controle, double Valor)
{
    v_.DefinirTexto(Controle, formatoBR::numero(Valor, Controle == u"QuantParc"_s ? 0 : 2, false));
}

QDate TMotorParLanc::dataMovimento() const { return formatoBR::lerData(ValoresLogin().DataMovimento); }

double TMotorParLanc::frete() const { return parLancNumero(m_.VisaoLanca().Texto(u"Frete"_s)); }

bool TMotorParLanc::freteAParte() const
{
    const auto paraped = TParametrosBO::getInstancia(m_.Conexao())->BuscaParaped();
    return paraped && paraped->GetFinanceirodiffrete() == u"S"_s && frete() > 0;
}

void TMotorParLanc::FormCreate()
{
    IVisaoPDVEnc& f = m_.Visao();
    // Only the unpaid part is split: with 500 sold and 120 already paid, 380 goes into the plan.
    definirValor(u"TotalDoPedido"_s, parLancNumero(f.Texto(u"TotalVenda"_s)) - parLancNumero(f.Texto(u"ValorPago"_s)));
    v_.DefinirTexto(u"DtEntrada"_s, ValoresLogin().DataMovimento);
    for (int i = 1; i <= kMaxParcelas; ++i) {
        v_.Habilitar(NomeVencimento(i), false);
        v_.Habilitar(NomeValor(i), false);
    }
    const auto paraped = TParametrosBO::getInstancia(m_.Conexao())->BuscaParaped();
    definirValor(u"TxJuros"_s, paraped ? paraped->GetTxjuros() : 0);
    v_.Focar(u"TxJuros"_s);
}

// The exit handlers act on 13 only, so any other key, 38 stored as 12 included, leaves a date box
// without a check. FormKeyUp resets the value, so the box must be left while Enter is still down.
void TMotorParLanc::FormKeyDown(int Tecla) { ultimaTecla_ = Tecla == 38 ? 12 : Tecla; }

void TMotorParLanc::FormKeyUp() { ultimaTecla_ = 0; }

void TMotorParLanc::TxJurosChange() { definirValor(u"QuantParc"_s, 0); }

// The first rule broken is the one shown. A down payment takes a row of its own, hence at most 11
// installments with it and 12 without. One equal to the total would leave nothing to split.
bool TMotorParLanc::FValidaParcelamento()
{
    const double entrada = valor(u"Entrada"_s);
    const double quant = valor(u"QuantParc"_s);
    QString erro;
    if (entrada >= valor(u"TotalDoPedido"_s))
        erro = u"Valor da entrada tem que ser inferior ao valor total"_s;
    else if (quant <= 0)
        erro = u"Número de parcelas tem que ser maior que 0 (Zero)"_s;
    else if (entrada > 0 && quant > 11)
        erro = u"Número de parcelas tem que ser menor que 12 (Doze)"_s;
    else if (quant > 12)
        erro = u"Número de parcelas tem que ser menor que 13 (Treze)"_s;
    if (erro.isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(erro, nullptr, u"Informação! "_s);
    v_.Focar(u"QuantParc"_s);
    return false;
}

// Example: 1000 at 2 percent in 3 installments without a down payment gives ParcelaFix 333,33,
// ParJuros 346,75, TotalParcelas (346,75 - 333,33) * 3 = 40,26 and TotalJuros 1040,25. A refused
// count leaves the rows as they were.
void TMotorParLanc::QuantParcExit()
{
    if (!FValidaParcelamento())
        return;
    const double total = valor(u"TotalDoPedido"_s);
    const double entrada = valor(u"Entrada"_s);
    const int quant = static_cast<int>(valor(u"QuantParc"_s));
    definirValor(u"ParcelaFix"_s, (total - entrada) / quant);
    const bool aParte = freteAParte();
    const int usadas = quant + (entrada > 0 ? 1 : 0);
    // Unused rows are reset too, because later steps go by the values in the rows and would pick
    // up those of a longer earlier plan. With freight apart, only the dates can be edited.
    for (int i = 1; i <= kMaxParcelas; ++i) {
        v_.Habilitar(NomeVencimento(i), i <= usadas);
        v_.DefinirTexto(NomeVencimento(i), {});
        v_.Habilitar(NomeValor(i), i <= usadas && !aParte);
        definirValor(NomeValor(i), 0);
    }
    definirValor(u"ParJuros"_s, Pagamento(valor(u"TxJuros"_s) / 100, quant, total - entrada));
    const double parcela = valor(u"ParJuros"_s);
    definirValor(u"TotalParcelas"_s, (parcela - valor(u"ParcelaFix"_s)) * quant);
    definirValor(u"TotalJuros"_s, entrada + parcela * quant);
    PMontaParcela();
    PAjustaUltimaParcela();
    v_.Focar(u"BtOk"_s);
}

void TMotorParLanc::PMontaParcela()
{
    const double entrada = valor(u"Entrada"_s);
    int posicao = 1;
    if (entrada > 0) {
        v_.DefinirTexto(NomeVencimento(1), v_.Texto(u"DtEntrada"_s));
        definirValor(NomeValor(1), entrada);
        posicao = 2;
    }
    // Each month on the movement date's day, or the month's last day when it
    // is shorter: a 31st comes back after a shorter month.
    const QDate movimento = dataMovimento();
    const int quant = static_cast<int>(valor(u"QuantParc"_s));
    const double parcela = valor(u"ParJuros"_s);
    for (int n = 1; n <= quant && posicao <= kMaxParcelas; ++n, ++posicao) {
        // Months count from the movement date, not from DtEntrada: a movement on 31 January gives
        // the last day of February, then 31 March.
        const QDate mes = QDate(movimento.year(), movimento.month(), 1).addMonths(n);
        const QDate vencimento(mes.year(), mes.month(), std::min(movimento.day(), mes.daysInMonth()));
        v_.DefinirTexto(NomeVencimento(posicao), formatoBR::data(vencimento));
        definirValor(NomeValor(posicao), parcela);
    }
}

// Searches from the end and returns 0 when no row has a value; callers test for that before
// building a control name.
int TMotorParLanc::FUltimaParcela() const
{
    for (int i = kMaxParcelas; i >= 1; --i)
        if (valor(NomeValor(i)) > 0)
            return i;
    return 0;
}

// Puts the rounding difference on the last row: 100 in 3 gives 33,33 three times, sum 99,99, so
// the last becomes 33,34 and TotalJuros 100,00. With interest the rows stay, since their sum is
// meant to exceed the total.
void TMotorParLanc::PAjustaUltimaParcela()
{
    if (valor(u"TxJuros"_s) > 0)
        return;
    double soma = 0;
    for (int i = 1; i <= kMaxParcelas; ++i)
        soma += valor(NomeValor(i));
    const double total = valor(u"TotalDoPedido"_s);
    if (const int ultima = FUltimaParcela())
        definirValor(NomeValor(ultima), parLancCentavos(valor(NomeValor(ultima)) - (soma - total)));
    definirValor(u"TotalJuros"_s, total);
}

// A blank date passes here; FVerificaDatas refuses it in an enabled row when the plan is
// confirmed. Other text is completed and written back first, then emptied if it is still no date.
bool TMotorParLanc::verificaData(const QString& Controle, const QString& Titulo)
{
    const QString texto = v_.Texto(Controle);
    if (parLancDataVazia(texto))
        return true;
    const QString completa = FCompletaData(texto);
    v_.DefinirTexto(Controle, completa);
    if (formatoBR::lerData(completa).isValid())
        return true;
    TMessageUtil::MostrarAlerta(u"Data Inválida !"_s, nullptr, Titulo);
    v_.DefinirTexto(Controle, {});
    v_.Focar(Controle);
    return false;
}

void TMotorParLanc::DtEntradaExit()
{
    if (ultimaTecla_ == kParLancEnter)
        DtEntradaExit2();
}

bool TMotorParLanc::DtEntradaExit2()
{
    if (!verificaData(u"DtEntrada"_s, u"Alerta! "_s))
        return false;
    const QDate data = formatoBR::lerData(v_.Texto(u"DtEntrada"_s));
    if (data.isValid() && data < dataMovimento()) {
        TMessageUtil::MostrarAlerta(u"A data de entrada não pode ser menor que data de movimento"_s, nullptr,
                                    u"Alerta! "_s);
        v_.DefinirTexto(u"DtEntrada"_s, {});
        v_.Focar(u"DtEntrada"_s);
        return false;
    }
    return true;
}

void TMotorParLanc::VencParcExit(int Parcela)
{
    if (ultimaTecla_ == kParLancEnter)
        FVerificaDataParc(Parcela);
}

bool TMotorParLanc::FVerificaDataParc(int Parcela) { return verificaData(NomeVencimento(Parcela), u"Alerta"_s); }

// Disabled rows are skipped. The first date may equal the movement date, but each later one must
// come after the row before: with a movement on the 10th, row 1 may be the 10th and row 2 the
// 11th.
bool TMotorParLanc::FVerificaDatas()
{
    QDate anterior = dataMovimento();
    for (int i = 1; i <= kMaxParcelas; ++i) {
        const QString controle = NomeVencimento(i);
        if (!v_.Habilitado(controle))
            continue;
        const QDate data = formatoBR::lerData(v_.Texto(controle));
        if (!data.isValid()) {
            TMessageUtil::MostrarAlerta(u"A data inválida!"_s, nullptr, u"Atenção! "_s);
            v_.Focar(controle);
            return false;
        }
        const bool cedo = i == 1 ? data < anterior : data <= anterior;
        if (cedo) {
            const QString parcela = u"%1"_s.arg(i, 2, 10, QLatin1Char('0'));
            TMessageUtil::MostrarAlerta(
                u"A data da Parcela "_s + parcela +
                    (i == 1 ? u" não pode ser menor que a data do movimento!"_s
                            : u" não pode ser menor que a data do movimento ou menor / igual que a data de uma "
                              "parcela anterior!"_s),
                nullptr, u"Atenção! "_s);
            v_.Focar(controle);
            return false;
        }
        anterior = data;
    }
    return true;
}

// The refusals come before the closing's lists and paid amount are touched, so a false return
// leaves those unchanged.
bool TMotorParLanc::BtOkClick()
{
    if (!FVerificaDatas())
        return false;
    IVisaoPDVEnc& f = m_.Visao();
    if (!f.Habilitado(u"CodCliente"_s) && !m_.Checagens().FValidaClienteAtraso())
        return false;
    const double total = valor(u"TotalDoPedido"_s);
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (parafat && parafat->GetChecalimitecliente() == u"P"_s) {
        const auto [limite, credito] = TClienteDao(m_.Conexao())
                                           .CreditoDisponivel(sessaoAtual::codigoFilial(),
                                                              m_.VisaoLanca().Texto(u"CodCliente"_s));
        if (limite > 0 && total > credito) {
            TMessageUtil::MostrarInformacao(
                u"O valor deste documento ultrapassou o limite de crédito do cliente\rSeu limite total é de R$ "_s +
                    formatoBR::numero(limite, 2, false) + u"\r"_s + u"Seu limite disponivel é de R$ "_s +
                    formatoBR::numero(credito, 2, false),
                nullptr, u"Informação! "_s);
            v_.Focar(u"TxJuros"_s);
            return false;
        }
        TLiberacoesPDVEnc& lib = m_.Liberacoes();
        // An approval of the request made on the receivables page is turned into the password,
        // which the check below then accepts. Unless the flag is armed first, ChecaLibRemota
        // returns at once.
        if (lib.SolicitouLiberacaoReceber == u"S"_s) {
            lib.LiberadoRemoto = true;
            lib.ChecaLibRemota();
            if (lib.LiberadoRemoto) {
                f.DefinirTexto(u"SenhaLibRec"_s, lib.SenhaLiberacao());
                lib.CodSenha.clear();
            }
        }
        if (!lib.SenhaLiberacaoConfere(f.Texto(u"SenhaLibRec"_s))) {
            TMessageUtil::MostrarAlerta(u"Senha inválida!"_s, nullptr, u"Aviso"_s);
            f.DefinirTexto(u"SenhaLibRec"_s, {});
            f.Focar(u"SenhaLibRec"_s);
            return false;
        }
    }
    TEstadoFechamento& estado = m_.Estado();
    // Emptied first because both recording methods append: a second confirmation would otherwise
    // double the installments.
    estado.ArrayParcelas.clear();
    estado.ArrayParcelasFrete.clear();
    const auto paraped = TParametrosBO::getInstancia(m_.Conexao())->BuscaParaped();
    const bool financeiroDifFrete = paraped && paraped->GetFinanceirodiffrete() == u"S"_s;
    // Freight goes first: its share per installment is what PGravaParcelas takes off each row.
    const double valorFrete = financeiroDifFrete && frete() > 0 ? FGravaParcelasFrete() : 0;
    PGravaParcelas(valorFrete);
    const QString cliente = f.Texto(u"CodCliente"_s);
    if (!cliente.trimmed().isEmpty())
        m_.VisaoLanca().DefinirTexto(u"CodCliente"_s, cliente);
    estado.ReceberInformado = true;
    estado.ValorReceber = total;
    // The amount added is the order's, without interest: 120 paid plus 380 gives 500, the total
    // sold.
    f.DefinirTexto(u"ValorPago"_s, formatoBR::numero(parLancNumero(f.Texto(u"ValorPago"_s)) + total, 2, false));

    const double entrada = valor(u"Entrada"_s);
    QString resumo;
    if (entrada > 0)
        resumo = u"ENTRADA DE R$ "_s + formatoBR::numero(entrada, 2) + u" + "_s;
    const int ultima = FUltimaParcela();
    // The last row's value stands for all of them, so 100 in 3 without interest reads 3 DE R$
    // 33,34.
    resumo += QString::number(static_cast<int>(valor(u"QuantParc"_s))) + u" DE R$ "_s +
              (ultima ? v_.Texto(NomeValor(ultima)) : QString());
    // Confirming the same plan again does not repeat the summary, provided the note holds nothing
    // else.
    const QString observacao = f.Texto(u"Observacao"_s);
    if (observacao.isEmpty())
        f.DefinirTexto(u"Observacao"_s, resumo);
    else if (observacao != resumo)
        f.DefinirTexto(u"Observacao"_s, observacao + u" / "_s + resumo);
    v_.Fechar();
    return true;
}

// Records the goods part. With freight apart, the down payment pays the freight first: 50 down
// with 30 of freight leaves 20 here, and if nothing is left no goods entry is written for it. The
// other rows lose ValorFrete each, and the first one at 0 ends the list.
void TMotorParLanc::PGravaParcelas(double ValorFrete)
{
    QList<TParcelaVenda>& lista = m_.Estado().ArrayParcelas;
    const double entrada = valor(u"Entrada"_s);
    double entradaMercadoria = entrada;
    const auto paraped = TParametrosBO::getInstancia(m_.Conexao())->BuscaParaped();
    if (paraped && paraped->GetFinanceirodiffrete() == u"S"_s && entrada > 0)
        entradaMercadoria -= frete();
    int posicao = entrada > 0 ? 2 : 1;
    if (entradaMercadoria > 0)
        lista.append({v_.Texto(NomeVencimento(1)), parLancCentavos(entradaMercadoria), u"AV"_s});
    for (; posicao <= kMaxParcelas; ++posicao) {
        const double vlr = valor(NomeValor(posicao));
        if (parLancIgual(vlr, 0))
            break;
        lista.append({v_.Texto(NomeVencimento(posicao)), parLancCentavos(vlr - ValorFrete), u"AV"_s});
    }
}

// Returns the freight share of one installment, not the total. With 20 down, 30 of freight and 2
// installments without interest, 20 goes on the down payment's date and 10 / 2 = 5 on each
// installment. When the down payment covers the freight it returns 0, so the goods rows stay
// whole.
double TMotorParLanc::FGravaParcelasFrete()
{
    QList<TParcelaVenda>& lista = m_.Estado().ArrayParcelasFrete;
    const double entrada = valor(u"Entrada"_s);
    const double valorFrete = frete();
    double v = 0;
    if (entrada > 0) {
        v = entrada >= valorFrete ? valorFrete : entrada;
        lista.append({v_.Texto(NomeVencimento(1)), v, u"AV"_s});
    }
    if (parLancIgual(valorFrete - v, 0))
        return 0;
    const double parcela = parLancCentavos(
        Pagamento(valor(u"TxJuros"_s) / 100, static_cast<int>(valor(u"QuantParc"_s)), valorFrete - v));
    for (int posicao = entrada > 0 ? 2 : 1; posicao <= kMaxParcelas; ++posicao) {
        if (parLancIgual(valor(NomeValor(posicao)), 0))
            break;
        lista.append({v_.Texto(NomeVencimento(posicao)), parcela, u"AV"_s});
    }
    return parcela;
}

// Leaves TotalDoPedido, DtEntrada and the enabled rows as they are, so a new plan can be entered
// right away.
void TMotorParLanc::PLimpaCampos()
{
    definirValor(u"TxJuros"_s, 0);
    definirValor(u"QuantParc"_s, 0);
    definirValor(u"Entrada"_s, 0);
    for (int i = 1; i <= kMaxParcelas; ++i) {
        v_.DefinirTexto(NomeVencimento(i), {});
        definirValor(NomeValor(i), 0);
    }
    for (const QString& c : {u"ParcelaFix"_s, u"TotalParcelas"_s, u"ParJuros"_s, u"TotalJuros"_s})
        definirValor(c, 0);
}

void TMotorParLanc::BtLimparClick() { PLimpaCampos(); }

void TMotorParLanc::BtSairClick()
{
    PLimpaCampos();
    v_.Fechar();
}
