#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

namespace operacoes {

// One product type as the entry CFOP choices' form lists it.
struct TLinhaConversaoCfop {
    QString CodTipoProduto;
    QString Descricao;
    QString Cfop;
    QString CfopSt;
};

// What the entry CFOP choices' form reads, on the connection given (not
// owned); failures pass unchanged.
class TConsultasConversoesCfop {
public:
    explicit TConsultasConversoesCfop(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Every product type (TIPODEPRODUTO) by code, with the CFOP and CFOP ST
    // stored for it under the operation code, empty where none is stored.
    QList<TLinhaConversaoCfop> TiposProdutoComConversoes(const QString& CodOper);

private:
    TSQLConnection* conexao_;
};

}  // namespace operacoes
