#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/produto.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QVariant>
#include <QVariantHash>
#include <cstdint>
#include <QVariant>
#include <memory>
#include <optional>

#include <optional>
#include <utility>

#include <optional>
#include <QSet>

class TClasfiscDao;
class TPrecofilialDaoImpl;
class TPrecosespeciaisDao;
class TProdunidDao;
class TProdutodetalheDao;
class TSQLConnection;
class TSQLQuery;

// The product register's DAO on the connection given (not owned): the
// lookup of one product from whatever a user or a stored row supplies.
//
// RetornaProduto tries, in order, stopping at the first statement that
// finds a row: the branch's search order (or the code alone), the
// installation's three search keys, a grade's barcode (or product code and
// grade code), a unit's barcode, an old reference. Codes are tied to the
// logged branch as PARACAD.CODEMPRESAPROD says. An unregistered code that
// begins with "P" or "S" yields a generic product unless SemProdutoGenerico.
// The caller owns the product and what hangs on it. Database errors, and a
// session without a logged branch, reach the caller unchanged; an
// unregistered code is no error.
//
// The search's column names come from the branch's settings and are checked
// against the table; every value is bound.
//
// The other operations run one statement each: lists by a condition, the
// whole row written back, the stock kind, the description, the highest and
// the next free code (generic "P" and "S" codes are outside the numbering),
// the write-off relations, whether a brand is in use and one price column.
class TProdutoDaoImpl : public db::TDaoModelo<TProduto> {
public:
    explicit TProdutoDaoImpl(TSQLConnection* Connection);
    ~TProdutoDaoImpl() override;

    std::unique_ptr<TProduto> RetornaProduto(const QString& Codigo, const QString& Codempresa = {},
                                             bool CarregaDetalhe = false, bool SomenteCodigo = false,
                                             bool Resumido = false, bool SemBuscaPorCodigo = false,
                                             bool SemProdutoGenerico = false);

