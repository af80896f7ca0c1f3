#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// The movements of the consignments (MVCONSIGNACAO), numbered by the
// generator GEN_IDMVCONSIGNACAO, on the connection given (not owned), in
// whatever transaction it holds.
class TMvconsignacaoDao {
public:
    explicit TMvconsignacaoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The next movement number, the generator moved on by the draw.
    int ProximoId();
    void Insere(int IdMvConsignacao, int IdConsignacao, const QString& TipoMov, const QDateTime& DataMovimento,
                double Quantidade, const QString& CodigoAgente, const QString& TipoAgente, const QString& Documento);
    // What is left of the consignment: its shipments ('01' and '05') less
    // the rest of its movements; 0 without movements.
    double Saldo(int IdConsignacao);

private:
    TSQLConnection* conexao_;

public:
    void Exclui(int IdMvConsignacao);
};
