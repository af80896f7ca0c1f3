#include "sales/dialogs/leitura_cheque.h"

#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"

using namespace Qt::Literals::StringLiterals;

namespace leituraCheque {

namespace {

// The place of the account of the configuration dialog, kept between its
// openings.
int inicioContaLeitora = kInicioContaPadrao;
int digitosContaLeitora = kDigitosContaPadrao;

// A larger piece shown when a button took the account to nothing.
constexpr int kTrechoLargoConta = 15;

int numeroDaConfiguracao(const QString& Texto)
{
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(u"Posição da conta inválida: "_s + Texto);
    return n;
}

}  // namespace

QString Trecho(const QString& Texto, int Inicio, int Tamanho)
{
    if (Tamanho <= 0)
        return {};
    const int de = Inicio < 1 ? 0 : Inicio - 1;
    return Texto.mid(de, Tamanho);
}

TCamposFixos CamposFixos(const QString& Linha, int TamanhoAgencia)
{
    return {FStrZero(Trecho(Linha, 2, 3), 4), FStrZero(Trecho(Linha, 5, 4), TamanhoAgencia), Trecho(Linha, 14, 6)};
}

QString ContaConfigurada(const QString& Linha, const QString& InicioConta, const QString& NumDigConta)
{
    return Trecho(Linha, numeroDaConfiguracao(InicioConta), numeroDaConfiguracao(NumDigConta));
}

int PosicaoDaConta(const QString& Linha, const QString& Conta)
{
    int ultima = 0;
    for (int p = 1; p <= Linha.size(); ++p)
        if (Trecho(Linha, p, Conta.size()) == Conta)
            ultima = p;
    return ultima;
}

QString TAjusteConta::Reiniciar(const QString& Linha)
{
    inicioContaLeitora = kInicioContaPadrao;
    digitosContaLeitora = kDigitosContaPadrao;
    return Trecho(Linha, inicioContaLeitora, digitosContaLeitora);
}

QString TAjusteConta::MenosEsquerda(const QString& Linha)
{
    const int antes = digitosContaLeitora;
    ++inicioContaLeitora;
    --digitosContaLeitora;
    return Trecho(Linha, inicioContaLeitora, antes == 1 ? kTrechoLargoConta : digitosContaLeitora);
}

QString TAjusteConta::MaisEsquerda(const QString& Linha)
{
    const int antes = digitosContaLeitora;
    --inicioContaLeitora;
    ++digitosContaLeitora;
    return Trecho(Linha, inicioContaLeitora, antes == -1 ? kTrechoLargoConta : digitosContaLeitora);
}

QString TAjusteConta::MenosDireita(const QString& Linha)
{
    --digitosContaLeitora;
    return Trecho(Linha, inicioContaLeitora, digitosContaLeitora);
}

QString TAjusteConta::MaisDireita(const QString& Linha, const QString& ContaExibida)
{
    if (!ContaExibida.contains(u'Ç'))
        ++digitosContaLeitora;
    return Trecho(Linha, inicioContaLeitora, digitosContaLeitora);
}

int TAjusteConta::Inicio() const
{
    return inicioContaLeitora;
}

int TAjusteConta::Digitos() const
{
    return digitosContaLeitora;
}

}  // namespace leituraCheque
