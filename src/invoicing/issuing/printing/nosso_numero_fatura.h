#pragma once

#include <QString>
#include <functional>

class TSQLConnection;

// The bank number (nosso número) of each slip the issuing form prints: its
// length and make-up fixed by each bank, from the running number of
// G_NOSSONUMERO, the account's collection parameters or the receivable's
// document code; and the warning when the range agreed with bank 422 runs
// out.
class TNossoNumeroFatura {
public:
    // Proximo gives the next running bank number (each call uses one).
    explicit TNossoNumeroFatura(TSQLConnection* Conexao, std::function<int()> Proximo = {});

    // What the slip run knows of the slip.
    struct TDadosBoleto {
        QString CodBanco{};  // four digits, as chosen ("0001")
        QString Agencia{};
        QString Conta{};
        QString Carteira{};
        bool CarteiraRegistrada = true;
        QString Convenio{};
        int Modelo = 0;           // the collection model chosen
        int TipoCarteira = 0;     // the account's wallet kind (0 to 3)
        QString DigitoInicial{};    // first digit of the bank's numbers
        QString CodDocto{};         // the receivable's document code
        bool PorDocumento = false;  // the installation numbers by document
    };
    struct TNossoNumero {
        QString NossoNumero;
        QString UsoDoBanco;  // bank 409 only
    };
    // The bank number of the slip by its bank's rule; banks without a rule
    // of their own take none.
    TNossoNumero FCalculaNossoNumero(const TDadosBoleto& Dados);

    // Bank 104's number by model, wallet kind and first digit.
    QString FRetornaNNComDigInicialCaixaEconomica(int Modelo, int Tipo, const QString& Digito);
    // The number made from the document code: the prefix of Tipo (1 the
    // covenant in 6 digits, 2 in 12, 3 "409" in 5, 4 in 9) and the code's
    // instalment suffix; a code without digits takes a running number of
    // Tamanho digits.
    QString FMontaNossoNumeroDocumento(int Tipo, const QString& CodDocto, const QString& Convenio, int Tamanho);
    // The code's digits in 4 and the instalment: "1" when the code ends in a
    // digit, else the letter's place in the alphabet.
    static QString FSufixoParcela(const QString& CodDocto);
    // Texto in upper case, accents taken off, other characters blanked, cut
    // or filled to Tamanho on the right (AlinharEsquerda) or on the left.
    static QString FNormalizaTexto(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento);
    // Bank 104's leading covenant of the account, empty when it has none.
    QString FConvenioLider(const QString& CodEmpresa, const QString& CodBanco, const QString& Agencia,
                           const QString& Conta);

    // After slips of bank 422: warns when the numbers of the branch's
    // range (or the one range of all branches) are running out, unless the
    // account renews its range by itself.
    void PVerificaRangeSafra(const QString& CodEmpresa, const QString& Agencia, const QString& Conta);
    static void PAvisaFimRangeSafra(const QString& Range, qint64 Valor);

private:
    QString zeros(qint64 Valor, int Tamanho) const;
    int proximo();

    TSQLConnection* conexao_;
    std::function<int()> proximo_;
};
