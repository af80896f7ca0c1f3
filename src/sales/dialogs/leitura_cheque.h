#pragma once

#include <QString>

// The CMC-7 line that the cheque reader types into the capture and
// configuration fields, cut into its values. Positions are 1-based
// character positions of the text as received.
namespace leituraCheque {

// A line is cut only once it holds more than this many characters.
constexpr int kTamanhoLinha = 33;
// Where the configuration starts looking for the account.
constexpr int kInicioContaPadrao = 22;
constexpr int kDigitosContaPadrao = 13;

inline bool LinhaCompleta(const QString& Linha)
{
    return Linha.size() > kTamanhoLinha;
}

// Tamanho characters of Texto from the 1-based position Inicio: a start
// before the first character counts from the first, a length of zero or less
// gives nothing, and what lies past the end is not there.
QString Trecho(const QString& Texto, int Inicio, int Tamanho);

// The values every line carries at fixed places: the bank padded with zeros
// to 4 characters, the agency padded to TamanhoAgencia (5 for the capture,
// 4 for the configuration) and the cheque number as read.
struct TCamposFixos {
    QString Banco;
    QString Agencia;
    QString NumCheque;
};
TCamposFixos CamposFixos(const QString& Linha, int TamanhoAgencia);

// The account by the bank's stored position and digit count (their decimal
// texts). Raises when either is not a number: the line is read again.
QString ContaConfigurada(const QString& Linha, const QString& InicioConta, const QString& NumDigConta);

// The last position of the line at which Conta stands, 0 when it stands
// nowhere: what the configuration stores for the bank.
int PosicaoDaConta(const QString& Linha, const QString& Conta);

// Where the configuration dialog looks for the account and how many
// characters it takes. The values outlive the dialog, as the dialog's
// module keeps them; a line read starts them afresh.
class TAjusteConta {
public:
    // A line was read: the default place; the account found there.
    QString Reiniciar(const QString& Linha);
    // The four buttons of the account's group; each answers the account now
    // shown. MaisDireita takes one more character only when the account
    // shown has no "Ç" in it.
    QString MenosEsquerda(const QString& Linha);
    QString MaisEsquerda(const QString& Linha);
    QString MenosDireita(const QString& Linha);
    QString MaisDireita(const QString& Linha, const QString& ContaExibida);

    int Inicio() const;
    int Digitos() const;
};

}  // namespace leituraCheque
