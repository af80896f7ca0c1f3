#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// One of a product's last purchase entries in a branch (NFENTRI with its
// invoice header and the stock movement it made).
struct TEntradaProdutoRegistro {
    QString CodEmpresa;
    QString CodFornec;
    QDateTime DtEntrada;
    QString UnidadeEnt;
    double AliqIpi = 0;
    double PrecoUnidSaida = 0;
    double PrecoCusto = 0;
    QString NumeroNfOriginal;
    double Preco = 0;
    double Quantidade = 0;
    double QuantUnidSaida = 0;
};

// One row of the product's prices per grade in a branch.
struct TPrecoGradeRegistro {
    QString CodGrade;
    QString Descricao;
    double Custo = 0;
    double Medio = 0;
    double Grade = 0;
};

// A supplier as the product register shows it.
struct TFornecedorRegistro {
    QString Nome;
    QString Ativo;
};

// What the product register reads to show a product beside its own rows:
// descriptions of its codes, its last purchases, the quantity still to
// deliver, its prices per grade. On the connection given (not owned);
// failures pass unchanged; every value is bound.
class TConsultasProdutosRegistro {
public:
    explicit TConsultasProdutosRegistro(TCustomConnection* Conexao) : conexao_(Conexao) {}

    std::optional<QString> DescricaoGrupo(const QString& CodGrupo);
    std::optional<QString> DescricaoFabricante(const QString& CodFabric);
    std::optional<TFornecedorRegistro> Fornecedor(const QString& CodFornec);
    // Whether NATRECEITA has the pair (code, id).
    bool ExisteNaturezaReceita(const QString& CodReceita, int Id);
    // DATAFINAL of the tax message; none without the row.
    std::optional<QDateTime> FimValidadeMensagem(const QString& CodMensagem);
    QString DescricaoEnquadramentoIPI(const QString& Codigo);
    // Undelivered quantity of the product in the branch: released
    // deliveries, not delivered, whose status is neither empty, "09" nor
    // "13".
    double QuantidadeAEntregar(const QString& CodEmpresa, const QString& CodProd);
    // The three last entries of the product in the branch, newest first.
    QList<TEntradaProdutoRegistro> UltimasEntradas(const QString& CodProd, const QString& CodEmpresa);
    // The product's prices per grade in the branch, by grade code: with
    // Especial its active PRODGRADE rows with the branch's costs, else its
    // COMPPROD rows of active grades.
    QList<TPrecoGradeRegistro> PrecosGrade(const QString& CodProd, const QString& CodEmpresa, bool Especial);

private:
    TCustomConnection* conexao_;
};
