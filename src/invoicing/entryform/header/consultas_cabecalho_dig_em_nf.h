#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class TSQLConnection;

// The header's reads that are no one table's DAO's: the projects (PROJETOC),
// the CT-e a freight cancellation names with its supplier's customer, and
// the kinds of product among an order's items. Each runs on the connection
// given (the caller's), in its transaction, and only hands back what it read.
namespace digEmNf {

// The branch's project of that number: whether it is concluded, its
// customer and its name; none without it.
struct TProjetoCabecalho {
    bool Concluido = false;
    QString CodCliente;
    QString Nome;
};
std::optional<TProjetoCabecalho> ProjetoDaFilial(TSQLConnection* Conexao, int CodProj, const QString& CodEmpresa);
// The name of the project of that number (of any branch); none without it.
std::optional<QString> NomeProjeto(TSQLConnection* Conexao, int CodProj);

// The branch's CT-e entry invoice of that number and series, with the
// customer its supplier is and whether that customer pays ICMS; texts
// trimmed. None without it.
struct TCTeAnulacao {
    QString Numero, Serie;
    QDateTime DataEmissao;
    QString CodFornec, CodCliente, Nop, Chave;
    double Valor = 0, TotalIcm = 0, BaseIcm = 0;
    QString ContribuinteIcms;
};
std::optional<TCTeAnulacao> CTeAnulacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNF,
                                        const QString& Serie);

// How many kinds of product (services "S", goods "M") the order's items
// have.
int TiposProdutoPedido(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                       const QString& CodPedido);

// The customer's credit in the branch (procedure PCREDITODISPONIVEL, the
// customer padded to 8 digits): limit, debit and credit left; all 0 when it
// answers no row.
struct TCreditoCliente {
    double Limite = 0, Debito = 0, Credito = 0;
};
TCreditoCliente CreditoDoCliente(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente);

}  // namespace digEmNf
