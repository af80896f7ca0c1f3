#pragma once

#include <QString>
#include <vector>

class TSQLConnection;

// The entry form's document-wide reads that are no table's own: the quote
// received at the cash desk and the order's live items with the order's
// truncation mark. Each runs on the connection given (the caller's), in its
// transaction, and only hands back what it read.
namespace digEmNf {

// Whether the branch's quote was received at the cash desk (CAIXAORC).
bool OrcamentoRecebidoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOrc);

// The live items (not cancelled) of the order with the order's TRUNCAVALOR,
// in the database's order.
struct TValoresItemTruncagem {
    int TruncaValor = 0;
    double Quantidade = 0;
    double PrecoUnit = 0;
    double DescontoVlr = 0;
    double AliqIpi = 0;
};
std::vector<TValoresItemTruncagem> ValoresItensComTruncagem(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                            const QString& TipoPedido, const QString& CodPedido);

}  // namespace digEmNf
