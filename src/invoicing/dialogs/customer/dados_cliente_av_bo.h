#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TComplnf;
class TSQLConnection;

// The recipient of an invoice issued to the walk-in customer, as the
// issuing form's dialog edits it (texts as typed, the phone as digits).
struct TDadosClienteAv {
    QString Nome;
    QString Endereco;
    QString NumeroNfe;
    QString ComplementoNfe;
    QString Bairro;
    QString Telefone;
    QString Estado;
    QString CodCidade;
    QString CodPais;
    QString Cep;
    QString TipoPessoa;  // "F" or "J"
    QString Cgccpf;
    QString InscEst;
    QString InscMun;
    QString Email;
    QString DocEstrangeiro;
};

// The field a check of the dialog refused (the screen focuses it).
enum class TCampoClienteAv {
    Nenhum,
    Nome,
    Endereco,
    NumeroNfe,
    ComplementoNfe,
    Estado,
    CodCidade,
    CodPais,
    TipoPessoa,
    Cgccpf,
    InscEst,
    Email,
    DocEstrangeiro
};

// The rules of "Dados do Cliente Avulso" of the issuing form: the checks of
// each field, the nature of the operation against the recipient's state and
// the OK that copies the data into the invoice complement. Every refusal is
// told through the message presenter; nothing is written to the database.
class TDadosClienteAvBO {
public:
    TDadosClienteAvBO(TSQLConnection* Conexao, const QString& CodOper, const QString& CodCliente);

    static TDadosClienteAv DoComplemento(const TComplnf& Complemento);
    // The dialog's values into the complement (marked as walk-in).
    static void ParaComplemento(const TDadosClienteAv& Dados, TComplnf& Complemento);

    // (code, name) lists for the lookups.
    QList<QPair<QString, QString>> Cidades(const QString& Estado = {});
    QList<QPair<QString, QString>> Paises();

    bool ValidaEstado(QString& Estado);
    // An empty code passes only with the lookup focused; the code is
    // zero-filled to 5. Nome receives the city's name.
    bool ValidaCidade(QString& CodCidade, bool ListaFocada, QString* Nome = nullptr);
    bool ValidaPais(QString& CodPais, QString* Nome = nullptr);
    bool ValidaTipoPessoa(const QString& Codigo, bool ListaFocada);
    // Digits only are kept in Cgccpf; an invalid number is emptied.
    static bool ValidaCgccpf(QString& Cgccpf, const QString& TipoPessoa);
    bool ValidaInscricao(const QString& InscEst, const QString& TipoPessoa, QString& Estado);
    static bool ValidaNumero(const QString& Numero);
    static bool ValidaEndereco(const QString& Endereco);
    bool ValidaComplemento(const QString& Complemento);
    bool ValidaEmail(const QString& Email);
    static bool ValidaDocEstrangeiro(const QString& Documento);
    // The operation's natures against the recipient's state.
    bool ValidaNatureza(const QString& Estado);
    // The warning of a purchase return whose supplier has another CPF/CNPJ.
    void AvisoFornecedor(const QString& Cgccpf);

    // The OK's checks in order: the field that failed first, Nenhum when
    // every check passed (Dados then holds the cleaned values).
    TCampoClienteAv Confirma(TDadosClienteAv& Dados);

private:
    bool naturezaValida(const QString& Natureza, const QString& TpOperacao, const QString& Destino);
    TSQLConnection* conexao_;
    QString codOper_;
    QString codCliente_;
    bool utilizaNFe_ = false;
};
