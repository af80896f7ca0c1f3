#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The reads of the billing parameters' field rules that fall on parameter
// tables: the bank-slip accounts of a bank (PARAMREM, of every branch) and
// the operation types a sale inside the state may default to. Values go in
// bound; database errors reach the caller.
class TConsultasParametrosCamposFat {
public:
    explicit TConsultasParametrosCamposFat(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The agency and account (trimmed) of each slip account of the bank, of
    // that agency too when one is given, in table order.
    QList<QPair<QString, QString>> ContasDoBanco(const QString& CodBanco, const QString& Agencia);
    // The code and description (trimmed) of the operation types of kinds
    // "1", "2", "3", "4" and "B", in table order.
    QList<QPair<QString, QString>> OperacoesPadraoVenda();

private:
    TCustomConnection* conexao_;
};
