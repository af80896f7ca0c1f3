/*
 * Keeps the rows of one entry tab in memory and runs the inclusion, alteration and exclusion of
 * them. Field, button and grid names, column types and the key come from TConfig, so the logic is
 * not tied to one set of fields. PInclusao and PAlteracao open an edit through entraEmEdicao; POk
 * stores the fields as a row or PCancelar drops them, and both finish in PFinalizaEdicao. The
 * operation letter lives in the engine m_, while linhaAlterada_ holds the index of the row under
 * alteration, or -1. Screen access goes through v_, and MostrarGrade redraws the grid from
 * linhas_.
 */
#include "sales/payment_forms/abas_forma_pagamento.h"

#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QDate>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TAbaEntrada::TAbaEntrada(TMotorFormaPagamento& Motor, TConfig Config)
    : m_(Motor), v_(Motor.Visao()), c_(std::move(Config))
{
}

TAbaEntrada::~TAbaEntrada() = default;

// Neither this nor Limpar redraws anything; the grid shows the change after the next MostrarGrade.
void TAbaEntrada::AdicionarLinha(const TLinhaGrade& Linha) { linhas_.append(Linha); }

void TAbaEntrada::Limpar() { linhas_.clear(); }

double TAbaEntrada::Total() const
{
    // The walk reads the rows only: the edit mode is left as it is.
    double total = 0;
    for (const TLinhaGrade& l : linhas_)
        total += Numero(l, c_.CampoValor);
    return total;
}

QString TAbaEntrada::Texto(const TLinhaGrade& Linha, const QString& Campo)
{
    return Linha.value(Campo).toString();
}

// A field absent from the row gives an invalid QVariant, which converts to 0, so Total counts it
// as zero.
double TAbaEntrada::Numero(const TLinhaGrade& Linha, const QString& Campo) { return Linha.value(Campo).toDouble(); }

void TAbaEntrada::MostrarGrade()
{
    QList<QStringList> linhas;
    for (const TLinhaGrade& l : linhas_) {
        QStringList celulas;
        for (const QString& campo : c_.Colunas) {
            const QVariant valor = l.value(campo);
            if (c_.Dinheiro.contains(campo))
                celulas << formatoBR::numero(valor.toDouble(), 2);
            else if (c_.Datas.contains(campo))
                celulas << formatoBR::data(valor.toDate());
            else
                celulas << valor.toString();
        }
        linhas << celulas;
    }
    // The current row is read before the grid is replaced, then kept within the new size. After
    // deleting the last of three rows, 2 is clamped to 1; a current row of -1 becomes 0. An empty
    // grid is skipped because its upper bound would be -1.
    const int atual = v_.LinhaAtual(c_.Grade);
    v_.DefinirGrade(c_.Grade, linhas);
    if (!linhas.isEmpty())
        v_.DefinirLinhaAtual(c_.Grade, std::clamp(atual, 0, static_cast<int>(linhas.size()) - 1));
    PHabilitaAlteracao();
}

// Sorts linhas_ itself, always ascending, so that grid rows and list indexes keep matching. It is
// refused during an edit because linhaAlterada_ is a position and would point to another row after
// the sort.
void TAbaEntrada::POrdenaPorColuna(int Coluna)
{
    if (Coluna < 0 || Coluna >= c_.Colunas.size() || m_.EmEdicao())
        return;
    const QString campo = c_.Colunas.at(Coluna);
    const bool numero = c_.Dinheiro.contains(campo);
    const bool data = c_.Datas.contains(campo);
    // Values are compared by their type: as money 9 comes before 10, while as text "10" would come
    // first. The stable sort keeps equal rows in their previous order.
    std::stable_sort(linhas_.begin(), linhas_.end(), [&](const TLinhaGrade& A, const TLinhaGrade& B) {
        if (numero)
            return A.value(campo).toDouble() < B.value(campo).toDouble();
        if (data)
            return A.value(campo).toDate() < B.value(campo).toDate();
        return A.value(campo).toString().localeAwareCompare(B.value(campo).toString()) < 0;
    });
    MostrarGrade();
}

// Alteration and exclusion need a row to act on, so both buttons stay off while the list is empty
// or an edit is open.
void TAbaEntrada::PHabilitaAlteracao()
{
    const bool sim = !linhas_.isEmpty() && !m_.EmEdicao();
    v_.Habilitar(c_.BtAlteracao, sim);
    v_.Habilitar(c_.BtExclusao, sim);
}

void TAbaEntrada::PHabilitaCampos(bool Sim)
{
    for (const auto& [controle, campo] : c_.Campos)
        v_.Habilitar(controle, Sim);
}

// Locks the other pages, the row buttons and BtConfirmar, so that the edit can only end through
// this tab's OK or Cancel buttons. The first entry of Campos receives the focus, so its order
// matters.
void TAbaEntrada::entraEmEdicao(const QString& Operacao, int Tipo)
{
    m_.DefinirOperacao(Operacao);
    m_.PHabilitaAbas(c_.Pagina, false);
    for (const QString& b : {c_.BtInclusao, c_.BtAlteracao, c_.BtExclusao})
        v_.Habilitar(b, false);
    v_.Habilitar(u"BtConfirmar"_s, false);
    v_.Habilitar(c_.BtOk, true);
    v_.Habilitar(c_.BtCancelar, true);
    PHabilitaCampos(true);
    m_.PMostraOperacao(Tipo);
    if (!c_.Campos.isEmpty())
        v_.Focar(c_.Campos.first().first);
}

void TAbaEntrada::PInclusao()
{
    // With -1, chaveRepetida compares the new row with every existing one.
    linhaAlterada_ = -1;
    for (const auto& [controle, campo] : c_.Campos)
        v_.DefinirTexto(controle, {});
    entraEmEdicao(u"I"_s, 1);
    PEdicaoIniciada(u"I"_s);
}

