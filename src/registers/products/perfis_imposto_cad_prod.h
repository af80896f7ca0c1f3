#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct TContextoCadProd;
class TColPerfilimposto_filial;
class TColPerfilimposto_itens;
class TColPerfilimposto_operacao;
class TPerfilimposto;
class TPerfilimposto_tributacao_uf;
class TJSONRetornoPesquisa;

// What the tax profiles of the product register ask of the other topics
// and of the window.
class IRotinasPerfisImpostoCadProd {
public:
    virtual ~IRotinasPerfisImpostoCadProd() = default;

    // The record topic: the ICMS pages by the product's profiles, the
    // loading of the links of the product shown, and whether the product
    // had links when it was shown.
    virtual void PVisibilidadeAbasICMS(bool Manter) = 0;
    virtual bool FCarregaPerfisImposto() = 0;
    virtual bool PossuiPerfilImposto() = 0;
    // "Pesquisa de Perfil de Imposto" (TfrmPerfilImpostoPesq) modally: the
    // id and description chosen, nothing when none.
    virtual std::optional<std::pair<int, QString>> PesquisarPerfilImposto() = 0;
    // The profile screen (TfrmPerfilImposto), created once and kept: on a
    // profile, or as it stands (0).
    virtual void MostrarPerfilImposto(int Id) = 0;
    virtual void PCursorEspera(bool Sim) = 0;

    // The partner lookup's follow-ups: the CEST looked up (record topic),
    // the revenue natures reloaded (layout topic) and checked (federal
    // data).
    virtual bool FBuscaCEST(const QString& Codigo) = 0;
    virtual void PCarregaNaturezaReceita() = 0;
    virtual bool FValidaNatReceita() = 0;
    // "Pesquisa de produtos" (TfrmExibeTributacoes) on the partner's
    // products: the index picked, nothing when cancelled.
    virtual std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa& Produtos) = 0;
};

// One profile linked to the product on the form, with its branches and
// operation types as the grid and the checks read them.
struct TPerfilVinculadoCadProd {
    int Id = 0;
    QString Descricao;
    bool Ativo = false;
    QString PerfilImposto;  // id + " - " + description
    struct Filial {
        QString CodEmpresa;
        QString NomeEmpresa;
    };
    struct Operacao {
        QString CodOper;
        QString TipoOperacao;
        QString CFOP1, CFOP2, CFOP3, CFOP4;
        QString CFOPOperacao;
        QString CST;
        QString CSOSN;
        QString CFOPItem;
    };
    QList<Filial> Filiais;
    QList<Operacao> Operacoes;
};

// The tax profiles linked to the product being edited (page "Perfil de
// Imposto"): looking a profile up, adding and removing links, the grid
// dbgPerfilImposto, and writing the links on save. Adding and removing only
// change the form's list; PERFILIMPOSTO_ITENS changes on save.
class TPerfisImpostoCadProd {
public:
    TPerfisImpostoCadProd(TContextoCadProd& Contexto, IRotinasPerfisImpostoCadProd& Rotinas);
    ~TPerfisImpostoCadProd();
    TPerfisImpostoCadProd(const TPerfisImpostoCadProd&) = delete;
    TPerfisImpostoCadProd& operator=(const TPerfisImpostoCadProd&) = delete;

    // --- the page's controls ---------------------------------------------
    void edtCodPerfilImpostoChange();
    // Leaving the code: with Enter, the profile looked up.
    void edtCodPerfilImpostoExit();
    void PBuscaPerfilImposto();
    // "Adicionar".
    void btnAddPerfilImpostoClick();
    // Ctrl+Del in the grid: the link of the current row, after a question.
    void dbgPerfilImpostoExcluir();
    void dbgPerfilImpostoDblClick();
    // Leaving the grid with Enter or Tab.
    void dbgPerfilImpostoSaida();
    void btnCadPerfilImpostoClick();
    // The page comes to front: its links loaded once per product shown.
    void tabPerfilImpostoShow();
    // Whether the page's links are loaded for the product shown (the
    // page's mark); the form's clearing forgets it, the partner lookup and
    // a copied product set it.
    bool PaginaCarregada() const { return carregada_; }
    void DefinirPaginaCarregada(bool Sim) { carregada_ = Sim; }

    // --- routines ----------------------------------------------------------
    bool FAdicionaPerfilImposto();
    bool FValidaPerfilImpostoDuplicado(int Id);
    void PIncluiPerfilImpostoGrade();
    void PLimpaPerfisImposto();
    // The record topic's loading: one link per item, read as adding does;
    // whether the list then holds a link.
    bool PMostraPerfisImposto(const TColPerfilimposto_itens& Itens);
    // Writes the links on save (of the code given, the screen's when none);
    // false when there were none to write.
    bool FGravaPerfisImpostoProduto();
    bool FGravaPerfisImpostoProduto(const QString& CodProd);

    // --- the tax partner ------------------------------------------------------
    // "Integração Tributária" and its help button.
    void btnIntegTributClick();
    void btnAjudaTributosClick();
    bool FPesquisaProdutoParceiro();
    void PIntegracaoTributaria();
    static void PRemoveZerosEsquerda(const QString& Texto, QString& Resultado);

    // --- what the other topics read ----------------------------------------
    bool FTemPerfilImpostoNaTela() const { return !perfis_.isEmpty(); }
    bool PossuiPerfilVinculado() const { return !perfis_.isEmpty(); }
    // The list is open once it was emptied by the form's clearing, loaded
    // or given a link; "no link" then is the product's answer.
    bool ListaPerfisAberta() const { return aberta_; }
    int QuantidadePerfisVinculados() const { return static_cast<int>(perfis_.size()); }
    const QList<TPerfilVinculadoCadProd>& Perfis() const { return perfis_; }
    // The list is open and holds no link (every link removed).
    bool FPerfisImpostoAbertosSemLinha() const { return aberta_ && perfis_.isEmpty(); }
    // Whether a per-state row of a linked profile has that CSOSN.
    bool FPerfisComCSOSN(const QString& Csosn) const;
    // The product has links stored.
    bool ProdutoTemPerfilImposto(const QString& CodProd) const;
    // A per-state row of a linked profile, for the logged branch's state,
    // has a CST ending in 10, 30, 60 or 70.
    bool PerfilComSTNoEstadoDaFilial() const;

private:
    // Runs Linha over the per-state rows of the linked profiles until it
    // answers true.
    void porLinhaUF(const std::function<bool(const TPerfilimposto_tributacao_uf&)>& Linha) const;
    void limpaEdits();
    void mostraGrade();
    void incluiCabecalho();
    void incluiFiliais();
    void incluiOperacoes();

    TContextoCadProd& ctx_;
    IRotinasPerfisImpostoCadProd& rotinas_;
    QList<TPerfilVinculadoCadProd> perfis_;
    bool aberta_ = false;
    bool carregada_ = false;
    std::unique_ptr<TPerfilimposto> perfil_;
    std::unique_ptr<TColPerfilimposto_filial> filiais_;
    std::unique_ptr<TColPerfilimposto_operacao> operacoes_;
};
