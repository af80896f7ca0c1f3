#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TComponentesKit;
class TSQLConnection;

// One row of the items prepared from a quote: one per product and grade,
// kits broken into their components, serial numbers (each followed by ";")
// captured for the serial-controlled ones.
struct TItemImportacaoOrcamento {
    QString CodProd, CodGrade, Descricao;
    double Quantidade = 0;
    QString CodEmpresa, CodOrc;
    double DescontoVlr = 0, PrecoUnit = 0;
    QString DataHora, Usuario;
    int Ordem = 0;
    QString TipoPreco;
    double PrecoCusto = 0;
    QString Pendente, Entregue, Separado;
    double QuantidadeEntregue = 0, Comprimento = 0, Largura = 0, Total = 0;
    QString ControleSerie, Seriais, CodKit;
};

// The checks and the item preparation of the quote import ("Importação de
// Orçamento"): whether a quote of a branch may be imported, what it shows,
// and the items prepared for an invoice. Reads only.
class TImportacaoOrcamentoBO {
public:
    // Where the quote goes: a counter order, an invoice, a stock transfer.
    enum Destino { dPDV = 0, dNotaFiscal = 1, dTransferencia = 2 };

    TImportacaoOrcamentoBO(TSQLConnection* Conexao, int Destino);

    // A refusal of the quote check: the warning and whether the typed code
    // is cleared.
    struct TRecusa {
        QString Texto;
        bool LimpaCodigo = true;
    };
    // What the dialog shows of a quote that passed.
    struct TOrcamento {
        QString CodEmpresa, CodOrc, NomeCliente, CodPrazo, DescricaoPrazo, Grupos;
        QDateTime DataOrcamento;
        double TotalOrcamento = 0;
        int NumeroItens = 0;
    };

    // A branch of the branch list: code, name and state, trimmed.
    struct TFilialOrcamento {
        QString Codigo, Nome, Estado;
    };
    // Every branch, by name.
    static QList<TFilialOrcamento> Filiais(TSQLConnection* Conexao);
    // The branch code padded to 2 with zeros, blank for blank; false when no
    // such branch exists.
    bool ValidaEmpresa(QString& CodEmpresa) const;
    // The quote check of a typed code (padded to 8 here): true with the
    // quote, false with the refusal. CodEmpresa blank is the login branch.
    bool ValidaOrcamento(const QString& CodEmpresa, QString& CodOrc, TOrcamento& Orcamento, TRecusa& Recusa);
    // No order of the destination was made from the quote yet.
    bool OrcamentoLivre(const QString& CodEmpresa, const QString& CodOrc) const;
    // The products (the substitute when one is lowered instead) whose stock
    // does not cover the quote.
    QStringList ProdutosSemEstoque(const QString& CodEmpresa, const QString& CodOrc) const;
    // How many kits the login branch's stock of the components allows.
    double KitsDisponiveis(const QString& CodKit) const;
    // The available stock of a product and grade in the login branch, less
    // the reservations other than the quote's own.
    double EstoqueDisponivel(const QString& CodProd, const QString& CodGrade, const QString& CodOrc) const;
    static bool SemControleEstoque(const QString& CodProd, const QString& TipoProd);
    // The quote's branch or the login branch imports DAVs.
    bool FilialImportaDAV(const QString& CodEmpresaOrc) const;

    // The quote's items, kits broken into components, by product and grade.
    QList<TItemImportacaoOrcamento> CarregaItens(const QString& CodOrc) const;
    // The serial dialog: gives the components their serial lists (which the
    // caller of PreparaItens frees) for the order number.
    using TInformaSeriais = std::function<void(TComponentesKit& Componentes, const QString& CodPedido)>;
    // The items of the invoice (empty when the quote's components are not
    // imported); false with the refusal when the serials are not complete.
    // CodPedido is the number of the order the items go to.
    bool PreparaItens(const QString& CodOrc, const QString& CodPedido, const TInformaSeriais& InformaSeriais,
                      QList<TItemImportacaoOrcamento>& Itens, QString& Recusa) const;

private:
    QString descricaoProduto(const QString& CodProd) const;

    TSQLConnection* conexao_;
    int destino_;
};
