#pragma once

#include <QHash>
#include <QString>
#include <memory>

class TLotes;
class TSQLConnection;

// What the exit lots dialog asks without its window: the product's
// description and its lots' suppliers for the list, a stored lot entry by
// its key, and the rules of the quantities the clerk types. Reads run on
// the caller's connection (not owned); nothing is written.
class TSaidaLotesBO {
public:
    explicit TSaidaLotesBO(TSQLConnection* Conexao);

    QString DescricaoProduto(const QString& CodProd);
    // Supplier code → name for the suppliers of the product's lots.
    QHash<QString, QString> NomesFornecedores(const QString& CodProd);
    std::unique_ptr<TLotes> RetornaLote(const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                                        const QString& Documento, const QString& CodProd, const QString& CodLote,
                                        const QString& NumDocOrig);

    // A typed quantity from 0 up to (not including) a thousand million.
    static bool QuantidadeDigitadaValida(double Valor);
    // A lot gives at most its free quantity (a thousandth of tolerance).
    static bool AcimaDoDisponivel(double Digitada, double Disponivel);
    // Whether a lot with that free quantity is offered at all.
    static bool LoteComSaldo(double Livre);
    // The lots' total is the item's quantity, to the float's precision.
    static bool TotalConfere(double Total, double Quantidade);

private:
    TSQLConnection* conexao_;
};
