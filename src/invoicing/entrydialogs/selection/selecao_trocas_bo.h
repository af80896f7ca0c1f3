#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TPedidoc;
class TSQLConnection;

// The exchanged items not yet put into any document, in groups by origin
// document, that a return invoice may cover. The operation code chosen on
// the entry form decides the variant: the exchange parameters' code for
// exchanges without an identified origin lists the exchanges of the credit
// customer; any other code lists them by origin document. Marks are kept
// here; confirming checks the marked groups and has the exchange business
// object build the return document. Reads only; every typed value is bound.
class TSelecaoTrocasBO {
public:
    struct TLinha {
        bool Marcado = false;
        QString Codempresa, Tipodocto, Documento, Cliente;
        double Qtitens = 0;
        QString Tppedido, Pedido, Codclienteorigem, Codcliente, Clientecredito, Idtroca;
        int Baixouestnatroca = 0;
        QString ChaveAcesso, DoctoFiscal;
    };
    struct TFiltros {
        QString CodCliente;
        QDate DataIni, DataFim;
        QStringList Tipos;  // of "51", "55", "56", "65", ticked
    };
    enum class Criterio { Todos, Cliente, Tipo, Troca, Documento };
    struct TDevolucao {
        std::unique_ptr<TPedidoc> Documento;
        QStringList Ids;  // the marked exchanges in grid order, at most 100
        int Tipo = 1;
    };

    // The branch's NF-e and NFC-e use is taken once.
    TSelecaoTrocasBO(TSQLConnection* Conexao, QString CodEmpresa, QString CodOper);
    ~TSelecaoTrocasBO();

    // The code is the parameters' code for exchanges without origin.
    bool SemOrigem() const;

    // The groups of the filters, none marked, in the order of origin
    // document (descending), customer name and origin type.
    void Pesquisa(const TFiltros& Filtros);
    void Fecha();
    bool Aberta() const { return aberta_; }
    const QList<TLinha>& Linhas() const { return linhas_; }

    // A group may be marked one at a time unless it is an NFC-e without
    // access key on a branch using NF-e and NFC-e: the warning, empty when
    // it may.
    QString PodeMarcar(int Linha) const;
    // Toggles after that check; false after showing its warning.
    bool Alterna(int Linha);
    // Clears every mark, then marks every group equal to the current one in
    // the criterion's column (no check).
    void MarcaPorCriterio(Criterio Qual, int Atual);
    void DesmarcaTodos();
    // Sorts the rows by a grid column (1 Tipo .. 13 Baixouestnatroca).
    void Ordena(int Coluna);

    // The confirmation's checks in their order, each refusal shown as a
    // warning; the return document and the selected identifiers when they
    // pass. Some refusals clear every mark, as the clerk must start again.
    std::optional<TDevolucao> Confirma(const TFiltros& Filtros);

    bool VariosClientes() const;
    bool MisturaDocumentos() const;
    int DefineTipoDevolucao() const;

    static constexpr int kMaximoIds = 100;

private:
    QString codigoOper(const QString& Codigo) const;
    QString doctoFiscal(const TLinha& Linha) const;

    TSQLConnection* conexao_;
    QString codEmpresa_;
    QString codOper_;
    bool utilizaNFe_ = false;
    bool utilizaNFCe_ = false;
    bool aberta_ = false;
    QList<TLinha> linhas_;
};
