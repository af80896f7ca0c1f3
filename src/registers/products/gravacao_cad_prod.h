#pragma once

#include "core/funcoes/excecao.h"
#include "registers/products/estado_cad_prod.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class TColProdunid;
class TPrecoCustoVendaCalculado;
class TProduto;
class TProdutodetalhe;
class TRegistroCadProd;

// A grade of the product as the grade lists hold it: its code, bar code,
// price, active flag and e-commerce flag, and the sale price of the
// price-per-grade grid when the grid has that grade.
struct TGradeGravacaoCadProd {
    QString CodGrade;
    QString CodBarra;
    double PrecoGrade = 0;
    std::optional<double> PrecoGradeTabela;
    QString Ativa;
    bool ECommerce = false;
};

// The components of a cost calculation confirmed before the product had a
// code or a stock row: they go into the stock rows the save creates.
struct TCustoPendenteCadProd {
    QDate DataCustoCalc;
    double PrecoNF = 0;
    double DescontoPerc = 0;
    double DescontoVlr = 0;
    double AliqIpi = 0;
    double OutrasDespesas = 0;
    double OutrasDespesasPerc = 0;
    double FretePerc = 0;
    double FreteVlr = 0;
    double IcmsFretePerc = 0;
    double Financeiro = 0;
    QString Condicoes;
    double DifIcms = 0;
};

// The save refused because a grade product has no grade rows to give its
// stock rows; its text is the message shown.
class EGradeSemRelacoes : public Exception {
public:
    using Exception::Exception;
};

// What the save asks of the register's other topics.
class IRotinasGravacaoCadProd {
public:
    virtual ~IRotinasGravacaoCadProd() = default;

    // The code in the main-supplier frame (blank: none).
    virtual QString CodFornecedorPrincipal() const = 0;

    // The picture chosen for the product (none: nothing to write) and the
    // applications list, written for the code.
    virtual bool TemFotoNova() const = 0;
    virtual void PGravaFoto(const QString& CodProd) = 0;
    virtual void PGravaListaAplic(const QString& CodProd) = 0;

    // The grade lists; the product has grade and other sale units at once.
    virtual QList<TGradeGravacaoCadProd> GradesProduto() const = 0;
    virtual bool GradeMultiplasUnidades() const = 0;
    // The pending cost components; the save stores the date it gave them.
    virtual TCustoPendenteCadProd CustoPendente() const = 0;
    virtual void DefinirDataCustoPendente(const QDate& Data) = 0;

    // Markup pricing: the mode, whether the markup dialog changed the
    // markups, the group's four markups as loaded.
    virtual bool ModoMarkup() const = 0;
    virtual bool MarkupAlterado() const = 0;
    virtual std::array<double, 4> MarkupsGrupo() const = 0;
    // The cost/sale calculation result, or none.
    virtual TPrecoCustoVendaCalculado* PrecoCustoVenda() = 0;

    // The other sale units, or none; a unit's price changes logged before
    // its stored row is replaced.
    virtual TColProdunid* UnidadesVenda() = 0;
    virtual void PGravaLogPrecosUnidade(const QString& CodProd, const QString& Unidade,
                                        const std::array<double, 4>& Precos) = 0;

    // The tax topics' rows of the product: the ST-per-state grid (raises on
    // failure), the CSOSN list, the benefit codes and the tax-profile links.
    virtual bool FUsaSTNaSaidaPorUF() = 0;
    virtual void GravaSTPorUF(const QString& CodProd, bool Inclusao) = 0;
    virtual void PGravaCSOSNProduto(const QString& CodProd) = 0;
    virtual void PGravaCodigosBeneficio(const QString& CodProd) = 0;
    virtual void FGravaPerfisImpostoProduto(const QString& CodProd) = 0;
};

// Writing the product: the record topic's columns (TRegistroCadProd) with
// the rules of the save, its code, grade and branch stock rows, PRODUTO and
// PRODUTODETALHE, branch prices, the cost carried to the stock rows, the
// main supplier, the other sale units and the rows of the tax topics.
// Everything goes through the register's connection, inside the
// transaction the confirmation holds on it: a failure raises and leaves the
// rollback to the confirmation. Audit rows (MOVLOG) only with PARACAD
// UsarLog "S", integration rows (MVINTEG) only with UsarInteg "S".
class TGravacaoCadProd {
public:
    TGravacaoCadProd(TContextoCadProd& Contexto, const TRegistroCadProd& Registro, IRotinasGravacaoCadProd& Rotinas);
    ~TGravacaoCadProd();

    // The whole save; the code saved. Raises on any failure, the text the
    // confirmation shows.
    QString PGravaDados();
    // The code for a new product in the mode of the register (typed code:
    // the code field as it stands); modes 1 and 3 draw the branch counter.
    QString ProximoCodigo();

    // The PRODUTO row from the screen over the row given; the branch
    // prices; the row written; the ST-per-state grid.
    void PGravaDadosProd(TProduto& Produto, bool Existe);
    void PGravaProdutoDetalhe(const QString& CodProd);
    QString GravaTipoDiversos() const;

    // Grade rows from the grade lists; missing stock rows of grade "0000";
    // missing stock rows per branch and grade.
    void PGravaGrade(const QString& CodProd);
    void PGravaEstoque(const QString& CodProd);
    void PGravaEstoqueGrade(const QString& CodProd);

    // The grade kind ticked in "Grade": 1 "Comum", 2 "Especial", 3
    // "Composta", 0 none.
    int TipoGrade() const;

    // The code of the last save.
    const QString& CodigoGravado() const { return codigo_; }

private:
    struct Ambiente;
    void gravaCustoAlteracao(const QString& CodProd, int Grade);
    void gravaFornecedorPrincipal(const QString& CodProd);
    void gravaUnidades(const QString& CodProd);
    void gravaPrecoFilial(const QString& CodProd);
    void integracao(const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave, const QString& Acao,
                    const QString& Sufixo = {});
    void auditoria(const QString& Chave, const QString& Acao, const QString& Observacao);
    QDate dataCustoPendente();

    TContextoCadProd& ctx_;
    const TRegistroCadProd& registro_;
    IRotinasGravacaoCadProd& rotinas_;
    std::unique_ptr<Ambiente> amb_;
    QString codigo_;
};
