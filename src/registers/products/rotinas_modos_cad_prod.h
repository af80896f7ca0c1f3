#pragma once

#include <QList>
#include <QString>
#include <memory>

class TColCSOSNPorProduto;

// A sale unit the open form wrote before its product had a code (a PRODUNID
// row with an empty CODPROD), by its key.
struct TUnidadePendenteCadProd {
    QString Unidade;
    QString CodEmpresa;
    bool operator==(const TUnidadePendenteCadProd&) const = default;
};

// The routines of the register's other topics that the frame, the keys and
// the search run: enabling and layout of the fields, the record's display,
// the free fields, the deletion, the confirmation, the sale units, the
// grades, the prices, the tax lists and the per-state substitution. The
// engine implements it by handing each call to the topic that owns the
// routine; tests record it.
class IRotinasModosCadProd {
public:
    virtual ~IRotinasModosCadProd() = default;

    // ---- enabling and layout
    virtual void PCamposEnabled() = 0;
    virtual void PCamposNaoEnabled() = 0;
    virtual void PCamposVisiveis() = 0;
    virtual void PCamposNaoVisiveis() = 0;
    virtual void PHabilitaGradeServico() = 0;
    virtual void PVisibilidadeLocalizacao() = 0;
    // The layout steps of the window's creation, of its showing before the
    // pending product is looked at (location, grade and service enabling),
    // and of the rest of its showing.
    virtual void PLeiauteCriacao() = 0;
    virtual void PLeiauteExibicaoInicio() = 0;
    virtual void PLeiauteExibicaoFim() = 0;
    // Whether the e-commerce button shows (FMostraDadosECommerce).
    virtual bool FMostraDadosECommerce() = 0;
    // The ANVISA fields enabled as the mode asks.
    virtual void PHabilitaCamposAnvisa() = 0;

    // ---- the record
    // Loads the record of CodigoPendente into the controls.
    virtual void PMostraDados() = 0;
    // The tax tabs as the product's tax profile asks.
    virtual void PVisibilidadeAbasICMS() = 0;
    // The free fields enabled for the mode.
    virtual void PEnabledCamposPessoais() = 0;
    // Deletes the product on screen (SemSeguimento: without the follow-up
    // that shows the next product).
    virtual void PExclui(bool SemSeguimento) = 0;
    // The OK button: checks, then the save.
    virtual void BtOkClick() = 0;
    // The user's price rights ("1".."4", "C"), as the identification fields
    // read them.
    virtual QString PrecosAAlterar() = 0;
    // Each topic forgets the record's state it keeps (the per-record numbers
    // of prices and grades, the other-sale-units list, the CSOSN and
    // benefit-code lists, the per-record tax data, the supplier and brand
    // frames, the service-activity form, the relief motives).
    virtual void PLimpaEstadoRegistro() = 0;
    // The brand frame reloads its list.
    virtual void PRecarregaMarcas() = 0;
    // The colour-system lists of the complements page read again.
    virtual void PCarregaCoresComplementos() = 0;

    // ---- units and the product to write off
    virtual bool CodProdBaixaExit2() = 0;
    virtual bool VerificaUnidades() = 0;
    // The product has stock movements (MVGERAL) / takes part in a technical
    // sheet.
    virtual bool FPossuiMovimentacao(const QString& CodProd) = 0;
    virtual bool FProdutoEmFichaTecnica(const QString& CodProd) = 0;
    // The sale units the open form wrote without a product code.
    virtual QList<TUnidadePendenteCadProd> UnidadesPendentes() = 0;
    // The product's other sale units loaded (after a search).
    virtual void PCarregaOutrasUnidades() = 0;

    // ---- grades and prices
    // The last grade index back to -1.
    virtual void PReiniciaIndiceGrade() = 0;
    // The two grade-edit flags cleared.
    virtual void PLimpaEdicaoGrade() = 0;
    // The grade-confirmation flag cleared.
    virtual void PLimpaConfirmacaoGrade() = 0;
    // Some grade kind ("Comum", "Especial", "Composta") is checked.
    virtual bool PossuiTipoGrade() = 0;
    // The grade working list of the save freed.
    virtual void PLiberaGradeGravacao() = 0;
    // Prices are computed by markup.
    virtual bool CalculaPrecoMarkup() = 0;

    // ---- tax lists
    // The per-state substitution list prepared for the product on screen /
    // its group disabled and the list emptied.
    virtual void PPreparaSTPorUF() = 0;
    virtual void PDesabilitaSTPorUF() = 0;
    // The product's CSOSN list: whether there is one, and a new one taking
    // its place.
    virtual bool PossuiListaCsosn() = 0;
    virtual void DefinirListaCsosn(std::unique_ptr<TColCSOSNPorProduto> Lista) = 0;
    // The copied product's CSOSN rows and benefit codes (for the logged
    // branch's state) become the new product's lists.
    virtual void PCarregaTributosCopia(const QString& CodProdCopiado) = 0;
    // The copied service's activity form takes the mode, and the description
    // when its check passes.
    virtual void PCopiaAtividadeServico() = 0;
    // The product has tax profile rows on screen.
    virtual bool PossuiPerfilImposto() = 0;
    // The ICMS-per-branch list emptied.
    virtual void PLimpaIcmsFilial() = 0;
    // The working objects the window's close releases: the e-commerce
    // object, the service-activity form, the additional e-commerce form.
    virtual void PLiberaObjetosFechamento() = 0;
};