    // The products of the condition (internal callers only: SQL text with
    // named parameters and their values; empty: every product), each with
    // its default CSOSN, in the server's order; nullptr when none. The full
    // form reads every column as stored (no conversion defaults) and adds
    // the branch's prices (Codempresa given), the detail (CarregaDetalhe)
    // and the special prices of the movement date; the short form reads the
    // short columns only. Database errors reach the caller unchanged.
    std::unique_ptr<TColProduto> RetornaProdutos(const TCondicaoSQL& Where, const QString& Codempresa,
                                                 bool CarregaDetalhe, bool Resumido);
    // The product's row of that exact code, every column as stored, with
    // nothing attached; nullptr when there is none.
    std::unique_ptr<TProduto> RetornaProdutoCadastro(const QString& Codprod);
    // Writes every column of the product's row; false when no row has its
    // code. Raises "Ocorreu um erro ao tentar atualizar os dados do produto
    // <code>. Motivo: " and the cause.
    bool AtualizaProduto(const TProduto& Produto);
    uint8_t RetornaTipoEstoque(const TProduto& Produto);
    // From the stored control columns; 2 for a missing product. Raises
    // "Ocorreu um erro ao buscar tipo do estoque: Motivo: " and the cause.
    uint8_t RetornaTipoEstoquePorCodigo(const QString& Codprod);
    // Empty when the product does not exist. A failure goes on with its
    // class name after a carriage return.
    // Inside a run (an open TCacheExecucao) read once for the run.
    void RetornaDescricao(const QString& Codprod, QString& Descricao);
    // Inside a run, reads the descriptions of these products in a statement
    // for every hundred and keeps them for the run; nothing outside a run.
    void PreCarregarDescricoes(const QStringList& Codprods);
    // Inside a run, reads what the full lookup of these products hangs off
    // them (their prices in the branch, their detail with CarregaDetalhe,
    // their units and the special prices of the day) in a statement for
    // every hundred products and keeps it for the run, where each lookup
    // takes a copy of its own; nothing outside a run.
    void PreCarregar(const QStringList& Codprods, const QString& Codempresa, bool CarregaDetalhe);
    // The product's CEST code (PRODUTO.CODCEST); empty when the product does
    // not exist. Database errors reach the caller.
    QString RetornaCodcest(const QString& Codprod);
    // The greatest code outside the generic ones, as a number; 0 when none.
    int RetornaMaiorCodigo();
    // The product register's deletion and its secondary fiscal copy
    // (produto_dao_exclusao.cpp), in the caller's transaction. Whether the
    // row of that code exists; the row removed (rows removed); the product
    // made inactive (ATIVO "N"; false without the row).
    bool ExisteProduto(const QString& Codprod);
    int ExcluiProduto(const QString& Codprod);
    bool DesativaProduto(const QString& Codprod);
    // The product's row written into the PRODUTO table of Destino (added or
    // replaced), the columns both catalogues hold, nulls included; a column
    // only Destino has keeps its value. False when there is no such row here.
    bool CopiaPara(TSQLConnection* Destino, const QString& Codprod);
    // The number after the first all-digit code whose successor is free,
    // six digits; "000001" without all-digit codes. Raises "Ocorreu um erro
    // ao tentar buscar o próximo código de produto disponível. Motivo: "
    // and the cause.
    void RetornaProximoCodigo(QString& Codigo);
    // "Filho": another product writes its stock off from this one; "Pai":
    // this one writes its stock off from another. Any other kind fails.
    bool VerificaProdutoBaixa(const QString& Codprod, const QString& Tipo);
    // Whether a product names the brand; false for 0 without reading.
    bool MarcaEmUso(int IdMarca);
    // Sets the ISS rate of every service product (TIPOPROD "S"), only of
    // the group when one is given and of the subgroup when one is given;
    // the products changed. Database errors reach the caller unchanged.
    int AlteraAliquotaIssServicos(double Aliquota, const QString& CodGrupo, const QString& CodSubGrupo);
    // The product's value of a price column (a column of the table); 0 for
    // a blank argument or a missing product.
    double RetornaPrecoColuna(const QString& Codprod, const QString& Coluna);
    // The PRODUTO column of the installation's search key 1, 2 or 3
    // (PARAPESQ); empty for another index or caption.
    static QString CampoPesquisaParapesq(int Indice);
    // Every column of the product's row by its name in upper case; empty
    // when there is no such product.
    QHash<QString, QVariant> ColunasDoProduto(const QString& Codprod);
    // Only the columns named (upper-case column names the code gives, never
    // outside input), for the reads made on every item.
    QHash<QString, QVariant> ColunasDoProduto(const QString& Codprod, const QStringList& Colunas);
    // The imports into a document (produto_dao_dialogos.cpp): a product an
    // insurer workshop's service order brings, found by its reference.
    // CODPROD and TIPOPROD of the product of that reference (empty without
    // one).
    QPair<QString, QString> CodigoETipoPorReferencia(const QString& Referencia);
    // The first product of that reference, without trailing blanks; empty
    // without one.
    QString PrimeiroCodigoPorReferencia(const QString& Referencia);
    // The greatest code that is not a generic one ("P", "S"), without
    // trailing blanks; the statement's text, for messages that name it.
    QString MaiorCodigoNumerado();
    static QString SqlMaiorCodigoNumerado();
    // The columns an imported product sets.
    struct TProdutoImportado {
        QString Descricao;
        QString TipoProd;
        QString CodTribut;
        double BaseIcms = 0;
        double AliqIcms = 0;
        double AliqIss = 0;
        QString UnidadeEnt;
        QString UnidadeSaida;
        double FatorConversao = 0;
        QString MultDivide;
        double Preco = 0;
        QString CodClasfis;
        QString CodCest;
    };
    void AtualizaImportado(const QString& Codprod, const TProdutoImportado& Produto);
    // A new active product of that code and reference registered on the
    // day given.
    void InsereImportado(const QString& Codprod, const QString& Referencia, const QDateTime& Cadastro,
                         const TProdutoImportado& Produto);
    // The product's IPI framing code (PRODUTO.CODENQIPI).
    void AtualizaEnquadramentoIPI(const QString& Codprod, const QString& CodEnqIpi);
    // The quote import's reads of one product, each by its column names in
    // upper case (empty without the product).
    // PRECOKIT (the price column given, one of the program's own) and
    // CONTROLESERIE.
    QVariantHash PrecoKit(const QString& ColunaPreco, const QString& Codprod);
    // CONTROLESERIE; DESCRICAO.
    QVariantHash ControleSerie(const QString& Codprod);
    QVariantHash DescricaoDoCadastro(const QString& Codprod);
    // CODPROD, CODGRADE ("0000") and GRADE of the product of that reference.
    QVariantHash GradePorReferencia(const QString& Referencia);
    // MULTIPLO of the product of that reference.
    QVariantHash MultiploPorReferencia(const QString& Referencia);
    // CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA and TIPOPROD.
    QVariantHash Baixa(const QString& Codprod);
    // GRADE and TIPOPROD; REFERENCIA and DESCRICAO.
    QVariantHash GradeETipo(const QString& Codprod);
    QVariantHash ReferenciaEDescricao(const QString& Codprod);
    // The issued-invoice choice's reads: the product's MULTIPLO (0 without
    // the product) and its CONTROLELOTE as stored (none without it).
    double RetornaMultiplo(const QString& Codprod);
    std::optional<QString> RetornaControleLote(const QString& Codprod);

