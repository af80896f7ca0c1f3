#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

class TSQLConnection;

// The consignments (CONSIGNACAO, one per shipment of a product and grade to
// an agent), numbered by the generator GEN_IDCONSIGNACAO, on the connection
// given (not owned), in whatever transaction it holds.
class TConsignacaoDao {
public:
    explicit TConsignacaoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The next consignment number, the generator moved on by the draw.
    int ProximoId();
    void Insere(int IdConsignacao, const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                const QString& CodProd, const QString& CodGrade, const QString& Documento, double Quantidade,
                const QString& Situacao);
    void AtualizaSituacao(int IdConsignacao, const QString& Situacao);
    // IDCONSIGNACAO of the agent's consignment of the document, product and
    // grade (first value: an invalid QVariant when there is none).
    QVariant IdDoDocumento(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                           const QString& Documento, const QString& CodProd, const QString& CodGrade);
    // Number and document of the agent's consignments of the product and
    // grade (only those not settled, situation '2', when SoEmAberto), by
    // number.
    QList<QPair<int, QString>> ConsignacoesDoAgente(const QString& CodEmpresa, const QString& TipoAgente,
                                                    const QString& CodigoAgente, const QString& CodProd,
                                                    const QString& CodGrade, bool SoEmAberto);

private:
    TSQLConnection* conexao_;

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // IDCONSIGNACAO and DOCUMENTO of the agent's consignments of the product
    // and grade in the branch, of that document only when one is given, in
    // the server's order.
    QList<QPair<int, QString>> ConsignacoesDoAgenteNoDocumento(const QString& CodEmpresa, const QString& TipoAgente,
                                                               const QString& CodigoAgente, const QString& CodProd,
                                                               const QString& CodGrade,
                                                               const std::optional<QString>& Documento);

    void Exclui(int IdConsignacao);
};
