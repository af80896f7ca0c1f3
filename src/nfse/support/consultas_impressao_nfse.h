#pragma once

// The reads of the NFS-e form: the NFS-e selected by the print's criteria
// (LOTENFSE of its batches, COMPLNFSE) with their invoices, items, takers,
// activities and receivables, and the issuing branch; on the connection
// given (not owned), in its transaction; database errors reach the caller.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;
class TSQLQuery;

class TConsultasImpressaoNFSe {
public:
    // The print's criteria; empty ones are not applied.
    struct TCriterios {
        QString CodEmpresa, Lote, NumeroNFSe, NumNFIni, NumNFFim, Serie;
    };
    TConsultasImpressaoNFSe(TSQLConnection* Conexao, const TCriterios& Criterios)
        : conexao_(Conexao), criterios_(Criterios)
    {
    }

    // One selected NFS-e with its invoice and whether its customer retains
    // ISS, by invoice number.
    struct TNota {
        QString NumeroNFSe, CodigoVerificacao, TipoDocto, CodDocto, TipoPedido, CodPedido, NumNF, Serie, CodCliente;
        QDateTime Emissao;
        double AliquotaISS = 0, BaseISS = 0, TotalISS = 0, TotalNF = 0, Irrf = 0, Inss = 0, Pis = 0, Cofins = 0,
               Csll = 0, IssRetido = 0, RetPisCofins = 0;
        QString Observacao, RetemISS;
    };
    QList<TNota> NFSeSelecionadas();

    // The invoice's own order and the order NFEPEDI links to it, of its
    // first row; none without a row.
    struct TPedidosDaNota {
        QString CodPedido, PedidoFaturado;
    };
    std::optional<TPedidosDaNota> PedidosDaNota(const QString& NumNF, const QString& Serie);
    // The invoice's items by product, with the free description of the
    // item's order (of the orders NFEPEDI links to it, PorPedidos, one row
    // per order) and how many free descriptions the item's own order has.
    struct TItem {
        QString CodProd, Descricao, DescLivre;
        double Quantidade = 0, TotalRateado = 0;
        int LivreProprio = 0;
    };
    QList<TItem> ItensDaNota(const QString& NumNF, const QString& Serie, bool PorPedidos);

    // The orders (code and type) NFEPEDI links to the invoices of the
    // number range (and series), by code.
    QList<QPair<QString, QString>> PedidosDaFaixa();
    // Whether the first or the last order went into an NF-e (a series that
    // is not a letter).
    bool PedidoEmNFe(const QString& Primeiro, const QString& Ultimo);
    // The numbers of the branch's invoices not cancelled that NFEPEDI links
    // to one of the orders of that type, in order; none for no order.
    QStringList NotasDosPedidos(const QStringList& Pedidos, const QString& TipoPedido);
    // The receivables of the selected NFS-e's customers, by due date and
    // code: of the several-orders invoices given ("VP" and the number), or
    // (none given) those whose origin is the invoice or its order.
    struct TRecebivel {
        QString Origem;
        QDate Vencimento;
        double Valor = 0;
    };
    QList<TRecebivel> Recebiveis(bool VariosPedidos, const QStringList& Notas);
    // Whether the invoice has an NF-e complement and is not cancelled.
    bool NotaComNFe(const QString& NumNF, const QString& Serie);
    // The orders' type and lowest and highest code that NFEPEDI links to
    // the invoice (its first type); none without one.
    struct TFaixaPedidos {
        QString TipoPedido, Menor, Maior;
    };
    std::optional<TFaixaPedidos> FaixaPedidosDaNota(const QString& NumNF, const QString& Serie);
    // The orders of the type between the two codes that NFEPEDI links to an
    // invoice of the branch.
    QStringList PedidosDoIntervalo(const QString& TipoPedido, const QString& Menor, const QString& Maior);

    // The branch with its city's name; none without a row.
    struct TFilial {
        QString RazaoSocial, Cgc, InscMunicipal, Endereco, Bairro, Estado, Cep, Telefone, Cidade, NomeCidade;
    };
    std::optional<TFilial> Filial();
    // The selected NFS-e's takers: the invoice's recipient data where it has
    // a value, else the customer's.
    struct TTomador {
        QString Nome, Endereco, Bairro, CodCidade, Estado, Cep, CgcCpf, InscEst, PessoaFJ, Fone, Email,
            InscMunicipal, CodPais, EnderecoNFe, NumeroNFe, ComplementoNFe, InscMunicipalNota, Fax, Celular, Cidade;
    };
    QList<TTomador> Tomadores();
    // The selected NFS-e issued for a receivable (a document named).
    QStringList NFSeDeDocumento();
    // The service activities of the items of the selected NFS-e issued for
    // no document, by the branch's city.
    struct TAtividade {
        QString NumeroNFSe, CodigoAtividade, DescricaoAtividade, CodigoListaServico, DescricaoListaServico;
    };
    QList<TAtividade> AtividadesDosServicos();

private:
    // The criteria as conditions on LOTENFSE; without the invoice-number
    // range when ComFaixa is false.
    QString filtro(bool ComFaixa = true) const;
    void vincula(TSQLQuery& Consulta, bool ComFaixa = true) const;

    TSQLConnection* conexao_;
    TCriterios criterios_;
};