void TAbaEntrada::PAlteracao()
{
    const int linha = v_.LinhaAtual(c_.Grade);
    if (linha < 0 || linha >= linhas_.size() || m_.EmEdicao())
        return;
    // The refusal comes before any state changes, so there is nothing to undo.
    if (!FPodeAlterar(linhas_.at(linha)))
        return;
    linhaAlterada_ = linha;
    entraEmEdicao(u"A"_s, 2);
    // The fields are filled before PEdicaoIniciada, which therefore finds the row's values on the
    // screen.
    CamposDaLinha(linhas_.at(linha));
    PEdicaoIniciada(u"A"_s);
}

void TAbaEntrada::PExclusao()
{
    const int linha = v_.LinhaAtual(c_.Grade);
    if (linha < 0 || linha >= linhas_.size() || m_.EmEdicao())
        return;
    m_.PMostraOperacao(3);
    if (TMessageUtil::Perguntar(c_.PerguntaExclusao, u"Confirmação"_s)) {
        linhas_.removeAt(linha);
        MostrarGrade();
        m_.PMostraTotais();
    }
    m_.PMostraOperacao(0);
    v_.Focar(c_.BtInclusao);
}

bool TAbaEntrada::chaveRepetida(const TLinhaGrade& Linha) const
{
    // Without key fields configured, repeated rows are accepted.
    if (c_.Chave.isEmpty())
        return false;
    for (int i = 0; i < linhas_.size(); ++i) {
        // In alter mode the row being altered may keep its own key.
        if (i == linhaAlterada_)
            continue;
        // Rows clash only when all key fields match, ignoring outer spaces but not case. With a
        // two-field key, an equal first field and a different second one is no repetition.
        bool igual = true;
        for (const QString& campo : c_.Chave)
            igual = igual && Texto(linhas_.at(i), campo).trimmed() == Texto(Linha, campo).trimmed();
        if (igual)
            return true;
    }
    return false;
}

void TAbaEntrada::POk()
{
    if (!m_.EmEdicao())
        return;
    // A failed check leaves the edit open with the typed values in place.
    if (!FValidaDados())
        return;
    const TLinhaGrade linha = LinhaDosCampos();
    if (chaveRepetida(linha)) {
        TMessageUtil::MostrarAlerta(c_.MensagemChave);
        v_.MostrarPagina(u"PageControl"_s, c_.Pagina);
        if (!c_.Campos.isEmpty())
            v_.Focar(c_.Campos.first().first);
        return;
    }
    // The target is kept in a local because PFinalizaEdicao resets linhaAlterada_ to -1. Altering
    // row 2 selects row 2 again; including into a list of five appends at index 5 and selects
    // that.
    int alvo = linhaAlterada_;
    if (m_.Operacao() == QLatin1String("A") && linhaAlterada_ >= 0 && linhaAlterada_ < linhas_.size()) {
        linhas_[linhaAlterada_] = linha;
    } else {
        linhas_.append(linha);
        alvo = static_cast<int>(linhas_.size()) - 1;
    }
    PFinalizaEdicao();
    MostrarGrade();
    v_.DefinirLinhaAtual(c_.Grade, alvo);
    m_.PMostraTotais();
}

void TAbaEntrada::PCancelar()
{
    PFinalizaEdicao();
    // PFinalizaEdicao empties the operation, so the "C" has to be set after it.
    if (c_.CancelarMarcaC)
        m_.DefinirOperacao(u"C"_s);
}

void TAbaEntrada::PFinalizaEdicao()
{
    m_.PMostraOperacao(0);
    m_.PHabilitaAbas(c_.Pagina, true);
    for (const auto& [controle, campo] : c_.Campos)
        v_.DefinirTexto(controle, {});
    PHabilitaCampos(false);
    PEdicaoFinalizada();
    v_.Habilitar(c_.BtInclusao, true);
    v_.Habilitar(c_.BtOk, false);
    v_.Habilitar(c_.BtCancelar, false);
    v_.Habilitar(u"BtConfirmar"_s, true);
    // The operation is cleared before PHabilitaAlteracao, which asks the engine whether an edit is
    // still open.
    m_.DefinirOperacao({});
    linhaAlterada_ = -1;
    PHabilitaAlteracao();
    v_.Focar(c_.BtInclusao);
}

// Builds a row holding just the fields listed in Campos, with money as a number and dates as
// QDate-based values, the types that sorting and MostrarGrade read back. Money text that cannot be
// read becomes 0.
TLinhaGrade TAbaEntrada::LinhaDosCampos() const
{
    TLinhaGrade linha;
    for (const auto& [controle, campo] : c_.Campos) {
        const QString texto = v_.Texto(controle).trimmed();
        if (c_.Dinheiro.contains(campo))
            linha.insert(campo, formatoBR::lerNumero(texto).value_or(0));
        else if (c_.Datas.contains(campo))
            linha.insert(campo, formatoBR::lerData(texto));
        else
            linha.insert(campo, texto);
    }
    return linha;
}

// The reverse of LinhaDosCampos: it writes money with two decimals and dates in the Brazilian
// format, so that POk can read the same text back.
void TAbaEntrada::CamposDaLinha(const TLinhaGrade& Linha)
{
    for (const auto& [controle, campo] : c_.Campos) {
        const QVariant valor = Linha.value(campo);
        if (c_.Dinheiro.contains(campo))
            v_.DefinirTexto(controle, formatoBR::numero(valor.toDouble(), 2));
        else if (c_.Datas.contains(campo))
            v_.DefinirTexto(controle, formatoBR::data(valor.toDate()));
        else
            v_.DefinirTexto(controle, valor.toString());
    }
}
