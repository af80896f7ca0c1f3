/*
 * Holds a product in memory with the objects loaded around it, and a list type to carry several
 * products. The mapped columns come from macros, while the stock kind, the sub-objects and the
 * search details are ordinary members with accessors of their own. The stock kind does not follow
 * the columns by itself: load the serial, lot and grade columns first, then call
 * AtualizarTipoEstoque. Sub-objects are handed out as raw pointers that hold until the matching
 * setter runs or the product is destroyed.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <memory>

// A declaration is enough here, even for destruction, because a shared_ptr keeps the deleter it
// was given when the object was first wrapped.
class IEstoque;
// This type and those below are held by unique_ptr, which needs the full type wherever it deletes.
// Code that only passes the pointers on can do with these declarations; code that reads the
// objects must include their own headers.
class TClasfisc;
class TColPrecosespeciais;
class TColProdunid;
class TPrecofilial;
class TProdunid;
class TProdutodescontoatacado;
class TProdutodetalhe;

// One product of the register (a PRODUTO row), as the sales, invoicing,
// stock, purchasing and tax code reads it, with the rows that hang off it
// after a lookup: its prices in a branch, its detail row, the unit chosen for
// an item and its units, the wholesale discount, its fiscal classification,
// the special prices of the day and the stock object of its stock kind. The
// product owns all of them (the stock object is shared with whoever made it).
//
// A new product has empty texts, zero numbers and no dates, except stock
// kind 2, EscalaRelevante 1 and EnviarGTIN 1, and comes with an empty branch
// price row, detail row and classification; the loaders replace them with
// the rows they read, or drop them when there is none. The columns marked
// "nova" came with later upgrades and are read only where the table has them.
// Its dates are days: written without the time of day, and "no date" as
// 30/12/1899 (which reads back as no date); Version keeps its milliseconds.
class TProduto {
    // Gives the class a meta-object without making it a QObject, so its properties can be reached
    // by name but it has no parent to delete it and no signals.
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(QString, Referencia, {})
    MOVANTA_COLUNA(QString, Reffabricante, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Descricao2, {})
    MOVANTA_COLUNA(QString, Descricao3, {})
    MOVANTA_COLUNA_F(QString, Observacao, {}, "blob")
    MOVANTA_COLUNA(QString, Campolivre1, {})
    MOVANTA_COLUNA(QString, Campolivre2, {})
    MOVANTA_COLUNA(QString, Campolivre3, {})
    MOVANTA_COLUNA(QString, Campolivre4, {})
    MOVANTA_COLUNA_F(QDateTime, Dt_cadastro, {}, "zero=data,dia")
    MOVANTA_COLUNA_F(QDateTime, Data_ult_alteracao, {}, "zero=data,dia")
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(QString, Enviado, {})
    MOVANTA_COLUNA(QString, Tiposinc, {})
    MOVANTA_COLUNA(int, Idprodutojava, 0)
    MOVANTA_COLUNA_F(int, IdImpostoProdutoJava, 0, "nova")
    MOVANTA_COLUNA(int, Importaprodecom, 0)
    MOVANTA_COLUNA(int, Idprodutoecom, 0)
    MOVANTA_COLUNA_F(int, IntegraCatalogoDigital, 0, "nova")
    MOVANTA_COLUNA_F(int, ImportarParaLandix, 0, "nova")
    MOVANTA_COLUNA(QString, CodSelfColor, {})
    MOVANTA_COLUNA(QString, CodShotColor, {})
    MOVANTA_COLUNA(QString, Codgrupo, {})
    MOVANTA_COLUNA(QString, Codsubgrupo, {})
    MOVANTA_COLUNA(QString, Codfamilia, {})
    MOVANTA_COLUNA_F(int, Id_Marca, 0, "nova")
    MOVANTA_COLUNA(QString, Codfabric, {})
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(QString, Tipoprod, {})
    MOVANTA_COLUNA(QString, Codtipoproduto, {})
    MOVANTA_COLUNA(QString, Codprodpai, {})
    MOVANTA_COLUNA(QString, Codprodproducao, {})
    MOVANTA_COLUNA(QString, Temsubitens, {})
    MOVANTA_COLUNA(QString, Codvolume, {})
    MOVANTA_COLUNA(QString, Embalagem, {})
    MOVANTA_COLUNA(double, Peso, 0)
    MOVANTA_COLUNA(int, Garantia, 0)
    MOVANTA_COLUNA(QString, Prodbalanca, {})
    MOVANTA_COLUNA(QString, Fracionado, {})
    MOVANTA_COLUNA(QString, Prodbloqueado, {})
    MOVANTA_COLUNA(QString, Aceitaprecozero, {})
    MOVANTA_COLUNA(QString, Tipoentrega, {})
    MOVANTA_COLUNA(double, Liminiloteentrega, 0)
    MOVANTA_COLUNA(double, Limfimloteentrega, 0)
    MOVANTA_COLUNA(QString, Codfrete, {})
    MOVANTA_COLUNA(QString, Contacxa, {})
    MOVANTA_COLUNA(QString, Consideracomissao, {})
    MOVANTA_COLUNA(double, Comissao, 0)
    MOVANTA_COLUNA(double, Comissaovlr, 0)
    MOVANTA_COLUNA(double, Vlrcobraroper, 0)
    MOVANTA_COLUNA_F(int, Solicita_Quantidade_Adicional, 0, "nova")
    MOVANTA_COLUNA_F(int, EnviarGTIN, 1, "nova")
    MOVANTA_COLUNA(QString, Controlelote, {})
    MOVANTA_COLUNA(QString, Controleserie, {})
    MOVANTA_COLUNA(int, Grade, 0)
    MOVANTA_COLUNA(double, Estminimo, 0)
    MOVANTA_COLUNA(int, Diasestminimo, 0)
    MOVANTA_COLUNA(double, Estmaximo, 0)
    MOVANTA_COLUNA(int, Diasestmaximo, 0)
    MOVANTA_COLUNA(double, Percperda, 0)
    MOVANTA_COLUNA(QString, Codprodbaixa, {})
    MOVANTA_COLUNA(double, Fatorconvbaixa, 0)
    MOVANTA_COLUNA(QString, Multdivbaixa, {})
    MOVANTA_COLUNA(QString, Unidadeent, {})
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(double, Fatorconversao, 0)
    MOVANTA_COLUNA(QString, Multdivide, {})
    MOVANTA_COLUNA(double, Multiplo, 0)
    MOVANTA_COLUNA(QString, Unidademultiplo, {})
    MOVANTA_COLUNA_F(double, Conversaoetiquetadeprecos, 0, "nova")
    MOVANTA_COLUNA_F(QString, Unidadeaposconverter, {}, "nova")
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(QString, Descricaopreco, {})
    MOVANTA_COLUNA(double, Preco2, 0)
    MOVANTA_COLUNA(QString, Descricaopreco2, {})
    MOVANTA_COLUNA(double, Preco3, 0)
    MOVANTA_COLUNA(QString, Descricaopreco3, {})
    MOVANTA_COLUNA(double, Preco4, 0)
    MOVANTA_COLUNA(QString, Descricaopreco4, {})
    MOVANTA_COLUNA(double, Lucro, 0)
    MOVANTA_COLUNA(double, Lucro2, 0)
    MOVANTA_COLUNA(double, Lucro3, 0)
    MOVANTA_COLUNA(double, Lucro4, 0)
    MOVANTA_COLUNA(double, Markuppreco1, 0)
    MOVANTA_COLUNA(double, Markuppreco2, 0)
    MOVANTA_COLUNA(double, Markuppreco3, 0)
    MOVANTA_COLUNA(double, Markuppreco4, 0)
    MOVANTA_COLUNA(double, Dvv, 0)
    MOVANTA_COLUNA(double, Sugestao, 0)
    MOVANTA_COLUNA(double, Lucroprevisto, 0)
    MOVANTA_COLUNA(double, Custooperc, 0)
    MOVANTA_COLUNA(double, Custodolar, 0)
    MOVANTA_COLUNA(double, Precodolar, 0)
    MOVANTA_COLUNA(double, Preco_anterior, 0)
    MOVANTA_COLUNA_F(QDateTime, Data_ult_reajuste, {}, "zero=data,dia")
    MOVANTA_COLUNA(double, Descpercpadrao, 0)
    MOVANTA_COLUNA(double, Descontomaximo, 0)
    MOVANTA_COLUNA(double, PercMaxAcrescimo, 0)
    MOVANTA_COLUNA(double, Redutor, 0)
    MOVANTA_COLUNA(double, Precopromo, 0)
    MOVANTA_COLUNA_F(QDateTime, Datainipromo, {}, "zero=data,dia")
    MOVANTA_COLUNA_F(QDateTime, Datafimpromo, {}, "zero=data,dia")
    MOVANTA_COLUNA(QString, HoraInicPromocao, {})
    MOVANTA_COLUNA(QString, Principalfornec, {})
    MOVANTA_COLUNA(double, Pr_ult_ent1, 0)
    MOVANTA_COLUNA_F(QDateTime, Data_ult_ent1, {}, "zero=data,dia")
    MOVANTA_COLUNA(double, Quant_ult_ent1, 0)
    MOVANTA_COLUNA(QString, Fornec_ult_ent1, {})
    MOVANTA_COLUNA(QString, Nota_ult_ent1, {})
    MOVANTA_COLUNA(double, Pr_ult_ent2, 0)
    MOVANTA_COLUNA_F(QDateTime, Data_ult_ent2, {}, "zero=data,dia")
    MOVANTA_COLUNA(double, Quant_ult_ent2, 0)
    MOVANTA_COLUNA(QString, Fornec_ult_ent2, {})
    MOVANTA_COLUNA(QString, Nota_ult_ent2, {})
    MOVANTA_COLUNA(double, Pr_ult_ent3, 0)
    MOVANTA_COLUNA_F(QDateTime, Data_ult_ent3, {}, "zero=data,dia")
    MOVANTA_COLUNA(double, Quant_ult_ent3, 0)
    MOVANTA_COLUNA(QString, Fornec_ult_ent3, {})
    MOVANTA_COLUNA(QString, Nota_ult_ent3, {})
    MOVANTA_COLUNA(int, Etqprecobase, 0)
    MOVANTA_COLUNA(int, Etqparcelamento, 0)
    MOVANTA_COLUNA(double, Etqtxmes, 0)
    MOVANTA_COLUNA(QString, Etqinftxmes, {})
    MOVANTA_COLUNA(QString, Etqinfprecobase, {})
    MOVANTA_COLUNA(QString, Etqinfprecoaprazo, {})
    MOVANTA_COLUNA(QString, Etqinftxdia, {})
    MOVANTA_COLUNA(double, Aliqicmsreg00, 0)
    MOVANTA_COLUNA(double, Baseicmsreg00, 0)
    MOVANTA_COLUNA(QString, Codtribut00, {})
    MOVANTA_COLUNA(QString, Mensagem00, {})
    MOVANTA_COLUNA(int, MotivoDesoneracao00, 0)
    MOVANTA_COLUNA(double, Aliqicmsreg01, 0)
    MOVANTA_COLUNA(double, Baseicmsreg01, 0)
    MOVANTA_COLUNA(QString, Codtribut01, {})
    MOVANTA_COLUNA(QString, Mensagem01, {})
    MOVANTA_COLUNA(int, MotivoDesoneracao01, 0)
    MOVANTA_COLUNA(double, Aliqicmsreg02, 0)
    MOVANTA_COLUNA(double, Baseicmsreg02, 0)
    MOVANTA_COLUNA(QString, Codtribut02, {})
    MOVANTA_COLUNA(QString, Mensagem02, {})
    MOVANTA_COLUNA(int, MotivoDesoneracao02, 0)
    MOVANTA_COLUNA(double, Aliqicmsreg03, 0)
    MOVANTA_COLUNA(double, Baseicmsreg03, 0)
    MOVANTA_COLUNA(QString, Codtribut03, {})
    MOVANTA_COLUNA(QString, Mensagem03, {})
    MOVANTA_COLUNA(int, MotivoDesoneracao03, 0)
    MOVANTA_COLUNA(double, Aliqicmspdv, 0)
    MOVANTA_COLUNA(double, Aliqicmsdiversos, 0)
    MOVANTA_COLUNA(double, Baseicmsdiversos, 0)
    MOVANTA_COLUNA(QString, Codtributdiversos, {})
    MOVANTA_COLUNA(QString, Mensagemdiversos, {})
    MOVANTA_COLUNA(int, MotivoDesoneracaoDiversos, 0)
    MOVANTA_COLUNA(QString, Tipodiversos, {})
    MOVANTA_COLUNA(QString, Segmentoicmdiversos, {})
    MOVANTA_COLUNA(double, Aliqicmsdiversos2, 0)
    MOVANTA_COLUNA(double, Baseicmsdiversos2, 0)
    MOVANTA_COLUNA(QString, Codtributdiversos2, {})
    MOVANTA_COLUNA(QString, Mensagemdiversos2, {})
    MOVANTA_COLUNA(int, MotivoDesoneracaoDiversos2, 0)
    MOVANTA_COLUNA(double, Percicmmargemlucro, 0)
    MOVANTA_COLUNA(double, Aliqinternaicmlucro, 0)
    MOVANTA_COLUNA(QString, Segmentoicmlucro, {})
    MOVANTA_COLUNA(double, PercPadraoDiferimento, 0)
    MOVANTA_COLUNA(int, TipoEqpReducaoBaseDifal, 0)
    MOVANTA_COLUNA(int, EscalaRelevante, 1)
    MOVANTA_COLUNA(QString, Itemportaria790, {})
    MOVANTA_COLUNA(QString, Itemportariaforauf, {})
    MOVANTA_COLUNA(QString, IAT, {})
    MOVANTA_COLUNA(QString, Substrib, {})
    MOVANTA_COLUNA(double, Lucrosubstrib, 0)
    MOVANTA_COLUNA(double, Perc_iva, 0)
    MOVANTA_COLUNA(QString, Substribsaida, {})
    MOVANTA_COLUNA(double, Percbasesubstribsaida, 0)
    MOVANTA_COLUNA(double, Percicmssubstribsaida, 0)
    MOVANTA_COLUNA(double, Percivasubstribsaida, 0)
    MOVANTA_COLUNA(QString, Codsegmentosubtribsaida, {})
    MOVANTA_COLUNA(QString, Substribsaidar1, {})
    MOVANTA_COLUNA(double, Percbasesubstribsaidar1, 0)
    MOVANTA_COLUNA(double, Percicmssubstribsaidar1, 0)
    MOVANTA_COLUNA(double, Percivasubstribsaida1, 0)
    MOVANTA_COLUNA(QString, Substribsaidar2, {})
    MOVANTA_COLUNA(double, Percbasesubstribsaidar2, 0)
    MOVANTA_COLUNA(double, Percicmssubstribsaidar2, 0)
    MOVANTA_COLUNA(double, Percivasubstribsaida2, 0)
    MOVANTA_COLUNA(QString, Substribsaidar3, {})
    MOVANTA_COLUNA(double, Percbasesubstribsaidar3, 0)
    MOVANTA_COLUNA(double, Percicmssubstribsaidar3, 0)
    MOVANTA_COLUNA(double, Percivasubstribsaida3, 0)
    MOVANTA_COLUNA(QString, Substribsaidar4, {})
    MOVANTA_COLUNA(double, Percbasesubstribsaidar4, 0)
    MOVANTA_COLUNA(double, Percicmssubstribsaidar4, 0)
    MOVANTA_COLUNA(double, Percivasubstribsaida4, 0)
    MOVANTA_COLUNA(double, PercMvaNaoContribuinte, 0)
    MOVANTA_COLUNA(double, Aliqipi, 0)
    MOVANTA_COLUNA(double, Valoripi, 0)
    MOVANTA_COLUNA(QString, CodEnqIpi, {})
    MOVANTA_COLUNA_F(QString, CodigoEXTIPI, {}, "nova")
    MOVANTA_COLUNA(double, Aliqiss, 0)
    MOVANTA_COLUNA(QString, Codclasfis, {})
    MOVANTA_COLUNA(QString, CodNatReceita, {})
    MOVANTA_COLUNA(int, IdNatReceita, 0)
    MOVANTA_COLUNA(QString, CodCEST, {})
    MOVANTA_COLUNA(QString, Codgeneroitem, {})
    MOVANTA_COLUNA(QString, Cfopdentrouf, {})
    MOVANTA_COLUNA(QString, Cfopforauf, {})
    MOVANTA_COLUNA(QString, Codprodanp, {})
    MOVANTA_COLUNA(double, PercGLPDerivado, 0)
    MOVANTA_COLUNA(double, PercGasNatural, 0)
    MOVANTA_COLUNA(double, PercGasNaturalInternacional, 0)
    MOVANTA_COLUNA(int, Tipomedicamento, 0)
    MOVANTA_COLUNA(QString, Tipolista, {})
    MOVANTA_COLUNA(double, CodRegistroAnvisa, 0)
    MOVANTA_COLUNA(int, IsentoAnvisa, 0)
    MOVANTA_COLUNA(QString, MotivoIsentoAnvisa, {})
    MOVANTA_COLUNA_F(int, GeraDescontoManga, 0, "nova")
    MOVANTA_COLUNA_F(double, PercBio, 0, "nova")
    MOVANTA_COLUNA(QString, Farmaciapopular, {})
    MOVANTA_COLUNA(QString, Agrotoxico, {})
    MOVANTA_COLUNA(QString, Codigomapa, {})
    MOVANTA_COLUNA(QString, Codigoembalagem, {})
    MOVANTA_COLUNA_F(int, Tipomateremba, 0, "nova")

public:
    // Stock kind from the control columns: serial numbers win over lots, lots
    // over the grade kind.
    enum : uint8_t {
        // Zero means lot control, not the plain kind, so a zeroed or forgotten value would treat
        // the product as one kept by lots.
        EstoqueLote = 0,
        // Given whenever Controleserie is "S", whatever the lot and grade columns hold.
        EstoqueSerie = 1,
        // The result when neither control column is "S" and the grade is not 1, 2 or 3; an unknown
        // grade such as 7 ends up here too.
        EstoqueSimples = 2,
        // Comes from grade 1. The stock kinds of the grades are the grade number plus 2, so a
        // value of Grade must not be compared with these constants directly.
        EstoqueGradeComum = 3,
        // Comes from grade 2, and only when the product has neither serial nor lot control.
        EstoqueGradeEspecial = 4,
        // Comes from grade 3. The plus 2 pattern stops here: grade 4 gives EstoqueSimples, not 6.
        EstoqueGradeComposta = 5,
    };

    // Defined in the .cpp because it creates three of the sub-objects and so needs their full
    // types.
    TProduto();
    // Also defined in the .cpp: a destructor defaulted here would have to delete types that are
    // only declared at this point, and files including just this header would not compile.
    ~TProduto();
    // Each sub-object has one owner, so a product cannot be duplicated. As no move operations are
    // declared either, products are passed by pointer or reference and cannot be returned from a
    // named local variable.
    TProduto(const TProduto&) = delete;
    // One product cannot take over another's contents by assignment; replace the object itself or
    // set its columns and sub-objects one by one.
    TProduto& operator=(const TProduto&) = delete;

    // The code of a product that may be missing: empty for none.
    static QString CodprodDe(const TProduto* Produto) { return Produto ? Produto->GetCodprod() : QString(); }

    // The stock kind the control columns give (exact "S", upper case).
    static uint8_t CalcularTipoEstoque(const QString& Controleserie, const QString& Controlelote, int Grade);
    // Sets TipoEstoque from the product's own columns.
    void AtualizarTipoEstoque() { tipoEstoque_ = CalcularTipoEstoque(GetControleserie(), GetControlelote(), GetGrade()); }
    // Returns the stored kind without looking at the columns. On a new product whose Grade is set
    // to 3 this still gives 2; after AtualizarTipoEstoque it gives 5.
    uint8_t GetTipoEstoque() const { return tipoEstoque_; }
    // Takes the value as it is, with no range check and without changing the control columns; a
    // later AtualizarTipoEstoque overwrites it.
    void SetTipoEstoque(uint8_t Valor) { tipoEstoque_ = Valor; }

    // The sub-objects: getters hand out the product's own (or nullptr);
    // setters take ownership of what they are given.
    TPrecofilial* GetPrecofilial() const { return precofilial_.get(); }
    // Passing nullptr is allowed and leaves the product without a price row, so code that runs
    // after a loader must check the getter's result even though a new product has one.
    void SetPrecofilial(std::unique_ptr<TPrecofilial> Valor);
    // The const covers the product's pointer, not the object behind it: the detail row can be
    // changed through a const product. The other raw pointer getters work the same way.
    TProdutodetalhe* GetProdutodetalhe() const { return produtodetalhe_.get(); }
    // Destroys the detail row held until now, including the empty one the constructor made. Fetch
    // the pointer again after this call.
    void SetProdutodetalhe(std::unique_ptr<TProdutodetalhe> Valor);
    // Null on a new product until SetProdunid gives it a unit.
    TProdunid* GetProdunid() const { return produnid_.get(); }
    // The chosen unit is owned apart from the list in Produnids, and setting one leaves the other
    // alone. Never wrap a pointer that something else still owns, or the unit would be deleted
    // twice.
    void SetProdunid(std::unique_ptr<TProdunid> Valor);
    TColProdunid* GetProdunids() const { return produnids_.get(); }
    // Replaces the whole collection rather than adding to it, and the old one is destroyed. Null
    // means no collection at all, which callers must tell apart from an empty one.
    void SetProdunids(std::unique_ptr<TColProdunid> Valor);
    TProdutodescontoatacado* GetDescontoAtacado() const { return descontoAtacado_.get(); }
    // Null, the state of a new product, stands for no wholesale discount row.
    void SetDescontoAtacado(std::unique_ptr<TProdutodescontoatacado> Valor);
    TClasfisc* GetClasfisc() const { return clasfisc_.get(); }
    // Replaces the classification object only; the product's own Codclasfis column is not changed
    // to match.
    void SetClasfisc(std::unique_ptr<TClasfisc> Valor);
    // Null until a list is set, so check it before going through the prices.
    TColPrecosespeciais* GetPrecosEspeciais() const { return precosEspeciais_.get(); }
    void SetPrecosEspeciais(std::unique_ptr<TColPrecosespeciais> Valor);
    // Returns a reference to the member itself. Copy the shared_ptr to keep the stock object alive
    // beyond a later SetEstoqueGrade or the end of the product.
    const std::shared_ptr<IEstoque>& GetEstoqueGrade() const { return estoqueGrade_; }
    // The previous stock object is only released, not necessarily destroyed: it lives on while
    // another holder keeps it. Neither this call nor the object's type changes TipoEstoque.
    void SetEstoqueGrade(std::shared_ptr<IEstoque> Valor) { estoqueGrade_ = std::move(Valor); }

    // The grade through whose barcode a lookup found the product; empty when
    // it was found any other way.
    const QString& GetCodGradePesquisa() const { return codGradePesquisa_; }
    // Nothing in this class clears the value, so a product object used for another lookup keeps
    // the earlier grade until an empty text is set.
    void SetCodGradePesquisa(const QString& Valor) { codGradePesquisa_ = Valor; }
    // The text (upper case) by which a business object's search found it.
    const QString& GetReferenciaPesquisada() const { return referenciaPesquisada_; }
    // Stores the text unchanged; the upper case is up to the caller.
    void SetReferenciaPesquisada(const QString& Valor) { referenciaPesquisada_ = Valor; }
    // The default CSOSN, filled by the list loads only.
    const QString& GetCsosn() const { return csosn_; }
    // Kept as a plain member outside the column macros, so an empty text may just mean that the
    // product came from another kind of load.
    void SetCsosn(const QString& Valor) { csosn_ = Valor; }

private:
    // Matches what CalcularTipoEstoque gives for empty control columns and grade 0, so a new
    // product is consistent before its first update.
    uint8_t tipoEstoque_ = EstoqueSimples;
    // This member, the detail row and the classification are the ones the constructor fills; the
    // remaining pointers start as null.
    std::unique_ptr<TPrecofilial> precofilial_;
    std::unique_ptr<TProdutodetalhe> produtodetalhe_;
    std::unique_ptr<TProdunid> produnid_;
    std::unique_ptr<TColProdunid> produnids_;
    std::unique_ptr<TProdutodescontoatacado> descontoAtacado_;
    std::unique_ptr<TClasfisc> clasfisc_;
    std::unique_ptr<TColPrecosespeciais> precosEspeciais_;
    // Shared, unlike the members above, so destroying the product ends only its own hold on the
    // stock object.
    std::shared_ptr<IEstoque> estoqueGrade_;
    QString codGradePesquisa_;
    QString referenciaPesquisada_;
    QString csosn_;
};

// Products returned together; the list owns them.
class TColProduto : public TListaDe<TProduto> {
    Q_GADGET
public:
    // The true asks the base list to own its items, so what is added must be allocated with new
    // and have no other owner.
    TColProduto() : TListaDe<TProduto>(true) {}

    // Takes a raw pointer, so a caller holding a unique_ptr must release it when handing the
    // product over.
    int Add(TProduto* Produto) { return Adicionar(Produto); }
    // The product stays the list's: do not delete it or keep the pointer longer than the list. The
    // index goes to GetItem as given, with no check here.
    TProduto* Items(int Indice) const { return GetItem(Indice); }
};
