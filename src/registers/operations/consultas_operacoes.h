#pragma once

#include <QString>

class TSQLConnection;

namespace operacoes {

// What the operation-type and CFOP registers read of the tables the
// invoices and the operation types write, on the connection given (not
// owned), in its transaction; failures pass unchanged.
class TConsultasOperacoes {
public:
    explicit TConsultasOperacoes(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether some issued invoice (NFSAIDC), received invoice (NFENTRC) or
    // operation type carries the CFOP in one of its four places: characters
    // 1 to 4 or 6 to 9 of NOP or of NOP2. One query per table, each served
    // by the indexes on those four places.
    bool CfopEmUso(const QString& Cfop);

    // Whether documents use the operation type: its CDOPERC row exists and
    // some issued invoice (NFSAIDC), order (PEDIDOC), received invoice
    // (NFENTRC), receivable (MOVIREC) or payable (MOVIPAG) movement or SAT
    // fiscal coupon (CFESATC) carries its code. One query per table, each
    // served by its index on CODOPER; the first hit answers.
    bool OperacaoEmUso(const QString& CodOper);

private:
    TSQLConnection* conexao_;
};

}  // namespace operacoes
