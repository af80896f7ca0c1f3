#pragma once

#include "model/produto/grades/col_prod_grade.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class TColPerfilimposto_itens;
class TColProdunid;
class TColTributIcmsEmpresa;
class TCompprod;
class TProduto;
class TProdutodetalhe;
struct TContextoCadProd;
namespace grades {
class TProdgrade;
}

// What showing a product asks of the register's other topics and of its
// window. Each routine keeps the name of the topic that owns it; the engine
// forwards them.
class IRotinasRegistroCadProd {
public:
    virtual ~IRotinasRegistroCadProd() = default;

    // --- frame -------------------------------------------------------------
    virtual void PHabilitaLocalEstoque() = 0;
    virtual void PTestaPermissao() = 0;
    virtual void PHabilitaAliquotaFCP() = 0;
    virtual bool FUsaSTNaSaidaPorUF() = 0;
    // The window's hourglass cursor on or off.
    virtual void PCursorEspera(bool Sim) = 0;

    // --- layout ------------------------------------------------------------
    virtual void PVisibilidadeLocalizacao() = 0;
    virtual void PHabilitaGradeServico() = 0;
    // Fills IAT with the rounding/truncation indicator of the workstation.
    virtual void PLeIndicadorArredondamento() = 0;

    // --- complements, applications, sale units, derived product ----------
    virtual bool CodProdBaixaExit2() = 0;
    virtual void PEnabledCamposPessoais() = 0;
    virtual void PHabilitaBtDadosAdicEcommerce() = 0;
    // Reloads the applications list when its reload flag is set.
    virtual void PCarregaAplicacoes() = 0;
    // The product's other sale units as read (nullptr: none).
    virtual void DefinirUnidadesVenda(std::unique_ptr<TColProdunid> Unidades) = 0;

    // --- prices and markups ------------------------------------------------
    virtual bool ModoMarkup() const = 0;
    virtual void DefinirMarkupAlterado(bool Sim) = 0;
    // The markup record: branch, the four margins, the four prices, the cost.
    virtual void DefinirValoresMarkup(const QString& CodEmpresa, const std::array<double, 4>& Margens,
                                      const std::array<double, 4>& Precos, double Custo) = 0;
    // The group markups as shown.
    virtual void DefinirMarkupsGrupo(const std::array<double, 4>& Markups) = 0;

    // --- grades ------------------------------------------------------------
    // Empties the product's grade codes and their per-grade values.
    virtual void PLimpaGradesProduto() = 0;
    // Appends a grade code with its barcode, price, active mark and
    // e-commerce mark ("S" when ECOMMERCE is 1, else "N").
    virtual void PAcrescentaGradeProduto(const grades::TProdgrade& Grade) = 0;
    virtual QStringList GradesProduto() const = 0;
    virtual bool GradeAlterada() const = 0;
    virtual void DefinirGradeAlterada() = 0;
    // The kind the grade lists belong to: PRODUTO.GRADE of the product
    // shown.
    virtual void DefinirGradeLida(int Grade) = 0;

    // --- tax pages ---------------------------------------------------------
    // The service-activity list emptied, told whether a copy is loading and
    // loaded for the product, without being shown.
    virtual void PCarregaServicoAtividade(const QString& CodProd, bool Copiando) = 0;
    // Selecting the DIFAL reduction item writes its percentage.
    virtual void cbxTipoRedBaseDifalChange() = 0;
    // Loads the product's exit ST rows per state.
    virtual void PCarregaSTPorUF(const QString& CodProd) = 0;
    // Empties the tax-profile lists of the form.
    virtual void PLimpaPerfisImposto() = 0;
    // Shows the tax profiles of the product's items on the tax-profile page
    // (the previous ones released); answers whether the list of profiles
    // is then not empty.
    virtual bool PMostraPerfisImposto(const TColPerfilimposto_itens& Itens) = 0;
    // The tax-profile grid of the page holds at least one row.
    virtual bool FTemPerfilImpostoNaTela() const = 0;

    // --- deletion, e-commerce ----------------------------------------------
    // Releases the benefit codes kept from a deletion.
    virtual void PLiberaCodigosBeneficio() = 0;
    // Reads the product's additional e-commerce data; PrecoIndice 1..4 names
    // the price it takes (Preco is its value), 0 none.
    virtual void PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco) = 0;
};

// The product on the register's screen: every PRODUTO, PRODUTODETALHE and
// branch COMPPROD column to its control and back, the descriptions of its
// codes, its stock figures, its last purchases, its prices of the branch,
// its grades and its tax profiles. Reads only; the save writes what the
// PPreenche* routines filled.
class TRegistroCadProd {
public:
    TRegistroCadProd(TContextoCadProd& Contexto, IRotinasRegistroCadProd& Rotinas);
    ~TRegistroCadProd();
    TRegistroCadProd(const TRegistroCadProd&) = delete;
    TRegistroCadProd& operator=(const TRegistroCadProd&) = delete;

