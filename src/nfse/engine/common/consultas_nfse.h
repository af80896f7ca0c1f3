#pragma once

// The NFS-e engine's reads of the registers around its batches: the
// branch's provider data, a customer's name, the invoices of an RPS and
// their totals. On the connection given (not owned), in its transaction;
// database errors reach the caller.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

class TConsultasNFSe {
public:
    // One column of a table (names of the program's own), of the row whose
    // key column holds the value (the first row when no key is given); empty
    // without a row.
    static QString CampoTabela(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo,
                               const QString& CampoChave, const QString& ValorChave);
    // GEN_ID of the generator moved by Incremento.
    static qint64 ValorGerador(TSQLConnection* Conexao, const QString& Gerador, int Incremento);
    struct TDadosPrestador {
        QString Cnpj, InscricaoMunicipal, CodigoMunicipio, RazaoSocial, SenhaIssDigital, FraseIssDigital;
    };
    // The branch's CNPJ, municipal registration, city code (IBGE), name and
    // ISS passwords; none without a row.
    static std::optional<TDadosPrestador> DadosPrestador(TSQLConnection* Conexao, const QString& CodEmpresa);
    // The customer's name; empty without a row.
    // The branch's CNPJ, municipal registration and ISS passwords; left
    // empty without a row.
    static void DadosIssDigital(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Cnpj,
                                QString& InscricaoMunicipal, QString& Senha, QString& Frase);
    // The product's description and NBS code, and the order item's free
    // description; false without the product.
    static bool ProdutoDoItem(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                              const QString& CodPedido, int IdItem, const QString& CodProd, QString& Descricao,
                              QString& CodigoNBS, QString& DescricaoLivre);
    // The ISS rates of the items of the batch's NFS-e of that RPS.
    static QList<double> AliquotasIssDaNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, int Lote,
                                           const QString& NumeroRps, const QString& NumeroNfse);
    // The RPS's row (not removed; of the batch, when not 0): its customer,
    // document and customer's state; or its order, customer, duplicate and
    // the order's operation. False without one.
    struct TChaveRps {
        QString NumeroRps, SerieRps, TipoRps;
    };
    static bool ClienteDoRps(TSQLConnection* Conexao, const QString& CodEmpresa, const TChaveRps& Rps, int Lote,
                             QString& CodCliente, QString& TipoDocto, QString& CodDocto, QString& Estado);
    static bool PedidoDoRps(TSQLConnection* Conexao, const QString& CodEmpresa, const TChaveRps& Rps, int Lote,
                            QString& CodPedido, QString& CodCliente, QString& CodDocto, QString& CodOper);
    // The recipients of the issued NFS-e's e-mail (status 5), from the
    // invoice's complement (Origem 0), the customer (1) or the customer's
    // contacts that receive invoices (2): name, e-mail and the NFS-e's
    // number, series, code, invoice and batch.
    struct TDestinatarioEmail {
        QString Nome, Email, NumeroNFSe, SerieNF, CodigoVerificacao, NumNF, Lote;
    };
    static QList<TDestinatarioEmail> DestinatariosEmail(TSQLConnection* Conexao, int Origem, const QString& CodEmpresa,
                                                        const QString& NumeroNFSe, const QString& NumNF,
                                                        const QString& SerieNF);
    static QString NomeCliente(TSQLConnection* Conexao, const QString& CodCliente);
    // The order of the invoice through its order link (NFEPEDI) and through
    // the invoice itself; empty without one.
    static QString PedidoDaNotaVinculada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie);
    static QString PedidoDaNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                const QString& Serie);
    // The first and last emission day and the total of the invoices of the
    // series linked to the invoice or to the order (and, ComNotaPropria, the
    // invoice itself); false without a row.
    // The batch still to be sent (its rows of status 0, 1 or 3) with its
    // signed document and RPS count; false without one.
    static bool LoteATransmitir(TSQLConnection* Conexao, const QString& CodEmpresa, int Lote, QString& Numero,
                                QString& Documento, int& Quantidade);
    static bool TotaisNotas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                            const QString& NumNF, const QString& CodPedido, bool ComNotaPropria, QDate& Inicio,
                            QDate& Fim, double& Valor);
};
