#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TCustomConnection;

// What the sales registers read of the tables other registers write: the
// rows that use a key (a deletion's usage lists) and the counts a register
// shows of them. Statements run on the connection given, in its transaction;
// failures pass unchanged.
class TConsultasRegistros {
public:
    explicit TConsultasRegistros(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Sale types

    // The first ten customers of the sale type ("code-name", by code),
    // invoices (NUMNF of its orders' invoices, by branch, order type and
    // order) and orders (by order), each as the database's comma-separated
    // list; empty when none uses it.
    QString ClientesDoTipoVenda(const QString& CodTVenda);
    QString NotasDoTipoVenda(const QString& CodTVenda);
    QString PedidosDoTipoVenda(const QString& CodTVenda);
    // The progressive discount ranges of the sale type.
    int FaixasDescontoProgressivo(const QString& CodTVenda);
    // The customers of the sale type, and its special prices valid on Dia.
    int ClientesComTipoVenda(const QString& CodTVenda);
    int PrecosEspeciaisVigentes(const QString& CodTVenda, const QDateTime& Dia);

    // Units

    // The first ten products (by code) whose entry or output unit is the
    // unit, each as code "-" description.
    QStringList ProdutosDaUnidade(const QString& Unidade);
    // The products that carry the unit among their alternative units
    // (PRODUNID), as code and description, by code.
    QList<QPair<QString, QString>> ProdutosComUnidadeAlternativa(const QString& Unidade);

    // Document types

    // Whether receivables (DOCUREC) or payables (DOCUPAG) carry the type.
    bool TipoDocumentoEmReceber(const QString& TipoDocto);
    bool TipoDocumentoEmPagar(const QString& TipoDocto);

    // Routes

    // The customers whose route is CodRota.
    int ClientesDaRota(const QString& CodRota);
    // Whether a customer, or a seller in any of his ten routes, names the
    // route.
    bool RotaComClientes(const QString& CodRota);
    bool RotaComVendedores(const QString& CodRota);

    // Customer statuses, market segments and manufacturers

    // Whether some customer has the status (CLIENTE.CODCLASCLI), some
    // customer the segment (CLIENTE.CODSEGMENTO), some product the
    // manufacturer (PRODUTO.CODFABRIC).
    bool StatusEmUso(const QString& CodClasCli);
    bool SegmentoEmUso(const QString& CodSegmento);
    bool FabricanteEmUso(const QString& CodFabric);

private:
    TCustomConnection* conexao_;
};