    // Shows the product of CodigoPendente on every page (see the rules in
    // the source). An unknown code leaves the controls as they were.
    void PMostraDados();

    // --- controls -> rows (the save) ----------------------------------------
    // Every PRODUTO column that simply takes its control's value (texts,
    // numbers, "S"/"N" and 1/0 check boxes, lookups' keys, TipoProd's "T"
    // as "R" and "P" as "V", TIPOLISTA, TIPODIVERSOS, GRADE from the ticked
    // kind, CUSTOOPERC from the percentage). The columns whose save has a
    // rule of its own are left as they are: CODPROD, ATIVO, TIPOENTREGA,
    // CODLOCAL, ID_MARCA, the serial/lot/zero-price/pharmacy switches, the
    // prices, margins, markups and promotion, SUGESTAO, the exit ST columns,
    // the portaria items, IDNATRECEITA and the stamps.
    void PPreencheProduto(TProduto& Produto) const;
    // Every PRODUTODETALHE column of the screen (CODPROD is left as it is).
    void PPreencheProdutoDetalhe(TProdutodetalhe& Detalhe) const;
    // The branch stock row's columns of the screen: stock limits and their
    // days, cost, average cost.
    void PPreencheEstoqueFilial(TCompprod& Estoque) const;

    // --- routines of the display that other topics call too ----------------
    // "__/__/____" or DATAFINAL of the tax message of that code.
    QString FValidadeMensagem(const QString& CodMensagem) const;
    // Loads the product's tax-profile items and shows them (see source).
    bool FCarregaPerfisImposto();
    // Shows or hides the ICMS and ST sub-pages by the product's tax profile.
    void PVisibilidadeAbasICMS(bool Manter);
    // Looks the CEST code up: found, it goes to CodCEST and its description
    // to DescCEST. A failure shows "Falha ao buscar Código CEST: \r" + cause.
    bool FBuscaCEST(const QString& Codigo);
    // The product's other sale units of the branch into the sale-units
    // topic.
    void PCarregaUnidadesVenda(const QString& CodProd);
    // Writes the branch, Lucro..Lucro4, Preco..Preco4 and PrecoCusto into
    // the markup record.
    void PGuardaValoresMarkup();
    // Shows the group's markups in Lucro..Lucro4.
    void PMostraMarkupGrupo(const QString& CodGrupo);
    // Whether the group's markups replace the product's own.
    bool FUsaMarkupGrupo();
    // Quantity of the product still to deliver in the logged branch.
    double FQuantidadeAEntregar(const QString& CodProd) const;
    // DESCRICAO of the IPI framing code, empty when none.
    QString FDescricaoEnquadramentoIPI(const QString& Codigo) const;
    // Clears the three last-purchase groups.
    void PLimpaUltimasEntradas();
    // Ticks the six boxes of the diverse regime from TIPODIVERSOS.
    void LeTipoDiversos(const QString& TipoDiversos);

    // --- state read by the save, the checks and the deletion --------------
    const QString& DescricaoLida() const { return descricaoLida_; }
    double CustoLido() const { return custoLido_; }
    int IdNatReceita() const { return idNatReceita_; }
    void DefinirIdNatReceita(int Id) { idNatReceita_ = Id; }
    bool PossuiPerfilImposto() const { return possuiPerfilImposto_; }
    // The relation of the product's grades to the derived product's: loaded
    // here, edited by the derived-product topic, written by the save.
    TColProdGrade& GradesBaixar() { return gradesBaixar_; }
    // The product on screen has PRODGRADE rows.
    bool FTemProdGrade() const;
    TColTributIcmsEmpresa* TributIcmsEmpresa() const { return tributIcmsEmpresa_.get(); }
    // The code of the branch row shown (empty when the branch has none).
    const QString& CodGradeEstoqueLido() const { return codGradeEstoque_; }

    // Forgets the product's state (the form's clearing).
    void PLimpaEstado();

private:
    struct Leitura;

    void mostrarIniciais(const Leitura& l);
    void mostrarEstoque(Leitura& l);
    void mostrarGrades(const Leitura& l);
    void mostrarPrecoGrade(const Leitura& l);
    void mostrarDerivado(const Leitura& l);
    void mostrarFabricanteFornecedor(const Leitura& l);
    void mostrarTributos(const Leitura& l);
    void mostrarSTSaida(const Leitura& l);
    void mostrarIcms(const Leitura& l);
    void mostrarComplementos(const Leitura& l);
    void mostrarPrecos(const Leitura& l);
    void mostrarUltimasEntradas(const Leitura& l);
    void mostrarDifal(const Leitura& l);
    void PCopiaPrecosGrade(bool Especial, bool Composta);

    TContextoCadProd& c_;
    IRotinasRegistroCadProd& r_;
    QString descricaoLida_;
    double custoLido_ = 0;
    int idNatReceita_ = 0;
    bool possuiPerfilImposto_ = false;
    QString codGradeEstoque_;
    TColProdGrade gradesBaixar_;
    std::unique_ptr<TColTributIcmsEmpresa> tributIcmsEmpresa_;
};
