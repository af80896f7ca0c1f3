#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TPedidoc;
class TSQLConnection;

// "Confirmação das informações dos itens": the CST and CFOP the tax engine
// gives each item of a stored document under an operation type, and for
// service items the state and city where the service is rendered. The
// clerk confirms them (changing the service cities one by one or all at
// once); OK refuses a blank, unregistered or foreign CFOP and a service
// without city, and then writes CST, CFOP, service city and ISS rate back
// into the document's items. Nothing is written before a successful OK;
// database failures reach the caller. Reads and writes go through the
// shared connection, in whatever transaction it holds.
class TAlteraCFOPCSTnaNFBO {
public:
    struct TLinha {
        QString CODPROD;
        QString PRODUTO;
        QString CST;
        QString CFOP;
        QString UF;
        QString MUNICIPIO;
        int INDEX = 0;  // position of the item in the document's item list
        QString CODCIDADE;
        QString TIPOPROD;
        int ID_PERFILIMPOSTO_TRIBUTACAO = 0;
        bool Servico() const { return TIPOPROD == QLatin1String("S"); }
    };

    // Where a check stopped: the row, the column and the warning.
    struct TRecusa {
        int Linha = -1;
        QString Coluna;
        QString Mensagem;
    };

    explicit TAlteraCFOPCSTnaNFBO(TSQLConnection* Conexao);
    ~TAlteraCFOPCSTnaNFBO();
    TAlteraCFOPCSTnaNFBO(TAlteraCFOPCSTnaNFBO&&) noexcept;

    // The operation type's two CFOP fields ("5101/5102"), set before OK.
    QString CFOPs;
    QString CFOPs2;

    // Loads one stored document: AbaterTrocas leaves out the items fully
    // exchanged, ExibirServicos shows the service columns whatever the
    // branch's state. False when the document does not exist.
    bool CarregaItens(const QString& CodEmpresa, const QString& TipoPedido, bool AbaterTrocas, bool ExibirServicos,
                      const QString& CodOper, const QString& CodPedido);

    QList<TLinha> Linhas;
    // The header: "branch - name", date, document, "customer - name".
    QString Filial, Data, Documento, Cliente;
    // The replication defaults: the branch's state, city code and city name.
    QString UFPadrao, CodCidadePadrao, CidadePadrao;
    bool TemServico = false;
    // The service columns and the replication group are shown.
    bool ExibeServicos = false;
    bool AbaterTrocas = false;
    bool ForcaServicos = false;
    const TPedidoc* Pedido() const { return pedido_.get(); }

    // Whether the CFOP is one of the operation type's (either part of
    // CFOPs or of CFOPs2).
    bool FCfopDoTipoOperacao(const QString& CFOP) const;
    // The Enter key's check of a row, column by column ("CFOP", "UF",
    // "MUNICIPIO" as selected); an empty Mensagem passes.
    TRecusa FValidaLinha(int Linha, const QString& Coluna) const;
    // OK's checks over every row, in order.
    TRecusa FValidaItens() const;
    // OK after the checks: each item takes its row's CST, CFOP and service
    // city, and every item of the document is written back.
    void Grava();

    // A service row's city (by code): refused, with the row's city emptied,
    // when the product has no NFS-e activity there (Sem atividade) or the
    // ISS rate that results is not above zero; accepted, the row takes the
    // city and the item its ISS rate. Rows of goods are left alone (true).
    enum class TResultadoCidade { Aceita, SemAtividade, SemAliquota };
    TResultadoCidade FValidaCidadeLinha(int Linha, const QString& CodCidade);
    // Every service row takes the state and city; answers the services
    // refused as "code - description", the first list those without
    // activity, the second those without ISS rate.
    void Replica(const QString& UF, const QString& CodCidade, const QString& NomeCidade, QStringList& SemAtividade,
                 QStringList& SemAliquota);
    // The city code as typed: its integer value zero-padded to 5, empty when
    // blank.
    static QString NormalizaCodCidade(const QString& Texto);

private:
    struct Impostos;
    void calcula(const TLinha& Linha, const QString& CodCidade, Impostos& Resultado) const;
    bool existeAtividade(const QString& CodProd, const QString& CodCidade) const;

    TSQLConnection* cn_;
    std::unique_ptr<TPedidoc> pedido_;
    QString codOper_;
};
