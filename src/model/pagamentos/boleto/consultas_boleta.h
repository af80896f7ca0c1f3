#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;
class TSQLQuery;

// The statements of the bank-slip printout (TFImprimeBoleta): the data sets
// it reads the slip's fields from by name, the HSBC bank-number generators
// of the branch and the addresses a slip is mailed to. Statements run on
// the connection given, in its transaction; failures pass unchanged.
class TConsultasBoleta {
public:
    explicit TConsultasBoleta(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Opens Cliente on the customer's register row.
    void AbreCliente(TSQLQuery& Cliente, const QString& CodCliente);
    // The name and state of a city; both empty when it is not registered.
    void LeCidade(const QString& CodCidade, QString& Cidade, QString& Estado);
    // The branch's HSBC bank-number generator (G_NNUMEROHSBC + the branch):
    // its next value, or its value as it stands.
    int ProximoNossoNumeroHsbc(const QString& CodEmpresa);
    int NossoNumeroHsbcAtual(const QString& CodEmpresa);
    // Opens Documentos on the open receivables (situations Situacoes, an
    // SQL list of the program's own) of the branch, customer, type and
    // code given (each left out when empty; the code matched with LIKE);
    // whether there are any.
    bool AbreDocumentos(TSQLQuery& Documentos, const QString& Situacoes, const QString& CodEmpresa,
                        const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto);
    // Opens Parcelas on the open receivables (Situacoes) of the posting
    // number, by code.
    void AbreParcelas(TSQLQuery& Parcelas, const QString& Situacoes, const QString& NumOrd);
    // Opens Moeda on the currency's symbol.
    void AbreMoeda(TSQLQuery& Moeda, const QString& CodMoeda);
    // Opens Filiais on the branch's name and address.
    void AbreFilial(TSQLQuery& Filiais, const QString& CodEmpresa);
    // The portfolio's "with registration" mark; true when it is not
    // registered.
    bool CarteiraComRegistro(const QString& Carteira);
    // Opens Nota on the customer (code, name, contact, e-mail) of the
    // branch's invoice.
    void AbreClienteDaNota(TSQLQuery& Nota, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

private:
    TSQLConnection* conexao_;
};