    // What the issuing form reads of its products (first value: an invalid
    // QVariant when there is no such product).

    // Opens Query (text replaced) on every column of the product.
    void AbreProduto(TSQLQuery& Query, const QString& CodProd);

    // CAMPOLIVRE1 to CAMPOLIVRE4 of the product; none when there is no such
    // product.
    std::optional<QStringList> CamposLivres(const QString& CodProd);
    // DESCRICAO of the product, the code bound as :C.
    QVariant DescricaoProduto(const QString& CodProd);

    // CONTROLELOTE of the product, the code bound as :P.
    QVariant ControleLote(const QString& CodProd);
    // DESCRICAO of the product, the code bound as :CODPROD; empty when there
    // is no such product.
    QString DescricaoPorCodigo(const QString& CodProd);

    // The product register's save (produto_dao_gravacao.cpp), in the
    // caller's transaction. A new row of every writable column; a code
    // already taken fails with the database's duplicate-key error.
    void InsereProduto(const TProduto& Produto);
    // The row as stored, every column, or nullptr.
    std::unique_ptr<TProduto> ProdutoGravado(const QString& Codprod);
    // The greatest code made only of digits, as a number; 0 without one.
    int MaiorCodigoSoDigitos();

    // --- the several-orders billing ----------------------------------------
    // The outgoing substitution-tax set Conjunto (0 to 4: the plain set,
    // then regions 1 to 3 and the natural person's) of the product: its
    // flag, base, ICMS and IVA percentages; none when the product is missing.
    struct TConjuntoSTSaida {
        QString Flag;
        double PercBase = 0;
        double PercIcms = 0;
        double PercIVA = 0;
    };
    std::optional<TConjuntoSTSaida> ConjuntoSTSaida(const QString& Codprod, int Conjunto);
    // SUBSTRIBSAIDA of the product; empty when it does not exist.
    QString SubstTribSaida(const QString& Codprod);
    // CODSEGMENTOSUBTRIBSAIDA of the product; empty when it does not exist.
    QString SegmentoSubstTribSaida(const QString& Codprod);
    // The product's outgoing ST flag of set Conjunto (0 SUBSTRIBSAIDA, 1 to
    // 4 SUBSTRIBSAIDAR1 to R4); empty when the product does not exist.
    QString FlagSTSaida(const QString& Codprod, int Conjunto);
    // PESO and UNIDADESAIDA of the product; none when it does not exist.
    std::optional<std::pair<double, QString>> PesoEUnidade(const QString& Codprod);
    // MULTIPLO of the product; 0 when it does not exist. The statement is
    // kept while the DAO lives.
    double Multiplo(const QString& Codprod);
    // The product's sale unit; empty when it does not exist.
    QString UnidadeSaida(const QString& Codprod);
    // ALIQIPI and CODTRIBUT of the product; none when it does not exist.
    std::optional<std::pair<double, QString>> AliqIpiECodTribut(const QString& Codprod);
    // CODTRIBUT00 of the product; none when it does not exist.
    std::optional<QString> CodTribut00(const QString& Codprod);
    // The product's GRADE on a connection of either kind; false when the
    // product does not exist. Failures pass unchanged.
    static bool RetornaGrade(TCustomConnection* Conexao, const QString& CodProd, int& Grade);
    // The product's group and subgroup codes, on a connection of either
    // kind, as the query gives them. Failures pass unchanged.
    static void RetornaGrupoSubgrupo(TCustomConnection* Conexao, const QString& CodProd, QString& Grupo,
                                     QString& Subgrupo);
    // Prices and locations set from the registers of groups and locations,
    // on a connection of either kind; the rows changed.
    static int AtualizaPrecos(TCustomConnection* Conexao, const QString& CodProd, const double (&Precos)[4]);
    static int RetiraLocal(TCustomConnection* Conexao, const QString& CodLocal);

    // PRECO of the product (first value: an invalid QVariant when there is
    // no such product, a null one for a NULL), prepared once for the DAO's
    // life.
    QVariant PrecoProduto(const QString& Codprod);

    // TIPOPROD of the product (empty for a NULL); none when there is no
    // such product. The statement is kept while the DAO lives, for the
    // billing runs that ask it of every item.
    std::optional<QString> TipoProduto(const QString& Codprod);
    // The product's tax codes of the four regions and of the other kinds of
    // customer, with those kinds (the only columns read); nullptr when
    // there is no such product.
    std::unique_ptr<TProduto> CodigosTributarios(const QString& Codprod);
    // GRADE of the product; 0 when there is no such product.
    int TipoGrade(const QString& Codprod);

