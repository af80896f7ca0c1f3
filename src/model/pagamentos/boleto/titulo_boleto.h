#pragma once

#include <QDate>
#include <vector>
#include <QString>
#include <QStringList>

class QPainter;

// One bank slip of the graphic kit: what the slip printer fills in for a
// receivable, the printed fields the kit works out from it (bank number with
// its check digit, bar code, digitable line), and the batch of slips of a
// run that is exported as PDF pages.
class TgbTitulo {
public:
    struct TEndereco {
        QString Rua;
        QString Numero;
        QString Bairro;
        QString Cidade;
        QString Estado;  // 2 characters
        QString CEP;     // 8 characters
        QString Complemento;
    };
    struct TContaBancaria {
        QString Banco;  // the three-digit bank code (TgbBanco.Codigo)
        QString CodigoAgencia;
        QString NumeroConta;
        QString PostoCoop;
    };
    struct TCedente {
        QString Nome;
        QString CodigoCedente;
        QString CodigoBeneficiario;
        TEndereco Endereco;
        TContaBancaria ContaBancaria;
    };
    struct TSacado {
        QString Nome;
        bool PessoaJuridica = false;
        QString NumeroCPFCGC;
        TEndereco Endereco;
    };

    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    QString SeuNumero;
    QString UsodoBanco;
    QString EspecieDocto;
    QString EspecieMoeda;
    QString Aceite;
    QString NossoNumero;
    QString Carteira;
    bool ComRegistro = false;
    int ModeloCobranca = 0;
    QDate DataDocumento;
    QDate DataVencimento;
    double ValorDocumento = 0;
    QStringList Instrucoes;
    QString Convenio;
    QString CodigoEmpresa;
    int IndiceImpressora = -1;
    bool LeiauteAlternativo = false;
    bool LocalProprio = false;
    // The beneficiary is the outsourced collector of the account, not the
    // branch.
    bool CobrancaTerceiros = false;
    TCedente Cedente;
    TSacado Sacado;

    // The check digit of the bank number for the title's bank: Bradesco
    // (237) modulo 11 of the portfolio (2) and the number (11) weighted 2
    // to 7, remainder 1 giving "P" and 0 giving "0"; other banks modulo 11
    // of the number weighted 2 to 9, a digit above 9 giving "0".
    QString CalculaDigitoNossoNumero() const;

    // The check digit of a three-digit bank code (TgbBanco.GetDigito): empty
    // for an empty code; "0" for 104, 409 and 756, "7" for 033, "X" for 748;
    // any other code modulo 11 of its three digits weighted 2 to 9, results
    // 0, 10 and 11 giving 1 (237-2, 001-9, 341-7).
    static QString DigitoBanco(const QString& Banco3);
    // The bank as the slip prints it: code, "-", check digit ("237-2").
    QString CodigoBancoImpressao() const;

    // The printed fields of the title.
    QString CodigoBarras() const;
    QString LinhaDigitavel() const;

    // Adds a copy of the title, as it now stands, to the batch of the run.
    void AdicionaBoleto(bool Agrupar, bool LocalProprioPagamento);
    const std::vector<TgbTitulo>& Lote() const { return lote_; }
    // Exports the batch to Pasta/Arquivo, one slip a page, and empties it;
    // false (batch kept) when the file cannot be written or the batch is
    // empty.
    bool GeraPDF(int Layout, const QString& Pasta, const QString& Arquivo);
    // Writes the titles to the PDF file, one slip a page; false when the
    // list is empty or the file cannot be written.
    static bool GeraPDFTitulos(const std::vector<TgbTitulo>& Titulos, const QString& Caminho);
    // A new PDF file of a run of slips in Pasta, "Boleto" and the date and
    // minute, taken (created empty) so that no other run in the same minute
    // writes it or sends it: a second one gets "_2" and so on.
    static QString ReservaArquivoPDF(const QString& Pasta);

    // Draws the slip on a page, EscalaMm device units to the millimetre.
    void Desenhar(QPainter& Pintor, double EscalaMm) const;

private:

    std::vector<TgbTitulo> lote_;
};
