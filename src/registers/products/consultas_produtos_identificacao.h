#pragma once

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// A code and the text beside it (a group's, a manufacturer's name ...).
struct TCodigoDescricaoCadProd {
    QString Codigo;
    QString Descricao;
};

// What the product register's identification, unit and grouping fields and
// its serial and lot switches read, on the connection given (not owned).
// Every value is bound; failures pass unchanged.
class TConsultasProdutosIdentificacao {
public:
    explicit TConsultasProdutosIdentificacao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The stored production indicator (TIPOPROD) of the product, none when
    // no product has the code.
    std::optional<QString> TipoProdDoProduto(const QString& CodProd);
    // The stored group of the product (empty when none or no product).
    QString GrupoDoProduto(const QString& CodProd);
    // CONTROLESERIE / CONTROLELOTE as stored (empty when none).
    QString ControleSerieGravado(const QString& CodProd);
    QString ControleLoteGravado(const QString& CodProd);
    // The code of the product of a reference (the first by code), among
    // the codes that begin with the prefix when one is given; empty when
    // none.
    QString CodigoPorReferencia(const QString& Referencia, const QString& PrefixoCodigo);
    // The first product (by code) with that reference / manufacturer's
    // reference; empty when none.
    QString PrimeiroComReferencia(const QString& Referencia);
    QString PrimeiroComRefFabricante(const QString& RefFabricante);
    // The products that write this one off (PRODUTO.CODPRODBAIXA), by code.
    QList<TCodigoDescricaoCadProd> ProdutosQueBaixam(const QString& CodProd);

    std::optional<TCodigoDescricaoCadProd> Grupo(const QString& CodGrupo);
    bool ExisteSubgrupo(const QString& CodGrupo, const QString& CodSubGrupo);
    // The subgroups of a group by code, for its lookup.
    QList<TCodigoDescricaoCadProd> Subgrupos(const QString& CodGrupo);
    bool ExisteFamilia(const QString& Codigo);
    // The manufacturer's name and CNPJ/CPF, none when missing.
    struct TFabricante {
        QString Descricao;
        QString CgcCpf;
    };
    std::optional<TFabricante> Fabricante(const QString& CodFabric);
    // The CNPJ of a branch (FILIAIS.CGC), empty when none.
    QString CgcFilial(const QString& CodEmpresa);
    bool ExisteLocalEstoque(const QString& CodLocal);
    bool ExisteVolume(const QString& CodVolume);
    // Cash accounts of seven characters on the credit side.
    bool ExisteContaCaixa(const QString& Conta);
    bool ExisteUnidade(const QString& Unidade);
    // UNIDADES.FATORCONVERSAO of the unit read as an integer (0 when empty
    // or no unit).
    int FatorUnidade(const QString& Unidade);

    // A row in MVGERAL for the product.
    bool PossuiMovimentacao(const QString& CodProd);
    // The product heads a technical sheet or is an item of one.
    bool EmFichaTecnica(const QString& CodProd);
    bool PossuiOrdemCompra(const QString& CodProd);
    bool PossuiMovimentoSerie(const QString& CodProd);
    bool EhComponenteKit(const QString& CodProd);
    // The lists of the lookups beside the code edits, each key with its
    // text: product types and families by description, locations, stock
    // places by description, volumes (none while the installation has no
    // volume table) and the cash accounts of seven characters on the credit
    // side.
    QList<TCodigoDescricaoCadProd> TiposProduto();
    QList<TCodigoDescricaoCadProd> Familias();
    QList<TCodigoDescricaoCadProd> Localizacoes();
    QList<TCodigoDescricaoCadProd> LocaisEstoque();
    QList<TCodigoDescricaoCadProd> Volumes();
    QList<TCodigoDescricaoCadProd> ContasCaixa();

    // CADUSUA.PRECOSAALTERAR of the user (the first row of that name).
    QString PrecosAAlterar(const QString& Usuario);

private:
    TCustomConnection* conexao_;
};