    // The product's ANVISA registration (0 when it has none); false without
    // the product.
    bool RetornaRegistroAnvisa(const QString& CodProd, double& Registro);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // The services (TIPOPROD 'S') among the products of those codes (at
    // least one), their codes without trailing blanks.
    QSet<QString> ServicosEntre(const QStringList& Codprods);

    // --- the store's product data (produto_dao_ecommerce.cpp) --------------
    // In the caller's transaction. Each write marks the row for the store's
    // replication (FLAG_REPLICACAO_ECOM "*"); each answers the rows changed
    // (0 without the product).
    // The reference data the store's product form edits.
    struct TReferenciaECommerce {
        QString RefFabricante;
        QString CodGrupo;
        QString CodSubGrupo;
        QString CodFabric;
        bool Ativo = false;
        double Preco = 0;
        double Preco2 = 0;
    };
    int GravaReferenciaECommerce(const QString& Codprod, const TReferenciaECommerce& Referencia);
    // A SKU's manufacturer reference, price and active flag.
    int GravaSKUECommerce(const QString& Codprod, const QString& RefFabricante, double Preco, bool Ativo);
    // A new SKU product Codprod copied from its parent's row (descriptions,
    // grouping, units, prices and every tax column), with its own code as
    // reference, the manufacturer reference and active flag given, the
    // parent and the registration day. Nothing without the parent's row; a
    // code already taken fails with the database's duplicate-key error.
    int CriaProdutoSKU(const QString& Codprod, const QString& CodprodPai, const QString& RefFabricante, bool Ativo,
                       const QDateTime& Cadastro);
    // ATIVO "N", marked for the replication.
    int DesativaProdutoECommerce(const QString& Codprod);
    // The replication mark taken off (empty text).
    int LimpaReplicacaoECommerce(const QString& Codprod);

private:
    struct Busca;

    // A product's units in the branch and its special prices of the
    // session's day, kept for a run inside one.
    std::unique_ptr<TColProdunid> unidadesDoProduto(const QString& Codprod, const QString& Empresa);
    std::unique_ptr<TColPrecosespeciais> precosEspeciaisDoDia(const QString& Codprod);

    // The statements of the lookup; the searched value is :CODPROD, the
    // branch's code prefix :FILIALPROD.
    QString SqlPorCodigo(const Busca& b, bool Resumido);
    QString SqlPorCampo(const Busca& b, const QString& Campo, bool Resumido);
    QString SqlPorCodigoBarrasGrade();
    // Of the branch :CodEmpr only when DaFilial.
    QString SqlPorCodigoBarrasUnidade(bool DaFilial);

    // Opens the statement; the product of its first row, or nullptr.
    std::unique_ptr<TProduto> tentar(const Busca& b, const QString& Sql, const QString& Valor, bool Resumido,
                                     const QString& CodEmpr = {});
    // A step that searches one PRODUTO column (search order, search keys).
    std::unique_ptr<TProduto> tentarCampo(const Busca& b, const QString& Campo, bool ComoCodigo);
    QString filtroDaFilial(const Busca& b) const;
    QString colunasCompletas();
    // The rows a full lookup attaches; a list leaves the units and the
    // classification out.
    void anexar(TProduto& Produto, const Busca& b, bool DaLista = false);
    std::unique_ptr<TColProduto> lerProdutos(const QString& Sql, const TCondicaoSQL& Where, const Busca& b,
                                             bool Resumido);

    TSQLConnection* connection_;
    std::unique_ptr<TPrecofilialDaoImpl> precofilialDao_;
    std::unique_ptr<TProdutodetalheDao> detalheDao_;
    std::unique_ptr<TProdunidDao> produnidDao_;
    std::unique_ptr<TPrecosespeciaisDao> precosEspeciaisDao_;
    std::unique_ptr<TClasfiscDao> clasfiscDao_;

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // CODTIPOPRODUTO of the product; empty when it is NULL or there is no
    // such product.
    QString CodTipoProduto(const QString& Codprod);
    // TIPOPROD and CODCLASFIS of the product; none when there is no such
    // product.
    std::optional<std::pair<QString, QString>> TipoEClassificacao(const QString& Codprod);
    // Whether the product is a service (TIPOPROD "S").
    bool EhServico(const QString& Codprod);
    // GRADE of the product as text; empty when it is NULL or there is no
    // such product.
    QString GradeTexto(const QString& Codprod);
};
