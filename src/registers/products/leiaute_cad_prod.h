#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QList>
#include <QString>
#include <optional>

class TParametrosBO;

// What the layout of the product register asks of the register's other
// topics.
class IRotinasLeiauteCadProd {
public:
    virtual ~IRotinasLeiauteCadProd() = default;
    // The MVA edits of the ST page follow their switches (tax pages).
    virtual void HabilitaCamposMVA() = 0;
    // The ST on exit is kept per state (frame).
    virtual bool FUsaSTNaSaidaPorUF() = 0;
    // From now on the sale prices are computed by markup (prices).
    virtual void PAtivaPrecoPorMarkup() = 0;
    // The branch's e-commerce parameters have UtilizaECom set (e-commerce;
    // false while the program has no e-commerce forms).
    virtual bool UtilizaECom() = 0;
    // The NFS-e standard of the logged branch (tax pages).
    virtual int FPadraoNFSe() = 0;
    // The brand frame loads its list of brands (identification fields).
    virtual void PCarregaMarcas() = 0;
    // The packaging-material choices of the agrochemical group are loaded
    // from the packaging-material list (complements).
    virtual void PCarregaMateriaisEmbalagem() = 0;
};

// A relief motive as the relief-motive choices list it; the first choice is
// blank.
struct TMotivoDesoneracaoCadProd {
    QString Codigo;
    QString Descricao;
    QString Cst;
};

// A revenue nature as its choice lists it, by description.
struct TNaturezaReceitaCadProd {
    int Id = 0;
    QString CodReceita;
    QString Tabela;
    QString Descricao;
};

// The controls of one row of the exit ST: all exits, region 1, region 2,
// persons and persons out of the state, in that order.
struct TLinhaSTCadProd {
    QString Caixa;
    QString RotuloBase, Base;
    QString RotuloIcms, Icms;
    QString RotuloMva, Mva;
    QString RotuloReducao, Reducao;
};
const QList<TLinhaSTCadProd>& LinhasSTCadProd();

// Which controls of the product register exist on screen, how they are
// captioned, how many decimals number fields show and which captions are
// marked mandatory, by the installation's parameters: when the window is
// created (PAjustaCriacao), when it is shown (PAjustaExibicao) and whenever
// the fields are made visible again after a search. A comparison with "S"
// is exact; a missing value counts as not "S".
class TLeiauteCadProd {
public:
    TLeiauteCadProd(TContextoCadProd& Contexto, IRotinasLeiauteCadProd& Rotinas);

    // The rules of the window's creation, in their order. A failure of the
    // decimals is shown and the creation goes on.
    void PAjustaCriacao();
    // The rules of the window's showing: the location and grade/service
    // rules, then, unless the window goes straight to a pending product,
    // the rest.
    void PAjustaExibicao(bool IndoAoProdutoPendente);

    // Shows the register's fields (after a search or navigation, when a
    // search is left); only ever shows.
    void PCamposVisiveis();
    // Hides the same fields and closes the ST bases and rates.
    void PCamposNaoVisiveis();
    void PVisibilidadeLocalizacao();
    void PHabilitaGradeServico();
    void PVisibilidadeServico();
    // Places the exit ST columns of the five rows: after the MVA and
    // base-reduction columns, or in their place.
    void PPosicionaColunasST(bool ColunasMVA);
    void PCamposObrigatoriosNegrito();
    void PLeIndicadorArredondamento();
    // Whether the e-commerce data button shows; sets EstadoECommerce and
    // AcessoECommerce.
    bool FMostraDadosECommerce();
    // Whether the benefit-code button applies.
    bool FMostraCodigoBeneficio();
    bool FValidaMultiploDavPaf();
    bool FValidaMultiploDav();
    bool FUsaNetworkMarketing();
    void PCarregaMotivosDesoneracao();
    void PCarregaNaturezaReceita();
    void PRotulosMarkup(bool Markup);

    // Grade-to-grade write-off is allowed (creation).
    bool PermiteGradeBaixar() const { return permiteGradeBaixar_; }
    // The rounding indicator read from MovantaECF.Ini (empty: none).
    const QString& IndicadorArredondamento() const { return indicadorArredondamento_; }
    // PARAFAT.UsarIcmLucroProduto and PARANF.ImportaCFOPOrcPdv as read at
    // creation.
    const QString& UsarIcmLucroProduto() const { return usarIcmLucroProduto_; }
    const QString& ImportaCfopOrcPdv() const { return importaCfopOrcPdv_; }
    // The choices of the relief-motive lists (a blank one first) and of
    // the revenue-nature list, in the lists' order.
    const QList<TMotivoDesoneracaoCadProd>& MotivosDesoneracao() const { return motivos_; }
    const QList<TNaturezaReceitaCadProd>& NaturezasReceita() const { return naturezas_; }

private:
    TParametrosBO& parametros() const;
    bool usaDavJava();
    bool ativaRentabilidade();
    bool multiplosSemDav();
    void mostrar(std::initializer_list<const char*> Controles, bool Sim);
    void habilitar(std::initializer_list<const char*> Controles, bool Sim);
    void aplicarDecimais();
    void aplicarCamposLivres();
    void aplicarColunasMVA(bool Mostrar);
    void aplicarIcmsPorRegiao();
    void aplicarRotulosRegiao();
    void aplicarSegundaMoeda();
    void mostrarGrade();
    void carregarReducoesDifal();
    bool bancoSecundarioDistinto();

    TContextoCadProd& ctx_;
    IRotinasLeiauteCadProd& rotinas_;
    bool permiteGradeBaixar_ = false;
    QString indicadorArredondamento_;
    std::optional<bool> ativaRentabilidade_;
    QString usarIcmLucroProduto_;
    QString importaCfopOrcPdv_;
    QList<TMotivoDesoneracaoCadProd> motivos_;
    QList<TNaturezaReceitaCadProd> naturezas_;
};
