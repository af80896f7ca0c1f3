#pragma once

#include "invoicing/dialogs/imports/dav_porto_seguro.h"

#include <QString>

class TSQLConnection;

// Turns a verified service order of the insurer's workshop network into
// data of this system. Every statement runs on the connection given, inside
// the caller's transaction; failures are raised.
class TClassPortoSeguro {
public:
    TClassPortoSeguro(TSQLConnection* Conexao, QString CodEmpresa, QString DataMovimento);

    // The client with that document, else the walk-in client of the
    // invoicing settings ("00000000" when there is none).
    QString FRetornaCodigoCliente(const QString& Documento);
    bool FExisteCodigoCliente(const QString& CodCliente);
    // The next client code of the customers' one numbering under the prefix
    // (the branch when client codes go per branch, else "00"), written back
    // in the caller's transaction; a prefix without a row gets one starting
    // at 1.
    QString PGeraCodigoCliente();
    // The next pre-sale number of the branch's generator, stepping over
    // numbers taken by pre-sales of type 55 that are not voided; the
    // generator ends at the number returned.
    int FProximoCodigoPedido();
    // Writes the order as a pre-sale of type 55 with its lines (lines with
    // status 2 or 4 left out, service lines too when the branch's service
    // invoices leave them out); its code goes in CodPedido. Raises.
    bool FGerarPedido(const PortoCAPS::buscarDAV& Dados, QString& CodPedido);
    // Brings the order's municipality, client, products (with their tax
    // classification and service codes) and card administrators into the
    // registers. A new code is the highest one plus 1, stepping on while
    // another session takes it first. Raises.
    void PImportaCadastrosPortoSeguro(const PortoCAPS::buscarDAV& Dados);
    // The tax classification of the NCM, created when missing; raises at 9999.
    QString FRetornaClassificacaoFiscal(const QString& NCM);
    // Raises for the first goods line without NCM.
    bool FValidaNCMProdutos(const PortoCAPS::buscarDAV& Dados);

private:
    QString municipio(const PortoCAPS::cliente& C);
    void cliente(const PortoCAPS::cliente& C, const QString& CodCidade);
    void produto(const PortoCAPS::produto& P);
    void cartao(const PortoCAPS::cartao& C);
    void PGravaCabecalhoPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente, QString& CodPedido);
    void PGravaItensPedido(const PortoCAPS::buscarDAV& Dados, const QString& CodCliente, const QString& CodPedido);
    bool FPossuiItensPedido(const QString& CodCliente, const QString& CodPedido);

    TSQLConnection* conexao_;
    QString codEmpresa_;
    QString dataMovimento_;
    QString desconsiderarItemServicoNF_;
};
